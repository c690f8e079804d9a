/*
 * Joins the A4 sheet to the shared report framework. The constant configuration supplies the
 * title, captions and list layout to the base class, and the constructor then builds the sheet,
 * hands it to the print run and registers the main form.
 */
#include "reportone/reportone_module.h"

namespace qv::reportone {

namespace {

// Keyed by control name. Some entries, such as EDIT336 and BUTTON17, belong to controls outside
// kOwnControls.
constexpr ControlText kControlTexts[] = {
    {"CHECK1", 12, " ＬＤＨの年齢別基準値を印刷しない"},
    {"CHECK2", 12, " 再検済マークを印刷する"},
    {"CHECK3", 12, " カウントされていない項目を空白で印刷する(血液像)"},
    {"EDIT336", 18,
     "上記のリストをクリックによって印刷対象者を選択した後(複数選択可)、印刷ボタンをどうぞ。"
     "苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。"},
    {"BUTTON17", 18, "名簿検索"},
    {"BUTTON57", 20, "印　　刷"},
    {"BUTTON56", 18, "終  了"},
    {"EDIT12", 18, "生化学検査"},
    {"EDIT13", 18, "血液･免疫"},
    {"EDIT14", 18, "生理検査"},
    {"EDIT15", 18, "一般検査"},
    {"EDIT18", 18, "生化学検査"},
    {"EDIT19", 18, "血液･免疫"},
    {"EDIT20", 18, "生理検査"},
    {"EDIT21", 18, "一般検査"},
    {"EDIT16", 18, "検査者名 ： 下記の検査者名を帳票印刷する場合は、それぞれ選択してから印刷して下さい。"},
    {"EDIT17", 18, "担当医名 ： 下記の担当医名を帳票印刷する場合は、それぞれ選択してから印刷して下さい。"},
    {"BUTTON30", 18, "検査者名"},
    {"BUTTON33", 18, "担当医名"},
    {"COMBO2", 18, ""},
    {"COMBO3", 18, ""},
    {"COMBO4", 18, ""},
    {"COMBO5", 18, ""},
    {"COMBO6", 18, ""},
    {"COMBO7", 18, ""},
    {"COMBO8", 18, ""},
    {"COMBO9", 18, ""},
};

constexpr ReportConfig kConfig{
    .program = "reportone",
    .title = "総合臨床検査報告書(Ａ４単票用紙専用)",
    .control_texts = kControlTexts,
    .chooses_database_file = true,
    .list = {.rows = kReportRowA4, .searches = kReportSearches},
};

}  // namespace

const ReportConfig& config() { return kConfig; }

// Members are built in their declared order, so sheet_ must stay declared before print_, which
// receives it. A4Sheet's constructor only keeps the module reference.
Reportone::Reportone(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : ReportModule(runtime, kConfig, std::move(program_folder)), sheet_(*this),
      print_(*this, sheet_, A4Sheet::kConfirmation, std::move(make_printer)) {
    register_forms(runtime.resources());
}

}  // namespace qv::reportone
