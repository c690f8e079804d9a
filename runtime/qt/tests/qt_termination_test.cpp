// SIGTERM while the program starts, as the programs take it from before their start: the programs' clock lets the
// events run while it waits, so the signal reaches the front inside the start, which only marks the session's end
// there (the start's waits end the start); a start that returns without taking the mark is ended then, as a log-off
// ends a running program.
#include "runtime/qt/qt_termination.h"
#include "runtime/qt/qt_dialogs.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/qt_services.h"
#include "runtime/qt/tests/qt_sample.h"
#include "runtime/qt/tests/qt_test_support.h"
#include "runtime/test_platform.h"

#include <QTimer>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(SessionEndDuringTheStart, IsMarkedInTheStartsWaitAndEndsTheProgramOnceTheStartHasReturned) {
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    qv::TerminationSignal termination(d.platform().clock, [&front] { front.session_ending(); });
    qtest::Sample app(d.rt());
    std::optional<bool> marked_before_the_wait, marked_after_it;
    std::optional<qv::CloseReason> closed_for;
    bool left_in_the_start = false;
    app.hooks["MAINFORM_START"] = [&](qv::Event&) {
        ASSERT_EQ(std::raise(SIGTERM), 0);
        marked_before_the_wait = d.rt().session_ending();
        qv::QtClock().sleep(0.05);
        marked_after_it = d.rt().session_ending();
        left_in_the_start = closed_for.has_value() || d.ended();
    };
    app.hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event& e) { closed_for = e.reason; };
    d.start(app);
    EXPECT_EQ(marked_before_the_wait, false) << "the signal waits for the events to run";
    EXPECT_EQ(marked_after_it, true) << "taken in the wait";
    EXPECT_FALSE(left_in_the_start) << "no leave inside the start";
    EXPECT_EQ(closed_for, qv::CloseReason::LogOff);
    EXPECT_TRUE(d.ended());
}

// A message the start shows when the signal comes (its ＢＵＳＹ) goes as Esc takes it, and the start goes on to its
// end: the person is logging off.
TEST(SessionEndDuringTheStart, TakesTheMessageTheStartShowsAsItsEscWould) {
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    qv::TerminationSignal termination(d.platform().clock, [&front] { front.session_ending(); });
    qtest::Sample app(d.rt());
    std::optional<qv::Answer> answer;
    bool answered_by_the_test = false;
    QObject this_test;  // the fallback below goes with the test
    app.hooks["MAINFORM_START"] = [&](qv::Event&) {
        ASSERT_EQ(std::raise(SIGTERM), 0);
        // No person answers: a box still up after a while is answered here, and the test fails.
        QTimer::singleShot(5000, &this_test, [&] {
            if (auto* box = QApplication::activeModalWidget()) {
                answered_by_the_test = true;
                box->close();
            }
        });
        answer = qv::QtDialogs().message_box(
            qv::MessageRequest{"現在ネットワークがビジー状態です。", "ＢＵＳＹ", qv::Buttons::Ok});
    };
    d.start(app);
    EXPECT_EQ(answer, qv::Answer::Ok);
    EXPECT_FALSE(answered_by_the_test);
    EXPECT_TRUE(d.rt().session_ending());
    EXPECT_TRUE(d.ended());
}

// After the start, SIGTERM while a real message box stands over a handler: the box goes with no key pressed, the
// leave runs once, and the handler that showed the box does nothing after it; the fatal box is not shown either.
TEST(SessionEndAfterTheStart, ClosesTheBoxThatStandsRunsTheLeaveAndNothingOfTheHandlerAfterIt) {
    qv::TestPlatform test;
    qv::QtDialogs real;  // the front's own boxes, behind the runtime's gate
    qv::Runtime rt(
        qv::Platform{test.clock, real, test.programs, test.clipboard, test.sound, test.instance, test.desktop});
    qv::QtFront front(rt);
    std::optional<std::string> fatal;
    front.set_on_fatal([&](const std::string& report) { fatal = report; });
    qv::TerminationSignal termination(test.clock, [&front] { front.session_ending(); });
    qtest::Sample app(rt);
    std::vector<std::string> log;
    app.hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event&) { log.emplace_back("leave"); };
    QObject this_test;
    bool answered_by_the_test = false;
    app.hooks["BUTTON1_ON"] = [&](qv::Event&) {
        QTimer::singleShot(50, &this_test, [] { std::raise(SIGTERM); });
        QTimer::singleShot(5000, &this_test, [&] {
            if (auto* box = QApplication::activeModalWidget()) {
                answered_by_the_test = true;
                box->close();
            }
        });
        rt.msgbox("現在ネットワークがビジー状態です。", "ＢＵＳＹ");
        log.emplace_back("after the box");
        rt.msgbox("second", "second");
    };
    rt.start(app);
    front.act([&] { rt.main_form()["BUTTON1"].user_click(); });
    EXPECT_FALSE(answered_by_the_test);
    EXPECT_EQ(log, std::vector<std::string>{"leave"});
    EXPECT_TRUE(rt.ended());
    EXPECT_FALSE(fatal);
}

}  // namespace
