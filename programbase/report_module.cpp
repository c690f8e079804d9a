/*
 * Builds the handler objects of a report program's main window and decides how the program goes on
 * after a runtime error. The handlers share one state through the module, and the start-up, list
 * and lookup handlers exist in every program, while the others depend on the configuration. An
 * error is sorted by its code: some end the program after a message, while a file error can lead
 * to a new choice of the database file. That choice can fail in turn, and its error is then
 * handled in the same loop.
 */
#include "programbase/report_module.h"

#include "common/cp932.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/leaving.h"
#include "programbase/report_carried.h"
#include "programbase/report_carried_rows.h"
#include "programbase/storable_text.h"
#include "programbase/window_scan.h"

namespace qv {

namespace {

enum class ErrorClass { Network, File, Other };

// A code not listed here counts as Other, which ends the program.
ErrorClass classify(int code) {
    switch (code) {
    case err::system_call: return ErrorClass::Network;
    case err::path_not_found:
    case err::file_not_found:
    case err::bad_file_mode:
    case err::permission_denied:
    case err::combo_refused: return ErrorClass::File;
    default: return ErrorClass::Other;
    }
}

}  // namespace

// Only a reference to the configuration is kept, so it must outlive the module.
ReportModule::ReportModule(Runtime& runtime, const ReportConfig& config, std::filesystem::path program_folder)
    : ListModule(runtime, config.list, s_, std::move(program_folder), AfterError::GoesOn), config_(config) {
    startup_ = std::make_unique<ReportStartup>(*this);
    list_ = std::make_unique<ReportList>(*this);
    lookup_ = std::make_unique<ReportLookup>(*this);
    // With the list window alone the handlers below stay null, so names() may be used only after a
    // check of config().windows, as the list's rebuild does.
    if (config.windows == ReportWindows::ListOnly) return;
    register_names_form(runtime.resources());
    register_roster_form(runtime.resources());
    names_ = std::make_unique<ReportNames>(*this);
    options_ = std::make_unique<ReportOptions>(*this);
    roster_ = std::make_unique<ReportRoster>(*this);
    carried_ = std::make_unique<ReportCarried>(*this);
    carried_rows_ = std::make_unique<ReportCarriedRows>(*this);
}

// Defined here because the header only declares ReportCarried and ReportCarriedRows, and
// unique_ptr needs the complete types to delete them.
ReportModule::~ReportModule() = default;

void ReportModule::main() { startup_->main_line(); }

void ReportModule::rebuild() { list_->MAINFORM_START(); }

void ReportModule::handle_error(int code) {
    for (Form* form : rt().open_forms()) form->set_always_on_top(false);
    // Only a failed file choice comes round again, with the new code: file_not_found followed by
    // system_call ends the program through the Network case.
    for (;;) {
        switch (classify(code)) {
        case ErrorClass::Network:
            rt().msgbox("ネットワークが切断されているか、必要なファイルが存在しません。\r\n", "システムエラー",
                        Buttons::Ok, Icon::Exclamation);
            rt().msgbox("ネットワークシステムを調査した後、「DB用ファイル(DATA)の選択」を\r\n再度実行して下さい。",
                        "システムエラー", Buttons::Ok, Icon::Exclamation);
            // The program ends after it: no window waits for this write.
            write_setting(env().folder_of(settings::DATA_P), settings::DATA_P, "");
            start_menu(rt(), MenuStart{ShowMode::NoActivate, kMenuFile, 0});
            rt().end();
        case ErrorClass::Other:
            rt().msgbox("エラーが発生しました。   \r\n発生原因を確認して下さい。   ",
                        "エラー(ERR:" + std::to_string(code) + ")");
            rt().sleep(0.3);
            rt().end();
        case ErrorClass::File:
            rt().msgbox(
                "データベース・ファイルが無いか、または移動されています。　　　\r\n"
                "データベース・ファイルの再設定を行って下さい。　　　　",
                "ファイルディスクリプタ・エラー");
            // The flag is down while the choice runs and on both ways out; it goes up again only
            // for another pass.
            in_error_ = false;
            rt().sleep(0.1);
            if (!config_.chooses_database_file) return;
            // A new error of the choice (its rebuild) enters the handler again; the user ends the
            // repetition with Cancel.
            try {
                startup_->DBFILE_ON();
                return;
            } catch (const RuntimeError& again) {
                // A record another workstation holds in the choice's rebuild is told as every rebuild's is.
                if (told_held_in_scan(rt(), again)) {
                    went_on_after_held_scan();
                    return;
                }
                in_error_ = true;
                code = again.code();
            }
        }
    }
}

}  // namespace qv
