// The session's end as the runtime takes it, for every program alike: the leave runs once, at once, wherever the
// program is; what it interrupted does nothing after it; and no message or dialog waits for a key once it has come.
#include "runtime/program_start.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The sample program running, its leave as the programs' close boxes leave: the menu started, the program ended.
struct Running {
    qv::TestDriver d;
    sample::Module* m = nullptr;
    Running() {
        d.install_program("menuhub");
        d.install_program("installer");
        m = &d.start<sample::Module>();
        m->log.clear();
        m->hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event&) {
            qv::start_program(d.rt(), "menuhub.EXE", false);
            d.rt().end();
        };
    }
    void log(const std::string& what) { m->log.push_back(what); }
};

struct SessionEnd : ::testing::Test, Running {};

// Wherever the handler is when the session's end comes (a wait, the events let run, a box that stands, a program
// waited for), the leave runs there, and the handler goes no further: no second start, no write, no next step.
TEST_F(SessionEnd, TheLeaveRunsAtOnceWhereverTheHandlerIsAndNothingActsAfterIt) {
    struct Moment {
        const char* what;
        std::function<void(Running&)> wait;  // the handler's wait, in which the session ends
    };
    const Moment moments[] = {
        {"a wait", [](Running& t) { t.d.rt().sleep(0.1); }},
        {"the events let run", [](Running& t) { t.d.rt().do_events(); }},
        {"the events of a scan", [](Running& t) { t.d.rt().do_events_in_scan(); }},
        {"a pause's end", [](Running& t) { t.d.rt().do_events_synced(); }},
        {"a box that stands", [](Running& t) { t.d.rt().msgbox("BUSY", "ＢＵＳＹ"); }},
        {"a program waited for", [](Running& t) { qv::start_program(t.d.rt(), "installer", true); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        Running t;
        t.d.platform().clock.set_on_sleep([&](int) { t.d.log_off(); });
        t.d.platform().clock.set_on_pending([&](int) { t.d.log_off(); });
        t.d.install_program("installer", [&] { t.d.log_off(); });
        if (std::string(moment.what) == "a box that stands") {
            t.d.expect_message("ＢＵＳＹ", "BUSY");
            t.d.meanwhile([&] { t.d.log_off(); });
        }
        t.m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
            moment.wait(t);
            t.log("after the wait");
            t.d.rt().msgbox("after", "after");
            qv::start_program(t.d.rt(), "menuhub.EXE", false);
        };
        t.d.click("BUTTON1");
        EXPECT_TRUE(t.d.ended());
        EXPECT_EQ(t.m->log, (Log{"BUTTON1_SETFOCUS", "BUTTON1_ON", "MAINFORM_QUERYCLOSE (log-off)"}))
            << "the leave at the session's end, and nothing of the handler after it";
        const auto& started = t.d.started();
        const bool waited_for_the_installer = std::string(moment.what) == "a program waited for";
        ASSERT_EQ(started.size(), waited_for_the_installer ? 2U : 1U);
        EXPECT_EQ(started.back().program, "menuhub") << "the leave's menu, once";
    }
}

// A message or dialog asked once the session is ending (the leave's own, a start's) is not shown: it is answered as
// its Esc answers it, and the person's script sees none of it.
TEST_F(SessionEnd, NoDialogIsShownOnceTheSessionEndsEachAnsweredAsItsEsc) {
    std::vector<std::string> answers;
    m->hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event&) {
        auto& dialogs = d.rt().dialogs();
        for (const qv::Buttons buttons :
             {qv::Buttons::Ok, qv::Buttons::YesNo, qv::Buttons::OkCancel, qv::Buttons::YesNoCancel})
            answers.emplace_back(qv::answer_name(d.rt().msgbox("終了しますか？", "CAUTION!", buttons)));
        answers.push_back(d.rt().input_box("パスワード", "PASSWORD"));
        answers.push_back(dialogs.open_file({.title = "DATA"}));
        answers.push_back(dialogs.save_file({.title = "PDF"}));
        answers.emplace_back(dialogs.print_dialog({}).accepted ? "printed" : "not printed");
        d.rt().end();
    };
    d.log_off();
    EXPECT_EQ(answers, (std::vector<std::string>{"OK", "No", "Cancel", "Cancel", qv::cancelled_text, qv::cancelled_text,
                                                 qv::cancelled_text, "not printed"}));
    EXPECT_TRUE(d.dialogs_shown().empty());
    EXPECT_TRUE(d.ended());
}

// A second session's end (the session manager's request, then SIGTERM) that comes while the leave waits runs no
// second leave inside the first.
TEST_F(SessionEnd, ASecondSessionEndDuringTheLeaveRunsNoSecondLeave) {
    m->hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event&) {
        d.rt().sleep(0.1);  // the lock's release waiting for a record held a moment
        qv::start_program(d.rt(), "menuhub.EXE", false);
        d.rt().end();
    };
    d.platform().clock.set_on_sleep([&](int) { d.log_off(); });
    d.log_off();
    EXPECT_EQ(m->log, (Log{"MAINFORM_QUERYCLOSE (log-off)"}));
    ASSERT_EQ(d.started().size(), 1U);
    EXPECT_TRUE(d.ended());
}

// A leave that began otherwise (a close, the menu's leave with its wait) is the program's leave: the session's end
// that comes during it runs no other.
TEST_F(SessionEnd, ComingDuringALeaveThatBeganOtherwiseItRunsNoOther) {
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        d.rt().begin_leave();
        qv::start_program(d.rt(), "menuhub.EXE", false);
        d.rt().sleep(0.3);
        log("the leave's wait is over");
        d.rt().end();
    };
    d.platform().clock.set_on_sleep([&](int) { d.log_off(); });
    d.click("BUTTON1");
    EXPECT_EQ(m->log, (Log{"BUTTON1_SETFOCUS", "BUTTON1_ON", "the leave's wait is over"}));
    EXPECT_EQ(d.started().size(), 1U);
    EXPECT_TRUE(d.ended());
}

// The leave ends the program whatever its forms answer, and what fails in it is written out, one line naming it,
// since no one is there to read a box: a form that cancels, a _QUERYCLOSE that fails (its error handler told as
// well), a window's _END that fails as the leave closes it.
TEST_F(SessionEnd, TheLeaveEndsTheProgramWhateverItsFormsDoAndWritesOutWhatFailed) {
    struct Row {
        const char* what;
        std::function<void(Running&)> arrange;
        std::string line;  // written out; none
    };
    const Row rows[] = {
        {"the main form cancels",
         [](Running& t) {
             t.m->hooks.erase("MAINFORM_QUERYCLOSE");
             t.m->cancel_close = true;
         },
         ""},
        {"its _QUERYCLOSE fails",
         [](Running& t) {
             t.m->hooks["MAINFORM_QUERYCLOSE"] = [](qv::Event&) {
                 throw qv::RuntimeError(qv::err::access_refused, "LBQ_CHE held");
             };
         },
         "failed as the session ended: (75) LBQ_CHE held"},
        {"a window's _END fails",
         [](Running& t) {
             t.m->hooks.erase("MAINFORM_QUERYCLOSE");
             t.d.rt().load_form("form3");
             t.m->hooks["FORM3_END"] = [](qv::Event&) { throw qv::RuntimeError(qv::err::file_not_found, "KOME.DA"); };
         },
         "(53) KOME.DA"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Running t;
        row.arrange(t);
        ::testing::internal::CaptureStderr();
        t.d.log_off();
        const std::string untold = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(t.d.ended()) << "the program ends with the session";
        EXPECT_TRUE(t.d.dialogs_shown().empty());
        if (row.line.empty()) {
            EXPECT_EQ(untold, "");
        } else {
            EXPECT_NE(untold.find(row.line), std::string::npos) << untold;
            EXPECT_EQ(std::count(untold.begin(), untold.end(), '\n'), 1) << "one line: " << untold;
        }
    }
}

// While the program starts, its leave would store what it has not read: the end is only marked, no message the start
// shows meanwhile waits, no program but the leave's starts, and once the start has read what its leave stores the
// leave runs at its next wait, or where the start returns.
TEST(SessionEndDuringAStart, IsMarkedUntilTheStartHasReadWhatItsLeaveStores) {
    struct Row {
        const char* what;
        bool read_in_the_start;  // start_read() before the start's later wait
    };
    for (const Row row : {Row{"the start returns", false}, Row{"the start's wait after its reads", true}}) {
        SCOPED_TRACE(row.what);
        qv::TestDriver d;
        d.install_program("installer");
        d.install_program("menuhub");
        sample::Module m(d.rt());
        m.hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event&) { d.rt().end(); };
        m.hooks["MAINFORM_START"] = [&](qv::Event&) {
            d.rt().log_off();
            d.rt().msgbox("BUSY", "ＢＵＳＹ");
            qv::start_program(d.rt(), "installer", true);
            m.log.push_back(d.ended() ? "ended" : "still starting");
            if (row.read_in_the_start) d.rt().start_read();
            d.rt().sleep(0.1);
            m.log.push_back("after the wait");
        };
        d.start(m);
        EXPECT_TRUE(d.ended());
        EXPECT_TRUE(d.dialogs_shown().empty());
        EXPECT_TRUE(d.started().empty()) << "no program started while the session ends but by the leave";
        const Log expected = row.read_in_the_start
                                 ? Log{"MAIN", "MAINFORM_START", "still starting", "MAINFORM_QUERYCLOSE (log-off)"}
                                 : Log{"MAIN",           "MAINFORM_START",         "still starting",
                                       "after the wait", "MAINFORM_START returns", "MAINFORM_QUERYCLOSE (log-off)"};
        EXPECT_EQ(m.log, expected);
    }
}

}  // namespace
