#pragma once
// The Qt front of the form runtime: one real top-level window per open form, kept in step with the
// model through the runtime's observer, and the user's actions on the widgets passed to the model's
// user calls (never its program calls), so that the event rules hold as in the tests.
#include "runtime/clock.h"
#include "runtime/runtime.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QKeyEvent;
class QWidget;

namespace qv {

class FormWindow;
class DisplaySync;

class QtFront : public QObject, public RuntimeObserver {
public:
    // How an error that no handler took is reported: its number and what failed.
    static std::string error_report(const std::exception& error);

    // Observes `runtime` from now on; forms opened later get windows. `image_folder` is where the
    // bitmaps of the drawing surfaces are found.
    explicit QtFront(Runtime& runtime, std::string image_folder = {});
    ~QtFront() override;

    Runtime& runtime() const { return runtime_; }
    const std::string& image_folder() const { return image_folder_; }

    // The window of an open form and the widget of a control (nullptr for none, e.g. timers).
    FormWindow* window(const Form& form) const;
    QWidget* widget(const Control& control) const;

    // Runs a user action on the model. An error that the program's own handler passes on ends the
    // program (the front reports it first), as an unhandled error ended the original.
    void act(const std::function<void()>& action);

    // True while the front copies model changes into widgets: widget signals are then no user's.
    bool syncing() const { return syncing_ > 0; }
    struct Sync {
        QtFront& front;
        explicit Sync(QtFront& f) : front(f) { ++front.syncing_; }
        ~Sync() { --front.syncing_; }
    };

    // Lets pending window events run now, what the surfaces hold painted.
    void process_events(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    // The clock's hook for "let pending events run" (a program's own call, a wait for another program):
    // the events run every time.
    void let_events_run_now();
    // The clock's hook for the same asked by a scan before every record: the events run when they last ran
    // a millisecond ago or more. From then until the action ends, what the scan draws on a surface is
    // painted once every kSurfaceFrame, not at every run of the events nor at every frame of the screen.
    void let_scan_events_run();
    // 25 paints a second: a count and a bar moving at that pace read as moving continuously, as film does.
    static constexpr std::chrono::milliseconds kSurfaceFrame{40};
    // The clock's hook for the same where everything the person pressed until now must be seen (a pause's end,
    // a run's look between visits): what the display server has already sent is read first, so that nothing
    // pressed before this call reaches a window after it. A round trip: paid there, never at a scan's looks.
    void let_events_run_synced();
    // Makes `clock`'s "let pending events run" run this front's events (let_events_run_now, let_scan_events_run
    // in a scan, let_events_run_synced where it must all be seen), as the programs and the benches that time
    // them through the window do.
    void drive_events_of(SystemClock& clock);

    // The desktop session ends (log-off, shutdown: SIGTERM, or the session manager's die): the runtime's log-off
    // (Runtime::log_off), which leaves the program at once wherever it is, or marks the end while it starts; a message
    // standing then goes as its Esc.
    void session_ending();

    // Called once when the program has ended (every form gone), with the exit status.
    void set_on_end(std::function<void(int)> on_end) { on_end_ = std::move(on_end); }
    // Shows an error no handler took, as the last thing the program does (the session's end shows none).
    void set_on_fatal(std::function<void(const std::string&)> on_fatal) { on_fatal_ = std::move(on_fatal); }

    // RuntimeObserver
    void form_opened(Form& form) override;
    void form_closed(Form& form) override;
    void form_changed(Form& form, FormProperty what) override;
    void control_changed(Control& control, ControlProperty what) override;
    void surface_changed(Form& form, const DrawOp& drawn) override;
    void program_ended() override;
    void typing_refused(Control& control, const std::string& text) override;

    // A form was shown, hidden or closed. Windows follow the model when events next run, with
    // only the last word of each form: a window hidden and shown again within one handler stays
    // up, the windows that appear are mapped before those that go are unmapped, and the last one
    // shown gets the keyboard. So a window manager never sees a window withdrawn and asked for
    // again at once, and the screen is never left without the window that replaces another.
    void visibility_changed(FormWindow& window);
    // Brings the windows and the pointer to what the model holds now, as the next events would: a dialog
    // made after it stands over the windows as they are, not under one that is shown while it waits, and
    // shows its own pointer over the program's.
    void apply_visibility();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update_pointer();
    void apply_pointer();
    void run_events(QEventLoop::ProcessEventsFlags flags);
    // Paints what the surfaces drew while their paints were held, and paints each drawing at once again.
    void release_surfaces();
    void paint_held_surfaces();
    // The form's window that a widget belongs to (a menu opened from its menu bar too); none for a dialog.
    FormWindow* form_window_of(QObject* watched) const;
    // A click, key or wheel turn reaches a form's window only while its form takes input (Form::takes_input),
    // decided here for every widget of it, so that no part of the window answers one while its scan or run
    // lets events run: not its menu bar opening a menu, which asks the model nothing, nor a list scrolling.
    bool refuses_input(QObject* watched) const;
    // Tab and Shift+Tab on a form's window move the focus as the model orders it; true when taken.
    bool tab_key(QObject* watched, const QKeyEvent& key);

    Runtime& runtime_;
    std::string image_folder_;
    std::map<const Form*, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> closing_;   // closed forms' windows, deleted by the event loop
    std::vector<QPointer<FormWindow>> restaged_;  // shown, hidden or closed since events last ran
    bool visibility_posted_ = false;
    std::set<const Form*> busy_;
    bool override_cursor_ = false;
    bool pointer_posted_ = false;
    int syncing_ = 0;
    int exit_code_ = 0;
    bool ended_ = false;
    std::chrono::steady_clock::time_point events_ran_{};  // when the events last ran
    int calls_unlooked_ = 0;                              // calls of let_scan_events_run since the clock was read
    bool surfaces_held_ = false;  // a scan runs the events: the surfaces are painted at kSurfaceFrame
    // The next frame of the held surfaces. It runs exactly while some window holds an area to paint, and
    // release_surfaces relies on that (stopped, nothing is held): surface_changed starts it with the
    // first area held, and its timeout or release_surfaces paints every held area and stops it. A window
    // closed with an area held takes the area with it; the timer then runs out painting nothing.
    QTimer surface_frame_;
    std::function<void(int)> on_end_;
    std::function<void(const std::string&)> on_fatal_;
    std::unique_ptr<DisplaySync> display_sync_;  // made at the first synced run (none without an X display)
};

}  // namespace qv
