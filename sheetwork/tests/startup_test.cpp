// sheetwork's start-up, its lock, the error handler, the list count and leaving.
#include "common/lock_records.h"
#include "runtime/test_handler_check.h"
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

// Runs the program from start to end and reads the outcome from the files it leaves and the
// programs it starts. The lock is followed through PSLOCK_5, whose content is compared with these
// two records, held and free. A Folder outlives its Session where a test needs two runs in a row,
// so the second run finds the files as the first left them. The remaining tests cover the list
// count setting and what is stored on leaving.
const std::string kHeld = qv::lock_record::record(true);
const std::string kFree = qv::lock_record::record(false);

TEST(Startup, EveryHandlerHasItsControlAndEveryWindowFits) {
    Folder f;
    Session s;
    // The folder is left without a chosen check-up, so the start raises this message.
    s.d.expect_message("NOT SELECT!", "健診名が選択されていません。   ");
    s.start(f);
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // names concerned.
    EXPECT_EQ(qv::handlers_without_control(*s.module, s.d.rt().resources()), std::vector<std::string>{});
    EXPECT_EQ(qv::forms_off_screen(s.d.rt().resources()), std::vector<std::string>{});
}

TEST(Startup, TheLockIsTakenOnlyWhenItsFileExists) {
    {
        Folder f;
        f.workplace({visit("2024/05/01")});
        Session s;
        s.start(f);
        EXPECT_FALSE(std::filesystem::exists(f.file("PSLOCK_5"))) << "no lock file: no lock, none created";
        EXPECT_EQ(s.rows().size(), 1u);
    }
    {
        Folder f;
        f.workplace({visit("2024/05/01")});
        f.write_bytes("PSLOCK_5", "");
        Session s;
        s.start(f);
        EXPECT_EQ(f.bytes("PSLOCK_5"), kHeld) << "an empty lock file is taken";
        s.d.click("BUTTON56");
        EXPECT_TRUE(s.d.ended());
        EXPECT_EQ(f.bytes("PSLOCK_5"), kFree) << "leaving frees it";
        EXPECT_EQ(s.d.started().back().requested, "menuhub.EXE");
    }
}

TEST(Startup, BusyLockAndSecondInstanceGoBackToTheMenu) {
    Folder f;
    f.workplace({visit("2024/05/01")});
    f.write_bytes("PSLOCK_5", kHeld);
    {
        Session s;
        s.d.expect_message("ネットワーク BUSY", "現在他のネットワークが使用中です。しばらくお待ち下さい。");
        s.start(f);
        EXPECT_TRUE(s.d.ended());
        // The blank after the name is part of the request when the start is broken off. Leaving by
        // BUTTON56 or through the error handler asks for the name without it.
        EXPECT_EQ(s.d.started().at(0).requested, "menuhub.EXE ");
        EXPECT_EQ(f.bytes("PSLOCK_5"), kHeld) << "the busy path leaves the lock";
    }
    f.write_bytes("PSLOCK_5", kFree);
    Session s;
    // Set before the start, which takes the free lock first and only then finds the other
    // instance.
    s.d.platform().instance.set_running("sheetwork");
    qv::testsupport::expect_second_instance(s.d);
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    EXPECT_EQ(s.d.started().at(0).requested, "menuhub.EXE ");
    EXPECT_EQ(f.bytes("PSLOCK_5"), kHeld) << "taken before the second instance was found";
}

// Each code is raised in a session that holds the lock. Codes 27, 54, 63 and 53 end the program
// with the lock still held, while 5, 70 and 75 free it first; every case goes back to the menu.
TEST(Startup, ErrorClassesKeepOrReleaseTheLock) {
    struct Case {
        int code;
        const char* title;
        bool released;
    };
    const Case cases[] = {
        {27, "システムエラー", false},
        {54, "システムエラー", false},
        {63, "ファイルディスクリプタ異常", false},
        {53, "ファイルディスクリプタ異常", false},
        {5, "エラー", true},
        {70, "エラー", true},  // a record past a file's end, a refused permission
        {75, "エラー", true},  // a record another workstation holds for the length of its write
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        Folder f;
        f.workplace({visit("2024/05/01")});
        f.write_bytes("PSLOCK_5", "");
        Session s;
        s.start(f);
        s.d.expect_message(c.title, qv::piece("確認して下さい。"));
        // The handler does not return: it leaves by throwing ProgramEnd, which has to be caught
        // here before the files can be checked.
        EXPECT_THROW(s.module->on_error(qv::RuntimeError(c.code, "test")), qv::ProgramEnd);
        EXPECT_EQ(f.bytes("PSLOCK_5"), c.released ? kFree : kHeld);
        EXPECT_EQ(s.d.started().back().requested, "menuhub.EXE");
    }
}

TEST(Startup, ListCountBox) {
    struct Case {
        std::vector<std::string> answers;  // cancelled_text: Cancel
        std::string stored;
        std::size_t sounds;
    };
    // An empty answer sounds once and the box asks again, so the first case needs two answers.
    // 2001 is cut to 2000 and 12.6 is rounded to 13. Zero, letters and a number after a full-width
    // blank leave 50, as Cancel does.
    const Case cases[] = {
        {{"", "100"}, "100", 1}, {{qv::cancelled_text}, "50", 0},
        {{"0"}, "50", 0},        {{"2001"}, "2000", 0},
        {{"abc"}, "50", 0},      {{"12.6"}, "13", 0},
        {{"　12"}, "50", 0},
    };
    for (const Case& c : cases) {
        Folder f;
        f.workplace({visit("2024/05/01")});
        Session s;
        s.start(f);
        for (const std::string& a : c.answers)
            s.d.expect_input("リスト表示件数", "リストに表示する件数を入力して下さい。", a);
        s.d.menu("KENSUU");
        // The count has to agree in the settings file and in the running state.
        EXPECT_EQ(qv::read_setting(f.labfiles(), qv::settings::KENSUU_JIG), c.stored) << c.answers.back();
        EXPECT_EQ(s.state().ROW_LIMIT, c.stored);
        EXPECT_EQ(s.d.sounds().size(), c.sounds);
    }
}

TEST(Startup, LeavingStoresDefaultsAndChoiceAlsoFromTheCloseBox) {
    Folder f;
    f.workplace({visit("2024/05/01")});
    Session s;
    s.start(f);
    s.d.type("EDIT31", "  医師　一郎 ");
    s.d.close("MAINFORM");
    EXPECT_TRUE(s.d.ended());
    const qv::Record r(qv::dantaimei_5::LAYOUT, f.bytes("DANTAIMEI_5"));
    // The blanks around the typed name are dropped before comparing; the full-width one inside it
    // stays.
    EXPECT_EQ(qv::trimmed(r.get(qv::dantaimei_5::DEFAULT_DOCTOR_NAME)), "医師　一郎");
    // The offset counts from zero: the 600 bytes from 900 to 1499 must be NUL.
    EXPECT_EQ(r.bytes().substr(900, 600), std::string(600, '\0'));
    const qv::Record k(qv::checkup_choice::KENSIN_JIG, f.bytes("KENSIN_JIG"));
    EXPECT_EQ(k.get(qv::checkup_choice::CHECKUP_CHOICE, 1), "1");
    EXPECT_EQ(k.get(qv::checkup_choice::CHECKUP_CHOICE, 2), "0");
    EXPECT_TRUE(std::filesystem::exists(f.file("PSLOCK_5"))) << "leaving writes a blank lock record";
}

}  // namespace
}  // namespace sheetwork_test
