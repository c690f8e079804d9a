/*
 * Sets the shared report window up for the salt report and puts the program together. One constant
 * ReportConfig gathers the control texts, the row layout, the test of which visits are listed, the
 * searches and the notices. The constructor hands it to ReportModule, then builds the page, the
 * print run and the status change on that same module.
 */
#include "saltreport/saltreport_module.h"

#include "common/layouts_visit.h"

namespace qv::saltreport {

namespace {

constexpr ControlText kControlTexts[] = {
    {"EDIT336", 18,
     "上記のリストをクリックによって印刷対象者を選択した後(複数選択可)、印刷ボタンをどうぞ。"
     "名前(カナ)の検索で、苗字と名前によって検索する場合は、その間に半角スペースを加えて検索して下さい。"},
    {"BUTTON17", 18, "名簿検索"},
    {"BUTTON56", 18, "終  了"},
    {"BUTTON57", 20, "印　　刷"},
    {"BUTTON33", 14, "報告済みステータス(PRESENT)の変更"},
};

constexpr ListSearch kSearches[] = {
    kana_search("この名前の推定塩分摂取量測定実施者は検索できませんでした。\r\nもう一度検索して下さい。",
                "NOT EXIST DATA"),
    date_search(DateBoxList::EmptiedWhileTyped,
                "この日付の推定塩分摂取量測定実施者は検索できませんでした。\r\nもう一度検索して下さい。",
                "NOT EXIST DATA"),
};

// The mark column comes from SALT_REPORTED, the field SaltStatus writes, so a change made by hand
// shows in the rows.
constexpr auto kSaltRow = report_row(tuke_2021::LAYOUT, tuke_2021::SALT_REPORTED);

// `beside` can be empty, so it is tested before it is read; a visit without that record is not
// listed.
bool salt_visit(const VisitView& visit) { return visit.beside && has_salt_value(visit.beside->cp932(kSaltSlot)); }

// rebuild_reads limits the records read, not the rows listed: of 2500 records, a rebuild reads
// 2500 down to 502.
constexpr ReportConfig kConfig{
    .program = "saltreport",
    .title = "　　推定塩分摂取量測定結果報告書",
    .control_texts = kControlTexts,
    .chooses_database_file = true,
    .list =
        {
            .list_count = settings::KENSUU_EN,
            .rows = kSaltRow,
            .empty_date_list = EmptyDateList::NoEntry,
            .lists = salt_visit,
            .lists_reads = &tuketa_2::LAYOUT,
            .rebuild_reads = 1999,
            .rebuild_bounded =
                {"直近過去一定期間の測定実施者を検索できませんでした！",
                 "直近過去データを検索しましたが、更に過去にさかのぼって推定塩分摂取量測定実施者が存在する"
                 "可能性があります。\r\n\r\n可能であれば、ＩＤ､氏名(カナ)､検査実施日､名簿検索などで再度検"
                 "索して下さい。"},
            .nothing_listed = {"NOT EXIST DATA", "推定塩分摂取量測定実施者を検索できませんでした。      "},
            .esc_stops_list_scans = true,
            .rebuild_underlines = false,
            .pick_empties_list = true,
            .id_box_empties_list = true,
            .id_without_head_refused = true,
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
    .windows = ReportWindows::ListOnly,
};

}  // namespace

const ReportConfig& config() { return kConfig; }

// Members are built in the order the class declares them, not the order written here. print_ takes
// sheet_, so sheet_ must stay declared before it.
Saltreport::Saltreport(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : ReportModule(runtime, kConfig, std::move(program_folder)), sheet_(*this),
      print_(*this, sheet_, SaltSheet::kConfirmation, std::move(make_printer)), status_(*this) {
    register_forms(runtime.resources());
}

}  // namespace qv::saltreport
