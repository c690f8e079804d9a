#include "runtime/runtime.h"

#include "common/runtime_error.h"
#include "runtime/names.h"
#include "runtime/session_signal.h"
#include "runtime/untold.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

Module& Runtime::module() const {
    if (!module_) throw RuntimeError(err::illegal_call, "no module is running");
    return *module_;
}

Form& Runtime::main_form() const {
    if (!main_form_) throw RuntimeError(err::illegal_call, "no main form");
    return *main_form_;
}

// Once the session is ending, whatever the handler shows of the error is seen by no one: it is written out, once. An
// error the handler passes on is the front's fatal report, which writes it out itself.
template <class E, class H>
static void handled(const Runtime& rt, const E& error, H&& handler) {
    const auto untold = [&rt, &error] {
        if (rt.session_ending()) report_untold("failed as the session ended: " + failure_report(error));
    };
    try {
        handler(error);
    } catch (const std::exception&) {
        throw;
    } catch (...) {
        untold();  // the handler ended the program
        throw;
    }
    untold();
}

// Runs `body` as one event's handler chain: errors go to the module's error handler, an end of the
// program stops it quietly. An error handler that rethrows passes the error to the caller. An error that comes
// once the program has ended (a window it was giving back has gone with it) goes to no handler: nothing of the
// program acts after its end.
template <class F>
static void guarded(Module& module, const Runtime& rt, F&& body) {
    try {
        try {
            body();
        } catch (const RuntimeError& e) {
            if (!rt.ended()) handled(rt, e, [&](const RuntimeError& error) { module.on_error(error); });
        } catch (const std::exception& e) {
            if (!rt.ended()) handled(rt, e, [&](const std::exception& error) { module.on_unexpected(error); });
        }
    } catch (const ProgramEnd&) {
        // end() has already closed everything.
    }
}

// The program's waits and its "let the events run" as the clock gives them, each a place where the session's end
// is taken: the handler that waits is left once the program has ended, meanwhile too.
class Runtime::SessionClock : public Clock {
public:
    SessionClock(Runtime& rt, Clock& clock) : rt_(rt), clock_(clock) {}
    DateTime now() override { return clock_.now(); }
    std::chrono::nanoseconds steady() override { return clock_.steady(); }
    void sleep(double seconds) override {
        waited([&] { clock_.sleep(seconds); });
    }
    void process_pending() override {
        waited([&] { clock_.process_pending(); });
    }
    void process_pending_in_scan() override {
        waited([&] { clock_.process_pending_in_scan(); });
    }
    void process_pending_synced() override {
        waited([&] { clock_.process_pending_synced(); });
    }

private:
    template <class F>
    void waited(F&& wait) {
        rt_.at_wait();
        wait();
        rt_.at_wait();
    }
    Runtime& rt_;
    Clock& clock_;
};

// Every message and dialog of the program, the Qt front's and a test's alike: once the session is ending, none is
// shown, and each is answered as its Esc answers it; one that stood when the session's end came is answered so too.
class Runtime::SessionDialogs : public Dialogs {
public:
    SessionDialogs(Runtime& rt, Dialogs& dialogs) : rt_(rt), dialogs_(dialogs) {}
    Answer message_box(const MessageRequest& request) override {
        return asked(esc_answer(request.buttons), [&] { return dialogs_.message_box(request); });
    }
    std::string input_box(const InputRequest& request) override {
        return asked(cancelled_text, [&] { return dialogs_.input_box(request); });
    }
    std::string open_file(const FileOpenRequest& request) override {
        return asked(cancelled_text, [&] { return dialogs_.open_file(request); });
    }
    std::string save_file(const FileSaveRequest& request) override {
        return asked(cancelled_text, [&] { return dialogs_.save_file(request); });
    }
    PrintDialogAnswer print_dialog(const PrintDialogRequest& request) override {
        PrintDialogAnswer cancelled;
        cancelled.copies = request.copies;
        return asked(cancelled, [&] { return dialogs_.print_dialog(request); });
    }

private:
    template <class R, class F>
    R asked(const R& unanswered, F&& ask) {
        rt_.at_wait();
        if (rt_.session_ending()) return unanswered;
        R answer = ask();
        rt_.at_wait();
        return rt_.session_ending() ? unanswered : answer;
    }
    Runtime& rt_;
    Dialogs& dialogs_;
};

// Program starts: once the session is ending, no program starts but the leave's (its menu).
class Runtime::SessionStarter : public ProgramStarter {
public:
    SessionStarter(Runtime& rt, ProgramStarter& programs) : rt_(rt), programs_(programs) {}
    void start(const std::string& file_name, bool wait, ShowMode show) override {
        rt_.at_wait();
        if (rt_.session_ending() && !rt_.leave_begun()) return;
        programs_.start(file_name, wait, show);
        if (wait) rt_.at_wait();
    }
    void open_document(const std::string& path) override {
        rt_.at_wait();
        if (!rt_.session_ending()) programs_.open_document(path);
    }

private:
    Runtime& rt_;
    ProgramStarter& programs_;
};

Runtime::Runtime(Platform platform)
    : clock_gate_(std::make_unique<SessionClock>(*this, platform.clock)),
      dialogs_gate_(std::make_unique<SessionDialogs>(*this, platform.dialogs)),
      starter_gate_(std::make_unique<SessionStarter>(*this, platform.programs)),
      platform_{*clock_gate_,   *dialogs_gate_,    *starter_gate_,  platform.clipboard,
                platform.sound, platform.instance, platform.desktop},
      programs_waited_(platform.programs) {
    // A wait for another program ends with the session: the program never outlives its leave. A program started then
    // (the leave's menu) does not join the ending session.
    programs_waited_.set_session_ending([this] { return session_ending_; });
}

Runtime::~Runtime() {
    observer_ = nullptr;
    programs_waited_.set_session_ending({});
}

void Runtime::start(Module& module, const std::string& main_resource) {
    struct Starting {
        bool& on;
        explicit Starting(bool& flag) : on(flag) { on = true; }
        ~Starting() { on = false; }
    } starting(starting_);
    module_ = &module;
    const FormSpec* spec = resources_.find(main_resource);
    if (!spec) throw RuntimeError(err::illegal_call, "no form resource " + main_resource);
    forms_.push_back(std::make_unique<Form>(*this, *spec));
    main_form_ = forms_.back().get();
    if (observer_) observer_->form_opened(*main_form_);
    {
        DepthGuard depth(depth_);
        guarded(module, *this, [&] { module.main(); });
    }
    if (ended_) return;
    if (main_form_->is_window()) {
        main_form_->show();
        post(Event{main_form_->name() + "_" + ev::start, main_form_});
    }
    run_pending();
    // A session's end that the start marked and did not meet: the start has read what the leave stores.
    starting.on = false;
    if (leave_due()) leave();
}

Form& Runtime::load_form(const std::string& resource) {
    const FormSpec* spec = resources_.find(resource);
    if (!spec) throw RuntimeError(err::illegal_call, "no form resource " + resource);
    // A closed form of the resource (its _END has run) is loaded again in place, with its own controls:
    // what was queued for it went with it when it closed, and it becomes the form opened last.
    const auto closed = std::find_if(forms_.begin(), forms_.end(), [&](const std::unique_ptr<Form>& f) {
        return !f->is_window() && same_name(f->resource(), spec->resource);
    });
    if (closed != forms_.end()) {
        Form* again = closed->get();
        std::erase_if(queue_,
                      [&](const Event& e) { return e.form == again || (e.control && &e.control->form() == again); });
        std::rotate(closed, closed + 1, forms_.end());
        again->reload();
    } else {
        forms_.push_back(std::make_unique<Form>(*this, *spec));
    }
    Form& form = *forms_.back();
    if (observer_) observer_->form_opened(form);
    Event start{form.name() + "_" + ev::start, &form};
    call_now(start);
    return form;
}

std::vector<Form*> Runtime::open_forms() const {
    std::vector<Form*> out;
    for (const auto& f : forms_)
        if (f->is_window()) out.push_back(f.get());
    return out;
}

Form* Runtime::find_form(const std::string& name) const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->is_window() && same_name((*it)->name(), name)) return it->get();
    return nullptr;
}

Form& Runtime::form(const std::string& name) const {
    if (Form* found = find_form(name)) return *found;
    throw RuntimeError(err::illegal_call, "form " + name + " is not loaded");
}

Form* Runtime::modal_form() const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->is_window() && (*it)->modal() && (*it)->visible()) return it->get();
    return nullptr;
}

// --- events ---------------------------------------------------------------------------------------

void Runtime::raise(const std::string& handler) {
    post(Event{handler});
    run_pending();
}

void Runtime::post(Event event) {
    if (!ended_) queue_.push_back(std::move(event));
}

void Runtime::run_pending() {
    if (depth_ == 0) run_queue();
}

void Runtime::do_events() {
    platform_.clock.process_pending();
    run_queue();
    at_wait();
}

void Runtime::do_events_in_scan() {
    platform_.clock.process_pending_in_scan();
    run_queue();
    at_wait();
}

void Runtime::do_events_synced() {
    platform_.clock.process_pending_synced();
    run_queue();
    at_wait();
}

void Runtime::run_queue() {
    while (!queue_.empty() && !ended_) {
        Event e = std::move(queue_.front());
        queue_.pop_front();
        dispatch(e, true);
    }
}

void Runtime::call_now(Event& event) { dispatch(event, depth_ == 0); }

void Runtime::dispatch(Event& event, bool boundary) {
    if (ended_ || !module_) return;
    // An event waits in the queue while a handler runs, a dialog's wait included; when the handler
    // closes the event's form meanwhile, the event goes with the form, as a window's pending input and
    // timer ticks go with the window. Run later, it would reach a handler that finds the form gone, or
    // a form of the same name loaded since.
    if (event.form && !event.form->is_window()) return;
    const Handler* handler = module_->find_handler(event.handler);
    if (!handler) return;
    DepthGuard depth(depth_);
    if (boundary) guarded(*module_, *this, [&] { (*handler)(event); });
    else (*handler)(event);
}

// --- ending -------------------------------------------------------------------------------------

void Runtime::end() {
    finish();
    throw ProgramEnd{};
}

void Runtime::finish() {
    if (ended_) return;
    ended_ = true;
    queue_.clear();
    for (Form* f : open_forms()) f->mark_closed();
    if (observer_) observer_->program_ended();
}

void Runtime::mark_session_ending() {
    if (std::exchange(session_ending_, true)) return;
    session_ended_at_ = session_signal::moment().value_or(platform_.clock.steady());
}

std::optional<std::chrono::nanoseconds> Runtime::session_end() const {
    if (session_ending_) return session_ended_at_;
    return session_signal::moment();
}

void Runtime::log_off() {
    mark_session_ending();
    if (leave_due()) leave();
}

void Runtime::run_before_leave(const std::function<void()>& work) {
    {
        const DepthGuard held_off(leave_held_off_);
        work();
    }
    at_wait();
}

void Runtime::at_wait() {
    // A signal whose byte the program has not read yet (it let no events run since: a delivery, marks that waited for
    // nothing) has ended the session all the same: no box is shown, no wait begun, as if it had been read.
    if (!session_ending_ && session_end()) mark_session_ending();
    if (leave_due()) leave();
    if (ended_) throw ProgramEnd{};
}

void Runtime::leave() {
    begin_leave();
    // Each form as its close box would ask it, with the log-off's reason, its errors to the module's error handler;
    // one that cancels keeps nothing: the session's end is never spent on a program that runs on.
    bool cancelled = false;
    for (Form* f : open_forms()) {
        if (ended_ || cancelled) break;
        if (!f->is_window()) continue;  // closed by an earlier form's handler
        Event query{f->name() + "_" + ev::queryclose, f};
        query.reason = CloseReason::LogOff;
        dispatch(query, true);
        cancelled = query.cancel;
    }
    if (!ended_ && !cancelled) {
        try {
            for (Form* f : open_forms())
                if (f->is_window()) f->close();
        } catch (const ProgramEnd&) {
        } catch (const std::exception& e) {
            // A form's _END that fails as the session ends: the program ends all the same, and no one is there.
            report_untold("a window's end failed as the session ended: " + failure_report(e));
        }
    }
    finish();
}

void Runtime::form_closed(Form& form) {
    if (observer_) observer_->form_closed(form);
    if (!ended_ && open_forms().empty()) {
        // The last window has gone: the program ends.
        ended_ = true;
        queue_.clear();
        if (observer_) observer_->program_ended();
    }
}

// --- time, input and platform -------------------------------------------------------------------

bool Runtime::typing_allowed(Control& control, const std::string& text) {
    if (!typing_check_ || typing_check_(text)) return true;
    if (observer_) observer_->typing_refused(control, text);
    return false;
}

bool Runtime::timer_tick(Control& timer) {
    if (ended_ || !timer.timer_running() || !timer.form().is_window()) return false;
    post(Event{timer.handler_name(ev::timer), &timer.form(), &timer});
    run_pending();
    return true;
}

void Runtime::resume_input(const Form& form) {
    const auto at = std::find(paused_.begin(), paused_.end(), &form);
    if (at != paused_.end()) paused_.erase(at);
}

bool Runtime::input_paused(const Form& form) const {
    return std::find(paused_.begin(), paused_.end(), &form) != paused_.end();
}

Answer Runtime::msgbox(const std::string& text, const std::string& title, Buttons buttons, Icon icon, Form* owner) {
    return platform_.dialogs.message_box(MessageRequest{text, title, buttons, icon, 1, owner});
}

std::string Runtime::input_box(const std::string& prompt, const std::string& title, const std::string& default_text,
                               int max_length, bool password) {
    return platform_.dialogs.input_box(InputRequest{prompt, title, default_text, max_length, password, nullptr});
}

void Runtime::notify_form(Form& form, FormProperty what) {
    if (observer_) observer_->form_changed(form, what);
}
void Runtime::notify_control(Control& control, ControlProperty what) {
    if (observer_) observer_->control_changed(control, what);
}
void Runtime::notify_surface(Form& form, const DrawOp& drawn) {
    if (observer_) observer_->surface_changed(form, drawn);
}

}  // namespace qv
