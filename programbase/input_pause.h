#pragma once
// A window takes no input while a scan or a run lets its events run: the runtime refuses every user call
// on it and its controls (Runtime::pause_input), and its controls and menu items show it disabled. The stop
// keys still reach the work.
#include "runtime/form.h"
#include "runtime/runtime.h"

#include <exception>
#include <string>
#include <vector>

namespace qv {

class InputPause {
public:
    explicit InputPause(Form& form) : InputPause(form, later) { begin(); }
    // A pause that begins only at begin(), if ever (once a wait begins); it ends as the others do.
    struct Later {};
    static constexpr Later later{};
    InputPause(Form& form, Later) : form_(form), unwinding_(std::uncaught_exceptions()) {}
    void begin() {
        if (begun_) return;
        begun_ = true;
        form_.runtime().pause_input(form_);
        for (const auto& c : form_.controls()) {
            if (!c->enabled()) continue;
            paused_.push_back(c.get());
            c->set_enabled(false);
        }
        for (const MenuItemSpec& item : form_.menu()) pause_menu(item);
    }
    // The end of the work, when the pause goes out of scope: the window is drawn taking input again, and then
    // what the person did since the events last ran (while a document was delivered or a mark written), and
    // what the display has not handed over yet, is delivered, while the window still takes none of it; only
    // then does it take input. So nothing pressed during the work, nor while the window still looked grey,
    // is run after it, and no scan or run can forget it.
    // While an error unwinds the work, the window is only given back: no event may run then. An error of an
    // event run here (a handler that ends the program) passes on to the caller as any handler's error does,
    // the window given back first; so the destructor may throw, but never while another error unwinds.
    ~InputPause() noexcept(false) {
        if (!begun_) return;
        show_enabled();
        if (std::uncaught_exceptions() > unwinding_) {
            form_.runtime().resume_input(form_);
            return;
        }
        try {
            form_.runtime().clock().process_pending_synced();
        } catch (...) {
            form_.runtime().resume_input(form_);
            throw;
        }
        form_.runtime().resume_input(form_);
    }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    void pause_menu(const MenuItemSpec& item) {
        for (const MenuItemSpec& sub : item.children) pause_menu(sub);
        if (!item.children.empty() || !form_.menu_enabled(item.name)) return;
        paused_menu_.push_back(item.name);
        form_.set_menu_enabled(item.name, false);
    }
    void show_enabled() {
        for (Control* c : paused_) c->set_enabled(true);
        for (const std::string& item : paused_menu_) form_.set_menu_enabled(item, true);
    }
    Form& form_;
    int unwinding_;  // errors already unwinding when the pause was made (it may be made inside a destructor)
    bool begun_ = false;
    std::vector<Control*> paused_;
    std::vector<std::string> paused_menu_;
};

}  // namespace qv
