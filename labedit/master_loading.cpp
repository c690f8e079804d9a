// Start-up loading of the settings and master files, and the two search lists filled from them.
#include "common/settings_files.h"
#include "labedit/labedit_module.h"
#include "labedit/master_tables.h"
#include "programbase/start_retry.h"

namespace qv::labedit {

namespace {

void fill_combo(Control& combo, const std::vector<std::string>& entries) {
    combo.clear_items();
    for (const std::string& entry : entries) combo.add_item(entry);
}

}  // namespace

// The record files on the start's retry; the text masters are read whole, no record of them held.
void Labedit::LOAD_MASTER_TABLES(StartSteps& steps) {
    steps.take(settings::LABEDIT_KENSUU.name, [this] { read_list_count(cx_); });
    steps.take(vorer_mokuhyo::FILE_NAME, [this] { read_salt_targets(cx_); });
    read_pick_list(cx_);
    steps.take(zou_tuketa::FILE_NAME, [this] { read_added_item_names(cx_); });
    steps.take(zou_tuke_kijun::FILE_NAME, [this] { read_added_item_limits(cx_); });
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
