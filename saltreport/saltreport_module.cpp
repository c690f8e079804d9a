#include "saltreport/saltreport_module.h"

#include "common/layouts_visit.h"

namespace qv::saltreport {

namespace {

constexpr FramedCaption kCaptions[] = {
    {"　　推定塩分摂取量測定結果報告書", 8, 5, 406, 29, 45, 10, 18},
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
    {"EDIT3", 20, ""},
    {"EDIT5", 20, ""},
    {"EDIT316", 20, ""},
    {"COMBO1", 20, ""},
    {"LIST1", 20, ""},
    {"EDIT336", 18,
     "上記のリストをクリックによって印刷対象者を選択した後(複数選択可)、印刷ボタンをどうぞ。"
     "名前(カナ)の検索で、苗字と名前によって検索する場合は、その間に半角スペースを加えて検索して下さい。"},
    {"BUTTON16", 22, "RESET"},
    {"BUTTON17", 18, "名簿検索"},
    {"BUTTON56", 18, "終  了"},
    {"BUTTON57", 20, "印　　刷"},
    {"BUTTON58", 18, "すべて選択"},
    {"BUTTON59", 18, "選択解除"},
    {"BUTTON33", 14, "報告済みステータス(PRESENT)の変更"},
};

constexpr ListSearch kSearches[] = {
    kana_search("この名前の推定塩分摂取量測定実施者は検索できませんでした。\r\nもう一度検索して下さい。",
                "NOT EXIST DATA"),
    date_search(DateBoxList::EmptiedWhileTyped,
                "この日付の推定塩分摂取量測定実施者は検索できませんでした。\r\nもう一度検索して下さい。",
                "NOT EXIST DATA"),
};

constexpr auto kSaltRow = report_row(tuke_2021::LAYOUT, tuke_2021::SALT_REPORTED);

bool salt_visit(const VisitView& visit) { return visit.beside && has_salt_value(visit.beside->cp932(kSaltSlot)); }

constexpr ReportConfig kConfig{
    .program = "saltreport",
    .captions = kCaptions,
    .control_texts = kControlTexts,
    .chooses_database_file = true,
    .list =
        {
            .list_count = settings::KENSUU_EN,
            .rows = kSaltRow,
            .lists = salt_visit,
            .lists_reads = &tuketa_2::LAYOUT,
            .rebuild_reads = 1999,
            .rebuild_bounded =
                {"直近過去一定期間の測定実施者を検索できませんでした！",
                 "直近過去データを検索しましたが、更に過去にさかのぼって推定塩分摂取量測定実施者が存在する"
                 "可能性があります。\r\n\r\n可能であれば、ＩＤ､氏名(カナ)､検査実施日､名簿検索などで再度検"
                 "索して下さい。"},
            .nothing_listed = {"NOT EXIST DATA", "推定塩分摂取量測定実施者を検索できませんでした。      "},
            .rebuild_esc_cancels = true,
            .pick_empties_list = true,
            .searches = kSearches,
            .refusals =
                {
                    .picked_without_visits = {RefusalKind::Message,
                                              "この受検者は、塩分摂取量の測定が実施されていません。", "NOT EXIST DATA"},
                    .typed_without_visits = {RefusalKind::Message,
                                             "このＩＤの受検者は、塩分摂取量の測定が実施されていません。\r\n\r\n"
                                             "または、このＩＤは使用されていません。   ",
                                             "NOT EXIST DATA"},
                },
        },
    .empty_date_list = EmptyDateList::NoEntry,
    .windows = ReportWindows::ListOnly,
};

}  // namespace

const ReportConfig& config() { return kConfig; }

Saltreport::Saltreport(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : ReportModule(runtime, kConfig, std::move(program_folder)), sheet_(*this),
      print_(*this, sheet_, SaltSheet::kConfirmation, std::move(make_printer)), status_(*this) {
    register_forms(runtime.resources());
}

}  // namespace qv::saltreport
