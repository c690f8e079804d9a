// Registering the visit being entered: the checks of its header, the confirmation, the writes of its
// visit files, and then the list again or the next or previous visit.
#include "labedit/entry_form.h"

namespace qv::labedit {

void EntryForm::BUTTON15_ON() {}
void EntryForm::BUTTON68_ON() {}
void EntryForm::BUTTON69_ON() {}

// Back to the list without registering.
void EntryForm::BUTTON58_ON() {
    e().FORM4_LOAD_COUNT = 0;
    back_to_list();
}

// The form closed, the list window shown again and its list rebuilt from the files as they now stand.
void EntryForm::back_to_list() {
    e().GRID_PAGE = 0;
    if (is_window(FORM4)) FORM4->close();
    Form& main = rt().main_form();
    main.show();
    main.enable();
    list_.MAINFORM_START();
}

}  // namespace qv::labedit
