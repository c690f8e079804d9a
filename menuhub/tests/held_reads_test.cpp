// The menu's reads while another workstation holds the record: its start's files, its sub-windows' openings, and
// the salt targets stored before a launch from the check-up window. A hold given up during the busy retry is waited
// for and the menu is as without it; one held past the retry is told ＢＵＳＹ naming the file, and nothing is decided
// from the value not read: no program chosen, nothing written back over it, no window opened on it.
#include "common/settings_files.h"
#include "menuhub/tests/menu_fixture.h"
#include "programbase/busy_retry.h"
#include "runtime/program_start.h"
#include "testsupport/busy_wait.h"
#include "testsupport/program_dialogs.h"

#include <optional>
#include <vector>

namespace qv::menuhub::test {
namespace {

using testsupport::Hold;
using testsupport::WaitWatch;

using qv::testsupport::kNetworkBusyBeforeFiles;

enum class Held { AMoment, PastTheRetry };
constexpr Held kHolds[] = {Held::AMoment, Held::PastTheRetry};
const char* what(Held held) { return held == Held::AMoment ? "held a moment" : "held past the retry"; }

// How the menu is left after what it showed.
enum class Leave { Exit, LogOff };
constexpr Leave kLeaves[] = {Leave::Exit, Leave::LogOff};

class HeldReads : public MenuTest {
protected:
    const std::string name = "東町クリニック";
    std::optional<WaitWatch> watch;

    // The files as a clinic's menu finds them: online mode, a facility name, targets and options of its own.
    void SetUp() override {
        MenuTest::SetUp();
        fs::create_directories(lab);
        write_setting(lab, settings::IN_DATA, "1");
        write_setting(lab, settings::INSATU_MAIN, "1");
        write_setting(lab, settings::KENSIN_MIKA, "1");
        write_setting(folder, settings::SISETUMEI, name);
        put_bytes(lab / "VORER_MOKUHYO", vorer_mokuhyo::record("7.0", "6.0"));
    }

    // `path` held from now on: given up at the retry's first wait, or held until release(). It is written again
    // first, as the workstation that holds it has just written it, so that no read can take it as kept from before.
    void hold(const fs::path& path, Held held) {
        put_bytes(path, get_bytes(path));
        watch.emplace(*d, std::vector<Hold>{{path, 1, 4096, held == Held::AMoment ? 1 : 0}},
                      std::vector<std::string>{});
    }
    void release() { watch.reset(); }
    void expect_busy(const fs::path& path, Held held) {
        if (held == Held::PastTheRetry)
            d->expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + path.filename().string());
    }
    double waited() const { return testsupport::busy_waiting(d->sleeps(), kBusyWait); }
    void leave(Leave how) {
        if (how == Leave::Exit) d->click("BUTTON5");
        else d->log_off();
        EXPECT_TRUE(d->ended());
    }
};

// The start's reads of the entry mode and the facility name, then 終了 or a log-off: held a moment, the radios and
// the name as stored; past the retry, neither is shown as if stored, and the way out writes nothing back.
TEST_F(HeldReads, TheStartsFilesAreWaitedForAndOneNotReadIsNeverWrittenBack) {
    const fs::path files[] = {lab / "IN_DATA", folder / "SISETUMEI"};
    for (const fs::path& file : files)
        for (const Held held : kHolds)
            for (const Leave how : kLeaves) {
                SCOPED_TRACE(file.filename().string() + ", " + what(held) +
                             (how == Leave::Exit ? ", 終了" : ", log-off"));
                const std::string mode = get_bytes(lab / "IN_DATA"), stored_name = get_bytes(folder / "SISETUMEI");
                d = std::make_unique<TestDriver>();
                hold(file, held);
                expect_busy(file, held);
                start();
                const bool past = held == Held::PastTheRetry;
                EXPECT_NEAR(waited(), past ? 4.9 : 0.1, 0.05) << "one retry";
                EXPECT_EQ(d->dialogs_shown().size(), past ? 1U : 0U);
                // The entry mode is the start's first read: held, the name after it is not read either.
                const bool mode_read = !(past && file == files[0]);
                const bool name_read = !past;
                EXPECT_EQ(d->control("RADIO1").value(), mode_read ? 1 : 0);
                EXPECT_EQ(d->control("RADIO2").value(), 0);
                EXPECT_EQ(d->text("EDIT2"), name_read ? name : "");
                EXPECT_TRUE(d->form("MAINFORM").enabled());
                leave(how);
                release();
                EXPECT_EQ(get_bytes(lab / "IN_DATA"), mode);
                EXPECT_EQ(get_bytes(folder / "SISETUMEI"), stored_name) << "never written over with an empty box";
            }
}

// A name typed into a box the start could not fill is the person's: 終了 stores it.
TEST_F(HeldReads, ANameTypedWhereTheStartCouldNotReadOneIsStoredAtTheExit) {
    hold(folder / "SISETUMEI", Held::PastTheRetry);
    expect_busy(folder / "SISETUMEI", Held::PastTheRetry);
    start();
    release();
    d->control("EDIT2").set_text("西町クリニック");
    d->click("BUTTON5");
    EXPECT_TRUE(d->ended());
    EXPECT_EQ(read_setting(folder, settings::SISETUMEI), "西町クリニック");
}

// The entry mode not read at the start chooses no program: 受 付 and its shortcut read it first, on their own
// retry; still held, ＢＵＳＹ and nothing started or made. Once read, 受 付 starts the program the mode names.
TEST_F(HeldReads, AnEntryModeNotReadChoosesNoProgram) {
    const fs::path in_data = lab / "IN_DATA";
    hold(in_data, Held::PastTheRetry);
    expect_busy(in_data, Held::PastTheRetry);
    start();
    d->install_program("receptdesk");
    d->install_program("receptmanual");
    for (const char* entry : {"BUTTON7", "BUTTON51"}) {
        SCOPED_TRACE(entry);
        expect_busy(in_data, Held::PastTheRetry);
        d->click(entry);
        EXPECT_TRUE(d->started().empty());
        EXPECT_FALSE(d->ended());
        EXPECT_TRUE(d->form("MAINFORM").enabled());
    }
    release();
    d->click("BUTTON7");
    ASSERT_EQ(d->started().size(), 1U);
    EXPECT_EQ(d->started()[0].requested, "receptdesk.EXE");
}

// DDRR held past the start's retry: ＢＵＳＹ and the menu ends, to be started again, having made or written no file
// of a data folder it could not name. Held a moment, the menu runs on the prefix's folder.
TEST_F(HeldReads, APrefixHeldPastTheRetryEndsTheMenuBeforeItTouchesAnyDataFolder) {
    const qv::testsupport::ScratchFolder scratch{"qvshare"};
    fs::create_directories(scratch.path / "LABFILES");
    fs::remove_all(lab);
    put_bytes(folder / "DDRR", scratch.path.string() + "/");
    for (const Held held : {Held::PastTheRetry, Held::AMoment}) {
        SCOPED_TRACE(what(held));
        d = std::make_unique<TestDriver>();
        hold(folder / "DDRR", held);
        expect_busy(folder / "DDRR", held);
        start();
        release();
        const bool past = held == Held::PastTheRetry;
        EXPECT_EQ(d->ended(), past);
        EXPECT_EQ(fs::exists(lab), !past) << "the program folder's own data folder made only by a start that goes on";
        EXPECT_EQ(fs::exists(scratch.path / "LABFILES" / "HANTEI"), !past);
        if (!past) {
            EXPECT_EQ(menu->environment().data_drive(), scratch.path.string() + "/");
        }
    }
}

// The openings of 健診業務 and 印刷ルーティン, then a log-off: held a moment, the window shows what is stored; past the
// retry, ＢＵＳＹ, the window not opened and the menu usable. The log-off writes nothing over what no window read.
TEST_F(HeldReads, ASubWindowOpensOnWhatItReadOrNotAtAllAndALogOffWritesNothingItNeverRead) {
    struct Opening {
        const char* opener;
        const char* form;
        fs::path file;
        std::function<bool(TestDriver&)> shows_stored;
    };
    const Opening openings[] = {
        {"BUTTON72", "FORM3", lab / "VORER_MOKUHYO",
         [](TestDriver& t) { return t.text("FORM3.EDIT9") == "7.0" && t.text("FORM3.EDIT10") == "6.0"; }},
        {"BUTTON72", "FORM3", lab / "KENSIN_MIKA",
         [](TestDriver& t) { return t.control("FORM3.CHECK1").value() == 1; }},
        {"BUTTON42", "FORM2", lab / "INSATU_MAIN",
         [](TestDriver& t) { return t.control("FORM2.RADIO3").value() == 1; }},
    };
    for (const Opening& o : openings)
        for (const Held held : kHolds) {
            SCOPED_TRACE(o.file.filename().string() + ", " + what(held));
            const std::string stored = get_bytes(o.file);
            restart();
            hold(o.file, held);
            expect_busy(o.file, held);
            d->click(o.opener);
            release();
            if (held == Held::PastTheRetry) {
                EXPECT_EQ(d->dialogs_shown().size(), 1U);
                EXPECT_EQ(d->rt().find_form(o.form), nullptr) << "not opened";
                EXPECT_TRUE(d->form("MAINFORM").enabled());
            } else {
                EXPECT_TRUE(d->dialogs_shown().empty());
                ASSERT_NE(d->rt().find_form(o.form), nullptr);
                EXPECT_TRUE(o.shows_stored(*d));
            }
            d->log_off();
            EXPECT_TRUE(d->ended());
            EXPECT_EQ(get_bytes(o.file), stored);
        }
}

// After a refused opening the menu is usable in the same run: the next opening, the hold gone, shows the file, and
// the sub-window's return leads back to the main window.
TEST_F(HeldReads, ASubWindowRefusedOpensAgainInTheSameRunOnceTheHoldIsGone) {
    start();
    for (const auto& [opener, form, file, cancel] : {std::tuple{"BUTTON72", "FORM3", "VORER_MOKUHYO", "BUTTON71"},
                                                     std::tuple{"BUTTON42", "FORM2", "INSATU_MAIN", "BUTTON44"}}) {
        SCOPED_TRACE(form);
        hold(lab / file, Held::PastTheRetry);
        expect_busy(lab / file, Held::PastTheRetry);
        d->click(opener);
        release();
        d->click(opener);
        ASSERT_NE(d->rt().find_form(form), nullptr);
        EXPECT_FALSE(d->form("MAINFORM").enabled()) << "behind the open sub-menu";
        d->click(std::string(form) + "." + cancel);
        EXPECT_TRUE(d->form("MAINFORM").enabled());
    }
}

// A second opening of 健診業務 on a record held past its retry, after a first that read the targets and stored what was
// typed there: ＢＵＳＹ, and no way out writes the targets, though the hold has ended by then. The session may end
// while ＢＵＳＹ stands (the window still loaded, its boxes never filled), or the menu be left after it; the targets
// keep the bytes the first opening left.
TEST_F(HeldReads, ASecondCheckupOpeningOnAHeldRecordLeavesTheTargetsAsTheFirstStoredThem) {
    struct Way {
        bool while_busy_stands;  // else once ＢＵＳＹ is answered
        Leave leave;
        const char* name;
    };
    const Way ways[] = {{true, Leave::LogOff, "a log-off while ＢＵＳＹ stands"},
                        {false, Leave::Exit, "終了 after ＢＵＳＹ"},
                        {false, Leave::LogOff, "a log-off after ＢＵＳＹ"}};
    const fs::path targets = lab / "VORER_MOKUHYO";
    const std::string first = vorer_mokuhyo::record("8.5", "6.0");
    for (const fs::path& file : {targets, lab / "KENSIN_MIKA"})
        for (const Way& way : ways) {
            SCOPED_TRACE(file.filename().string() + ", " + way.name);
            put_bytes(targets, vorer_mokuhyo::record("7.0", "6.0"));
            restart();
            d->click("BUTTON72");
            d->control("FORM3.EDIT9").set_text("8.5");
            d->click("FORM3.BUTTON71");
            ASSERT_EQ(d->rt().find_form("FORM3"), nullptr);
            ASSERT_EQ(get_bytes(targets), first) << "the first opening read and stored";
            hold(file, Held::PastTheRetry);
            expect_busy(file, Held::PastTheRetry);
            d->meanwhile([&] {
                release();  // the other workstation is done: nothing stops a write now
                if (!way.while_busy_stands) return;
                EXPECT_NE(d->rt().find_form("FORM3"), nullptr) << "loaded while ＢＵＳＹ stands";
                d->log_off();
            });
            d->click("BUTTON72");
            if (!way.while_busy_stands) {
                EXPECT_EQ(d->rt().find_form("FORM3"), nullptr) << "not opened";
                leave(way.leave);
            }
            EXPECT_TRUE(d->ended());
            EXPECT_EQ(get_bytes(targets), first);
        }
}

// Every entry of 健診業務 that starts a program stores the targets typed there first: held a moment, stored and the
// program started; past the retry, ＢＵＳＹ naming VORER_MOKUHYO, no program started and the window as typed.
TEST_F(HeldReads, ALaunchFromTheCheckupWindowStoresTheTypedTargetsFirst) {
    const char* entries[][2] = {{"BUTTON4", "sheetgen"},         {"BUTTON43", "sheetspec"},
                                {"BUTTON78", "sheetwork"},       {"BUTTON32", "frailtysheet"},
                                {"BUTTON80", "checkupcriteria"}, {"BUTTON82", "metabocriteria"}};
    const fs::path targets = lab / "VORER_MOKUHYO";
    const std::string stored = get_bytes(targets);
    for (const auto& [entry, program] : entries)
        for (const Held held : kHolds) {
            SCOPED_TRACE(std::string(entry) + ", " + what(held));
            put_bytes(targets, stored);
            restart();
            d->install_program(program);
            d->click("BUTTON72");
            d->control("FORM3.EDIT9").set_text("8.0");
            hold(targets, held);
            expect_busy(targets, held);
            d->click(std::string("FORM3.") + entry);
            release();
            if (held == Held::AMoment) {
                EXPECT_EQ(get_bytes(targets), vorer_mokuhyo::record("8.0", "6.0"));
                ASSERT_EQ(d->started().size(), 1U);
                EXPECT_EQ(d->started()[0].program, program);
                EXPECT_TRUE(d->ended());
            } else {
                EXPECT_EQ(get_bytes(targets), stored);
                EXPECT_TRUE(d->started().empty());
                EXPECT_FALSE(d->ended());
                ASSERT_NE(d->rt().find_form("FORM3"), nullptr);
                EXPECT_EQ(d->text("FORM3.EDIT9"), "8.0") << "as typed";
            }
        }
}

// The routine destination's dialog opens at the folder stored: DATA_T held a moment, it opens there; past the retry,
// ＢＵＳＹ and no dialog, the destination as stored.
TEST_F(HeldReads, TheRoutineDestinationDialogOpensOnlyAtTheFolderStored) {
    write_setting(folder, settings::DATA_T, "/srv/qc/");
    const std::string stored = get_bytes(folder / "DATA_T");
    start();
    d->click("BUTTON69");
    for (const Held held : kHolds) {
        SCOPED_TRACE(what(held));
        hold(folder / "DATA_T", held);
        d->expect_message("ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の再設定", piece("実行してよろしいですか？"), Answer::Yes);
        expect_busy(folder / "DATA_T", held);
        if (held == Held::AMoment) d->expect_open_file("ﾙｰﾃｨﾝ運用ﾌｧｲﾙ の転送先の再設定", cancelled_text);
        d->click("FORM5.BUTTON17");
        release();
        if (held == Held::AMoment) {
            EXPECT_EQ(d->dialogs_shown().back().text, "/srv/qc/") << "opened at the folder stored";
        }
        EXPECT_EQ(get_bytes(folder / "DATA_T"), stored);
        EXPECT_EQ(d->form("FORM5").pointer(), Pointer::Arrow);
    }
}

}  // namespace
}  // namespace qv::menuhub::test
