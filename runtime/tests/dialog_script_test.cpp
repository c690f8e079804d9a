// The dialog script of the test driver: expected dialogs are answered, anything else fails the test.
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using qv::Answer;

// Each test gets a new driver with the sample module already started. The driver owns the module,
// so m is valid as long as d is. Hooks are set after the start, and d's destructor fails a test
// that leaves expected dialogs unshown.
struct DialogScript : ::testing::Test {
    qv::TestDriver d;
    sample::Module* m = nullptr;
    void SetUp() override { m = &d.start<sample::Module>(); }
};

TEST_F(DialogScript, AnswersComeFromTheScriptInOrderAndEveryDialogIsRecorded) {
    std::vector<std::string> got;
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        auto& rt = d.rt();
        Answer a = rt.msgbox("登録しますか？\r\n  ", "確認", qv::Buttons::YesNoCancel, qv::Icon::Question);
        got.push_back(qv::answer_name(a));
        got.push_back(rt.input_box("年度を入力して下さい", "健診実施年度の入力", "令和", 4));
        got.push_back(rt.input_box("件数", "リスト表示件数", "50"));
        got.push_back(
            rt.dialogs().open_file({.title = "ＤＢ用ファイルの選択", .folder = "/data", .file_name = "DATA"}));
        auto print = rt.dialogs().print_dialog({.title = "PRINTER"});
        got.push_back(print.accepted ? print.printer : "cancelled");
    };
    d.expect_message("確認", "登録しますか？\r\n  ", Answer::No);
    d.expect_input("健診実施年度の入力", "年度を入力して下さい", "令和6年度");  // longer than the box takes
    d.expect_input("リスト表示件数", qv::cancelled_text);
    d.expect_open_file("ＤＢ用ファイルの選択", qv::cancelled_text);
    d.expect_print_dialog({.accepted = true, .printer = "PDF"});
    d.click("BUTTON1");

    // The third answer and the fourth are the cancel text, which the input box and the file dialog
    // return unchanged; the second was cut from 令和6年度 to the box's limit of 4.
    EXPECT_EQ(got, (std::vector<std::string>{"No", "令和", "\x1b", "\x1b", "PDF"}));
    ASSERT_EQ(d.dialogs_shown().size(), 5u);
    const auto& first = d.dialogs_shown()[0];
    EXPECT_EQ(first.buttons, qv::Buttons::YesNoCancel);
    EXPECT_EQ(first.icon, qv::Icon::Question);
    EXPECT_EQ(d.dialogs_shown()[1].default_text, "令和");
    EXPECT_EQ(d.dialogs_shown()[3].default_text, "DATA");
}

TEST_F(DialogScript, APieceOfALongTextIsEnough) {
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        d.rt().msgbox("エラ－が発生しました！またはシステムが切断されている可能性があります。", "ERROR",
                      qv::Buttons::Ok, qv::Icon::Exclamation);
    };
    d.expect_message("ERROR", qv::piece("システムが切断"));
    d.click("BUTTON1");
    EXPECT_EQ(d.last_dialog()->icon, qv::Icon::Exclamation);
}

TEST_F(DialogScript, AnUnexpectedDialogFailsTheTestAndStopsTheHandler) {
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        d.rt().msgbox("該当データがありません。", "NO DATA");
        m->log.push_back("went on");
    };
    // The script is empty here, which gives the wording without an expected dialog; the next case
    // has one of another title.
    EXPECT_NONFATAL_FAILURE(d.click("BUTTON1"), "unexpected message box titled \"NO DATA\"");
    // The program's error handler never saw the script's failure.
    EXPECT_TRUE(m->errors.empty());
    EXPECT_EQ(std::count(m->log.begin(), m->log.end(), "went on"), 0);

    d.expect_message("OTHER", "x");
    EXPECT_NONFATAL_FAILURE(d.click("BUTTON1"), "the script expects a message box titled \"OTHER\"");
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) { d.rt().input_box("件数", "リスト表示件数"); };
    // The title matches, so the failure comes from the prompt alone: 年度 is expected and 件数 is
    // shown. The expectation for OTHER was used up by its own failure and is not in the way.
    d.expect_input("リスト表示件数", "年度", "1");
    EXPECT_NONFATAL_FAILURE(d.click("BUTTON1"), "with text \"年度\"");
}

TEST(DialogScriptEnd, ExpectedDialogsThatNeverCameFailTheTest) {
    // The driver lives in an inner block so that its destructor, which reports the unshown dialog,
    // runs while the macro is still collecting failures.
    EXPECT_NONFATAL_FAILURE(
        {
            qv::TestDriver d;
            d.start<sample::Module>();
            d.expect_message("確認", "x");
        },
        "expected dialogs were not shown");
}

// A program that swallows everything its handler throws still fails the test at the script's end.
void swallow_an_unexpected_dialog() {
    qv::TestDriver d;
    auto& m = d.start<sample::Module>();
    // The catch takes ScriptFailure too, so the driver can learn of the dialog only from the
    // failures that the script stores before it throws.
    m.hooks["BUTTON1_ON"] = [&d](qv::Event&) {
        try {
            d.rt().msgbox("該当データがありません。", "NO DATA");
        } catch (...) {}
    };
    d.click("BUTTON1");
}

TEST(DialogScriptEnd, AFailureTheProgramCaughtStillFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(swallow_an_unexpected_dialog(),
                            "dialog script failed: unexpected message box titled \"NO DATA\"");
}

TEST_F(DialogScript, ActionsAPersonCannotMakeFailTheTest) {
    EXPECT_NONFATAL_FAILURE(d.type("EDIT3", "x"), "the user cannot type \"x\" into EDIT3");
    EXPECT_NONFATAL_FAILURE(d.fire_timer("TIMER1"), "it is not running");
}

TEST_F(DialogScript, FixedClockAndWaits) {
    // One second before the year ends. The first sleep leaves the displayed time as it is; the
    // second completes a whole second, which carries through to the year.
    d.now({2024, 12, 31, 23, 59, 59});
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        d.rt().sleep(0.3);
        d.rt().sleep(0.7);
    };
    d.click("BUTTON1");
    EXPECT_EQ(d.rt().now(), (qv::DateTime{2025, 1, 1, 0, 0, 0}));
    EXPECT_EQ(d.rt().now().date_text(), "2025/01/01");
    EXPECT_DOUBLE_EQ(d.platform().clock.slept(), 1.0);
    EXPECT_EQ(d.sleeps(), (std::vector<double>{0.3, 0.7}));
}

TEST(FakeGuard, AnotherCopyRunsWhateverTheCaseOfItsName) {
    qv::FakeInstanceGuard guard;
    // Set in lower case and asked for in upper case, so the refusal depends on the case being
    // ignored.
    guard.set_running("labedit");
    EXPECT_FALSE(guard.acquire("LABEDIT"));
    EXPECT_TRUE(guard.acquire("menuhub"));
}

TEST_F(DialogScript, EscPressedWhileTheProgramLetsEventsRun) {
    int scanned = 0;
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        for (int record = 1; record <= 100; ++record) {
            d.rt().do_events();
            if (d.rt().esc_held()) break;
            ++scanned;
        }
    };
    // The key goes down during the third do_events. The loop breaks before it counts that record,
    // so only records 1 and 2 are scanned.
    d.press_esc_at_pending(3);
    d.click("BUTTON1");
    EXPECT_EQ(scanned, 2);
}

TEST_F(DialogScript, ProgramsClipboardAndSoundsAreRecorded) {
    // The behaviour fills the clipboard after the handler has cleared it, so the final text proves
    // that it ran during the start.
    d.install_program("rosterpick", [&] { d.platform().clipboard.set_text("321000042"); });
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        auto& rt = d.rt();
        rt.clipboard().clear();
        rt.programs().start("rosterpick", true);
        rt.sound().play("CP.WAV");
        // Kept last because the error ends the handler. The refused start is not recorded, which
        // is why one start is expected below, while the error reaches the module's error handler.
        rt.programs().start("menuhub.EXE ", false);  // not installed: error 53
    };
    d.click("BUTTON1");
    EXPECT_EQ(d.clipboard(), "321000042");
    ASSERT_EQ(d.started().size(), 1u);
    EXPECT_TRUE(d.started()[0].waited);
    EXPECT_EQ(d.sounds(), (std::vector<std::string>{"CP.WAV"}));
    EXPECT_EQ(m->errors, (std::vector<int>{qv::err::file_not_found}));
}

}  // namespace
