#include "programbase/sheet_module.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "programbase/busy_retry.h"
#include "programbase/leaving.h"
#include "programbase/storable_text.h"

#include <algorithm>

namespace qv {

namespace {

enum class ErrorClass { System, File, Other };

// The failures of the shared data folder (a lost network, a missing file or path) keep the lock set: the
// folder may be what failed. Everything else releases it, a record past a file's end (also a refused
// permission) and a record that another workstation holds included: such a record is held for the length
// of one write, and a lock kept for it would shut every workstation out until someone frees it by hand.
ErrorClass classify(int code) {
    switch (code) {
    case err::system_call:
    case err::bad_file_mode: return ErrorClass::System;
    case err::path_not_found:
    case err::combo_refused:
    case err::file_not_found: return ErrorClass::File;
    default: return ErrorClass::Other;
    }
}

}  // namespace

std::string SheetRun::option(std::string_view name) const {
    for (const auto& [n, value] : options)
        if (n == name) return value;
    return "0";
}

const ListedVisit* SheetRun::visit(long record) const {
    for (const ListedVisit& v : visits)
        if (v.record == record) return &v;
    return nullptr;
}

bool SheetRun::chosen(std::string_view checkup_index) const { return choices.chosen(stored_val(checkup_index)); }

SheetModule::SheetModule(Runtime& runtime, const SheetConfig& config, std::filesystem::path program_folder,
                         ReportPrinterFactory make_printer)
    : ListModule(runtime, config.list, s_, std::move(program_folder), AfterError::Ends), config_(config) {
    register_sheet_forms(runtime.resources(), config.shared_form_places, config.board.own_controls);
    startup_ = std::make_unique<SheetStartup>(*this);
    list_ = std::make_unique<SheetList>(*this);
    options_ = std::make_unique<SheetOptions>(*this);
    defaults_ = std::make_unique<SheetDefaults>(*this);
    lookup_ = std::make_unique<SheetLookup>(*this);
    hand_over_ = std::make_unique<SheetHandOver>(*this);
    board_ = std::make_unique<SheetBoard>(*this);
    doctors_ = std::make_unique<SheetDoctors>(*this);
    criteria_ = std::make_unique<SheetMetabolicCriteria>(*this);
    print_ = std::make_unique<SheetPrint>(*this, std::move(make_printer));
}

SheetModule::~SheetModule() = default;

void SheetModule::main() { startup_->main_line(); }

void SheetModule::rebuild() { list_->MAINFORM_START(); }

void SheetModule::handle_error(int code) {
    for (Form* form : rt().open_forms()) form->set_always_on_top(false);
    switch (classify(code)) {
    case ErrorClass::System:
        rt().msgbox("システムに問題があるか、ネットワークが切断されています。        \r\n確認して下さい。     ",
                    "システムエラー");
        break;
    case ErrorClass::File:
        rt().msgbox(
            "ファイルディスクリプタに問題があるか、ネットワークが切断されています。        \r\n確認して下さい。     ",
            "ファイルディスクリプタ異常");
        break;
    case ErrorClass::Other:
        rt().msgbox("エラーが発生しました。        \r\n発生原因を確認して下さい。      ", "エラー");
        // A folder that refuses the write (a read-only share), or a lock record still held after the retry, keeps
        // the lock for the menu's lock release; the road to the menu holds.
        startup_->RELEASE_USE_LOCK_AT_END();
        break;
    }
    start_menu(rt());
    rt().sleep(0.3);
}

void SheetModule::empty_search_boxes(KeepCheckupSearch keep) {
    ListModule::empty_search_boxes();
    if (keep == KeepCheckupSearch::No && !config_.checkup_search.empty()) ctl(config_.checkup_search).set_list_index(0);
}

bool SheetModule::chosen(const RecordView& data, CheckupNumber numbers) const {
    return s_.CHOSEN_CHECKUPS.chosen(stored_val(data.cp932(data_file::CHECKUP_INDEX)), numbers);
}

}  // namespace qv
