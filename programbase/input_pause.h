#pragma once
// The controls of a window take no input while a scan or a run lets events run; Esc still reaches it.
#include "runtime/form.h"

#include <vector>

namespace qv {

class InputPause {
public:
    explicit InputPause(Form& form) : form_(form) {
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
