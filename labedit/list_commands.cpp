// The list window's commands that do not search: the list count, RESET, the comment master, the
// paper choice, and choosing a row to open it in the data-entry form.
#include "common/numbers.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "labedit/data_files.h"
#include "labedit/labedit_module.h"

#include <cmath>

namespace qv::labedit {

void select_first(Control& combo) {
    if (combo.item_count() > 0) combo.set_list_index(0);
}

void Labedit::reset_search_fields() {
    for (const char* field : {"EDIT3", "EDIT5", "EDIT316", "EDIT10", "EDIT11", "EDIT12"}) ctl(field).set_text("");
    for (const char* combo : {"COMBO1", "COMBO18", "COMBO19"}) select_first(ctl(combo));
}

void Labedit::reset_list_window() {
    close_form(FORM8);
    busy(true);
    MAINFORM_START();
    paint_progress_strip();
    reset_search_fields();
    busy(false);
}

void Labedit::KENSUU_ON() {
    std::string count;
    for (;;) {
        std::string answer = rt().input_box("リストに表示する最大件数を入力して下さい。", "リスト表示件数",
                                            trimmed(s_.settings.ROW_LIMIT));
        if (is_cancelled(answer)) answer = trimmed(s_.settings.ROW_LIMIT);
        const std::string t = trimmed(answer);
        if (t.empty()) {
            refuse();
            continue;
        }
        // The bounds test the value as typed, before the rounding (0.7 gives 50, not 1).
        const double typed = val(answer);
        if (typed > 2000) count = "2000";
        else if (typed < 1) count = "50";
        else count = std::to_string(static_cast<long long>(std::floor(val(t) + 0.501)));
        break;
    }
    s_.settings.ROW_LIMIT = count;
    write_setting(data_folder(s_), settings::LABEDIT_KENSUU, count);
}

void Labedit::BUTTON57_ON() {
    reset_list_window();
    mainform().set_focus();
}

void Labedit::BUTTON3_ON() {
    reset_list_window();
    // The comment master window comes with the report-comment handlers; until then nothing opens.
    if (!loadable("form3")) {
        refuse();
        return;
    }
    FORM3 = &rt().load_form("form3");
    mainform().disable();
}

void Labedit::LIST1_CLICK() {
    close_form(FORM8);
    Control& list = ctl("LIST1");
    const int row = list.list_index();
    s_.CHOSEN_RECORD_TEXT = row >= 0 ? std::to_string(list.item_data(row)) : std::string();
    if (s_.CHOSEN_RECORD_TEXT.empty()) {
        refuse();
        return;
    }
    if (!is_window(FORM8) && loadable("form8")) FORM8 = &rt().load_form("form8");
}

void Labedit::MAINFORM_CLICK() {
    close_form(FORM8);
    Control& list = ctl("LIST1");
    if (list.item_count() > 0) list.set_list_index(-1);
    s_.CHOSEN_RECORD_TEXT.clear();
    mainform().set_focus();
}

void Labedit::LIST1_DBLCLICK() {
    if (trimmed(s_.CHOSEN_RECORD_TEXT).empty()) {
        refuse();
        return;
    }
    if (is_window(FORM8)) {
        FORM8->hide();
        FORM8->close();
    }
    reset_search_fields();
    paint_progress_strip();
    Control& list = ctl("LIST1");
    s_.CHOSEN_RECORD_TEXT.clear();
    if (list.list_index() >= 0) s_.CHOSEN_RECORD_TEXT = std::to_string(list.item_data(list.list_index()));
    if (s_.CHOSEN_RECORD_TEXT.empty()) {
        refuse();
        return;
    }
    // The data-entry form comes with its own subsystem; until it is there the row opens nothing.
    if (!loadable("form4")) {
        refuse();
        return;
    }
    busy(true);
    FORM4 = &rt().load_form("form4");
    mainform().disable();
    mainform().hide();
    busy(false);
}

void Labedit::RADIO5_ON() { choose_paper(true); }
void Labedit::RADIO6_ON() { choose_paper(false); }

void Labedit::choose_paper(bool b4) {
    write_setting(data_folder(s_), settings::INSATU_MAIN, b4 ? "1" : "2");
    ctl(b4 ? "RADIO5" : "RADIO6").set_bold(true);
    ctl(b4 ? "RADIO6" : "RADIO5").set_bold(false);
    mainform().set_focus();
    MAINFORM_START();
}

}  // namespace qv::labedit
