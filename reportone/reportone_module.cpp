#include "reportone/reportone_module.h"

namespace qv::reportone {

namespace {

constexpr FramedCaption kCaptions[] = {
    {"総合臨床検査報告書(Ａ４単票用紙専用)", 8, 5, 406, 29, 45, 10, 18},
    {"検査実施日で検索", 8, 33, 245, 59, 53, 39, 18},
    {"名前(カナ)で検索", 8, 65, 245, 91, 53, 71, 18},
    {"検査実施日(任意)で検索", 8, 97, 245, 123, 30, 103, 18},
    {"[ESC]key で検索中止。", 412, 65, 615, 91, 417, 71, 18},
    {"YYYY/MM/DD形式必須。[ESC]key で検索中止。", 412, 97, 879, 123, 417, 103, 18},
    {"ID.で検索", 633, 65, 733, 91, 641, 71, 18},
    {"No.", 8, 129, 75, 157, 29, 135, 20},
    {"REC.No.", 78, 129, 185, 157, 99, 135, 20},
    {"NAME", 188, 129, 355, 157, 253, 135, 20},
    {"DATE", 358, 129, 485, 157, 403, 135, 20},
    {"REQUEST", 488, 129, 634, 157, 529, 135, 20},
    {"EXAMINATION", 637, 129, 785, 157, 657, 135, 20},
    {"PRINT", 788, 129, 905, 157, 825, 135, 20},
    {" PRESENT", 908, 129, 1007, 157, 915, 135, 20},
};

constexpr ControlText kControlTexts[] = {
    {"CHECK1", 12, " ＬＤＨの年齢別基準値を印刷しない"},
    {"CHECK2", 12, " 再検済マークを印刷する"},
    {"CHECK3", 12, " カウントされていない項目を空白で印刷する(血液像)"},
    {"COMBO1", 20, ""},
    {"EDIT3", 20, ""},
    {"EDIT5", 20, ""},
    {"EDIT316", 20, ""},
    {"LIST1", 20, ""},
    {"EDIT336", 18,
     "上記のリストをクリックによって印刷対象者を選択した後(複数選択可)、印刷ボタンをどうぞ。"
     "苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。"},
    {"BUTTON16", 22, "RESET"},
    {"BUTTON17", 18, "名簿検索"},
    {"BUTTON57", 20, "印　　刷"},
    {"BUTTON58", 18, "すべて選択"},
    {"BUTTON59", 18, "選択解除"},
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
    .captions = kCaptions,
    .control_texts = kControlTexts,
    .chooses_database_file = true,
    .list = {.rows = kReportRowA4, .searches = kReportSearches},
};

}  // namespace

const ReportConfig& config() { return kConfig; }

Reportone::Reportone(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : ReportModule(runtime, kConfig, std::move(program_folder)), sheet_(*this),
      print_(*this, sheet_, A4Sheet::kConfirmation, std::move(make_printer)) {
    register_forms(runtime.resources());
}

}  // namespace qv::reportone
