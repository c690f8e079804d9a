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
    // Only gives the window back: it also runs while an error unwinds, when no event may be delivered.
    ~InputPause() { restore(); }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

    // The end of the work: what the person did since the events last ran (while a document was delivered or
    // a mark written) is delivered now, while the window still takes none of it, and only then does the
    // window take input again; so nothing pressed during the work is run after it.
    void end() {
        if (ended_) return;
        form_.runtime().clock().process_pending();
        restore();
    }

private:
    void pause_menu(const MenuItemSpec& item) {
        for (const MenuItemSpec& sub : item.children) pause_menu(sub);
        if (!item.children.empty() || !form_.menu_enabled(item.name)) return;
        paused_menu_.push_back(item.name);
        form_.set_menu_enabled(item.name, false);
    }
    void restore() {
        if (ended_) return;
        ended_ = true;
        for (Control* c : paused_) c->set_enabled(true);
        for (const std::string& item : paused_menu_) form_.set_menu_enabled(item, true);
        form_.runtime().resume_input(form_);
    }
    Form& form_;
    std::vector<Control*> paused_;
    std::vector<std::string> paused_menu_;
    bool ended_ = false;
};

}  // namespace qv
