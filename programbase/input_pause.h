#pragma once
// A window takes no input while a scan or a run lets its events run, or while an action waits for a record that
// another workstation holds: the runtime refuses every user call on it and its controls (Runtime::pause_input),
// and its controls and menu items show it disabled. The stop keys still reach the work.
// A pause exists only inside the scope of its work (InputPause::run, InputPause::run_later): it cannot be kept,
// moved or ended by any other owner, so its end, which may pass on a handler's error, always runs where an error
// may pass.
#include "runtime/form.h"
#include "runtime/runtime.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

class InputPause {
public:
    // Runs work() with `form` paused from the start; work(pause) where the work waits in the pause (a print run's
    // retry).
    template <class F>
    static decltype(auto) run(Form& form, F&& work) {
        InputPause pause({&form});
        pause.begin();
        if constexpr (std::is_invocable_v<F, InputPause&>) return std::forward<F>(work)(pause);
        else return std::forward<F>(work)();
    }
    // Runs work(pause) with `forms` paused only once the work calls pause.begin(), if ever (at its first wait):
    // work done at the first try leaves the windows as they are.
    template <class F>
    static decltype(auto) run_later(std::initializer_list<Form*> forms, F&& work) {
        InputPause pause(forms);
        return std::forward<F>(work)(pause);
    }

    void begin() {
        if (begun_) return;
        begun_ = true;
        for (Form* form : forms_) {
            form->runtime().pause_input(*form);
            for (const auto& c : form->controls()) {
                if (!c->enabled()) continue;
                paused_.push_back(c.get());
                c->set_enabled(false);
            }
            for (const MenuItemSpec& item : form->menu()) pause_menu(*form, item);
        }
    }
    bool begun() const { return begun_; }
    Runtime& runtime() const { return forms_.front()->runtime(); }

    // The end of the work, when the pause goes out of scope: the windows are drawn taking input again, and then
    // what the person did since the events last ran (while a document was delivered or a mark written), and
    // what the display has not handed over yet, is delivered, while the windows still take none of it; only
    // then do they take input. So nothing pressed during the work, nor while a window still looked grey, is run
    // after it.
    // While an error unwinds the work, the windows are only given back: no event may run then. An error of an
    // event run here (a handler that ends the program) passes on to the caller as any handler's error does,
    // the windows given back first; so the destructor may throw, but never while another error unwinds.
    ~InputPause() noexcept(false) {
        if (!begun_) return;
        show_enabled();
        if (std::uncaught_exceptions() > unwinding_) {
            resume();
            return;
        }
        try {
            forms_.front()->runtime().clock().process_pending_synced();
        } catch (...) {
            resume();
            throw;
        }
        resume();
    }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    explicit InputPause(std::initializer_list<Form*> forms) : forms_(forms), unwinding_(std::uncaught_exceptions()) {}
    void pause_menu(Form& form, const MenuItemSpec& item) {
        for (const MenuItemSpec& sub : item.children) pause_menu(form, sub);
        if (!item.children.empty() || !form.menu_enabled(item.name)) return;
        paused_menu_.emplace_back(&form, item.name);
        form.set_menu_enabled(item.name, false);
    }
    void show_enabled() {
        for (Control* c : paused_) c->set_enabled(true);
        for (const auto& [form, item] : paused_menu_) form->set_menu_enabled(item, true);
    }
    void resume() {
        for (Form* form : forms_) form->runtime().resume_input(*form);
    }
    std::vector<Form*> forms_;
    int unwinding_;  // errors already unwinding when the pause was made (it may be made inside a destructor)
    bool begun_ = false;
    std::vector<Control*> paused_;
    std::vector<std::pair<Form*, std::string>> paused_menu_;
};

}  // namespace qv
