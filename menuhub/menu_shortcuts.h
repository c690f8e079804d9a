#pragma once
// The "Ｓ" buttons: desktop shortcuts to the entries' programs and to the menu itself.
namespace qv {
class Form;
}

namespace qv::menuhub {

class MenuContext;
class MenuModule;
struct ShortcutEntry;

class Shortcuts {
public:
    Shortcuts(MenuModule& module, MenuContext& cx);

private:
    void MAKE_DESKTOP_SHORTCUT(const ShortcutEntry& entry, Form& form);

    MenuContext& cx_;
};

}  // namespace qv::menuhub
