// The list window's commands that do not search: the list count, RESET, the comment master, the
// paper choice, and choosing a row to open it in the data-entry form.
#include "common/numbers.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "labedit/list_window.h"
#include "programbase/list_count.h"

#include <cmath>

namespace qv::labedit {

void select_first(Control& combo) {
    if (combo.item_count() > 0) combo.set_list_index(0);
}

void ListWindow::reset_search_fields() {
    for (const char* field : {"EDIT3", "EDIT5", "EDIT316", "EDIT10", "EDIT11", "EDIT12"}) ctl(field).set_text("");
    for (const char* combo : {"COMBO1", "COMBO18", "COMBO19"}) select_first(ctl(combo));
}

void ListWindow::reset_list_window() {
    close_form(FORM8);
    busy(true);
    MAINFORM_START();
    strip().erase();
    reset_search_fields();
    busy(false);
}

void ListWindow::after_memo_stored() {
    mainform().enable();
    reset_list_window();
}

void ListWindow::after_memo_without_visit() {
    mainform().enable();
    MAINFORM_START();
    strip().erase();
    for (const char* field : {"EDIT3", "EDIT5", "EDIT316"}) ctl(field).set_text("");
}

void ListWindow::KENSUU_ON() {
    const std::string count = ask_list_count(rt(), s_.settings.ROW_LIMIT);
    if (cx_.env.write_setting(mainform(), settings::LABEDIT_KENSUU, count)) s_.settings.ROW_LIMIT = count;
}

void ListWindow::BUTTON57_ON() {
    reset_list_window();
    mainform().set_focus();
}

void ListWindow::BUTTON3_ON() {
    reset_list_window();
    // The comment master window comes with the report-comment handlers; until then nothing opens.
    if (!cx_.loadable("form3")) {
        refuse();
        return;
    }
    FORM3 = &rt().load_form("form3");
    mainform().disable();
}

void ListWindow::LIST1_CLICK() {
    close_form(FORM8);
    Control& list = ctl("LIST1");
    const int row = list.list_index();
    s_.CHOSEN_RECORD_TEXT = row >= 0 ? std::to_string(list.item_data(row)) : std::string();
    if (s_.CHOSEN_RECORD_TEXT.empty()) {
        refuse();
        return;
    }
    if (!is_window(FORM8) && cx_.loadable("form8")) FORM8 = &rt().load_form("form8");
}

void ListWindow::LIST1_DBLCLICK() {
    if (trimmed(s_.CHOSEN_RECORD_TEXT).empty()) {
        refuse();
        return;
    }
    if (is_window(FORM8)) {
        FORM8->hide();
        FORM8->close();
    }
    reset_search_fields();
    strip().erase();
    Control& list = ctl("LIST1");
    s_.CHOSEN_RECORD_TEXT.clear();
    if (list.list_index() >= 0) s_.CHOSEN_RECORD_TEXT = std::to_string(list.item_data(list.list_index()));
    if (s_.CHOSEN_RECORD_TEXT.empty()) {
        refuse();
        return;
    }
    // The data-entry form comes with its own subsystem; until it is there the row opens nothing.
    if (!cx_.loadable("form4")) {
        refuse();
        return;
    }
    busy(true);
    FORM4 = &rt().load_form("form4");
    // A visit that could not be opened has sent the form back to the list already.
    if (is_window(FORM4)) {
        mainform().disable();
        mainform().hide();
    }
    busy(false);
}

void ListWindow::RADIO5_ON() { choose_paper(Paper::B4); }
void ListWindow::RADIO6_ON() { choose_paper(Paper::A4); }

void ListWindow::choose_paper(Paper paper) {
    const bool b4 = paper == Paper::B4;
    if (!cx_.env.write_setting(mainform(), settings::INSATU_MAIN, b4 ? "1" : "2")) {
        // The list stays with the paper it was built for, and the radios show it.
        const bool stored_b4 = val(s_.PAPER_CHOICE) == 1;
        ctl("RADIO5").set_value(stored_b4 ? 1 : 0);
        ctl("RADIO6").set_value(stored_b4 ? 0 : 1);
        mainform().set_focus();
        return;
    }
    ctl(b4 ? "RADIO5" : "RADIO6").set_bold(true);
    ctl(b4 ? "RADIO6" : "RADIO5").set_bold(false);
    mainform().set_focus();
    busy(true);
    MAINFORM_START();
    // The list shows the marks of the paper now chosen; what an earlier search showed goes with it.
    strip().erase();
    for (const char* field : {"EDIT3", "EDIT5", "EDIT316"}) ctl(field).set_text("");
    busy(false);
}

}  // namespace qv::labedit
