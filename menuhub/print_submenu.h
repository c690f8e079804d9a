#pragma once
// The print sub-menu (FORM2): its report entries are launch entries; the window itself shows and
// writes the main report's paper for the report programs.
namespace qv {
class Form;
}

namespace qv::menuhub {

class MenuContext;
class MenuModule;

enum class Paper { B4, A4 };

class PrintSubmenu {
public:
    PrintSubmenu(MenuModule& module, MenuContext& cx);

    void FORM2_START();
    void RADIO3_ON();
    void RADIO4_ON();

private:
    void write_paper_choice(Paper paper);
    Form& form() const;

    MenuContext& cx_;
    Paper stored_ = Paper::B4;  // the paper INSATU_MAIN holds, as last read or written
};

}  // namespace qv::menuhub
