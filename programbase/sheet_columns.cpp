/*
 * Lays out three visits side by side on the sheet, as profile rows, body rows and result rows.
 * Each print function collects its pieces in a local Items and hands them to the printer in one
 * draw at the end, so the functions share no state. The column arrays have four entries, and only
 * 1 to 3 are read, matching the x tables whose entry 0 is a filler. Grades arrive already worked
 * out; here they only become letters, while stored codes become their texts.
 */
#include "programbase/sheet_columns.h"

#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "programbase/sheet_items.h"
#include "programbase/sheet_look.h"
#include "runtime/page_items.h"

namespace qv::sheet {

namespace {

constexpr TextLook kValue{kMincho, 10};
constexpr TextLook kNote{kGothic, 7, kSheetGrey};

using ColumnX = std::array<double, 4>;  // columns 1 to 3

// The profile rows: x of columns 1 to 3 each.
constexpr ColumnX kDateX = {0, 2000, 3790, 5420};
constexpr ColumnX kAnswerX = {0, 1745, 3525, 5270};
// The cigarette count and the period share the smoking line, to the right of the smoking answer.
constexpr ColumnX kCountX = {0, 2835, 4585, 6135};
constexpr ColumnX kPeriodX = {0, 3175, 4925, 6475};
constexpr double kDateY = 3410, kDrinkingY = 3640, kSmokingY = 3880, kMealY = 4120, kTurbidityY = 4360;
constexpr int kCountWidth = 3;

// The body measures and blood pressure, the laboratory values and the grades.
constexpr ColumnX kMeasureX = {0, 2100, 3870, 5530};
constexpr ColumnX kValueX = {0, 2035, 3805, 5465};
constexpr ColumnX kGradeX = {0, 3220, 4965, 6500};

struct ResultRow {
    double y;
    int row;  // the sheet row graded
};
// Lines are 200 apart, from 6275 to 9475. The second number indexes the visit's column of the
// ResultTable, so the printing order is free of the table's order.
constexpr ResultRow kRows[] = {
    {6275, 23}, {6475, 24}, {6675, 39}, {6875, 12}, {7075, 13}, {7275, 14}, {7475, 41}, {7675, 2},  {7875, 25},
    {8075, 26}, {8275, 3},  {8475, 6},  {8675, 7},  {8875, 8},  {9075, 10}, {9275, 28}, {9475, 29},
};
constexpr int kHba1cRow = 26;
constexpr int kCellWidth = 7;
constexpr int kPressureWidth = 6;

// The position is the stored code, so an entry inserted in the middle would change the text of
// every later code. Entry 0 is what an unknown code prints.
constexpr std::array<std::string_view, 16> kDrinking = {
    "",
    "殆ど飲まない",
    "やめた",
    "時々飲む程度",
    "週3日以上2合未満",
    "週3日以上2合以上",
    "毎日２合未満",
    "毎日２合以上",
    "時々１合未満",
    "時々1～2合未満",
    "時々2～3合未満",
    "時々３合以上",
    "毎日１合未満",
    "毎日1～2合未満",
    "毎日2～3合未満",
    "毎日３合以上",
};
constexpr std::array<std::string_view, 4> kSmoking = {"", "吸っている", "やめた", "吸わない"};
// Serum turbidity codes 1 to 5 are the qualitative grades -1, ±, +, 2+ and 3+.
constexpr std::array<double, 6> kTurbidityGrade = {0, -1, 0.5, 1, 2, 3};

// The entry a code names: a whole number from 1 to the table's last entry, else 0 (no text).
template <std::size_t N>
std::size_t entry_of(std::string_view code, const std::array<std::string_view, N>&) {
    // The range is tested before the cast to long, so a huge number never reaches a conversion it
    // would overflow. With 16 entries, 15 is accepted, 16 gives 0, and 2.5 gives 0 because the
    // cast makes it 2.
    const double v = val_unbounded(code);
    if (v < 1 || v >= static_cast<double>(N) || v != static_cast<double>(static_cast<long>(v))) return 0;
    return static_cast<std::size_t>(v);
}

// The rows print in the value look unless they say otherwise.
struct Items : SheetItems {
    void add(double x, double y, std::string t, const TextLook& look = kValue) { text(x, y, std::move(t), look); }
};

}  // namespace

// No grade gives one blank, not an empty text. The views point at literals and stay valid.
std::string_view grade_letter(grading::Grade grade) {
    switch (grade) {
    case grading::Grade::A: return "a";
    case grading::Grade::B: return "b";
    case grading::Grade::C: return "c";
    case grading::Grade::None: break;
    }
    return " ";
}

// Text wider than the field is returned whole, never cut: in a width of 3, "12" becomes " 12" and
// "1234" stays as it is, running past the field.
std::string right_in(std::string_view value, int width) {
    const std::string t = trimmed(value);
    return sjis_width(t) > width ? t : right_align(t, width);
}

std::string drinking_text(std::string_view code) { return std::string(kDrinking[entry_of(code, kDrinking)]); }
std::string smoking_text(std::string_view code) { return std::string(kSmoking[entry_of(code, kSmoking)]); }

std::string turbidity_mark(std::string_view code) {
    // Only the length of this table matters: its six entries make entry_of accept codes 1 to 5,
    // the indexes used in kTurbidityGrade. The two lengths must stay equal, or a code could index
    // past the grades. Code 3, for example, takes grade 1 and prints +.
    constexpr std::array<std::string_view, 6> kCodes{};
    const std::size_t k = entry_of(code, kCodes);
    return k == 0 ? std::string() : trimmed(qualitative_text(kTurbidityGrade[k], kSheetHighestGrade));
}

void print_profile_rows(Printer& printer, const std::array<ProfileColumn, 4>& columns) {
    Items out;
    for (std::size_t k = 1; k <= 3; ++k) out.add(kDateX[k], kDateY, trimmed(columns[k].era_date));
    for (std::size_t k = 1; k <= 3; ++k) out.add(kAnswerX[k], kDrinkingY, drinking_text(columns[k].drinking));
    for (std::size_t k = 1; k <= 3; ++k) out.add(kAnswerX[k], kSmokingY, smoking_text(columns[k].smoking));
    for (std::size_t k = 1; k <= 3; ++k) {
        // Count and period print whatever the smoking answer is; nothing here blanks them for a
        // visit that does not smoke.
        out.add(kCountX[k], kSmokingY, right_in(columns[k].cigarettes, kCountWidth));
        out.add(kPeriodX[k], kSmokingY, right_in(columns[k].period, kCountWidth));
    }
    for (std::size_t k = 1; k <= 3; ++k)
        out.add(kAnswerX[k], kMealY, trimmed(meal_timing_text(columns[k].meal_timing)));
    for (std::size_t k = 1; k <= 3; ++k) out.add(kAnswerX[k], kTurbidityY, turbidity_mark(columns[k].turbidity));
    out.draw(printer);
}

// The five measures print exactly as they come, without trimming or alignment, while the pressures
// are aligned here in six places.
void print_body_rows(Printer& printer, const std::array<grading::BodyMeasures, 4>& m,
                     const std::array<grading::PressureCell, 4>& p) {
    Items out;
    using Text = std::string grading::BodyMeasures::*;
    constexpr std::pair<double, Text> kMeasures[] = {
        {4875, &grading::BodyMeasures::height},          {5075, &grading::BodyMeasures::weight},
        {5275, &grading::BodyMeasures::standard_weight}, {5475, &grading::BodyMeasures::bmi},
        {5675, &grading::BodyMeasures::waist},
    };
    for (const auto& [y, text] : kMeasures) {
        for (std::size_t k = 1; k <= 3; ++k) out.add(kMeasureX[k], y, m[k].*text);
        // The row's y also tells which measure it is: 5475 is the BMI and 5675 the waist. Moving
        // either row in kMeasures needs the same change in this test, or its grades no longer
        // print.
        if (y == 5475) {
            // Three blanks where no BMI was worked out, one where a BMI or a waist was not graded.
            for (std::size_t k = 1; k <= 3; ++k) {
                out.add(kGradeX[k], y,
                        m[k].bmi.find_first_not_of(' ') == std::string::npos
                            ? std::string(3, ' ')
                            : std::string(grade_letter(m[k].bmi_grade)));
            }
        } else if (y == 5675) {
            for (std::size_t k = 1; k <= 3; ++k) out.add(kGradeX[k], y, std::string(grade_letter(m[k].waist_grade)));
        }
    }
    for (std::size_t k = 1; k <= 3; ++k) out.add(kMeasureX[k], 5875, right_in(p[k].systolic, kPressureWidth));
    for (std::size_t k = 1; k <= 3; ++k) out.add(kMeasureX[k], 6075, right_in(p[k].diastolic, kPressureWidth));
    // One grade covers both pressures, so it sits at 5935, between the systolic line at 5875 and
    // the diastolic line at 6075.
    for (std::size_t k = 1; k <= 3; ++k) out.add(kGradeX[k], 5935, std::string(grade_letter(p[k].grade)));
    out.draw(printer);
}

void print_result_rows(Printer& printer, const ResultTable& table) {
    Items out;
    // Gathered over all rows and columns, so a single old-method cell in any visit brings the
    // footnote, printed once.
    bool old_hba1c = false;
    for (const ResultRow& r : kRows) {
        for (std::size_t k = 1; k <= 3; ++k) {
            const grading::GradedCell& cell = table[k][static_cast<std::size_t>(r.row)];
            old_hba1c = old_hba1c || cell.old_hba1c;
            if (r.row == kHba1cRow) {
                // A value of the old method keeps its star after the six bytes of the value.
                const bool star = cell.old_hba1c;
                // A value of the old method loses its first character before it is aligned. Such a
                // cell must not be empty, as substr(1) throws on an empty string.
                const std::string value = star ? cell.value.substr(1) : cell.value;
                // One blank and six places match the seven of the other rows, so the right edges
                // agree, and the star or blank comes after that edge. A plain "5.6" becomes four
                // blanks, 5.6 and one blank.
                out.add(kValueX[k], r.y, " " + right_in(value, kCellWidth - 1) + (star ? "*" : " "));
            } else {
                out.add(kValueX[k], r.y, right_in(cell.value, kCellWidth));
            }
        }
        for (std::size_t k = 1; k <= 3; ++k) {
            out.add(kGradeX[k], r.y, std::string(grade_letter(table[k][static_cast<std::size_t>(r.row)].grade)));
        }
    }
    if (old_hba1c) {
        // The two footnote lines form one sentence and lie below the last result line at 9475.
        out.add(180, 9690,
                "※ヘモグロビンA1c検査の結果値はNGSP法による検査結果値が記載されていますが、* "
                "が併記されているものは、JDS法による検査結果値",
                kNote);
        out.add(180, 9780, "  のため基準値が異なります。(JDS法基準値4.3～5.8)", kNote);
    }
    out.draw(printer);
}

}  // namespace qv::sheet
