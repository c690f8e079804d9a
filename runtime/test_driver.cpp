// The test driver reports through GoogleTest: it is linked only into test programs.
#include "runtime/test_driver.h"

#include <gtest/gtest.h>

#include <exception>

namespace qv {

// The initialiser calls into platform_, so platform_ has to be declared before runtime_ in the
// class.
TestDriver::TestDriver() : runtime_(std::make_unique<Runtime>(platform_.platform())) {}

TestDriver::~TestDriver() {
    // While an exception unwinds the test, dialogs left over may merely follow from it and would
    // hide the real cause.
    if (std::uncaught_exceptions() > 0) return;
    // Failures that no user call of the driver saw: thrown under a front's own event handling, or
    // caught by the program on their way out.
    const auto& failures = platform_.dialogs.failures();
    // Failures below reported_failures_ were already reported by script_failed, so starting there
    // keeps one from appearing twice.
    for (auto i = reported_failures_; i < failures.size(); ++i)
        ADD_FAILURE() << "dialog script failed: " << failures[i];
    const auto& left = platform_.dialogs.remaining();
    if (!left.empty()) {
        std::string list;
        for (const auto& e : left) list += "\n  " + std::string(dialog_kind_name(e.kind)) + " \"" + e.title + "\"";
        ADD_FAILURE() << "expected dialogs were not shown:" << list;
    }
    // The module goes before the runtime it refers to.
    module_.reset();
}

// ADD_FAILURE does not stop the test: the caller carries on after it.
void TestDriver::fail(const std::string& message) { ADD_FAILURE() << message; }

// Reports the newest failure with what was going on, and the unreported ones before it without
// that. With 1 reported and 4 recorded, entries 1 and 2 go out plain, entry 3 with the context,
// and the count becomes 4. The list must not be empty, because back() is read.
void TestDriver::script_failed(const std::string& when) {
    const auto& failures = platform_.dialogs.failures();
    // Earlier ones that the program caught on their way out are failures all the same.
    for (auto i = reported_failures_; i + 1 < failures.size(); ++i) fail("dialog script failed: " + failures[i]);
    fail("dialog script failed while " + when + ": " + failures.back());
    reported_failures_ = failures.size();
}

template <class F>
void TestDriver::act(const std::string& what, F&& action) {
    // Runs one user action at once. A false result means the user could not do it and fails the
    // test, yet held input is still delivered afterwards. That delivery sits inside the try so
    // that a script failure it raises is reported under the same action. ProgramEnd is swallowed
    // because a program may properly end in answer to an action; other exceptions reach the test.
    try {
        if (!action()) fail("the user cannot " + what);
        // Back in the event loop, the front delivers what it still holds.
        platform_.clock.deliver_held_input();
    } catch (const ScriptFailure&) {
        script_failed("the user tried to " + what);
    } catch (const ProgramEnd&) {}
}

void TestDriver::run_start(Module& module, const std::string& main_resource) {
    // Start-up handles exceptions as act() does, so a program that ends while starting is no
    // failure in itself.
    try {
        runtime_->start(module, main_resource);
    } catch (const ScriptFailure&) {
        script_failed("the program started");
    } catch (const ProgramEnd&) {}
}

// --- finding --------------------------------------------------------------------------------------

Form& TestDriver::active_form() {
    // A modal form comes first. Otherwise the open forms are searched from the back of the list
    // for one that takes both input and focus.
    if (Form* modal = runtime_->modal_form()) return *modal;
    auto open = runtime_->open_forms();
    // A pop-up that never takes the focus is not where the keys go.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->takes_input() && (*it)->spec().takes_focus) return **it;
    // No form qualifies, so the last one in the list stands in.
    if (!open.empty()) return *open.back();
    throw std::runtime_error("no form is open");
}

Form& TestDriver::form(const std::string& name) {
    if (Form* f = runtime_->find_form(name)) return *f;
    throw std::runtime_error("no open form " + name);
}

Control& TestDriver::control(const std::string& name) {
    // A name with a dot is split at the first one and looked up in that form alone: "Main.List" is
    // List on Main. A plain name is tried on the active form first, then on the open forms from
    // the back of the list, so use the dotted form when several share a control name.
    auto dot = name.find('.');
    if (dot != std::string::npos) return form(name.substr(0, dot)).control(name.substr(dot + 1));
    // Checked here because active_form() would throw without saying which control was wanted.
    if (runtime_->open_forms().empty()) throw std::runtime_error("no form is open to find " + name);
    if (Control* c = active_form().find(name)) return *c;
    auto open = runtime_->open_forms();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (Control* c = (*it)->find(name)) return *c;
    throw std::runtime_error("no open form has a control " + name);
}

std::vector<std::string> TestDriver::rows(const std::string& list) {
    std::vector<std::string> out;
    for (const auto& item : control(list).items()) out.push_back(item.text);
    return out;
}

const DialogRecord* TestDriver::last_dialog() const {
    const auto& shown = platform_.dialogs.shown();
    // Null until a first dialog has been shown, so a test must check before reading it.
    return shown.empty() ? nullptr : &shown.back();
}

// --- acting ---------------------------------------------------------------------------------------

void TestDriver::type(const std::string& c, const std::string& text) {
    // The control is found before act() begins, so a wrong name throws out to the test instead of
    // counting as an action the user could not do. The other actions follow the same order.
    Control& ctl = control(c);
    act("type \"" + text + "\" into " + c, [&] { return ctl.user_type(text); });
}

void TestDriver::enter(const std::string& c) {
    Control& ctl = control(c);
    act("press Enter in " + c, [&] { return ctl.user_press_enter(); });
}

void TestDriver::type_line(const std::string& c, const std::string& text) {
    // These are two full actions: held input is delivered between them, and Enter looks the
    // control up again by name, since typing may have changed the open forms. Enter is pressed
    // even if the typing was reported as failed.
    type(c, text);
    enter(c);
}

void TestDriver::click(const std::string& c) {
    Control& ctl = control(c);
    act("click " + c, [&] { return ctl.user_click(); });
}

void TestDriver::double_click(const std::string& c) {
    Control& ctl = control(c);
    act("double-click " + c, [&] { return ctl.user_double_click(); });
}

void TestDriver::choose(const std::string& c, int row) {
    Control& ctl = control(c);
    act("choose row " + std::to_string(row) + " of " + c, [&] { return ctl.user_choose(row); });
}

void TestDriver::choose(const std::string& c, const std::string& row_text) {
    Control& ctl = control(c);
    int row = ctl.find_item(row_text);
    // A missing row fails the test and nothing is chosen; otherwise the overload by row number
    // does the work.
    if (row < 0) return fail(c + " has no row \"" + row_text + "\"");
    choose(c, row);
}

void TestDriver::double_click_row(const std::string& c, int row) {
    Control& ctl = control(c);
    act("double-click row " + std::to_string(row) + " of " + c, [&] { return ctl.user_double_click_row(row); });
}

void TestDriver::focus(const std::string& c) {
    Control& ctl = control(c);
    act("move the focus to " + c, [&] { return ctl.user_focus(); });
}

void TestDriver::tab() {
    Form& f = active_form();
    act("press Tab on " + f.name(), [&] { return f.user_tab(); });
}

void TestDriver::scroll_to(const std::string& c, int value) {
    Control& ctl = control(c);
    act("scroll " + c + " to " + std::to_string(value), [&] { return ctl.user_scroll_to(value); });
}

void TestDriver::fire_timer(const std::string& timer) {
    // Timers are found by name like other controls. The remark in the message fits because it is
    // shown when timer_tick returns false.
    Control& ctl = control(timer);
    act("let " + timer + " fire (it is not running)", [&] { return runtime_->timer_tick(ctl); });
}

void TestDriver::menu(const std::string& item) {
    Form& f = active_form();
    act("choose the menu item " + item + " of " + f.name(), [&] { return f.user_choose_menu(item); });
}

void TestDriver::close(const std::string& name) {
    // The form is found by name, not through active_form(), so a form behind the active one can be
    // addressed too.
    Form& f = form(name);
    act("close " + name + " with its close box", [&] { return f.user_close(); });
}

void TestDriver::click_form(const std::string& name, int x, int y) {
    Form& f = form(name);
    act("click " + name, [&] { return f.user_click(x, y); });
}

void TestDriver::log_off() {
    // log_off gives no result to judge, so the action reports success and only an exception can
    // fail it.
    act("log off", [&] {
        runtime_->log_off();
        return true;
    });
}

void TestDriver::press_at_pending(int n, void (Runtime::*hold)(bool)) {
    // Counts from the calls made so far: with 5 pending calls and n = 2, hold(true) runs at call 7
    // and hold(false) at call 8. The hook reads the member when it runs, so a later
    // press_at_pending moves the target. It captures hold by value because it runs after this
    // method has returned.
    esc_at_pending_ = platform_.clock.pending_calls() + n;
    platform_.clock.set_on_pending([this, hold](int call) {
        if (call == esc_at_pending_) (runtime_.get()->*hold)(true);
        if (call == esc_at_pending_ + 1) (runtime_.get()->*hold)(false);
    });
}

// --- the script -----------------------------------------------------------------------------------

void TestDriver::expect_message(const std::string& title, const std::string& text, Answer answer) {
    // Expectations must be queued before the action that brings up the dialog, since act() runs
    // the program at once. One that is still queued at the end fails the test in the destructor.
    platform_.dialogs.expect(DialogExpectation{DialogKind::Message, title, text, false, answer});
}

void TestDriver::expect_message(const std::string& title, const Piece& text, Answer answer) {
    // The flag true marks the text as a Piece; the overload above passes false.
    platform_.dialogs.expect(DialogExpectation{DialogKind::Message, title, text.text, true, answer});
}

void TestDriver::expect_input(const std::string& title, const std::string& answer) {
    // Two strings mean title and answer, with no prompt given; the three-string overload puts the
    // prompt between them.
    DialogExpectation e{DialogKind::Input, title};
    e.answer_text = answer;
    platform_.dialogs.expect(std::move(e));
}

void TestDriver::expect_input(const std::string& title, const std::string& prompt, const std::string& answer) {
    DialogExpectation e{DialogKind::Input, title, prompt};
    e.answer_text = answer;
    platform_.dialogs.expect(std::move(e));
}

void TestDriver::expect_open_file(const std::string& title, const std::string& answer) {
    DialogExpectation e{DialogKind::OpenFile, title};
    e.answer_text = answer;
    platform_.dialogs.expect(std::move(e));
}

void TestDriver::expect_save_file(const std::string& title, const std::string& answer) {
    DialogExpectation e{DialogKind::SaveFile, title};
    e.answer_text = answer;
    platform_.dialogs.expect(std::move(e));
}

void TestDriver::expect_print_dialog(PrintDialogAnswer answer) {
    // No title is set for a print dialog; the answer travels in its own field instead of
    // answer_text.
    DialogExpectation e{DialogKind::Print};
    e.print = std::move(answer);
    platform_.dialogs.expect(std::move(e));
}

}  // namespace qv
