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
#include "common/split_text.h"
#include "programbase/visit_loading.h"
#include "runtime/page_items.h"

#include <algorithm>
#include <optional>

namespace qv::reportone {

namespace {

constexpr Rgb kShade = rgb(232, 232, 232);
// A result slot: one blank when blank, the trimmed value, empty for a stray key.
std::string slot_value(const Record& r, const Field& f, std::size_t slot) {
    const std::string value = r.get(f, slot);
    if (is_stray_key(value)) return "";
    if (value.empty()) return " ";
    return value;
}

std::string fact(const Record& r, const Field& f) {
    std::string value = r.get(f);
    return is_stray_key(value) ? "" : value;
}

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
    FACILITY_NAME = m_.env().read_setting(settings::SISETUMEI);
    // The added items' names and limits, and the blood-picture option as its file holds it now.
    EXTRA_NAME.fill("");
    EXTRA_LOW.fill("");
    EXTRA_HIGH.fill("");
    try {
        if (const std::optional<Record> names =
                read_first_record(reader.path(zou_tuketa::FILE_NAME), zou_tuketa::LAYOUT)) {
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k)
                EXTRA_NAME[k] = names->get(zou_tuketa::EXTRA_NAME, k);
        }
    } catch (const RuntimeError&) {
        problems.add(reader.path(zou_tuketa::FILE_NAME));
    }
    try {
        const std::filesystem::path path = reader.path(zou_tuke_kijun::FILE_NAME);
        if (const std::optional<Record> limits = read_first_record(path, zou_tuke_kijun::LAYOUT)) {
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k) {
                EXTRA_LOW[k] = limits->get(zou_tuke_kijun::EXTRA_LOW, k);
                EXTRA_HIGH[k] = limits->get(zou_tuke_kijun::EXTRA_HIGH, k);
            }
        }
    } catch (const RuntimeError&) {
        problems.add(reader.path(zou_tuke_kijun::FILE_NAME));
    }
    const SettingsFile zero_ins = report_option_file("ZERO_INS", SettingsPlace::ProgramFolder);
    try {
        m_.s().ZERO_INS = read_setting(m_.env().program_folder(), zero_ins);
    } catch (const RuntimeError&) {
        problems.add(m_.env().program_folder() / zero_ins.name);
    }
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
    // The names' second parts lie beside the DATA they belong to; without them a name is its first part.
    const Record& names = named_record(records, tuke_2021::LAYOUT, record, problems);
    complete_fib4(records, record, data, problems);
    v.HEADER_SEX = data.raw(data_file::SEX);
    v.HEADER_REQUESTER_INDEX = data.raw(data_file::REQUESTER_INDEX);
    v.HEADER_CHECKUP_INDEX = data.raw(data_file::CHECKUP_INDEX);
    v.HEADER_PATIENT_ID = data.raw(data_file::PATIENT_ID);
    v.HEADER_BIRTH_DATE = data.raw(data_file::BIRTH_DATE);
    v.HEADER_KANJI_NAME = read_split(split_texts::KANJI_NAME, data.view(), names.view());
    v.HEADER_KANA_NAME = read_split(split_texts::KANA_NAME, data.view(), names.view());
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
        load_column(records, record, data, visit_.columns[static_cast<std::size_t>(column)], problems);
    }
}

void A4Sheet::load_column(VisitRecords& records, long record, const Record& data, A4Column& c, RunProblems& problems) {
    c.record = record;
    const Record& t1r = named_record(records, tuketa::LAYOUT, record, problems);
    const Record& t2r = named_record(records, tuketa_2::LAYOUT, record, problems);
    // A missing KENS or SAIKEN_MK.DA (or a record past its end) has no time after the meal and no
    // re-test marks; nothing is created.
    c.COLUMN_MEAL_TIMING = records.record(kens::LAYOUT, record).get(kens::MEAL_TIMING);
    const Record& marks = records.record(saiken_mk::LAYOUT, record);
    for (std::size_t k = 1; k <= saiken_mk::MARK_COUNT; ++k)
        c.COLUMN_RETEST_MARK[k] = marks.get(saiken_mk::RETEST_MARK, k);
    c.COLUMN_AGE = data.raw(data_file::AGE);
    c.COLUMN_EXAM_DATE = data.raw(data_file::EXAM_DATE);
    c.COLUMN_CHART_ID = t1r.get(companion::SLOT, 98);
    c.COLUMN_HEIGHT = fact(data, data_file::HEIGHT);
    c.COLUMN_WEIGHT = fact(data, data_file::WEIGHT);
    c.COLUMN_BMI = fact(data, data_file::BMI);
    c.COLUMN_ECG_GRADE = fact(data, data_file::ECG_GRADE);
    c.COLUMN_URINE_SG = fact(data, data_file::URINE_SG);
    for (std::size_t k = 1; k <= 100; ++k) {
        c.DATA_VALUES[k] = slot_value(data, data_file::ITEM_VALUE, k);
        c.TUKETA_VALUES[k] = slot_value(t1r, companion::SLOT, k);
        c.TUKETA2_VALUES[k] = slot_value(t2r, companion::SLOT, k);
    }
    // A sediment line is one text over two fields. One that its first field holds reads as that field;
    // a longer one is whole in its first item, padded to both fields' width, so that the unit printed
    // after it starts where it starts after the two stored fields.
    for (const SplitText& line : split_texts::sediment_lines()) {
        const std::string whole =
            read_split(line, (line.head.layout == &data_file::LAYOUT ? data : t1r).view(), t2r.view());
        if (trimmed(whole).empty() || is_stray_key(trimmed(whole))) continue;
        const auto slot = [&c](int item) -> std::string& {
            const auto k = static_cast<std::size_t>((item - 1) % 100 + 1);
            return item <= 100 ? c.DATA_VALUES[k] : item <= 200 ? c.TUKETA_VALUES[k] : c.TUKETA2_VALUES[k];
        };
        const auto head_width = static_cast<int>(line.head.field->width);
        if (sjis_width(whole) <= head_width) {
            slot(line.head_item) = sjis_pad(whole, head_width);
            continue;
        }
        slot(line.head_item) = sjis_pad(whole, head_width + static_cast<int>(line.tail.field->width));
        slot(line.tail_item).clear();
    }
    for (std::size_t n = 1; n <= companion::COMMENT_LINE.count; ++n) {
        c.COLUMN_COMMENTS_A[n] = t1r.get(companion::COMMENT_LINE, n);
        c.COLUMN_COMMENTS_B[n] = t2r.get(companion::COMMENT_LINE, n);
    }
    std::string* const names[] = {&c.COLUMN_CRYSTAL_1, &c.COLUMN_CRYSTAL_2, &c.COLUMN_CRYSTAL_3, &c.COLUMN_CRYSTAL_4,
                                  &c.COLUMN_CRYSTAL_5};
    for (int k = 1; k <= 5; ++k) *names[k - 1] = t1r.raw(companion::text_field(k));
    c.COLUMN_SALT_1 = t2r.raw(companion::TEXT_1);
    c.COLUMN_SALT_2 = t2r.raw(companion::TEXT_2);
    c.COLUMN_GRAM_1 = t2r.raw(companion::TEXT_3);
    c.COLUMN_GRAM_2 = t2r.raw(companion::TEXT_4);
    c.COLUMN_GRAM_3 = t2r.raw(companion::TEXT_5);
    // The added items: values 19 to 25 of the visit's WBCC file, named by the record number itself.
    std::string relative = wbcc::relative_path(record);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (const std::optional<std::filesystem::path> path = find_existing(records.reader().folder() / relative)) {
        try {
            const std::vector<std::string> values = wbcc::read_values(*path);
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k)
                c.COLUMN_EXTRA[k] = trimmed(values[static_cast<std::size_t>(wbcc::ADDED_ITEM_BASE) + k - 1]);
        } catch (const RuntimeError& e) {
            throw UnreadableRecord(e, *path);
        }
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
    const std::string requester = requester_text(m_.state().REQUESTER_NAME, m_.state().CHECKUP_NAME,
                                                 v.HEADER_REQUESTER_INDEX, v.HEADER_CHECKUP_INDEX);
    const std::string id = trimmed(v.HEADER_PATIENT_ID), kana = trimmed(v.HEADER_KANA_NAME),
                      kanji = trimmed(v.HEADER_KANJI_NAME), birth = trimmed(v.HEADER_BIRTH_DATE),
                      age = trimmed(now.COLUMN_AGE) + " 歳", exam = trimmed(now.COLUMN_EXAM_DATE),
                      meal = trimmed(meal_timing_text(now.COLUMN_MEAL_TIMING)),
                      previous_date = trimmed(before.COLUMN_EXAM_DATE);
    const std::string previous = previous_date.empty() ? "" : previous_date + "(前回値)";
    const std::string_view sex = male_by_text(v.HEADER_SEX) ? "男" : "女";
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
    v.SEX_CODE = trimmed(v.HEADER_SEX);
}

}  // namespace qv::reportone
