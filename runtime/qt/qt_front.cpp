#include "runtime/qt/qt_front.h"

#include "common/runtime_error.h"
#include "runtime/qt/qt_app_look.h"
#include "runtime/qt/qt_controls.h"
#include "runtime/qt/qt_form_window.h"
#include "runtime/untold.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qv {

// Reads from the X server everything it has sent so far. Qt reads the connection in a thread of its own and
// hands the events over when they next run: an input event the server sent a moment ago may still be unread,
// or read and not yet handed over, when they run, and then reaches its window only at the next run. A plain
// round trip (QGuiApplication::sync) does not wait for that thread either. So a message is sent to a window of
// our own through the server, which sends it after everything it sent before; once it has come back through
// Qt's reader, the events before it have too.
class DisplaySync : public QAbstractNativeEventFilter {
public:
    explicit DisplaySync(xcb_connection_t* connection) : connection_(connection) {
        static constexpr char kName[] = "_QV_EVENTS_READ";
        const xcb_intern_atom_cookie_t asked = xcb_intern_atom(connection_, 0, sizeof kName - 1, kName);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, asked, nullptr)) {
            type_ = reply->atom;
            std::free(reply);
        }
        // An input-only window that is never mapped: it takes no input and nothing draws on it.
        window_ = xcb_generate_id(connection_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        qApp->installNativeEventFilter(this);
    }
    ~DisplaySync() override {
        qApp->removeNativeEventFilter(this);
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }
    DisplaySync(const DisplaySync&) = delete;
    DisplaySync& operator=(const DisplaySync&) = delete;

    // Runs the events until the message sent now has come back (a second at most: a server that does not
    // answer holds no program up).
    void read_what_was_sent() {
        if (type_ == XCB_ATOM_NONE) return;
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = type_;
        message.data.data32[0] = ++sent_;
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
        constexpr int kBoundMs = 1000;
        const QDeadlineTimer bound(kBoundMs);
        QTimer wake;  // the wait for the message ends at the bound, whatever else comes
        wake.setSingleShot(true);
        wake.start(kBoundMs);
        while (back_ != sent_ && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->window != window_ || client->type != type_) return false;
        back_ = client->data.data32[0];
        return true;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t type_ = XCB_ATOM_NONE;
    xcb_window_t window_ = 0;
    std::uint32_t sent_ = 0, back_ = 0;
};

QtFront::QtFront(Runtime& runtime, std::string image_folder)
    : runtime_(runtime), image_folder_(std::move(image_folder)) {
    runtime_.set_observer(this);
    install_qt_translations();
    QApplication::setWindowIcon(program_icon());  // every window of the program, dialogs too
    qApp->installEventFilter(this);
    surface_frame_.setSingleShot(true);
    surface_frame_.setTimerType(Qt::PreciseTimer);
    connect(&surface_frame_, &QTimer::timeout, this, &QtFront::paint_held_surfaces);
    for (Form* form : runtime_.open_forms()) form_opened(*form);
    // A session manager's save request (commitDataRequest) is left to Qt, which answers it at once, with no
    // interaction asked: a save alone (a checkpoint, or a shutdown that another client cancels) ends nothing, and what
    // the program holds stays as it is. Only the manager's die ends the program (the Quit in eventFilter).
}

void QtFront::session_ending() {
    // No one is there to answer a message that stands: it goes as its Esc would take it once the runtime has taken
    // the session's end, which leaves the program at once (or, while it starts, marks the end for the start's waits).
    const QPointer<QDialog> standing = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    act([&] { runtime_.log_off(); });
    if (standing) standing->reject();
}

QtFront::~QtFront() {
    qApp->removeEventFilter(this);
    if (runtime_.observer() == this) runtime_.set_observer(nullptr);
    if (override_cursor_) QApplication::restoreOverrideCursor();
    for (auto& [form, window] : windows_) delete window;
    for (auto& window : closing_) delete window.data();
}

FormWindow* QtFront::window(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* QtFront::widget(const Control& control) const {
    FormWindow* w = window(control.form());
    ControlView* v = w ? w->view(control) : nullptr;
    return v ? v->widget() : nullptr;
}

std::string QtFront::error_report(const std::exception& error) { return failure_report(error); }

void QtFront::act(const std::function<void()>& action) {
    if (ended_ && runtime_.ended()) return;
    const auto end_program = [this](const std::string& report) {
        exit_code_ = 1;
        if (runtime_.ended()) return;  // an error as the program's leave unwound what it interrupted
        if (on_fatal_) on_fatal_(report);
        try {
            runtime_.end();
        } catch (const ProgramEnd&) {}
    };
    try {
        action();
    } catch (const ProgramEnd&) {
    } catch (const std::exception& e) {
        // The program's error handler passed the error on: it ends the program.
        end_program(error_report(e));
    } catch (...) {
        // Nothing of the program's (a test's dialog script that failed, which the script records):
        // it must not cross Qt's event loop, which would end the process. The program ends as
        // after an error no handler took.
        end_program("the program was stopped by a failure outside it");
    }
    release_surfaces();  // what the action drew is painted when it returns to the event loop
}

void QtFront::process_events(QEventLoop::ProcessEventsFlags flags) {
    release_surfaces();
    run_events(flags);
}

void QtFront::run_events(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(flags);
    events_ran_ = std::chrono::steady_clock::now();
}

void QtFront::release_surfaces() {
    surfaces_held_ = false;
    if (!surface_frame_.isActive()) return;
    surface_frame_.stop();
    paint_held_surfaces();
}

void QtFront::paint_held_surfaces() {
    for (auto& [form, window] : windows_) window->client()->release_update();
}

void QtFront::let_events_run_now() { process_events(); }

void QtFront::let_scan_events_run() {
    // Qt 6 cannot tell cheaply whether anything is pending: asking costs what running the events costs
    // (a poll, the event loop's locks, a wake of the X reader thread), some microseconds, which a scan
    // asking before every record of a large file pays a thousand times over. A key, a click or a repaint
    // waits a millisecond at most, which no person notices.
    constexpr auto kEventsEvery = std::chrono::milliseconds(1);
    // Reading the clock costs a tenth of what examining a record does: it is read at every eighth call,
    // which a scan makes some microseconds apart.
    constexpr int kCallsPerLook = 8;
    if (++calls_unlooked_ < kCallsPerLook) return;
    calls_unlooked_ = 0;
    if (std::chrono::steady_clock::now() - events_ran_ < kEventsEvery) return;
    // A scan's progress strip, drawn some thousand times a second, would be painted at every run: painted
    // 25 times a second (kSurfaceFrame), it is seen moving all the same.
    surfaces_held_ = true;
    run_events(QEventLoop::AllEvents);
}

void QtFront::let_events_run_synced() {
    release_surfaces();
    if (!display_sync_) {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && x11->connection()) display_sync_ = std::make_unique<DisplaySync>(x11->connection());
    }
    // What changed is painted first, so the message goes to the server after it: whatever the server sends
    // after the message was pressed on the window as it is drawn now.
    run_events(QEventLoop::AllEvents);
    if (display_sync_) display_sync_->read_what_was_sent();
    // What came before the message is handed to the windows now (Qt may hold the last of it for one more run).
    run_events(QEventLoop::AllEvents);
}

void QtFront::drive_events_of(SystemClock& clock) {
    clock.set_pending_hook([this] { let_events_run_now(); });
    clock.set_scan_pending_hook([this] { let_scan_events_run(); });
    clock.set_synced_pending_hook([this] { let_events_run_synced(); });
}

bool QtFront::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Quit:
        // The session manager's die, which Qt sends the application as a Quit. The program never quits so itself (it
        // ends by exit() once its last form has closed), so a Quit is the session's end, as SIGTERM is: the log-off's
        // road at any moment, the start's included. Left to Qt, it would close each window as its close box does,
        // and do nothing while one stays.
        if (watched != qApp) break;
        session_ending();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress && tab_key(watched, *key)) return true;
        // Esc (and the space bar) is down from its press until its release; the work it stops counts the
        // presses made while it runs (StopKeys), so a dialog cancelled or a search stopped with Esc leaves
        // no stop for the next run. A key's repeats are no presses, and are refused as its press is.
        if (!key->isAutoRepeat() && key->key() == Qt::Key_Escape)
            runtime_.set_esc_held(event->type() == QEvent::KeyPress);
        if (!key->isAutoRepeat() && key->key() == Qt::Key_Space)
            runtime_.set_space_held(event->type() == QEvent::KeyPress);
        if (refuses_input(watched)) return true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        if (refuses_input(watched)) return true;
        break;
    case QEvent::ApplicationStateChange:
        // A release while another program has the keyboard never reaches us.
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
            runtime_.set_esc_held(false);
            runtime_.set_space_held(false);
        }
        break;
    case QEvent::FocusIn: {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (syncing() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            break;
        // The control whose widget (or a part of it) got the focus from the user.
        for (auto* w = qobject_cast<QWidget*>(watched); w && !w->isWindow(); w = w->parentWidget()) {
            QVariant mark = w->property("qv_control");
            if (!mark.isValid()) continue;
            auto* control = static_cast<Control*>(mark.value<void*>());
            if (!control->has_focus() && window(control->form())) act([control] { control->user_focus(); });
            break;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

FormWindow* QtFront::form_window_of(QObject* watched) const {
    auto* w = qobject_cast<QWidget*>(watched);
    // A menu that opens from a window's menu bar is a window of its own: it belongs to the window of its bar.
    while (w && qobject_cast<QMenu*>(w->window())) w = w->window()->parentWidget();
    if (!w) return nullptr;
    for (const auto& [form, window] : windows_)
        if (window == w->window()) return window;
    return nullptr;
}

bool QtFront::refuses_input(QObject* watched) const {
    const FormWindow* window = form_window_of(watched);
    return window && !window->closed() && !window->form().takes_input();
}

bool QtFront::tab_key(QObject* watched, const QKeyEvent& key) {
    const bool back =
        key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    // Tab goes through the form's controls in resource order, as the model orders them, not
    // through Qt's chain (which skips radios of a group and enters a combo's parts).
    for (auto& [form, window] : windows_) {
        if (w->window() != window) continue;
        act([window, back] { window->form().user_tab(back); });
        return true;
    }
    return false;
}

// --- the model's changes ------------------------------------------------------------------------

void QtFront::form_opened(Form& form) {
    if (window(form)) return;
    windows_[&form] = new FormWindow(*this, form);
}

void QtFront::form_closed(Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    busy_.erase(&form);
    update_pointer();
    w->close_by_model();
    closing_.push_back(w);
}

void QtFront::form_changed(Form& form, FormProperty what) {
    if (what == FormProperty::Pointer) {
        if (form.pointer() == Pointer::Busy) busy_.insert(&form);
        else busy_.erase(&form);
        update_pointer();
        return;
    }
    if (FormWindow* w = window(form)) w->refresh(what);
}

void QtFront::control_changed(Control& control, ControlProperty what) {
    FormWindow* w = window(control.form());
    if (ControlView* v = w ? w->view(control) : nullptr) v->refresh(what);
}

void QtFront::surface_changed(Form& form, const DrawOp& drawn) {
    // Only what the new entry covers is painted again: a scan's progress strip, redrawn hundreds of times,
    // would otherwise repaint the whole window and every control on it each time.
    FormWindow* w = window(form);
    if (!w) return;
    if (!surfaces_held_) {
        w->client()->update(w->client()->area(drawn));
        return;
    }
    w->client()->hold_update(w->client()->area(drawn));
    if (!surface_frame_.isActive()) surface_frame_.start(kSurfaceFrame);
}

void QtFront::program_ended() {
    ended_ = true;
    for (auto& [form, window] : windows_) {
        window->close_by_model();
        closing_.push_back(window);
    }
    windows_.clear();
    busy_.clear();
    update_pointer();
    apply_visibility();  // the windows go now, before whatever the end shows
    if (on_end_) on_end_(exit_code_);
}

void QtFront::typing_refused(Control& control, const std::string&) {
    // The box keeps its text; the person hears and reads why.
    QApplication::beep();
    if (QWidget* w = widget(control))
        QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), QStringLiteral("この文字は入力できません。"), w);
}

void QtFront::visibility_changed(FormWindow& window) {
    for (const auto& w : restaged_)
        if (w == &window) return;
    restaged_.emplace_back(&window);
    if (visibility_posted_) return;
    visibility_posted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { apply_visibility(); }, Qt::QueuedConnection);
}

void QtFront::apply_visibility() {
    apply_pointer();
    visibility_posted_ = false;
    std::vector<QPointer<FormWindow>> windows;
    windows.swap(restaged_);
    FormWindow* shown = nullptr;
    const auto staying = [](FormWindow* w) { return !w->closed() && w->form().visible(); };
    for (const auto& w : windows)
        if (w && staying(w) && w->apply_visibility()) shown = w;
    for (const auto& w : windows) {
        if (!w || staying(w)) continue;
        w->apply_visibility();
        if (w->closed()) w->deleteLater();
    }
    if (shown) shown->activate();
}

void QtFront::update_pointer() {
    // Applied when the events next run, or before a dialog: a handler that is busy and done again before
    // anything is shown (a list rebuilt in some milliseconds) sends the display nothing.
    if (pointer_posted_) return;
    pointer_posted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { apply_pointer(); }, Qt::QueuedConnection);
}

void QtFront::apply_pointer() {
    pointer_posted_ = false;
    // The busy pointer shows over every window of the program while any form asks for it.
    bool busy = !busy_.empty();
    if (busy == override_cursor_) return;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
    override_cursor_ = busy;
}

}  // namespace qv
