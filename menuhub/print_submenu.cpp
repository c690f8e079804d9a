#include "menuhub/print_submenu.h"

#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"
#include "programbase/action_write.h"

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
    // The paper choice is read on the opening's one retry; the window opens only on what the file holds. Still held
    // after it, ＢＵＳＹ names the file; any other failure is the menu's message; either way the window does not open.
    std::string paper;
    bool read = false;
    try {
        read = files_read_or_told({&form, &cx_.main_window()}, [&](FileReads& reads) {
            reads.take(settings::INSATU_MAIN.name, [&] { paper = cx_.program.read_setting(settings::INSATU_MAIN); });
        });
    } catch (const RuntimeError& e) {
        cx_.report_error(e.code(), &form, ClosingLine::Without);
    }
    if (!read) {
        cx_.CLOSE_SUBMENU("FORM2");
        return;
    }
    stored_ = val(paper) == 1 ? Paper::B4 : Paper::A4;
    const bool b4 = stored_ == Paper::B4;
    form[b4 ? "RADIO3" : "RADIO4"].set_value(1);
    form["RADIO3"].set_bold(b4);
    form["RADIO4"].set_bold(!b4);
    form[b4 ? "BUTTON46" : "BUTTON47"].set_bold(true);
}

// The radios and the report buttons show the paper stored: a refused click shows the one the file holds.
void PrintSubmenu::write_paper_choice(Paper paper) {
    Form& form = this->form();
    if (cx_.program.write_setting(form, settings::INSATU_MAIN, paper == Paper::B4 ? "1" : "2")) stored_ = paper;
    const bool b4 = stored_ == Paper::B4;
    form["RADIO3"].set_value(b4 ? 1 : 0);
    form["RADIO4"].set_value(b4 ? 0 : 1);
    form["BUTTON46"].set_bold(b4);
    form["BUTTON47"].set_bold(!b4);
    form["RADIO3"].set_bold(b4);
    form["RADIO4"].set_bold(!b4);
    form.set_focus();
}

void PrintSubmenu::RADIO3_ON() { write_paper_choice(Paper::B4); }
void PrintSubmenu::RADIO4_ON() { write_paper_choice(Paper::A4); }

}  // namespace qv::menuhub
