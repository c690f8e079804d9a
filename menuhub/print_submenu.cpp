#include "menuhub/print_submenu.h"

#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"

namespace qv::menuhub {

PrintSubmenu::PrintSubmenu(MenuModule& module, MenuContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"FORM2_START", &PrintSubmenu::FORM2_START},
                           {"RADIO3_ON", &PrintSubmenu::RADIO3_ON},
                           {"RADIO4_ON", &PrintSubmenu::RADIO4_ON},
                       });
}

Form& PrintSubmenu::form() const { return cx_.rt.form("FORM2"); }

void PrintSubmenu::FORM2_START() {
    Form& form = this->form();
    cx_.start_submenu(form);
    std::string paper;
    try {
        paper = cx_.program.read_setting(settings::INSATU_MAIN);
    } catch (const RuntimeError& e) {
        cx_.report_error(e.code(), &form, ClosingLine::Without);
        cx_.CLOSE_SUBMENU("FORM2");
        return;
    }
    const bool b4 = val(paper) == 1;
    form[b4 ? "RADIO3" : "RADIO4"].set_value(1);
    form["RADIO3"].set_bold(b4);
    form["RADIO4"].set_bold(!b4);
    form[b4 ? "BUTTON46" : "BUTTON47"].set_bold(true);
}

void PrintSubmenu::write_paper_choice(Paper paper) {
    Form& form = this->form();
    const bool b4 = paper == Paper::B4;
    form["BUTTON46"].set_bold(b4);
    form["BUTTON47"].set_bold(!b4);
    cx_.program.write_setting(form, settings::INSATU_MAIN, b4 ? "1" : "2");
    form["RADIO3"].set_bold(b4);
    form["RADIO4"].set_bold(!b4);
    form.set_focus();
}

void PrintSubmenu::RADIO3_ON() { write_paper_choice(Paper::B4); }
void PrintSubmenu::RADIO4_ON() { write_paper_choice(Paper::A4); }

}  // namespace qv::menuhub
