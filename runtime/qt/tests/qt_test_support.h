#pragma once
// Shared by the Qt front's tests: the application object, a sample program with every control
// kind, and a person's mouse and keyboard as synthetic events.
#include "runtime/qt/qt_form_window.h"
#include "runtime/qt/qt_front.h"
#include "runtime/test_driver.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace qtest {

// One QApplication for the whole test program, made before any test (the platform comes from
// QT_QPA_PLATFORM: offscreen under ctest).
class AppEnvironment : public ::testing::Environment {
public:
    // Set for a test that makes its own application (through the programs' entry point).
    static constexpr const char* kOwnApplication = "QV_TEST_OWN_APPLICATION";

    void SetUp() override {
        if (QApplication::instance() || std::getenv(kOwnApplication)) return;
        static int argc = 1;
        static char name[] = "runtime_qt_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        app_->setQuitOnLastWindowClosed(false);
    }
    // Gone before the program's static objects: Qt's own (input devices) must outlive it.
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

// Registered once for the whole test program.
inline ::testing::Environment* const app_environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Waits (events running) until `done` holds; false when it did not within a generous bound.
inline bool wait_until(const std::function<bool()>& done, int max_ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > max_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Where mouse events for a widget go: a scroll area's viewport takes them.
inline QWidget* mouse_target(QWidget* w) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
    return w;
}

inline void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent e(type, QPointF(at), global, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void click(QWidget* widget, QPoint at = {-1, -1}) {
    // A synthetic press moves no focus by itself; a person's click does, as the widget allows.
    if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
    QWidget* w = mouse_target(widget);
    if (at.x() < 0) at = w->rect().center();
    mouse(w, QEvent::MouseButtonPress, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

// A click at a point given in the widget's own coordinates, delivered as the window system does: to
// the child under the point (a scroll area's viewport), or to the widget itself where it has none (a
// box's frame).
inline void click_on(QWidget* widget, QPoint at) {
    if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
    QWidget* under = widget->childAt(at);
    QWidget* w = under ? under : widget;
    const QPoint p = w->mapFrom(widget, at);
    mouse(w, QEvent::MouseButtonPress, p);
    mouse(w, QEvent::MouseButtonRelease, p);
}

inline void double_click(QWidget* widget, QPoint at = {-1, -1}) {
    QWidget* w = mouse_target(widget);
    if (at.x() < 0) at = w->rect().center();
    click(widget, at);
    mouse(w, QEvent::MouseButtonDblClick, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

inline void key(QWidget* w, int code, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, code, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

// Types text as a person does, one key a character.
inline void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        int code = c.isLetterOrNumber() && c.unicode() < 128 ? QChar(c.toUpper()).unicode() : 0;
        key(w, code, QString(c));
    }
}

inline void enter(QWidget* w) { key(w, Qt::Key_Return, QStringLiteral("\r")); }

// Gives the window the keyboard, as a person's click on it would.
inline void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    settle();
}

// Answers the next modal dialog (a message box, input box, file or print dialog) with `answer`,
// which gets the dialog's widget.
// Each pending timer holds its own copy of the poll, so nothing keeps itself alive once it has answered.
struct DialogPoll {
    std::function<void(QWidget*)> answer;
    void operator()() const {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            answer(dialog);
            return;
        }
        QTimer::singleShot(10, *this);
    }
};

inline void answer_next_dialog(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, DialogPoll{std::move(answer)});
}

}  // namespace qtest
