// Start-up: the data-drive prefix, the data-entry mode, the in-use lock, the second instance and the
// master tables loaded for the data-entry windows.
#include "labedit_fixture.h"
#include "testsupport/read_only_share.h"

#include <unistd.h>

namespace labedit_test {
namespace {

using qv::DialogKind;
using qv::ShowMode;

// Prepares the files of the program and data folders, starts labedit, and checks what it listed,
// showed, created or launched. The files must be in place before s.start, which runs the whole
// start-up: it finds the data folder through DDRR, looks at the lock, and reads IN_DATA after
// that. A start that is turned away shows a message, ends labedit and starts menuhub.
TEST(Startup, ListsTheVisitsOfTheFolderThatDdrrNames) {
    Folder f;
    f.visits({Visit{}, Visit{}});
    qv::write_data_drive(f.program(), "　 " + f.prefix() + " 　");  // blanks of both widths are not the prefix's
    Session s;
    s.start(f);
    EXPECT_FALSE(s.d.ended());
    EXPECT_EQ(s.rows().size(), 2u);
    EXPECT_TRUE(s.d.dialogs_shown().empty());
    EXPECT_FALSE(fs::exists(f.file("LBQ_CHE"))) << "no lock file: labedit runs unlocked and creates none";
    EXPECT_FALSE(fs::exists(f.file("KENSUU"))) << "a step that only reads creates no file";
    EXPECT_FALSE(fs::exists(f.file("IN_DATA"))) << "a step that only reads creates no file";
    ASSERT_NE(s.d.surface("MAINFORM").text_at(130, 11), nullptr);
    EXPECT_EQ(s.d.surface("MAINFORM").text_at(130, 11)->text, "検査データ編集") << "and the mode is online";
}

// An empty data folder (a share not mounted yet, a fresh folder): labedit lists nothing and creates
// no visit file.
TEST(Startup, AnEmptyDataFolderListsNothingAndCreatesNoVisitFile) {
    Folder f;
    // The folder has to exist for this case: a missing one ends the start with the network
    // message, as MissingLabfilesEndsWithTheNetworkMessage shows.
    fs::create_directories(f.labfiles());
    Session s;
    s.start(f);
    EXPECT_FALSE(s.d.ended());
    EXPECT_TRUE(s.rows().empty());
    for (const char* name : {"DATA", "TUKETA", "TUKETA_2", "TUKE_2021", "IDNO", "RECO"})
        EXPECT_FALSE(fs::exists(f.file(name))) << name;
}

// A read-only share lists as usual; the lock release on leaving, a write, is refused with a message.
TEST(Startup, AReadOnlyShareListsAsUsualAndAWriteIsRefusedWithAMessage) {
    Folder f;
    f.visits({Visit{}, Visit{}});
    // The callback reports through its return value, one bit a check: 5 would mean that the row
    // count and the refused-write message both failed.
    const int failures = qv::testsupport::on_read_only_share(f.labfiles(), [&] {
        int bits = 0;
        Session s;
        s.start(f);
        if (s.rows().size() != 2) bits |= 1;
        // Checked before the window closes, because closing adds the one message that the last
        // check counts.
        if (!s.d.dialogs_shown().empty()) bits |= 2;
        s.d.expect_message("エラー(ERR:70)", qv::piece("発生原因を確認して下さい。"));
        s.d.close("MAINFORM");
        if (s.d.dialogs_shown().size() != 1) bits |= 4;
        return bits;
    });
    EXPECT_EQ(failures, 0)
        << "failed checks (bits): 1 rows, 2 a message while listing, 4 no message for the refused write";
}

// Restores the current folder when the test ends.
struct InFolder {
    // Initialised before the constructor body changes folder, so it holds the folder to go back
    // to.
    fs::path old = fs::current_path();
    explicit InFolder(const fs::path& p) { fs::current_path(p); }
    ~InFolder() { fs::current_path(old); }
};

TEST(Startup, WithoutDdrrTheDataFolderIsLabfilesOfTheCurrentFolder) {
    Folder f;
    f.visits({Visit{}});
    fs::remove(f.program() / "DDRR");
    // Declared after f, so the old folder is current again before f is destroyed.
    InFolder here(f.program());
    Session s;
    // Started with a relative path instead of through s.start(f), so that the current folder
    // decides where the data is looked for.
    s.d.start<Labedit>(fs::path("."));
    EXPECT_EQ(s.rows().size(), 1u);
    EXPECT_TRUE(fs::exists(f.program() / "DDRR")) << "DDRR is created empty";
    EXPECT_EQ(fs::file_size(f.program() / "DDRR"), 0u);
}

TEST(Startup, DataEntryModeSetsTitleAndInstruction) {
    struct Case {
        const char* in_data;  // nullptr: file of length 0
        const char* caption;
        int caption_x;
        const char* instruction;
        bool short_file = false;  // in_data is the whole file, as another tool wrote it
    };
    // An IN_DATA of length 0 gives plain editing. A leading blank or a decimal part does not hide
    // the 2, so " 2" and "2.0" both give input with editing. With "x" neither applies: the
    // instruction lacks its verb and the caption is empty, but it is still drawn at x = 96.
    const Case cases[] = {
        {nullptr, "検査データ編集", 130, "データを編集して下さい。"},
        {" 2", "検査データ入力／編集", 96, "データを入力／編集して下さい。"},
        {"2.0", "検査データ入力／編集", 96, "データを入力／編集して下さい。"},
        {"x", "", 96, "データをして下さい。"},
        {"2         ", "検査データ入力／編集", 96, "データを入力／編集して下さい。",
         true},  // 10 bytes: blanks after them
    };
    for (const Case& c : cases) {
        Folder f;
        if (!c.in_data) f.write_bytes("IN_DATA", "");
        else if (c.short_file) f.write_bytes("IN_DATA", c.in_data);
        else f.setting(qv::settings::IN_DATA, c.in_data);
        Session s;
        s.start(f);
        SCOPED_TRACE(c.caption);
        const auto* title = s.d.surface("MAINFORM").text_at(c.caption_x, 11);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, c.caption);
        EXPECT_NE(s.d.text("EDIT336").find(c.instruction), std::string::npos);
        const bool notes = std::string(c.caption) == "検査データ編集";
        EXPECT_EQ(s.d.surface("MAINFORM").find_text("必ずこの検査データ") != nullptr, notes);
    }
}

TEST(Startup, MissingLabfilesEndsWithTheNetworkMessage) {
    Folder f;
    qv::write_data_drive(f.program(), (f.program() / "gone").string() + "/");
    Session s;
    s.d.expect_message("システムエラー", qv::piece("ネットワークが切断されています"));
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    ASSERT_EQ(s.d.started().size(), 1u);
    EXPECT_EQ(s.d.started()[0].requested, "menuhub.EXE");
    EXPECT_EQ(s.d.started()[0].show, ShowMode::NoActivate);
}

TEST(Startup, LockFileStates) {
    struct Case {
        const char* name;
        std::string bytes;
        bool busy;
    };
    // The lock is free when the file is empty or its 20 bytes are blank in either width (four
    // full-width blanks take 8 bytes, plus 12). A mark that labedit did not write counts as held
    // too.
    const Case cases[] = {
        {"empty file", "", false},
        {"half-width blanks", std::string(20, ' '), false},
        {"full-width blanks", qv::to_cp932("　　　　") + std::string(12, ' '), false},
        {"held", qv::lock_record::record(true), true},
        {"another program's mark", "SOMEONE" + std::string(13, ' '), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case: a successful start leaves its mark in the lock file, which
        // would make the next start busy.
        Folder f;
        f.visits({Visit{}});
        f.lock_bytes(c.bytes);
        Session s;
        if (c.busy) s.d.expect_message("ネットワーク BUSY", "現在他のネットワークが使用中です。しばらくお待ち下さい。");
        s.start(f);
        EXPECT_EQ(s.d.ended(), c.busy);
        if (c.busy) {
            EXPECT_EQ(f.bytes("LBQ_CHE"), c.bytes) << "the holder's lock stays as it was";
            EXPECT_EQ(s.last_started(), "menuhub.EXE ");
            EXPECT_EQ(s.d.dialogs_shown().back().icon, qv::Icon::Exclamation);
            // Comparing the whole vector allows one wait of 0.3 in total, so a retry with further
            // waits would fail here.
            EXPECT_EQ(s.d.platform().clock.sleeps(), std::vector<double>{0.3});
            EXPECT_FALSE(fs::exists(f.file("KENSUU"))) << "nothing after the lock is read";
            EXPECT_FALSE(fs::exists(f.file("IN_DATA")));
        } else {
            EXPECT_FALSE(f.lock_is_free());
            EXPECT_EQ(f.bytes("LBQ_CHE").substr(0, 20), "CHECH" + std::string(15, ' '));
        }
    }
}

TEST(Startup, SecondCopyWithAFreeLockTellsTheUserAndLeavesItsMark) {
    Folder f;
    f.lock_bytes(qv::lock_record::record(false));
    Session s;
    s.d.platform().instance.set_running("LABEDIT");
    s.d.expect_message("PREVINSTANCE !", "既に同じアプリケ－ションが起動されています。");
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    EXPECT_EQ(s.last_started(), "menuhub.EXE ");
    // The lock was free beforehand, so the mark found here comes from this start, although it was
    // turned away.
    EXPECT_FALSE(f.lock_is_free());
}

TEST(Startup, EraNameOfToday) {
    // The pairs stand on either side of an era change: 7 and 8 January 1989, then 30 April and 1
    // May 2019.
    const std::pair<qv::DateTime, const char*> cases[] = {
        {{1989, 1, 7}, "昭和"}, {{1989, 1, 8}, "平成"}, {{2019, 4, 30}, "平成"}, {{2019, 5, 1}, "令和"}};
    for (const auto& [today, era] : cases) {
        Folder f;
        Session s;
        // Set before the start, because the era name is worked out during start-up.
        s.d.now(today);
        const Labedit& m = s.start(f);
        EXPECT_EQ(m.state().CURRENT_ERA_NAME, era) << today.date_text();
    }
}

}  // namespace
}  // namespace labedit_test
