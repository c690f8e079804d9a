#include "reportwide/reportwide_module.h"

namespace qv::reportwide {

namespace {

// In the order the start-up styles them, after those of every list window.
constexpr ControlText kControlTexts[] = {
    {"CHECK1", 12, " ＬＤＨの年齢別基準値を印刷しない"},
    {"CHECK2", 12, " 再検済マークを印刷する"},
    {"CHECK3", 12, " カウントされていない項目を空白で印刷する(血液像)"},
    {"COMBO2", 18, ""},
    {"COMBO3", 18, ""},
    {"COMBO4", 18, ""},
    {"COMBO5", 18, ""},
    {"COMBO6", 18, ""},
    {"COMBO7", 18, ""},
    {"COMBO8", 18, ""},
    {"COMBO9", 18, ""},
    {"EDIT336", 18,
     "上記のリストをクリックによって印刷対象者を選択した後(複数選択可)、印刷ボタンをどうぞ。"
     "　また、「名前(カナ）で検索」では、苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。"},
    {"EDIT16", 18, "検査者名 ： 下記の検査者名を帳票印刷する場合は、それぞれ選択してから印刷して下さい。"},
    {"EDIT17", 18, "担当医名 ： 下記の担当医名を帳票印刷する場合は、それぞれ選択してから印刷して下さい。"},
    {"EDIT12", 18, "生化学検査"},
    {"EDIT13", 18, "血液･免疫"},
    {"EDIT14", 18, "生理検査"},
    {"EDIT15", 18, "一般検査"},
    {"EDIT18", 18, "生化学検査"},
    {"EDIT19", 18, "血液･免疫"},
    {"EDIT20", 18, "生理検査"},
    {"EDIT21", 18, "一般検査"},
    {"BUTTON17", 20, "名簿検索"},
    {"BUTTON56", 20, "終  了"},
    {"BUTTON57", 20, "印　刷"},
    {"BUTTON30", 16, "検査者名"},
    {"BUTTON33", 16, "担当医名"},
};

// The B4 list: the sheet's own report-done mark; the date choice shows stored dates only, searches
// and lookups give every row its date and a row to every visit; the database folder stays as started.
constexpr RowRules kRebuildRows{.blanks_repeated_dates = true, .omits_unnamed = true};
constexpr RowRules kFoundRows{.blanks_repeated_dates = false, .omits_unnamed = false};

constexpr ReportConfig kConfig{
    .program = "reportwide",
    .title = "総合臨床検査報告書(Ｂ４単票用紙専用)",
    .caption_shift = -1,
    .control_texts = kControlTexts,
    .chooses_database_file = false,
    .list = {.list_count_form = ListCountForm::Whole,
             .rows = kReportRowB4,
             .rebuild_rows = kRebuildRows,
             .search_rows = kFoundRows,
             .lookup_rows = kFoundRows,
             .empty_date_list = EmptyDateList::NoEntryRefused,
             .searches = kReportSearches},
    .lowest_saved_choice = 0,
};

}  // namespace

const ReportConfig& config() { return kConfig; }

Reportwide::Reportwide(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : ReportModule(runtime, kConfig, std::move(program_folder)), sheet_(*this),
      print_(*this, sheet_, B4Sheet::kConfirmation, std::move(make_printer)) {
    register_forms(runtime.resources());
    bind(names(), {{"BUTTON3_ON", &ReportNames::BUTTON3_ON}});
}

}  // namespace qv::reportwide
