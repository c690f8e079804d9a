// The programs' entry point, run whole in a process of its own: the main form shows, the program's
// handlers run from the event loop, and the run's status is what main() returns.
#include "runtime/qt/qt_app.h"
#include "common/runtime_error.h"
#include "runtime/qt/tests/qt_sample.h"
#include "runtime/qt/tests/qt_test_support.h"
#include "testsupport/qt/test_part.h"

#include <signal.h>
#include <unistd.h>

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <string>

namespace {

constexpr const char* kModeVariable = "QV_RUN_WITH_QT_MODE";

::testing::AssertionResult run_mode(const char* mode) {
    return qtest::run_part("RunWithQtChild.*",
                           {"QT_QPA_PLATFORM=offscreen", std::string(kModeVariable) + "=" + mode,
                            std::string(qtest::AppEnvironment::kOwnApplication) + "=1"},
                           std::chrono::seconds(60));
}

TEST(RunWithQt, RunsTheProgramUntilItsLastFormCloses) { EXPECT_TRUE(run_mode("close")); }

TEST(RunWithQt, AnErrorNoHandlerTakesIsReportedAndFailsTheRun) { EXPECT_TRUE(run_mode("error")); }

// Once the session is ending no one reads a box: an error no handler takes then is written to stderr only, and the
// run fails. The end marked while the program starts, and a SIGTERM whose leave fails in a form's close.
TEST(RunWithQt, AnErrorAfterTheSessionsEndGoesToStderrWithNoBox) {
    for (const char* mode : {"ended-start", "ended-leave"}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(run_mode(mode));
    }
}

// The Quit events the application is sent from its installation on. The program's own end sends none (it ends by
// exit()): the front takes a Quit for the session manager's die.
class QuitCount : public QObject {
public:
    QuitCount() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == qApp) ++quits;
        return false;
    }
    static inline int quits = 0;
};

// A program whose timer, started by the main form's _START, looks at its window and closes the form.
class Closer : public qtest::Sample {
public:
    explicit Closer(qv::Runtime& rt) : Sample(rt) {
        hooks["MAINFORM_START"] = [this](qv::Event&) { this->rt().main_form()["TIMER1"].set_enabled(true); };
        hooks["TIMER1_TIMER"] = [this](qv::Event&) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMainWindow*>(w) && w->isVisible() && w->windowTitle() == QStringLiteral("検査結果"))
                    window_seen = true;
            this->rt().main_form().close();
        };
    }
    static inline bool window_seen = false;

private:
    QuitCount quit_count_;  // installed after the front's filter, so asked before it
};

// A program whose _START fails with an error that its error handler passes on.
class Failer : public qtest::Sample {
public:
    explicit Failer(qv::Runtime& rt) : Sample(rt) {
        hooks["MAINFORM_START"] = [](qv::Event&) {
            // The person reads the report and presses OK.
            qtest::answer_next_dialog([](QWidget* box) {
                if (auto* message = qobject_cast<QMessageBox*>(box)) reported = message->text();
                qtest::key(box, Qt::Key_Return, QStringLiteral("\r"));
            });
            throw qv::RuntimeError(53, "DATA");
        };
    }
    static inline QString reported;
};

// A program whose error comes after the session's end: its _START marks the end and fails, or its timer sends the
// process SIGTERM and the leave's _QUERYCLOSE fails. Every modal widget shown from the start on is recorded and closed,
// so that a box shown fails the part rather than waiting for a key that never comes.
class LateFailer : public qtest::Sample {
public:
    explicit LateFailer(qv::Runtime& rt) : Sample(rt) {
        hooks["MAINFORM_START"] = [this](qv::Event&) {
            auto* watch = new QTimer(qApp);
            QObject::connect(watch, &QTimer::timeout, [] {
                QWidget* shown = QApplication::activeModalWidget();
                if (!shown) return;
                const auto* message = qobject_cast<QMessageBox*>(shown);
                boxes << (message ? message->text() : shown->windowTitle());
                if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->reject();
                else shown->close();
            });
            watch->start(10);
            if (!in_leave) {
                this->rt().mark_session_ending();
                throw qv::RuntimeError(53, "DATA");
            }
            this->rt().main_form()["TIMER1"].set_enabled(true);
        };
        hooks["TIMER1_TIMER"] = [this](qv::Event&) {
            this->rt().main_form()["TIMER1"].set_enabled(false);
            ::kill(::getpid(), SIGTERM);
        };
        hooks["MAINFORM_QUERYCLOSE"] = [](qv::Event&) { throw qv::RuntimeError(53, "DATA"); };
    }
    static inline bool in_leave = false;
    static inline QStringList boxes;
};

TEST(RunWithQtChild, Runs) {
    const char* mode = std::getenv(kModeVariable);
    if (!mode) GTEST_SKIP() << "runs inside the RunWithQt tests";
    static char name[] = "menuhub";
    char* argv[] = {name, nullptr};
    if (std::string(mode) == "close") {
        EXPECT_EQ(qv::run_with_qt<Closer>(1, argv), 0);
        EXPECT_TRUE(Closer::window_seen);
        EXPECT_EQ(QuitCount::quits, 0) << "the program's end sends no Quit";
        EXPECT_STREQ(std::getenv("QT_SCALE_FACTOR"), "1");
    } else if (std::string(mode).starts_with("ended-")) {
        LateFailer::in_leave = std::string(mode) == "ended-leave";
        ::testing::internal::CaptureStderr();
        const int status = qv::run_with_qt<LateFailer>(1, argv);
        const std::string written = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(LateFailer::boxes.isEmpty()) << "a box shown: " << LateFailer::boxes.join(u'|').toStdString();
        // The run's own report, a line of its own.
        EXPECT_NE(("\n" + written).find("\n(53) DATA\n"), std::string::npos) << "stderr: " << written;
    } else {
        EXPECT_EQ(qv::run_with_qt<Failer>(1, argv), 1);
        EXPECT_TRUE(Failer::reported.contains(QStringLiteral("(53) DATA"))) << Failer::reported.toStdString();
    }
}

}  // namespace
