// The desktop session's end as the Qt front takes it, by either road that brings it: SIGTERM, whose handler only
// writes a byte that the event loop reads, and the session manager's die, which Qt reads from the manager's connection
// in the event loop and sends the application as a Quit. Either is taken where the events next run. While the program
// starts (in the start's wait, or while a box the start shows stands) the front only marks the session's end, and the
// start goes on to its end, where the leave runs; after the start, the leave runs at once: a box standing goes with no
// key pressed, and nothing of the handler that showed it acts after it.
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

enum class Road { Sigterm, Die };

// Where the session's end comes.
struct Moment {
    const char* name;
    bool in_start;  // in the main form's _START; else in a button's handler, clicked once the program runs
    bool box;       // a box stands there (the runtime's, shown by the real dialogs); else the start waits
    int after_ms;   // the end made this long after the box is up; 0: made just before the box or the wait
    std::vector<std::string> log;  // what the handler and the leave did, in order
};

const Moment kMoments[] = {
    {"in the start's wait", true, false, 0, {"came, not marked", "after the wait, marked", "leave, log-off"}},
    {"while a box the start shows stands",
     true,
     true,
     0,
     {"came, not marked", "after the box, marked, answered OK", "leave, log-off"}},
    {"while a box stands after the start", false, true, 50, {"came, not marked", "leave, log-off"}},
};

TEST(TheSessionsEndThroughTheQtFront, IsMarkedInAStartThatLeavesAtItsEndAndLeavesARunningProgramAtOnce) {
    for (const Moment& moment : kMoments) {
        for (const Road road : {Road::Sigterm, Road::Die}) {
            SCOPED_TRACE(std::string(moment.name) + (road == Road::Sigterm ? ", SIGTERM" : ", the die"));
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
            const auto marked = [&] { return std::string(rt.session_ending() ? "marked" : "not marked"); };
            QObject this_row;  // the timers below go with the row
            // The road's end, made now and taken where the events next run.
            const auto come = [&] {
                if (road == Road::Sigterm) {
                    ASSERT_EQ(std::raise(SIGTERM), 0);
                } else {
                    QTimer::singleShot(0, &this_row, [] {
                        QEvent quit(QEvent::Quit);
                        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
                    });
                }
                log.push_back("came, " + marked());
            };
            bool answered_by_the_test = false;
            const auto act = [&](qv::Event&) {
                // No person answers: a box still up after a while is answered here, and the row fails.
                QTimer::singleShot(5000, &this_row, [&] {
                    if (auto* box = QApplication::activeModalWidget()) {
                        answered_by_the_test = true;
                        box->close();
                    }
                });
                if (moment.after_ms > 0) QTimer::singleShot(moment.after_ms, &this_row, come);
                else come();
                if (!moment.box) {
                    qv::QtClock().sleep(0.05);
                    log.push_back("after the wait, " + marked());
                    return;
                }
                const qv::Answer answer = rt.msgbox("現在ネットワークがビジー状態です。", "ＢＵＳＹ");
                log.push_back("after the box, " + marked() + (answer == qv::Answer::Ok ? ", answered OK" : ""));
            };
            app.hooks[moment.in_start ? "MAINFORM_START" : "BUTTON1_ON"] = act;
            app.hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event& e) {
                log.emplace_back(e.reason == qv::CloseReason::LogOff ? "leave, log-off" : "leave, another close");
            };
            front.act([&] { rt.start(app); });
            if (!moment.in_start) {
                ASSERT_FALSE(rt.ended());
                front.act([&] { rt.main_form()["BUTTON1"].user_click(); });
            }
            EXPECT_EQ(log, moment.log);
            EXPECT_FALSE(answered_by_the_test);
            EXPECT_TRUE(rt.ended());
            EXPECT_FALSE(fatal) << "no error box";
        }
    }
}

}  // namespace
