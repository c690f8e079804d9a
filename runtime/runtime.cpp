#include "runtime/runtime.h"

#include "common/runtime_error.h"
#include "runtime/names.h"

#include <algorithm>

namespace qv {

namespace {

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

Runtime::Runtime(Platform platform) : platform_(platform) {}
Runtime::~Runtime() { observer_ = nullptr; }

Module& Runtime::module() const {
    if (!module_) throw RuntimeError(err::illegal_call, "no module is running");
    return *module_;
}

Form& Runtime::main_form() const {
    if (!main_form_) throw RuntimeError(err::illegal_call, "no main form");
    return *main_form_;
}

// Runs `body` as one event's handler chain: errors go to the module's error handler, an end of the
// program stops it quietly. An error handler that rethrows passes the error to the caller.
template <class F>
static void guarded(Module& module, F&& body) {
    try {
        try {
            body();
        } catch (const RuntimeError& e) {
            module.on_error(e);
        } catch (const std::exception& e) {
            module.on_unexpected(e);
        }
    } catch (const ProgramEnd&) {
        // end() has already closed everything.
    }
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
        guarded(module, [&] { module.main(); });
    }
    if (ended_) return;
    if (main_form_->is_window()) {
        main_form_->show();
        post(Event{main_form_->name() + "_" + ev::start, main_form_});
    }
    run_pending();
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
}

void Runtime::do_events_in_scan() {
    platform_.clock.process_pending_in_scan();
    run_queue();
}

void Runtime::do_events_synced() {
    platform_.clock.process_pending_synced();
    run_queue();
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
    if (boundary) guarded(*module_, [&] { (*handler)(event); });
    else (*handler)(event);
}

// --- ending -------------------------------------------------------------------------------------

void Runtime::end() {
    if (!ended_) {
        ended_ = true;
        queue_.clear();
        for (Form* f : open_forms()) f->mark_closed();
        if (observer_) observer_->program_ended();
    }
    throw ProgramEnd{};
}

bool Runtime::log_off() {
    for (Form* f : open_forms()) {
        if (!f->is_window()) continue;  // closed by an earlier form's handler
        Event query{f->name() + "_" + ev::queryclose, f};
        query.reason = CloseReason::LogOff;
        try {
            call_now(query);
        } catch (const ProgramEnd&) {
            return true;
        }
        if (ended_) return true;
        if (query.cancel) return false;
    }
    for (Form* f : open_forms()) f->close();
    return true;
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
