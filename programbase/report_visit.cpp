/*
 * Reads the stored records of a visit into the texts that a report prints. read_run_settings loads
 * what holds for the whole run, and the other functions then work by record number through a
 * shared VisitRecords, noting files that fail to give a record in RunProblems. complete_fib4 has
 * to run before load_report_column if a newly computed index is to print, because the column
 * copies the TUKETA_2 slots as they stand at that moment.
 */
#include "programbase/report_visit.h"

#include "common/data_path.h"
#include "common/derived_results.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_rules.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "programbase/busy_retry.h"
#include "programbase/report_module.h"

#include <algorithm>
#include <optional>

namespace qv {

namespace {

// A result slot: one blank when blank, the trimmed value, empty for a stray key.
std::string slot_value(const Record& r, const Field& f, std::size_t slot) {
    const std::string value = r.get(f, slot);
    if (is_stray_key(value)) return "";
    // The two empty cases stay distinct: an unfilled slot holds one blank, while a truly empty
    // string marks a stray key or, later, the second item of a joined sediment line.
    if (value.empty()) return " ";
    return value;
}

// Unlike slot_value, a blank field stays empty here.
std::string fact(const Record& r, const Field& f) {
    std::string value = r.get(f);
    return is_stray_key(value) ? "" : value;
}

}  // namespace

// Returns the added items' names and limits, but puts ZERO_INS straight into the module's state.
// Each file is read in its own read_run_table call. A file without a first record leaves its texts
// empty, and an added item without a name does not print.
AddedItemTexts read_run_settings(ReportModule& module, VisitReader& reader, RunProblems& problems) {
    AddedItemTexts added;
    const std::filesystem::path names_file = reader.path(zou_tuketa::FILE_NAME);
    read_run_table(reader, names_file, problems, [&] {
        if (const std::optional<Record> names = read_first_record(names_file, zou_tuketa::LAYOUT)) {
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k)
                added.name[k] = names->get(zou_tuketa::EXTRA_NAME, k);
        }
    });
    const std::filesystem::path limits_file = reader.path(zou_tuke_kijun::FILE_NAME);
    read_run_table(reader, limits_file, problems, [&] {
        if (const std::optional<Record> limits = read_first_record(limits_file, zou_tuke_kijun::LAYOUT)) {
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k) {
                added.low[k] = limits->get(zou_tuke_kijun::EXTRA_LOW, k);
                added.high[k] = limits->get(zou_tuke_kijun::EXTRA_HIGH, k);
            }
        }
    });
    // This option is read from the program folder, whereas the two tables above are found through
    // the reader.
    const SettingsFile zero_ins = report_option_file("ZERO_INS", SettingsPlace::ProgramFolder);
    read_run_table(reader, module.env().program_folder() / zero_ins.name, problems,
                   [&] { module.s().ZERO_INS = read_setting(module.env().program_folder(), zero_ins); });
    return added;
}

std::string request_name(const RequestNames& names, std::string_view index) {
    // The range is checked on the double, before the cast, so a negative or huge index never
    // becomes a subscript. Index "3" gives slot 3; 0 gives an empty name, as does anything from
    // the table's size up.
    const double v = round_whole(val(index));
    if (v < 1 || v >= static_cast<double>(names.size())) return "";
    return trimmed(names[static_cast<std::size_t>(v)]);
}

// Returns a record reference in every case and adds the file to the problems when the record was
// not found. A caller that must act differently then passes `found`; the others simply go on with
// what they got.
const Record& named_record(VisitRecords& records, const Layout& layout, long record, RunProblems& problems,
                           Found* found) {
    Found f = Found::Record;
    const Record& r = records.record(layout, record, &f);
    if (f != Found::Record) problems.add(records.reader().path(layout.name));
    if (found) *found = f;
    return r;
}

VisitHeader read_visit_header(VisitRecords& records, long record, const Record& data, RunProblems& problems) {
    const Record& names = named_record(records, tuke_2021::LAYOUT, record, problems);
    VisitHeader h;
    h.PATIENT_ID = data.raw(data_file::PATIENT_ID);
    h.SEX = data.raw(data_file::SEX);
    h.BIRTH_DATE = data.raw(data_file::BIRTH_DATE);
    h.REQUESTER_INDEX = data.raw(data_file::REQUESTER_INDEX);
    h.CHECKUP_INDEX = data.raw(data_file::CHECKUP_INDEX);
    // Each name is stored in two parts, one in DATA and one in TUKE_2021, and is joined here.
    h.KANJI_NAME = read_split(split_texts::KANJI_NAME, data.view(), names.view());
    h.KANA_NAME = read_split(split_texts::KANA_NAME, data.view(), names.view());
    return h;
}

std::string requester_text(const ReportState& state, const VisitHeader& header) {
    std::string requester = request_name(state.REQUESTER_NAME, header.REQUESTER_INDEX);
    // The checkup name follows in brackets only for an index above 0: requester "A" with checkup
    // "B" gives "A(B)", and with index 0 just "A". The cut to 22 applies to the checkup name, not
    // to the brackets.
    if (stored_val(header.CHECKUP_INDEX) > 0)
        requester += "(" + sjis_left(request_name(state.CHECKUP_NAME, header.CHECKUP_INDEX), 22) + ")";
    return requester;
}

// Fills an empty FIB-4 slot from the age and items 1, 2 and 37 of the visit, and stores it. It
// does nothing if the TUKETA_2 record is not found, if the slot holds any text, or if the index
// cannot be computed.
void complete_fib4(VisitRecords& records, long record, const Record& data, RunProblems& problems) {
    Found found = Found::Record;
    const Record& stored = named_record(records, tuketa_2::LAYOUT, record, problems, &found);
    if (found != Found::Record) return;
    // TUKETA_2 holds items 201 to 300, so taking 200 from the item number gives its slot: item 201
    // is slot 1.
    static constexpr Field kFib4Slot = companion::slot("FIB4", derived_item::kFib4 - 200);
    const std::string current = stored.get(kFib4Slot);
    if (!current.empty() || stored_val(current) > 0) return;
    VisitInputs in;
    in.age = data.get(data_file::AGE);
    in.ast = data.get(data_file::ITEM_VALUE, 1);
    in.alt = data.get(data_file::ITEM_VALUE, 2);
    in.platelets = data.get(data_file::ITEM_VALUE, 37);
    const DerivedItem fib4_index = fib4(in);
    if (!fib4_index.computed()) return;
    Record written(tuketa_2::LAYOUT);
    // The slot is tested again at the write, so a value stored since the read above is kept. The
    // shared copy is replaced only after a successful write, so later reads of this record see
    // what the file holds.
    if (records.reader().write(
            {&tuketa_2::LAYOUT, &kFib4Slot, 1, fib4_index.text, record},
            [](std::string_view now) { return now.empty(); }, &written))
        records.replace(record, std::move(written));
}

// Fills a column from the visit's files. The plain slots must be copied before the sediment lines
// are joined, because the joined texts overwrite some of them.
void load_report_column(VisitRecords& records, long record, const Record& data, ReportColumn& c,
                        RunProblems& problems) {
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
    // The chart number is kept in a result slot, number 98 of TUKETA, which is item 198.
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
        // A blank or stray line leaves both items as the slot loop set them.
        if (trimmed(whole).empty() || is_stray_key(trimmed(whole))) continue;
        const auto slot = [&c](int item) -> std::string& {
            // Taking 1 off before the remainder keeps the hundreds in their own table: item 200
            // gives slot 100 of TUKETA, not slot 0, and item 201 gives slot 1 of TUKETA_2.
            const auto k = static_cast<std::size_t>((item - 1) % 100 + 1);
            return item <= 100 ? c.DATA_VALUES[k] : item <= 200 ? c.TUKETA_VALUES[k] : c.TUKETA2_VALUES[k];
        };
        const auto head_width = static_cast<int>(line.head.field->width);
        // With fields of, say, 10 and 6, a text 8 wide is padded to 10 in the first item, while
        // one 13 wide is padded to 16 there.
        if (sjis_width(whole) <= head_width) {
            slot(line.head_item) = sjis_pad(whole, head_width);
            continue;
        }
        slot(line.head_item) = sjis_pad(whole, head_width + static_cast<int>(line.tail.field->width));
        // The first item now holds the whole line, so the second is emptied; otherwise the end of
        // the text would stand in the column twice.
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
    // The relative path is written with backslashes, which are separators on Windows only; forward
    // slashes work everywhere in std::filesystem.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // A visit without this file is no error: COLUMN_EXTRA is left as it was, empty in a fresh
    // column.
    if (const std::optional<std::filesystem::path> path = find_existing(records.reader().folder() / relative)) {
        try {
            const std::vector<std::string> values = wbcc::read_values(*path);
            // Item 1 takes the value at ADDED_ITEM_BASE itself, hence the - 1.
            for (std::size_t k = 1; k <= zou_tuketa::ITEM_COUNT; ++k)
                c.COLUMN_EXTRA[k] = trimmed(values[static_cast<std::size_t>(wbcc::ADDED_ITEM_BASE) + k - 1]);
        } catch (const RuntimeError& e) {
            // The error is thrown on together with the path, so that whoever catches it knows
            // which visit file could not be read.
            throw UnreadableRecord(e, *path);
        }
    }
}

}  // namespace qv
