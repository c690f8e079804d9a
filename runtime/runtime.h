#pragma once
// The form runtime: builds forms from the program's resources, runs the module's main line and
// dispatches events to its handlers by name.
//
// Event rules, the same for every program:
// - A change made by the program (set_text, set_list_index, set_value, ...) raises nothing.
// - A change made by the user (the user_* calls, which the front and the tests use) raises the
//   handler it stands for.
// - Events caused inside a handler (focus moves, raise()) are queued and run after that handler has
//   returned, in the order caused. A user action made of several steps (a double-click is a click,
//   then the double-click) runs each step with everything it caused before the next one. An event
//   whose form has closed by the time its turn comes is dropped.
// - Loading a form runs its _START and closing it runs its _END at once, within the load or close
//   call, as procedure calls; a user's close asks _QUERYCLOSE first, which may cancel.
// - An error that escapes a handler goes to the module's error handler at the dispatch boundary of
//   the event; the rest of that event's handler chain is abandoned.
//
// A front (the Qt one, or the test driver) drives it so:
// - set an observer and keep its widgets in step with what it reports;
// - turn what the person does into the user_* calls of Control and Form, never the program calls;
// - tick running timers through timer_tick(), report the Esc key through set_esc_held();
// - give SystemClock a pending hook that processes its events (do_events and waits for programs) each
//   time, a scan's hook that may process them at its own pace (do_events_in_scan), and a hook that first
//   reads what the window system has sent so far (do_events_synced, a pause's end),
//   SystemDesktop the screen size, and mirror FileClipboard changes to the desktop clipboard;
// - catch what a user call lets through (an error the module's handler rethrew): that is the
//   runtime's own error report, after which the program ends.
#include "runtime/event.h"
#include "runtime/form.h"
#include "runtime/module.h"
#include "runtime/platform.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv {

// What a front observes to keep its widgets in step with the model.
class RuntimeObserver {
public:
    virtual ~RuntimeObserver() = default;
    virtual void form_opened(Form&) {}
    virtual void form_closed(Form&) {}
    virtual void form_changed(Form&, FormProperty) {}
    virtual void control_changed(Control&, ControlProperty) {}
    // `drawn`: the entry just added to the form's display list (a clear covers the whole surface).
    virtual void surface_changed(Form&, const DrawOp& /*drawn*/) {}
    virtual void program_ended() {}
    // Typed text that the typing check refused (the front tells the person why).
    virtual void typing_refused(Control&, const std::string& /*text*/) {}
};

// Thrown by Runtime::end() to leave every handler at once; caught by the runtime's boundary.
// Deliberately no std::exception, so that no catch-all of a program swallows it.
struct ProgramEnd {};

class Runtime {
public:
    explicit Runtime(Platform platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    FormResources& resources() { return resources_; }
    void set_observer(RuntimeObserver* observer) { observer_ = observer; }
    RuntimeObserver* observer() const { return observer_; }

    // Starts the program: builds the main form from its resource, runs the module's main line,
    // shows the main form and raises its _START. Returns when the program waits for events (or has
    // ended). Errors of the main line go to the module's error handler.
    void start(Module& module, const std::string& main_resource = "mainform");
    Module& module() const;
    Form& main_form() const;

    // Builds a form from its resource (error 5 when there is none), or loads a closed one of the resource
    // again, and runs its _START.
    Form& load_form(const std::string& resource);
    // Open forms (is_window), in the order they were opened; a form by name among them.
    std::vector<Form*> open_forms() const;
    Form* find_form(const std::string& name) const;
    // An open form by name: error 5 when it is not loaded, never a null form.
    Form& form(const std::string& name) const;
    Form* modal_form() const;  // the top modal form that is open and shown, if any

    // --- events ------------------------------------------------------------------------------
    // Queues a handler by name (a program's explicit raise of a handler); runs after the running
    // handler returns, or at once when none runs. A name without a handler does nothing.
    void raise(const std::string& handler);
    void post(Event event);  // queues an event (used by the user calls)
    void run_pending();      // runs the queue unless a handler is running
    void do_events();        // lets pending window events and queued events run now
    // The same, from a scan that asks before every record it reads: the front lets the window's events
    // run at its own pace there (Clock::process_pending_in_scan); queued events run each time.
    void do_events_in_scan();
    // The same where everything pressed until now must be seen, what the window system has not handed
    // to the program yet too (Clock::process_pending_synced): a run's look between visits.
    void do_events_synced();
    bool in_handler() const { return depth_ > 0; }
    // Runs one event's handler at once, inside the running one (load, close, close queries).
    // Errors pass to the caller's boundary; at top level they go to the error handler.
    void call_now(Event& event);

    // --- ending ------------------------------------------------------------------------------
    // Ends the program: every form goes without events, and the running handler is left.
    [[noreturn]] void end();
    bool ended() const { return ended_; }
    // The session ends (log-off, shutdown, SIGTERM), whoever tells it (the front, a test): marked where every wait
    // and dialog of the program sees it, and the program's leave run once, at once, wherever the program is: every
    // open form's _QUERYCLOSE with CloseReason::LogOff, and the program ends even where a handler kept its form.
    // Nothing that the leave interrupted acts after it: the wait or dialog it came in leaves the running handler as
    // end() does, and so does every wait, dialog and program start once the program has ended. A second session's
    // end, or one that comes once the leave has begun, only marks.
    // While the program starts, what its leave stores is not read yet: the end is only marked, and the start's
    // waits end the start by its own road (StartCutShort); once the start has read it (start_read), or has
    // returned without meeting the mark, the leave runs at the next wait or dialog, where what was read is shown.
    void log_off();
    // While start() runs (the main line and the main form's _START) until start_read(), the program is not yet one
    // that a log-off can leave.
    bool starting() const { return starting_; }
    // The start has read what the program's leave stores: from now on the session's end leaves the program as it
    // leaves a running one.
    void start_read() { starting_ = false; }
    void mark_session_ending();
    bool session_ending() const { return session_ending_; }
    // When the session's end came, on the clock's steady time: the moment of its signal (SIGTERM, session_signal.h), or
    // the moment the program was told (the model's log-off, the session manager's die). A signal that came while the
    // program has not read it yet counts from its moment already: every wait for a held record is counted from it.
    std::optional<std::chrono::nanoseconds> session_end() const;
    // The files that have refused a record since the one retry from the session's end was spent: each is asked once a
    // record from then on, without the lock's patience (LockPatienceSpent, common/record_file.h).
    std::set<std::filesystem::path>& files_refused_past_the_end() { return refused_past_the_end_; }
    // Runs work() with the session's leave held off: what it finishes cannot be taken back (the marks of a document
    // already delivered), so a session's end meanwhile only marks, and its waits and dialogs go on as the session's
    // end lets them (no box shown). Once work() has returned, a leave that came runs, and the running handler is left
    // (ProgramEnd): nothing after the work acts. An error of work() passes on, the leave then due at the next wait.
    void run_before_leave(const std::function<void()>& work);
    // The program's leave begins (the log-off's, a close, a leave to the menu): true the first time. From then on a
    // session's end runs no leave of its own, and once the session is ending only the leave starts a program (its
    // menu).
    bool begin_leave() { return !std::exchange(leave_begun_, true); }
    bool leave_begun() const { return leave_begun_; }

    // --- time, input and platform -----------------------------------------------------------
    // The platform as the program reaches it: its waits, dialogs and program starts through the session's gates.
    const Platform& platform() const { return platform_; }
    Clock& clock() const { return platform_.clock; }
    Dialogs& dialogs() const { return platform_.dialogs; }
    ProgramStarter& programs() const { return platform_.programs; }
    Clipboard& clipboard() const { return platform_.clipboard; }
    Sound& sound() const { return platform_.sound; }
    InstanceGuard& instance() const { return platform_.instance; }
    Desktop& desktop() const { return platform_.desktop; }

    DateTime now() const { return platform_.clock.now(); }
    void sleep(double seconds) const { platform_.clock.sleep(seconds); }

    // The Esc key held down now: pressed and not yet released (the front sets it from the key's press and
    // release; tests set it). Work that the key stops asks StopKeys, which counts the presses.
    bool esc_held() const { return esc_key_.held; }
    void set_esc_held(bool held) { esc_key_.set(held); }
    long esc_presses() const { return esc_key_.presses; }
    // The space bar, in the same way (a few scans stop on either key).
    bool space_held() const { return space_key_.held; }
    void set_space_held(bool held) { space_key_.set(held); }
    long space_presses() const { return space_key_.presses; }

    // When set, typed text must pass this check, or it is refused at the keyboard and reported to
    // the observer. None by default: the programs refuse text without a CP932 form in their handlers,
    // with their own message.
    void set_typing_check(std::function<bool(const std::string&)> check) { typing_check_ = std::move(check); }
    bool typing_allowed(Control& control, const std::string& text);

    // A timer's tick: raises its _TIMER when the timer runs.
    bool timer_tick(Control& timer);

    // While a window's input is paused (its scan or run lets events run), it takes no click, key or
    // double-click: every user call on it and its controls is refused where the events are let in
    // (Form::takes_input), so nothing the person did meanwhile runs then or later. The stop keys still
    // count (set_esc_held, set_space_held). Pauses of one window nest.
    void pause_input(const Form& form) { paused_.push_back(&form); }
    void resume_input(const Form& form);
    bool input_paused(const Form& form) const;

    // Shorthands for the dialogs.
    Answer msgbox(const std::string& text, const std::string& title, Buttons buttons = Buttons::Ok,
                  Icon icon = Icon::Information, Form* owner = nullptr);
    std::string input_box(const std::string& prompt, const std::string& title, const std::string& default_text = "",
                          int max_length = 64, bool password = false);

    // For forms and controls.
    void form_closed(Form& form);
    void notify_form(Form& form, FormProperty what);
    void notify_control(Control& control, ControlProperty what);
    void notify_surface(Form& form, const DrawOp& drawn);

private:
    class SessionClock;
    class SessionDialogs;
    class SessionStarter;

    void dispatch(Event& event, bool boundary);
    void run_queue();  // runs the queued events, inside a running handler too
    // Where the program waits or asks: once it has ended, the running handler is left (ProgramEnd); a session's end
    // that came while nothing could take it (a signal not read yet among them) runs the leave here, and then the
    // handler is left.
    void at_wait();
    bool leave_due() const { return session_ending_ && !starting_ && !leave_begun_ && !ended_ && leave_held_off_ == 0; }
    void finish();  // end() without leaving the running handler
    void leave();   // the session's end: every form's _QUERYCLOSE with the log-off reason, then the end

    std::unique_ptr<SessionClock> clock_gate_;
    std::unique_ptr<SessionDialogs> dialogs_gate_;
    std::unique_ptr<SessionStarter> starter_gate_;
    Platform platform_;
    ProgramStarter& programs_waited_;  // the platform's own starter, whose waits end with the session
    FormResources resources_;
    Module* module_ = nullptr;
    Form* main_form_ = nullptr;
    std::vector<std::unique_ptr<Form>> forms_;  // every form built; closed ones stay (not windows)
    std::deque<Event> queue_;
    int depth_ = 0;
    bool ended_ = false;
    bool starting_ = false;
    bool session_ending_ = false;
    bool leave_begun_ = false;
    int leave_held_off_ = 0;  // run_before_leave's work running
    std::chrono::nanoseconds session_ended_at_{};
    std::set<std::filesystem::path> refused_past_the_end_;
    struct KeyState {
        bool held = false;
        long presses = 0;  // times the key went down
        void set(bool down) {
            if (down && !held) ++presses;
            held = down;
        }
    };
    KeyState esc_key_;
    KeyState space_key_;
    RuntimeObserver* observer_ = nullptr;
    std::function<bool(const std::string&)> typing_check_;
    std::vector<const Form*> paused_;  // once for every pause running
};

// The stop keys as the work they stop sees them (a scan, a print run), made when the work begins: a press
// made since then stops it, released or not, while a key already down then does not (the Esc that closed
// a dialog is still held when the list is rebuilt after it).
class StopKeys {
public:
    explicit StopKeys(const Runtime& rt) : rt_(&rt), esc_(rt.esc_presses()), space_(rt.space_presses()) {}
    bool esc() const { return rt_->esc_presses() != esc_; }
    bool esc_or_space() const { return esc() || rt_->space_presses() != space_; }

private:
    const Runtime* rt_;
    long esc_, space_;
};

}  // namespace qv
