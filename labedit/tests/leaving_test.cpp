// The ways out of labedit: which program is started and whether the in-use lock is released.
#include "labedit_fixture.h"
#include "testsupport/held_record.h"

namespace labedit_test {
namespace {

using qv::Answer;
using qv::ShowMode;

struct Running {
    Folder f;
    Session s;
    explicit Running(bool lock_file = true) {
        // Each visit's chain ends in its own record, as reception writes it.
        std::vector<Visit> two(2);
        two[0].chain = {1};
        two[1].chain = {2};
        f.visits(two);
        if (lock_file) f.lock_bytes("");
        s.start(f);
    }
};

TEST(Leaving, ClosingTheMainWindowOrTheEndButtonReleasesTheLockAndStartsTheMenu) {
    for (bool by_button : {false, true}) {
        Running r;
        ASSERT_FALSE(r.f.lock_is_free());
        if (by_button) r.s.d.click("BUTTON56");
        else r.s.d.close("MAINFORM");
        EXPECT_TRUE(r.s.d.ended());
        EXPECT_TRUE(r.f.lock_is_free());
        ASSERT_EQ(r.s.d.started().size(), 1u);
        EXPECT_EQ(r.s.d.started()[0].requested, "menuhub.EXE ");
        EXPECT_EQ(r.s.d.started()[0].show, ShowMode::NoActivate);
        EXPECT_TRUE(r.s.d.platform().clock.sleeps().empty()) << "no pause";
    }
}

// A desktop log-out (or `kill`, which the program's front turns into one) releases the lock as the
// close box does.
TEST(Leaving, LogOffReleasesTheLock) {
    Running r;
    ASSERT_FALSE(r.f.lock_is_free());
    r.s.d.log_off();
    EXPECT_TRUE(r.s.d.ended());
    EXPECT_TRUE(r.f.lock_is_free());
}

TEST(Leaving, ReleaseCreatesTheLockFileSoTheNextStartUsesIt) {
    Running r(false);
    r.s.d.close("MAINFORM");
    EXPECT_TRUE(fs::exists(r.f.file("LBQ_CHE")));
    EXPECT_TRUE(r.f.lock_is_free());
}

TEST(Leaving, DataEntryFormCloseAsksAndYesEndsWithoutTheMenu) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        Running r;
        // Only a screen below the form's size leaves the form its close box.
        r.s.d.set_screen_size(1024, 768);
        r.s.d.expect_message("Bad PC-system for this program", qv::piece("1280×1024"));
        r.s.d.double_click_row("LIST1", 0);
        ASSERT_FALSE(r.s.d.form("MAINFORM").visible()) << "the main window is hidden while the form is open";
        r.s.d.expect_message("CAUTION!", qv::piece("終了しますか？"), answer);
        r.s.d.close("FORM4");
        EXPECT_EQ(r.s.d.ended(), answer == Answer::Yes);
        EXPECT_EQ(r.f.lock_is_free(), answer == Answer::Yes);
        EXPECT_TRUE(r.s.d.started().empty()) << "the menu is not started";
        ASSERT_FALSE(r.s.d.dialogs_shown().empty());
        EXPECT_EQ(r.s.d.dialogs_shown().back().buttons, qv::Buttons::YesNo);
    }
}

TEST(Leaving, GeneralErrorReleasesOnlyALockThisLabeditTook) {
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked run" : "unlocked run");
        Folder f;
        f.visits({Visit{}, Visit{}});
        if (locked) f.lock_bytes("");
        // A DATA that is a folder cannot be read as a file (error 54). (A partial last record is an append
        // in progress and no error of the list.)
        fs::remove(f.file("DATA"));
        fs::create_directory(f.file("DATA"));
        Session s;
        // The first list run reports the failure and rebuilds once; the rebuild fails quietly.
        s.d.expect_message("エラー(ERR:54)", "エラーが発生しました。\r\n発生原因を確認して下さい。");
        const Labedit& m = s.start(f);
        EXPECT_FALSE(s.d.ended());
        EXPECT_EQ(s.d.dialogs_shown().size(), 1u);
        EXPECT_EQ(m.state().LIST_START_COUNT, 2) << "one rebuild after the failure, not one per failure";
        // The filters have no handling of their own: the program-wide handler ends the program.
        s.d.expect_message("エラー(ERR:54)", "エラーが発生しました。        \r\n発生原因を確認して下さい。      ");
        s.d.click("BUTTON76");
        EXPECT_TRUE(s.d.ended());
        ASSERT_EQ(s.d.started().size(), 1u);
        EXPECT_EQ(s.last_started(), "menuhub.EXE");
        EXPECT_EQ(s.d.started().back().show, ShowMode::Normal);
        ASSERT_FALSE(s.d.platform().clock.sleeps().empty());
        EXPECT_EQ(s.d.platform().clock.sleeps().back(), 0.3) << "the menu gets 0.3 s before labedit ends";
        if (locked) EXPECT_TRUE(f.lock_is_free());
        else EXPECT_FALSE(fs::exists(f.file("LBQ_CHE"))) << "no lock to release, none made";
    }
}

TEST(Leaving, LostDataFolderGivesTheNetworkMessageAndKeepsTheLock) {
    Running r;
    fs::rename(r.f.labfiles(), r.f.program() / "away");  // the share is gone
    r.s.d.expect_message("システムエラー",
                         "システムに問題があるか、ネットワークが切断されています。\r\n確認して下さい。\r\n\r\n"
                         "( 場合によっては「データ・ドライブの設定」を再度行って下さい )");
    r.s.d.click("BUTTON76");
    EXPECT_TRUE(r.s.d.ended());
    ASSERT_EQ(r.s.d.started().size(), 1u);
    EXPECT_EQ(r.s.last_started(), "menuhub.EXE");
    EXPECT_EQ(r.s.d.started().back().show, ShowMode::NoActivate);
    ASSERT_FALSE(r.s.d.platform().clock.sleeps().empty());
    EXPECT_EQ(r.s.d.platform().clock.sleeps().back(), 0.3);
    fs::rename(r.f.program() / "away", r.f.labfiles());
    EXPECT_FALSE(r.f.lock_is_free());
}

TEST(Leaving, HeldFileGivesTheBusyMessageAndKeepsTheLock) {
    Running r;
    {
        qv::testsupport::HeldRecord held(r.f.file("DATA"), 1, 2000);
        // The filter's rebuild waits a bounded time, then says the network is busy, naming the file; the
        // filter ends there, and the program goes on.
        r.s.d.expect_message(
            "ＢＵＳＹ", "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\nDATA");
        r.s.d.click("BUTTON76");
    }
    EXPECT_FALSE(r.s.d.ended());
    EXPECT_FALSE(r.f.lock_is_free());
    EXPECT_TRUE(r.s.d.started().empty()) << "no menu started";
    const auto& sleeps = r.s.d.platform().clock.sleeps();
    const double waited = qv::testsupport::busy_waiting(sleeps, 0.1);
    EXPECT_GE(waited, 3.0) << "retries 0.1 s apart, for seconds";
    EXPECT_LE(waited, 5.1) << "bounded";
}

// A file another workstation holds where the window has no road of its own for the refusal: the comment master's new
// line meets another workstation's append to KOME.DA. The error handler's ＢＵＳＹ names the file, the menu is
// started, and labedit ends with its lock kept for the menu's lock release.
TEST(Leaving, TheErrorHandlerNamesTheHeldFile) {
    Running r;
    qv::write_lines(r.f.file("KOME.DA"), {"old"});
    r.s.d.click("BUTTON3");
    // The other workstation's append holds the end of the file.
    qv::testsupport::HeldRecord appending(r.f.file("KOME.DA"), 1, 1 << 20);
    r.s.d.expect_message("ＢＵＳＹ",
                         "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\nKOME.DA");
    r.s.d.type("EDIT16", "new");
    r.s.d.click("BUTTON4");
    EXPECT_TRUE(r.s.d.ended());
    ASSERT_EQ(r.s.d.started().size(), 1u);
    EXPECT_EQ(r.s.last_started(), "menuhub.EXE");
    EXPECT_EQ(r.s.d.started().back().show, ShowMode::NoActivate);
    EXPECT_FALSE(r.f.lock_is_free());
    EXPECT_EQ(qv::read_lines(r.f.file("KOME.DA")), std::vector<std::string>{"old"});
}

TEST(Leaving, ListRebuildGivesUpOnAHeldFileWithoutEndingAndRebuildsOnceFree) {
    Running r;
    {
        qv::testsupport::HeldRecord held(r.f.file("DATA"), 2, 2000);
        r.s.d.expect_message("ＢＵＳＹ", qv::piece("ビジー状態"));
        r.s.d.click("BUTTON57");
        EXPECT_FALSE(r.s.d.ended());
        EXPECT_FALSE(r.f.lock_is_free());
    }
    r.s.d.click("BUTTON57");
    EXPECT_EQ(r.s.records(), (std::vector<long>{2, 1})) << "every row once";
}

}  // namespace
}  // namespace labedit_test
