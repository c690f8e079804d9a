#pragma once
// A window takes no input while a scan or a run lets its events run: the runtime refuses every user call
// on it and its controls (Runtime::pause_input), and its controls and menu items show it disabled. The stop
// keys still reach the work.
#include "runtime/form.h"
#include "runtime/runtime.h"

#include <vector>

namespace qv {

class InputPause {
public:
    explicit InputPause(Form& form) : form_(form) {
        form.runtime().pause_input(form);
        for (const auto& c : form.controls()) {
            if (!c->enabled()) continue;
            paused_.push_back(c.get());
            c->set_enabled(false);
        }
        for (const MenuItemSpec& item : form.menu()) pause_menu(item);
    }
    ~InputPause() {
        for (Control* c : paused_) c->set_enabled(true);
        for (const std::string& item : paused_menu_) form_.set_menu_enabled(item, true);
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
    Form& form_;
    std::vector<Control*> paused_;
    std::vector<std::string> paused_menu_;
};

}  // namespace qv
