// Start-up loading of the settings and master files, and the two search lists filled from them.
#include "labedit/labedit_module.h"
#include "labedit/master_tables.h"

namespace qv::labedit {

namespace {

void fill_combo(Control& combo, const std::vector<std::string>& entries) {
    combo.clear_items();
    for (const std::string& entry : entries) combo.add_item(entry);
}

}  // namespace

void Labedit::LOAD_MASTER_TABLES() {
    read_list_count(cx_);
    read_salt_targets(cx_);
    read_pick_list(cx_);
    read_added_item_names(cx_);
    read_added_item_limits(cx_);
    rt().main_form().set_always_on_top(false);
    read_ecg_masters(cx_);
    read_reference_master(cx_);
    read_request_master(cx_);
    list_.fill_search_lists();
}

void ListWindow::fill_search_lists() {
    fill_combo(ctl("COMBO18"), checkup_search_entries(s_.request));
    ctl("COMBO19").set_font(Font{kMincho, 20});
    fill_combo(ctl("COMBO19"), comment_search_entries(s_.request));
}

}  // namespace qv::labedit
