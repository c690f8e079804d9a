// The A4 report of one visit: preparation and FIB-4 completion, the loading of the two report
// columns from the visit chain, and the page header with its frame.
#include "reportone/a4_sheet.h"

#include "common/data_path.h"
#include "common/derived_results.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_rules.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/report_visit.h"
#include "runtime/page_items.h"

#include <algorithm>
#include <optional>

namespace qv::reportone {

namespace {

constexpr Rgb kShade = rgb(232, 232, 232);
constexpr TextLook kTitleLook{kMincho, 12, kBlack, true};
constexpr TextLook kFootLook{kMincho, 8};
constexpr TextLook kLabelLook{kMincho, 10};
constexpr TextLook kNameLook{kMincho, 11};
constexpr TextLook kHeadLook{kGothic, 10};
constexpr LineLook kDottedRule{kBlack, 0, LineStyle::Dotted};

// The page's frame: the patient block's grid with its shaded label columns, the column heads' band
// and the result rows, every third one shaded, between dotted rules. A later shaded box covers what
// lies under it.
constexpr PageItem kHeaderFrame[] = {
    PageBox{200, 21, 785, 133},
    shaded_cell(200, 21, 274, 133, kShade),
    shaded_cell(480, 21, 564, 133, kShade),
    PageBox{200, 21, 785, 133},
    PageLine{200, 45, 785, 45, {}, {4, 0, 22}},
    PageLine{275, 21, 275, 133},
    PageLine{480, 21, 480, 133},
    PageLine{565, 21, 565, 133},
    shaded_cell(370, 165, 579, 183, kShade),
    shaded_cell(10, 141, 369, 1106, kShade),
    PageFill{370, 205, 785, 225, kShade, {kShade}, {15, 0, 60}},
    PageBox{10, 141, 785, 183},
    PageBox{10, 184, 785, 1106},
    PageLine{370, 165, 785, 165},
    PageLine{10, 205, 785, 205, kDottedRule, {45, 0, 20}},
    PageLine{170, 141, 170, 1106},
    PageLine{370, 141, 370, 1106},
    PageLine{580, 165, 580, 1106},
};

}  // namespace

DocumentSetup A4Sheet::document() const {
    DocumentSetup setup;
    setup.name = "総合臨床検査報告書";
    setup.paper = Paper::A4;
    setup.orientation = Orientation::Portrait;
    setup.unit = PageUnit::Inch100;
    setup.origin = PageOrigin::PrintableArea;
    return setup;
}

void A4Sheet::begin_run(VisitReader& reader, RunProblems& problems) {
    const DateTime now = m_.rt().clock().now();
    OUTPUT_TIME = now.date_text() + " " + now.time_text().substr(0, 5);
    FACILITY_NAME.clear();
    read_run_table(reader, m_.env().program_file(settings::SISETUMEI.name), problems,
                   [&] { FACILITY_NAME = m_.env().read_setting(settings::SISETUMEI); });
    // The added items' names and limits, and the blood-picture option as its file holds it now.
    added_ = read_run_settings(m_, reader, problems);
}

// The visit of the selected record, read whole before anything of it is drawn.
void A4Sheet::load(VisitReader& reader, long record, RunProblems& problems) {
    visit_ = A4Visit{};
    VisitRecords records(reader);
    prepare(records, record, problems);
}

std::vector<MarkWrite> A4Sheet::draw(Printer& printer) {
    A4Visit& v = visit_;
    PRINT_PAGE_HEADER(printer, v);
    v.PAGE_ROW = 6;
    biochemistry(printer, v);
    // The haematology and coagulation / immunology sections end with the GTT heading and hand the page
    // to the GTT rows.
    blood_sections(printer, v);
    gtt_and_physiology(printer, v);
    urine_and_general(printer, v);
    if (v.columns[1].record < 1) return {};
    return {{&tuketa_2::LAYOUT, &tuketa_2::REPORTED_A4, 1, "1", v.columns[1].record}};
}

// The selected record's header copies, its FIB-4 completion, and the columns from its visit chain,
// newest first.
void A4Sheet::prepare(VisitRecords& records, long record, RunProblems& problems) {
    A4Visit& v = visit_;
    const Record& data = records.data(record);
    v.header = read_visit_header(records, record, data, problems);
    complete_fib4(records, record, data, problems);
    load_chain(records, visit_chain(data.view(), ChainStop::DownSkippingZeros), problems);
}

// Column 1 is the newest undeleted visit of the chain, column 2 the next older one. A chain visit that
// cannot be read fails the visit: no older visit moves into its column.
void A4Sheet::load_chain(VisitRecords& records, const std::vector<long>& chain, RunProblems& problems) {
    int column = 0;
    for (const long record : chain) {
        if (column == 2) break;
        const Record& data = records.data(record);
        if (is_deleted_visit(data.view())) continue;
        ++column;
        load_report_column(records, record, data, visit_.columns[static_cast<std::size_t>(column)], problems);
    }
}

void A4Sheet::PRINT_PAGE_HEADER(Printer& p, A4Visit& v) {
    const A4Column& now = v.columns[1];
    const A4Column& before = v.columns[2];
    ++v.PAGE_NUMBER;
    const std::string foot = trimmed(FACILITY_NAME) + " ( 出力日時 : " + trimmed(OUTPUT_TIME) + " )";
    const std::string page = "Page :  " + std::to_string(v.PAGE_NUMBER);
    const PageItem heading[] = {
        PageText{40, 66, "検  査  結  果", kTitleLook},
        PageText{10, 1116, foot, kFootLook},
        PageText{725, 1110, stored_val(m_.state().SAIK_MK) > 0 ? "(A：再検済)" : "", kFootLook},
        PageText{700, 5, page, kLabelLook},
    };
    draw_page_items(p, heading);
    p.set_line_colour(kBlack);
    draw_page_items(p, kHeaderFrame);

    // The patient block.
    const VisitHeader& h = v.header;
    const std::string requester = requester_text(m_.state(), h);
    const std::string id = trimmed(h.PATIENT_ID), kana = trimmed(h.KANA_NAME), kanji = trimmed(h.KANJI_NAME),
                      birth = trimmed(h.BIRTH_DATE), age = trimmed(now.COLUMN_AGE) + " 歳",
                      exam = trimmed(now.COLUMN_EXAM_DATE), meal = trimmed(meal_timing_text(now.COLUMN_MEAL_TIMING)),
                      previous_date = trimmed(before.COLUMN_EXAM_DATE);
    const std::string previous = previous_date.empty() ? "" : previous_date + "(前回値)";
    const std::string_view sex = male_by_text(h.SEX) ? "男" : "女";
    // clang-format off
    const PageItem block[] = {
        PageText{210, 27, "ID.No.   ", kLabelLook}, PageText{280, 27, id, kLabelLook},
        PageText{210, 49, "カナ氏名 ", kLabelLook}, PageText{280, 49, kana, kLabelLook},
        PageText{210, 71, "氏    名 ", kLabelLook}, PageText{280, 71, kanji, kNameLook},
        PageText{210, 93, "性    別 ", kLabelLook}, PageText{280, 93, sex, kLabelLook},
        PageText{210, 115, "生年月日 ", kLabelLook}, PageText{280, 115, birth, kLabelLook},
        PageText{490, 27, "年    齢 ", kLabelLook}, PageText{570, 27, age, kLabelLook},
        PageText{490, 49, "カルテID.", kLabelLook}, PageText{570, 49, now.COLUMN_CHART_ID, kLabelLook},
        PageText{490, 71, "依 頼 元  ", kLabelLook}, PageText{570, 71, requester, kLabelLook},
        PageText{490, 93, "検査実施日", kLabelLook}, PageText{570, 93, exam, kLabelLook},
        PageText{490, 115, "食後時間  ", kLabelLook}, PageText{570, 115, meal, kLabelLook},
        // Column heads.
        PageText{42, 157, "検 査 項 目 名", kHeadLook},
        PageText{228, 157, "基   準   値", kHeadLook},
        PageText{468, 147, "検 査 結 果 及 び 検 査 実 施 日", kHeadLook},
        PageText{440, 168, exam, kHeadLook},
        PageText{620, 168, previous, kHeadLook},
    };
    // clang-format on
    draw_page_items(p, block);
}

}  // namespace qv::reportone
