#pragma once
// The check-up work sub-menu (FORM3): its sheet programs are launch entries; the window itself
// shows and writes the salt-intake targets and the guide's facility option for the other programs.
namespace qv {
class Form;
struct Event;
}  // namespace qv

namespace qv::menuhub {

class MenuContext;
class MenuModule;

// Stores the salt targets typed in the open check-up window, on a person's action of that window: false after
// ＢＵＳＹ naming VORER_MOKUHYO, nothing written and the window as typed. A window whose opening has not read them
// stores nothing, and true.
[[nodiscard]] bool salt_targets_stored(const MenuContext& cx);

class CheckupSubmenu {
public:
    CheckupSubmenu(MenuModule& module, MenuContext& cx);

    void BUTTON72_ON();
    void FORM3_START();
    void BUTTON71_ON();
    void FORM3_QUERYCLOSE(Event& event);
    void EDIT9_CHANGE();
    void EDIT10_CHANGE();
    void EDIT9_SETFOCUS();
    void EDIT10_SETFOCUS();
    void EDIT5_SETFOCUS() {}
    void CHECK1_ON();

private:
    void close_once_stored();
    void salt_box_change(const char* box, const char* other);
    void salt_box_focus(const char* box);
    Form& form() const;

    MenuContext& cx_;
};

}  // namespace qv::menuhub
