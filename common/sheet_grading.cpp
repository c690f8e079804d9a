/*
 * Turns a visit's stored result texts into printable cells with a grade. Limits come from the
 * criteria file as text and number, and a row of a table then says which result to fetch, which
 * switch gates it and which criterion applies. The row procedure checks the switch, then whether
 * the text can be graded, and only then compares the number with the limits. Blood pressure takes
 * a separate path that grades two numbers and merges them. Missing limits, items and switches
 * become blanks or "off" instead of errors, so a row without usable input simply stays ungraded.
 */
#include "common/sheet_grading.h"

#include "common/layout.h"
#include "common/record_file.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"

namespace qv::grading {

void Criterion::set(Bound k, std::string text) {
    value_[k] = val_unbounded(text);
    blank_[k] = is_blank(text);
    // The move comes last because the two lines above still read the text.
    text_[k] = std::move(text);
}

const Criterion& CriteriaSet::operator[](int number) const {
    static const Criterion blank;
    // Reading is lenient where `at` throws beyond the array. The blank criterion has the a range 0
    // to 0 and no b range, so a result of 0 grades a against it and any other number grades c.
    if (number < 1 || number > static_cast<int>(hantei::CRITERIA)) return blank;
    return items_[static_cast<std::size_t>(number)];
}

Criterion& CriteriaSet::at(int number) { return items_.at(static_cast<std::size_t>(number)); }

std::optional<CriteriaSet> read_criteria(const std::filesystem::path& file) {
    auto f = open_existing(file, hantei::RECORD_LENGTH);
    if (!f || f->whole_record_count() < 1) return std::nullopt;
    const Record record = f->read(1, hantei::LAYOUT);
    CriteriaSet set;
    for (std::size_t i = 1; i <= hantei::CRITERIA; ++i) {
        for (std::size_t k = 1; k <= hantei::LIMITS; ++k) {
            // The file counts limits from 1 and `Bound` from 0, so limit 3 lands in `BLow`.
            // Reordering the enum would silently shift the limits.
            set.at(static_cast<int>(i))
                .set(static_cast<Criterion::Bound>(k - 1), record.get(hantei::CRITERION, hantei::element(i, k)));
        }
    }
    return set;
}

// The reference points into `criteria` or to the shared blank, so `criteria` must outlive its use.
// A default `CriterionRef` has number 0 and yields the blank.
const Criterion& criterion(const Criteria& criteria, CriterionRef ref) {
    return (ref.file == CriteriaFile::Hantei ? criteria.hantei : criteria.hantei_2)[ref.number];
}

namespace {

bool within(double x, const Criterion& c, Criterion::Bound low, Criterion::Bound high) {
    return c.value(low) <= x && x <= c.value(high);
}

// A b range counts only when its low bound is set.
bool within_b(double x, const Criterion& c, Criterion::Bound low, Criterion::Bound high) {
    // Without the blank test an unset b range would read as 0 to 0 and catch a result of 0.
    return !c.blank(low) && within(x, c, low, high);
}

}  // namespace

Grade grade_value(double x, const Criterion& c, BRanges ranges) {
    const Band band{&c, true};
    return grade_value(x, std::span(&band, 1), ranges);
}

// Each pass covers all bands before the next begins, so an a in a later band beats a b in an
// earlier one. With no band in force the grade is c. The criterion of a band in force must not be
// null.
Grade grade_value(double x, std::span<const Band> bands, BRanges ranges) {
    for (const Band& b : bands) {
        if (b.in_force && within(x, *b.criterion, Criterion::ALow, Criterion::AHigh)) return Grade::A;
    }
    if (ranges == BRanges::Both) {
        for (const Band& b : bands) {
            if (b.in_force && within_b(x, *b.criterion, Criterion::BLow, Criterion::BHigh)) return Grade::B;
        }
    }
    for (const Band& b : bands) {
        if (b.in_force && within_b(x, *b.criterion, Criterion::B2Low, Criterion::B2High)) return Grade::B;
    }
    return Grade::C;
}

double result_value(std::string_view stored) { return val_unbounded(stored); }

bool gradable(std::string_view stored) {
    const std::string_view t = trimmed_view(stored);
    if (t == "E" || t == "e" || t == "ｲ") return false;
    // The number alone cannot tell a true zero from a blank, hence the comparison with the text
    // "0".
    return t == "0" || result_value(t) != 0;
}

Grade pair_grade(Grade systolic, Grade diastolic) {
    if (systolic == Grade::C || diastolic == Grade::C) return Grade::C;
    if (systolic == Grade::A && diastolic == Grade::A) return Grade::A;
    // Reached with a and b in either order or with b twice. `Grade::None` would also fall through
    // to here, but `grade_value` never returns it.
    return Grade::B;
}

Grade old_hba1c_grade(double x) {
    // Compared as the decimal texts would be: x is the double of a stored text, the limits are the doubles
    // of the same decimal texts.
    if (4.3 <= x && x <= 5.8) return Grade::A;
    if (x < 4.3) return Grade::B;
    // A value between the two ranges, such as 5.85, matches neither and grades c.
    if (5.9 <= x && x <= 6) return Grade::B;
    return Grade::C;
}

std::string_view VisitResults::value(Source source, int item) const {
    const std::span<const std::string> values = source == Source::DataItem ? data_items : tuketa2_slots;
    // Index 0 is skipped, so a span needs 101 entries to reach item 100. An item out of range
    // gives an empty text, and the view returned otherwise points into the visit's own strings.
    if (item < 1 || static_cast<std::size_t>(item) >= values.size()) return {};
    return values[static_cast<std::size_t>(item)];
}

bool switch_on(const RowSwitches& switches, int n) {
    // 0 counts as off here, so callers that treat 0 as "no switch" must test for it first, as
    // `grade_row` does.
    if (n < 1 || n >= static_cast<int>(switches.size())) return false;
    return result_value(switches[static_cast<std::size_t>(n)]) >= 1;
}

GradedCell grade_row(const GradedRow& row, const VisitResults& results, const VisitFacts& facts,
                     const Criteria& criteria, const RowSwitches& switches, MarkText mark) {
    GradedCell cell;
    if (row.switch_no != 0 && !switch_on(switches, row.switch_no)) return cell;
    const std::string_view stored = results.value(row.source, row.item);
    // Up to this point a return leaves the default cell: a single blank and no grade.
    if (!gradable(stored)) return cell;
    cell.value = trimmed(stored);
    const double x = result_value(stored);
    // Only the printed text changes; the grade below still uses the code in `x`.
    if (row.qualitative) cell.value = mark(x);

    switch (row.choice) {
    case Choice::Plain: cell.grade = grade_value(x, criterion(criteria, row.first)); break;
    case Choice::BySex:
        cell.grade = grade_value(x, criterion(criteria, facts.female() ? row.second : row.first));
        break;
    case Choice::ByMealTiming:
        // A meal timing left at its default of 0 is not fasting and takes `second`.
        cell.grade = grade_value(x, criterion(criteria, facts.fasting() ? row.first : row.second));
        break;
    case Choice::ByDate:
        // A blank date is 0 and so falls under the old limits, while 20120401 itself already uses
        // the criterion.
        if (facts.date8 >= kHba1cCriteriaFrom) {
            cell.grade = grade_value(x, criterion(criteria, row.first));
        } else {
            cell.old_hba1c = true;
            cell.value = "*" + cell.value;
            cell.grade = old_hba1c_grade(x);
        }
        break;
    }
    return cell;
}

PressureCell grade_pressure(std::string_view systolic, std::string_view diastolic, const Criteria& criteria,
                            CriterionRef systolic_criterion, CriterionRef diastolic_criterion) {
    PressureCell cell;
    if (!gradable(systolic) || !gradable(diastolic)) return cell;
    cell.grade = pair_grade(grade_value(result_value(systolic), criterion(criteria, systolic_criterion)),
                            grade_value(result_value(diastolic), criterion(criteria, diastolic_criterion)));
    cell.systolic = trimmed(systolic);
    cell.diastolic = trimmed(diastolic);
    return cell;
}

namespace {

constexpr CriterionRef h(int n) { return {CriteriaFile::Hantei, n}; }
constexpr CriterionRef h2(int n) { return {CriteriaFile::Hantei2, n}; }

// clang-format off
constexpr GradedRow kSharedRows[] = {
    // row  source               item switch choice                 first   second   qualitative
    {2,  Source::DataItem,    49,  2, Choice::Plain,        h(3),  {},     true},   // urine glucose
    {3,  Source::DataItem,    50,  3, Choice::Plain,        h(4),  {},     true},   // urine protein
    {6,  Source::DataItem,    30,  6, Choice::BySex,        h(8),  h(9)},           // red blood cells
    {7,  Source::DataItem,    32,  7, Choice::BySex,        h(10), h(11)},          // haemoglobin
    {8,  Source::DataItem,    33,  8, Choice::BySex,        h(12), h(13)},          // haematocrit
    {10, Source::DataItem,    34, 10, Choice::Plain,        h(14)},                 // MCV
    {12, Source::DataItem,     1, 12, Choice::Plain,        h(17)},                 // AST
    {13, Source::DataItem,     2, 13, Choice::Plain,        h(18)},                 // ALT
    {14, Source::DataItem,     6, 14, Choice::Plain,        h(19)},                 // γ-GTP
    {39, Source::DataItem,    76,  9, Choice::Plain,        h(29)},                 // LDL cholesterol
    {23, Source::DataItem,    14, 23, Choice::ByMealTiming, h(30), h(54)},          // triglycerides
    {24, Source::DataItem,    13, 24, Choice::Plain,        h(31)},                 // HDL cholesterol
    {25, Source::DataItem,    27, 25, Choice::ByMealTiming, h(32), h2(1)},          // blood glucose
    {26, Source::DataItem,    28, 26, Choice::ByDate,       h(33)},                 // HbA1c
    {28, Source::DataItem,    20, 28, Choice::BySex,        h(35), h(36)},          // creatinine
    {29, Source::DataItem,    19, 29, Choice::BySex,        h(37), h(38)},          // uric acid
    {41, Source::Tuketa2Slot, 90, 18, Choice::Plain,        h(24)},                 // FIB-4 index
};
// clang-format on

}  // namespace

// The table is in grading order, not by row number: row 39 stands between 14 and 23. Row and
// switch numbers can differ too, as row 39 is gated by switch 9.
std::span<const GradedRow> shared_sheet_rows() { return kSharedRows; }

}  // namespace qv::grading
