#pragma once
// Runs a program's module on the model with no display and acts as its user. Every program's tests
// use it:
//
//   qv::TestDriver d;
//   d.now({2024, 5, 1, 10, 0, 0});
//   auto& menu = d.start<MenuModule>();              // MODULE_MAIN, then MAINFORM_START
//   d.expect_message("ERROR", qv::piece("ネットワ－ク"));  // the next dialog, answered OK
//   d.type("EDIT2", "Clinic");
//   d.enter("EDIT2");                                 // EDIT2_CHANGE sees the CR LF
//   d.click("BUTTON5");
//   EXPECT_EQ(d.started().back().program, "menuhub");
//
// Controls are named as on the form ("EDIT3") and found on the active form (the modal form, or the
// last opened form that takes input), or qualified ("FORM4.EDIT3"). An action a person could not
// make (a hidden, disabled or read-only control, a form behind a modal one), a dialog the script does
// not expect, or a script left unfinished at the end fails the test with a message that says what.
#include "runtime/runtime.h"
#include "runtime/test_platform.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace qv {

// A text that a dialog's text must contain (for long texts where the test cares about a piece).
struct Piece {
    std::string text;
};
inline Piece piece(std::string text) { return Piece{std::move(text)}; }

class TestDriver {
public:
    TestDriver();
    ~TestDriver();  // fails the test when expected dialogs were not shown
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    Runtime& rt() { return *runtime_; }
    TestPlatform& platform() { return platform_; }

    // Builds the module (its constructor registers its forms and handlers) and starts it.
    template <class M, class... Args>
    M& start(Args&&... args) {
        auto module = std::make_unique<M>(*runtime_, std::forward<Args>(args)...);
        M& ref = *module;
        module_ = std::move(module);
        run_start(ref, "mainform");
        return ref;
    }
    void start(Module& module, const std::string& main_resource = "mainform") { run_start(module, main_resource); }

    // --- the user ----------------------------------------------------------------------------
    void type(const std::string& control, const std::string& text);
    void enter(const std::string& control);                               // Enter key
    void type_line(const std::string& control, const std::string& text);  // text, then Enter
    void click(const std::string& control);
    void double_click(const std::string& control);
    void choose(const std::string& control, int row);  // a click on a list/combo row
    void choose(const std::string& control, const std::string& row_text);
    void double_click_row(const std::string& control, int row);
    void focus(const std::string& control);
    void tab();  // Tab key on the active form
    void scroll_to(const std::string& control, int value);
    void fire_timer(const std::string& timer);               // one tick
    void menu(const std::string& item);                      // a menu bar item of the active form
    void close(const std::string& form);                     // the form's close box
    void click_form(const std::string& form, int x, int y);  // on the drawing surface
    void log_off();
    // Esc held down from now on, until released (work that begins while it is held is not stopped by
    // it); or pressed while the program lets events run for the n-th time from now (1 = the next time)
    // and released while they run the time after.
    void hold_esc(bool held = true) { runtime_->set_esc_held(held); }
    void press_esc_at_pending(int n) { press_at_pending(n, &Runtime::set_esc_held); }
    // The same for the space bar.
    void press_space_at_pending(int n) { press_at_pending(n, &Runtime::set_space_held); }
    // A user call made while the program lets no events run (a printer delivering its document, a write
    // waiting for another workstation's record): the front holds it and delivers it the next time the
    // program lets events run, or else once the handler that the driver's action ran has returned.
    void act_while_busy(std::function<void()> user_call) { platform_.clock.hold_input(std::move(user_call)); }

    // --- the dialog script -------------------------------------------------------------------
    void expect_message(const std::string& title, const std::string& text, Answer answer = Answer::Ok);
    void expect_message(const std::string& title, const Piece& text, Answer answer = Answer::Ok);
    void expect_input(const std::string& title, const std::string& answer);  // cancelled_text = Cancel
    void expect_input(const std::string& title, const std::string& prompt, const std::string& answer);
    void expect_open_file(const std::string& title, const std::string& answer);
    void expect_save_file(const std::string& title, const std::string& answer);
    void expect_print_dialog(PrintDialogAnswer answer);
    // What happens while the message box expected last is shown, before its answer returns.
    void meanwhile(std::function<void()> what) { platform_.dialogs.meanwhile(std::move(what)); }
    const std::vector<DialogRecord>& dialogs_shown() const { return platform_.dialogs.shown(); }
    const DialogRecord* last_dialog() const;

    // --- the world ---------------------------------------------------------------------------
    void now(const DateTime& now) { platform_.clock.set_now(now); }
    void install_program(const std::string& program, std::function<void()> behaviour = {}) {
        platform_.programs.install(program, std::move(behaviour));
    }
    void install_all_programs() { platform_.programs.install_all(); }  // every start succeeds
    void set_screen_size(int width, int height) { platform_.desktop.set_screen_size({width, height}); }

    // --- reading back ------------------------------------------------------------------------
    Form& form(const std::string& name);  // an open form by name
    Form& active_form();
    Control& control(const std::string& name);  // "EDIT3" or "FORM4.EDIT3"
    std::string text(const std::string& control) { return this->control(control).text(); }
    std::vector<std::string> rows(const std::string& list);  // the texts of a list's or combo's rows
    const Surface& surface(const std::string& form) { return this->form(form).surface(); }
    const std::vector<StartRecord>& started() const { return platform_.programs.started(); }
    const std::vector<std::string>& opened_documents() const { return platform_.programs.opened(); }
    std::string clipboard() { return platform_.clipboard.text(); }
    const std::vector<std::string>& sounds() const { return platform_.sound.played(); }
    const std::vector<double>& sleeps() const { return platform_.clock.sleeps(); }  // waits, in seconds
    int beeps() const { return platform_.sound.beeps(); }
    bool ended() const { return runtime_->ended(); }

private:
    void run_start(Module& module, const std::string& main_resource);
    // Runs a user action; a false result fails the test with `what`.
    template <class F>
    void act(const std::string& what, F&& action);
    void fail(const std::string& message);
    void script_failed(const std::string& when);

    TestPlatform platform_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Module> module_;
    int esc_at_pending_ = 0;  // the call at which a key goes down (Esc or the space bar)
    void press_at_pending(int n, void (Runtime::*hold)(bool));
    std::size_t reported_failures_ = 0;  // script failures already reported as the test's
};

}  // namespace qv
