// The A4 report of one visit: preparation and FIB-4 completion, the loading of the two report
// columns from the visit chain, and the page header with its frame.
#include "reportone/a4_sheet.h"

#include "common/data_path.h"
#include "common/derived_results.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "runtime/page_items.h"

#include <algorithm>
#include <optional>

namespace qv::reportone {

namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kShade = rgb(232, 232, 232);
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr int kNameHeadBytes = 20;

// A record of a visit file of the database folder; nothing (and the file named) when it cannot be
// opened or read, never an earlier record.
std::optional<Record> read_record(const std::filesystem::path& path, const Layout& layout, long n,
                                  FileProblems& problems) {
    try {
        std::optional<RecordFile> file = open_existing(path, layout.record_length);
        if (!file) {
            problems.add(path);
            return std::nullopt;
        }
        Record r(layout);
        file->read(static_cast<std::size_t>(n), r);
        return r;
    } catch (const RuntimeError&) {
        problems.add(path);
        return std::nullopt;
    }
}

// The stored results that mean "no value" on the report.
bool is_marker(std::string_view trimmed_value) {
    static constexpr std::string_view kMarkers[] = {"e", "E", "ｲ", "t", "T", "ｶ", "q", "Q", "ﾀ"};
    return std::find(std::begin(kMarkers), std::end(kMarkers), trimmed_value) != std::end(kMarkers);
}

// A result slot: one blank when blank, the trimmed value (the whole field where `whole`), empty
// for a marker value.
std::string slot_value(const Record& r, const Field& f, std::size_t slot, bool whole) {
    const std::string value = r.get(f, slot);
    if (is_marker(value)) return "";
    if (value.empty()) return " ";
    return whole ? r.raw(f, slot) : value;
}

std::string fact(const Record& r, const Field& f) {
    std::string value = r.get(f);
    return is_marker(value) ? "" : value;
}

constexpr const char* kMealTimes[] = {
    "",         "空腹時",     "随  時",   "食後0.5hr", "食後１hr ", "食後1.5hr", "食後２hr", "食後2.5hr",
    "食後３hr", "食後3.5hr",  "食後４hr", "食後4.5hr", "食後５hr",  "食後5.5hr", "食後６hr", "食後6.5hr",
    "食後７hr", "食後7.5hr",  "食後８hr", "食後8.5hr", "食後９hr",  "食後9.5hr", "食後10hr", "食後10.5hr",
    "食後11hr", "食後11.5hr", "食後12hr", "食事直後",  "食後15分",  "食後20分",  "食後40分", "食後45分",
};

std::string meal_time_text(std::string_view code) {
    const double v = val(code);
    if (v < 1 || v > 31 || v != static_cast<double>(static_cast<int>(v))) return "";
    return kMealTimes[static_cast<int>(v)];
}

// A name of the IRAI.DA lists by its stored index; an index outside the list names nothing.
std::string request_name(const RequestNames& names, std::string_view index) {
    const double v = round_whole(val(index));
    if (v < 1 || v >= static_cast<double>(names.size())) return "";
    return trimmed(names[static_cast<std::size_t>(v)]);
}

// SAIKEN_MK.DA: the re-test marks of visit n in record n, mark k at byte 2k.
constexpr Field kRetestMark{"RETEST_MARK", 2, 2, 200, 2};
constexpr Field kRetestFields[] = {kRetestMark};
constexpr Layout kRetestLayout{"SAIKEN_MK.DA", 404, kRetestFields};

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

std::string A4Sheet::confirmation() const {
    return "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";
}

DocumentSetup A4Sheet::document() const {
    DocumentSetup setup;
    setup.name = "PRINTER";
    setup.paper = Paper::A4;
    setup.orientation = Orientation::Portrait;
    setup.unit = PageUnit::Inch100;
    setup.origin = PageOrigin::PrintableArea;
    return setup;
}

const Layout& A4Sheet::mark_layout() const { return tuketa_2::LAYOUT; }
const Field& A4Sheet::mark_field() const { return tuketa_2::REPORTED_A4; }

void A4Sheet::begin_run(FileProblems& problems) {
    const DateTime now = m_.rt().clock().now();
    OUTPUT_TIME = now.date_text() + " " + now.time_text().substr(0, 5);
    FACILITY_NAME = m_.env().read_setting(settings::SISETUMEI);
    // The added items' names and limits, and the blood-picture option as its file holds it now.
    EXTRA_NAME.fill("");
    EXTRA_LOW.fill("");
    EXTRA_HIGH.fill("");
    try {
        if (const std::optional<Record> names =
                read_first_record(m_.db_file(zou_tuketa::FILE_NAME), zou_tuketa::LAYOUT)) {
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k)
                EXTRA_NAME[k] = names->get(zou_tuketa::EXTRA_NAME, k);
        }
    } catch (const RuntimeError&) {
        problems.add(m_.db_file(zou_tuketa::FILE_NAME));
    }
    try {
        const std::filesystem::path path = m_.db_file(zou_tuke_kijun::FILE_NAME);
        if (const std::optional<Record> limits = read_first_record(path, zou_tuke_kijun::LAYOUT)) {
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k) {
                EXTRA_LOW[k] = limits->get(zou_tuke_kijun::EXTRA_LOW, k);
                EXTRA_HIGH[k] = limits->get(zou_tuke_kijun::EXTRA_HIGH, k);
            }
        }
    } catch (const RuntimeError&) {
        problems.add(m_.db_file(zou_tuke_kijun::FILE_NAME));
    }
    const SettingsFile zero_ins = report_option_file("ZERO_INS", SettingsPlace::ProgramFolder);
    try {
        m_.s().ZERO_INS = read_setting(m_.env().program_folder(), zero_ins);
    } catch (const RuntimeError&) {
        problems.add(m_.env().program_folder() / zero_ins.name);
    }
}

VisitPrinted A4Sheet::print_visit(Printer& printer, long record, FileProblems& problems) {
    A4Visit v;
    std::vector<long> chain;
    if (!prepare(record, v, chain, problems)) return {};
    load(chain, v, problems);
    PRINT_PAGE_HEADER(printer, v);
    v.PAGE_ROW = 6;
    biochemistry(printer, v);
    // The haematology and coagulation / immunology sections end with the GTT heading and hand the page
    // to the GTT rows.
    blood_sections(printer, v);
    gtt_and_physiology(printer, v);
    urine_and_general(printer, v);
    return {true, v.columns[1].record};
}

// The selected record's header copies, its FIB-4 completion and its visit chain, newest first.
bool A4Sheet::prepare(long record, A4Visit& v, std::vector<long>& chain, FileProblems& problems) {
    const std::optional<Record> data =
        read_record(m_.db_file(data_file::FILE_NAME), data_file::LAYOUT, record, problems);
    if (!data) return false;
    // The name tails lie beside the DATA they belong to.
    const std::optional<Record> tails =
        read_record(m_.db_file(tuke_2021::FILE_NAME), tuke_2021::LAYOUT, record, problems);
    const std::string kanji_tail = tails ? tails->get(tuke_2021::KANJI_NAME_2) : "";
    const std::string kana_tail = tails ? tails->get(tuke_2021::KANA_NAME_2) : "";
    complete_fib4(record, *data, problems);
    for (std::size_t j = data_file::VISIT_LINK.count; j >= 1; --j) {
        const long link = static_cast<long>(round_whole(val(data->get(data_file::VISIT_LINK, j))));
        if (link != 0) chain.push_back(link);
    }
    v.HEADER_SEX = data->raw(data_file::SEX);
    v.HEADER_REQUESTER_INDEX = data->raw(data_file::REQUESTER_INDEX);
    v.HEADER_CHECKUP_INDEX = data->raw(data_file::CHECKUP_INDEX);
    v.HEADER_PATIENT_ID = data->raw(data_file::PATIENT_ID);
    v.HEADER_BIRTH_DATE = data->raw(data_file::BIRTH_DATE);
    v.HEADER_KANJI_NAME =
        sjis_pad(sjis_left(data->get(data_file::KANJI_NAME_1), kNameHeadBytes), kNameHeadBytes) + kanji_tail;
    v.HEADER_KANA_NAME =
        sjis_pad(sjis_left(data->get(data_file::KANA_NAME_1), kNameHeadBytes), kNameHeadBytes) + kana_tail;
    return true;
}

// A blank FIB-4 index of the selected record is computed and stored as its one field into the record
// as it is on disk at the write.
void A4Sheet::complete_fib4(long record, const Record& data, FileProblems& problems) {
    const std::filesystem::path path = m_.db_file(tuketa_2::FILE_NAME);
    const std::optional<Record> stored = read_record(path, tuketa_2::LAYOUT, record, problems);
    if (!stored) return;
    const Field fib4_slot = companion::slot("FIB4", derived_item::kFib4 - 200);
    const std::string current = stored->get(fib4_slot);
    if (!current.empty() || stored_val(current) > 0) return;
    VisitInputs in;
    in.age = data.get(data_file::AGE);
    in.ast = data.get(data_file::ITEM_VALUE, 1);
    in.alt = data.get(data_file::ITEM_VALUE, 2);
    in.platelets = data.get(data_file::ITEM_VALUE, 37);
    const DerivedItem fib4_index = fib4(in);
    if (!fib4_index.computed()) return;
    try {
        RecordFile file(path, tuketa_2::LAYOUT, OpenMode::locking);
        Record r(tuketa_2::LAYOUT);
        file.read(static_cast<std::size_t>(record), r);
        if (r.get(fib4_slot).empty()) {
            r.set(fib4_slot, fib4_index.text);
            file.write(static_cast<std::size_t>(record), r);
        } else {
            file.unlock(static_cast<std::size_t>(record));
        }
    } catch (const RuntimeError&) {
        problems.add(path);
    }
}

// Column 1 is the newest undeleted visit of the chain, column 2 the next older one.
void A4Sheet::load(const std::vector<long>& chain, A4Visit& v, FileProblems& problems) {
    int column = 0;
    for (const long record : chain) {
        const std::optional<Record> data =
            read_record(m_.db_file(data_file::FILE_NAME), data_file::LAYOUT, record, problems);
        if (!data) continue;
        if (is_deleted_visit(data->view())) continue;
        if (++column > 2) break;
        load_column(record, *data, v.columns[static_cast<std::size_t>(column)], problems);
    }
}

void A4Sheet::load_column(long record, const Record& data, A4Column& c, FileProblems& problems) {
    c.record = record;
    const std::optional<Record> t1 = read_record(m_.db_file(tuketa::FILE_NAME), tuketa::LAYOUT, record, problems);
    const std::optional<Record> t2 = read_record(m_.db_file(tuketa_2::FILE_NAME), tuketa_2::LAYOUT, record, problems);
    const Record t1r = t1 ? *t1 : Record(tuketa::LAYOUT);
    const Record t2r = t2 ? *t2 : Record(tuketa_2::LAYOUT);
    try {
        // A missing KENS (or a record past its end) has no time after the meal; nothing is created.
        std::optional<RecordFile> kens = open_existing(m_.db_file(kens::FILE_NAME), kens::RECORD_LENGTH);
        if (kens && static_cast<std::size_t>(record) <= kens->record_count()) {
            Record k(kens::LAYOUT);
            kens->read(static_cast<std::size_t>(record), k);
            c.COLUMN_MEAL_TIMING = k.get(kens::MEAL_TIMING);
        }
    } catch (const RuntimeError&) {
        problems.add(m_.db_file(kens::FILE_NAME));
    }
    c.COLUMN_AGE = data.raw(data_file::AGE);
    c.COLUMN_EXAM_DATE = data.raw(data_file::EXAM_DATE);
    c.COLUMN_CHART_ID = t1r.get(companion::SLOT, 98);
    c.COLUMN_HEIGHT = fact(data, data_file::HEIGHT);
    c.COLUMN_WEIGHT = fact(data, data_file::WEIGHT);
    c.COLUMN_BMI = fact(data, data_file::BMI);
    c.COLUMN_ECG_GRADE = fact(data, data_file::ECG_GRADE);
    c.COLUMN_URINE_SG = fact(data, data_file::URINE_SG);
    // The re-test marks; a missing file has none.
    try {
        std::optional<RecordFile> marks = open_existing(m_.db_file(kRetestLayout.name), kRetestLayout.record_length);
        if (marks && static_cast<std::size_t>(record) <= marks->record_count()) {
            Record r(kRetestLayout);
            marks->read(static_cast<std::size_t>(record), r);
            for (std::size_t k = 1; k <= 200; ++k) c.COLUMN_RETEST_MARK[k] = r.get(kRetestMark, k);
        }
    } catch (const RuntimeError&) {
        problems.add(m_.db_file(kRetestLayout.name));
    }
    for (std::size_t k = 1; k <= 100; ++k) {
        c.DATA_VALUES[k] = slot_value(data, data_file::ITEM_VALUE, k, k >= 63 && k <= 71);
        c.TUKETA_VALUES[k] = slot_value(t1r, companion::SLOT, k, k == 41 || k == 42);
        c.TUKETA2_VALUES[k] = slot_value(t2r, companion::SLOT, k, k >= 72 && k <= 82);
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
    if (const std::optional<std::filesystem::path> path = find_existing(m_.state().DB_FOLDER / relative)) {
        try {
            const std::vector<std::string> values = wbcc::read_values(*path);
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k)
                c.COLUMN_EXTRA[k] = trimmed(values[static_cast<std::size_t>(wbcc::ADDED_ITEM_BASE) + k - 1]);
        } catch (const RuntimeError&) {
            problems.add(*path);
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
    p.set_line_color(kBlack);
    draw_page_items(p, kHeaderFrame);

    // The patient block.
    std::string requester = request_name(m_.state().REQUESTER_NAME, v.HEADER_REQUESTER_INDEX);
    if (stored_val(v.HEADER_CHECKUP_INDEX) > 0)
        requester += "(" + sjis_left(request_name(m_.state().CHECKUP_NAME, v.HEADER_CHECKUP_INDEX), 22) + ")";
    const std::string id = trimmed(v.HEADER_PATIENT_ID), kana = trimmed(v.HEADER_KANA_NAME),
                      kanji = trimmed(v.HEADER_KANJI_NAME), birth = trimmed(v.HEADER_BIRTH_DATE),
                      age = trimmed(now.COLUMN_AGE) + " 歳", exam = trimmed(now.COLUMN_EXAM_DATE),
                      meal = trimmed(meal_time_text(now.COLUMN_MEAL_TIMING)),
                      previous_date = trimmed(before.COLUMN_EXAM_DATE);
    const std::string previous = previous_date.empty() ? "" : previous_date + "(前回値)";
    const std::string_view sex = trimmed(v.HEADER_SEX) == "1" ? "男" : "女";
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
