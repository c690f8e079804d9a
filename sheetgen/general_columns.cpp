/*
 * Turns the stored texts of a visit into one column of the sheet: shown values, grade marks and a
 * few plain texts. grade_visit resets the column, sets the sex and date that later steps rely on,
 * then fills the cells from the age-banded table, the shared and own rows, and the special rules
 * for pressure, hepatitis, occult blood and salt. Course switches decide which items are shown.
 * finish_columns has to run afterwards, as it pads the values to print width and grades the waist.
 */
#include "sheetgen/general_columns.h"

#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "programbase/sheet_columns.h"

#include <algorithm>
#include <limits>

namespace qv::sheetgen {

using sheet::right_in;

namespace {

using grading::Band;
using grading::BRanges;
using grading::CriteriaFile;
using grading::CriterionRef;
using grading::Grade;

constexpr CriterionRef h(int n) { return {CriteriaFile::Hantei, n}; }

double num(std::string_view text) { return val_unbounded(text); }

std::size_t at(int n) { return static_cast<std::size_t>(n); }

// An age band of a criterion: in force when low < age < high.
struct AgeBand {
    int criterion = 0;  // 0: no band
    double low = 0, high = 0;
};
// As a band limit it leaves that side open, since any finite age lies inside it.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The items whose criterion the examinee's age chooses; a woman's has its own (`women`, 0: none).
struct BandedItem {
    // The item number serves both as the cell's index and as the course switch; data_item is the
    // index of the stored result.
    int item;
    int data_item;
    int women;
    std::array<AgeBand, 3> bands;
    BRanges ranges = BRanges::Both;
};

// clang-format off
constexpr BandedItem kBandedItems[] = {
    // item  DATA  women  bands (criterion, above, below)
    {6,  30,  9, {{{8, 15, kNoLimit},  {49, 12, 16}, {48, -kNoLimit, 13}}}},   // red blood cells
    {7,  32, 11, {{{10, 15, kNoLimit}, {51, 12, 16}, {50, -kNoLimit, 13}}}},   // haemoglobin
    {8,  33, 13, {{{12, 15, kNoLimit}, {53, 12, 16}, {52, -kNoLimit, 13}}}},   // haematocrit
    {11, 89,  0, {{{15, -kNoLimit, 50}, {16, 49, kNoLimit}}}, BRanges::SecondOnly},  // PSA, no first b range
    {15,  3,  0, {{{20, -kNoLimit, 60}, {21, 59, kNoLimit}}}},                 // LDH
};

// The graded items of this sheet that the other sheets do not share, in the shared rows' form.
constexpr grading::GradedRow kOwnRows[] = {
    // item source                      DATA switch choice                        first   second  qualitative
    {4,  grading::Source::DataItem,     51,  4, grading::Choice::BySex,          h(5),  h(6),  true},  // urine occult blood
    {5,  grading::Source::DataItem,     52,  5, grading::Choice::Plain,          h(7),  {},    true},  // urobilinogen
    {16, grading::Source::DataItem,      4, 16, grading::Choice::Plain,          h(22)},               // ALP
    {17, grading::Source::DataItem,      8, 17, grading::Choice::Plain,          h(23)},               // ChE
    {18, grading::Source::DataItem,     11, 18, grading::Choice::Plain,          h(24)},               // total bilirubin
    {19, grading::Source::DataItem,     15, 19, grading::Choice::Plain,          h(25)},               // total protein
    {20, grading::Source::DataItem,     16, 20, grading::Choice::Plain,          h(26)},               // albumin
    {21, grading::Source::DataItem,     17, 21, grading::Choice::Plain,          h(27)},               // A/G ratio
    {22, grading::Source::DataItem,     12, 22, grading::Choice::Plain,          h(28)},               // total cholesterol
    {27, grading::Source::DataItem,     18, 27, grading::Choice::Plain,          h(34)},               // urea nitrogen
    {40, grading::Source::Tuketa2Slot,  49, 38, grading::Choice::Plain,          h(42)},               // eGFR
};
// clang-format on

bool banded(int item) {
    return std::any_of(std::begin(kBandedItems), std::end(kBandedItems),
                       [&](const BandedItem& b) { return b.item == item; });
}

// The first steps of every graded item: the course, the stored text, whether it can be graded. False
// leaves the cell blank.
bool take_value(SheetCell& cell, std::string_view stored, int course_item, const grading::RowSwitches& course) {
    // Cleared first, so that every false return really leaves a blank cell. On true only the value
    // is set, and the caller adds the grade.
    cell = SheetCell{};
    if (!grading::switch_on(course, course_item) || !grading::gradable(stored)) return false;
    cell.value = trimmed(stored);
    return true;
}

// Grades one age-dependent item. A woman is graded by her own criterion alone, whatever her age,
// if the row has one. Everyone else goes by the age bands, including an examinee whose sex is
// unknown (0).
void grade_banded(VisitColumn& column, const BandedItem& row, const StoredVisit& visit, double age,
                  const GradingSettings& s) {
    SheetCell& cell = column.cells[at(row.item)];
    const std::string& stored = visit.items[at(row.data_item)];
    if (!take_value(cell, stored, row.item, s.course)) return;
    const double x = num(stored);
    if (row.women != 0 && column.sex == 2) {
        cell.grade = grade_mark(grading::grade_value(x, s.criteria.hantei[row.women], row.ranges));
        return;
    }
    std::array<Band, 3> bands{};
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const AgeBand& b = row.bands[k];
        // Both limits are exclusive, so neighbouring bands are written one year apart: for PSA,
        // age 49 meets only "below 50" and age 50 only "above 49". For red blood cells, ages 13,
        // 14 and 15 fall in the middle band. An unused band has criterion 0 and is never in force,
        // though its pointer still refers to entry 0.
        bands[k] = Band{&s.criteria.hantei[b.criterion], b.criterion != 0 && b.low < age && age < b.high};
    }
    cell.grade = grade_mark(grading::grade_value(x, bands, row.ranges));
}

// The two readings are stored in the column before grading, so they remain there even when no
// pressure cell results and the function returns early.
void grade_pressure(VisitColumn& column, const StoredVisit& visit, const GradingSettings& s) {
    if (!grading::switch_on(s.course, PRESSURE)) return;
    const std::string& systolic = visit.items[59];
    const std::string& diastolic = visit.items[60];
    column.systolic = trimmed(systolic);
    column.diastolic = trimmed(diastolic);
    const grading::PressureCell p = grading::grade_pressure(systolic, diastolic, s.criteria);
    if (p.systolic.empty()) return;
    // Both readings share one cell and one grade, for example 120～80.
    column.cells[PRESSURE] = SheetCell{p.systolic + "～" + p.diastolic, std::string(grade_mark(p.grade))};
}

// The antigen against the carrier list: a known carrier (listed from another examination) is b.
bool known_carrier(const GradingSettings& s, std::string_view kanji_name, long date8) {
    const std::string name = trimmed(kanji_name);
    for (const CarrierEntry& e : s.carriers) {
        if (e.name != name) continue;
        // An entry with the visit's own date does not make the examinee a known carrier, so the
        // result is false and later entries of the same name are not looked at.
        return sheet_date8(e.date) != date8;  // the first entry of the name decides
    }
    return false;
}

// The option steers the antigen only: below 0 leaves its cell blank, 0 grades it a or c, and above
// 0 also allows b for a known carrier. The antibody is handled the same way under every option.
void grade_hepatitis_b(VisitColumn& column, const StoredVisit& visit, const GradingSettings& s) {
    const double option = num(s.hbs_check_option);
    SheetCell& antigen = column.cells[HBS_ANTIGEN];
    if (option >= 0 && take_value(antigen, visit.items[41], HBS_ANTIGEN, s.course)) {
        const double x = num(visit.items[41]);
        // Replaces the trimmed code set by take_value with its printed form, so a stored 1 appears
        // as (+).
        antigen.value = qualitative_sheet_mark(x);
        const grading::Criterion& c = s.criteria.hantei[39];
        // Both ends of the a range are included. Only values outside it reach the carrier list,
        // and that is consulted for positive values alone.
        if (c.value(grading::Criterion::ALow) <= x && x <= c.value(grading::Criterion::AHigh)) {
            antigen.grade = grade_mark(Grade::A);
        } else if (option > 0 && x > 0 && known_carrier(s, visit.kanji_name, column.date8)) {
            antigen.grade = grade_mark(Grade::B);
        } else {
            antigen.grade = grade_mark(Grade::C);
        }
    }
    SheetCell& antibody = column.cells[HBS_ANTIBODY];
    if (take_value(antibody, visit.items[90], HBS_ANTIBODY, s.course)) {
        antibody.value = qualitative_sheet_mark(num(visit.items[90]));
        antibody.grade = grade_mark(Grade::A);  // the antibody is never graded b or c
    }
}

// As wide as the two result texts "NO INFECTION" and " INFECTION *", which are twelve characters
// each. It still counts as blank in the test that leads to the antibody.
constexpr std::string_view kTwelveBlanks = "            ";
constexpr std::string_view kNotInfected = "現在｢Ｃ型肝炎ウィルスに感染していない可能性が極めて高い｣";
constexpr std::string_view kInfected = "現在｢Ｃ型肝炎ウィルスに感染している可能性が極めて高い｣";
// Indexed by the stored grounds code: 0 gives blanks, 1 to 5 the circled digit.
constexpr std::string_view kGrounds[] = {"  ", "①", "②", "③", "④", "⑤"};

// Works from the stored judgement first and falls back to the antibody when the cell is still
// blank. The grade field carries the grounds for the judgement here, not a letter.
void grade_hepatitis_c(VisitColumn& column, const StoredVisit& visit, const GradingSettings& s) {
    SheetCell& cell = column.cells[HCV];
    const auto blanks = [&] {
        cell.value = kTwelveBlanks;
        cell.grade = "  ";
        column.hcv_text = kTwelveBlanks;
    };
    const std::string& judgement = visit.tuketa2[21];
    if (!grading::switch_on(s.course, HCV) || !grading::gradable(judgement)) {
        blanks();
    } else {
        cell.value = trimmed(judgement);
        // Judgement 0 is turned into blanks and so also reaches the antibody below. A text other
        // than 0, 1 or 2 is shown as stored, without an explanatory sentence.
        if (cell.value == "0") {
            cell.value = kTwelveBlanks;
            column.hcv_text = kTwelveBlanks;
        } else if (cell.value == "1") {
            cell.value = "NO INFECTION";
            column.hcv_text = kNotInfected;
        } else if (cell.value == "2") {
            cell.value = " INFECTION *";
            column.hcv_text = kInfected;
        }
        const std::string grounds = trimmed(visit.tuketa2[22]);
        for (std::size_t k = 0; k < std::size(kGrounds); ++k) {
            // Grounds outside 0 to 5 match nothing and leave the grade as it was.
            if (grounds == std::to_string(k)) cell.grade = kGrounds[k];
        }
    }
    // Without a judgement the antibody decides.
    if (!is_blank(cell.value)) return;
    // Only the exact text -1 means no infection, and any number above 0 means infection. A 0 or
    // another negative number keeps the blanks.
    const std::string antibody = trimmed(visit.items[91]);
    if (antibody == "-1") {
        // Replaces the whole cell, so grounds taken from the judgement are overwritten too.
        cell = SheetCell{"NO INFECTION", "⑤"};
        column.hcv_text = kNotInfected;
    } else if (num(antibody) > 0) {
        cell = SheetCell{" INFECTION *", "  "};
        column.hcv_text = kInfected;
    }
}

// Combines up to three days' results into one cell. Blank days are left out of the grade, and
// without any result the cell stays empty.
void grade_occult_blood(VisitColumn& column, const StoredVisit& visit, const GradingSettings& s) {
    SheetCell& cell = column.cells[OCCULT_BLOOD];
    cell = SheetCell{};
    // The switch number is written out because switches do not follow cell numbers throughout: the
    // eGFR row, for instance, is row 40 with switch 38.
    if (!grading::switch_on(s.course, 40)) return;
    const std::array<std::string, 3> days = {trimmed(visit.items[100]), trimmed(visit.tuketa[68]),
                                             trimmed(visit.tuketa[69])};
    bool any = false;
    // Start values outside the range of the result codes, so the first filled-in day replaces
    // both.
    double largest = -10000, smallest = 10000;
    for (const std::string& day : days) {
        if (day.empty()) continue;
        any = true;
        const double v = single(num(day));
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    cell.value.clear();
    if (!any) return;
    // One positive day is enough to grade by the highest result. Otherwise the lowest counts: days
    // of -1 and 0 give -1, so the 0 does not hide the negative result.
    const double level = largest > 0 ? largest : smallest;
    // Two days are shown; the third takes part in the grade only.
    cell.value = qualitative_sheet_mark(single(num(days[0]))) + qualitative_sheet_mark(single(num(days[1])));
    cell.grade = grade_mark(grading::grade_value(level, s.criteria.hantei[44]));
}

// One switch governs both cells, the salt intake and the ratio, but only the intake is judged
// against a target.
void grade_salt(VisitColumn& column, const StoredVisit& visit, const GradingSettings& s) {
    SheetCell& salt = column.cells[SALT];
    SheetCell& ratio = column.cells[NA_K_RATIO];
    if (!grading::switch_on(s.course, 34)) {
        salt = ratio = SheetCell{};
        return;
    }
    const std::string& intake = visit.tuketa2[92];
    salt = grading::gradable(intake) ? SheetCell{trimmed(intake), " "} : SheetCell{};
    ratio = grading::gradable(visit.tuketa2[93]) ? SheetCell{trimmed(visit.tuketa2[93]), " "} : SheetCell{};
    // Only sex 1 uses the men's target; sex 2 and an unknown sex use the women's.
    const std::string& target = column.sex == 1 ? s.salt_target_men : s.salt_target_women;
    if (is_blank(intake) || num(intake) == 0) {
        // Five blanks take the same width as the two verdicts below, at two columns for each
        // Japanese character.
        salt.grade = "     ";
    } else {
        // The target itself is already too much: with a target of 7.5, an intake of 7.4 is 適量 and
        // 7.5 is 多い.
        salt.grade = num(intake) < num(trimmed(target)) ? " 適量" : " 多い";
    }
}

}  // namespace

// The leading blanks are part of the mark: they put a, b and c at character positions 1, 4 and 7,
// so the letter's place shows the grade as well. No grade gives one blank, not an empty text.
std::string_view grade_mark(Grade grade) {
    switch (grade) {
    case Grade::A: return "a";
    case Grade::B: return "   b";
    case Grade::C: return "      c";
    case Grade::None: break;
    }
    return " ";
}

// Turns a result code into its printed sign: -1 gives (-), 0.5 gives (±), 3 gives (3+). The
// comparisons are exact, so 0, 1.5 or 10 give an empty text.
std::string qualitative_sheet_mark(double code) {
    if (code < 0) return "(-)";
    if (code == 0.5) return "(±)";
    if (code == 1) return "(+)";
    for (int n = 2; n <= 9; ++n) {
        if (code == n) return "(" + std::to_string(n) + "+)";
    }
    return "";
}

void grade_visit(VisitColumn& column, const StoredVisit& visit, const GradingSettings& s) {
    // The whole column is replaced, so nothing of an earlier visit remains and the steps below
    // start from default cells.
    column = VisitColumn{};
    column.has_visit = true;
    const double sex = num(visit.sex);
    // Anything but 1 or 2 becomes 0, so later steps need to tell only three cases apart.
    column.sex = sex == 1 ? 1 : sex == 2 ? 2 : 0;
    column.meal_timing = trimmed(visit.kens_texts[3]);
    column.hypertension_state = trimmed(visit.answers[28]);
    column.diabetes_state = trimmed(visit.answers[34]);
    column.dyslipidemia_state = trimmed(visit.answers[35]);
    column.overall_judgement = visit.overall_judgement;
    // A visit without a date keeps the column's blanks.
    if (const SheetEraDate date = sheet_era_date_halves(visit.exam_date, EraYear::Digits); !date.empty()) {
        column.date_text = date.whole();
        column.era_year = date.era_year;
        column.month_day = date.month_day;
    }
    // Has to be set before the grading, since the carrier check and the graded rows compare
    // against this date.
    column.date8 = sheet_date8(visit.exam_date);
    // The single blank stands for "no waist" until finish_columns clears it.
    column.waist = grading::gradable(visit.tuketa2[30]) ? trimmed(visit.tuketa2[30]) : " ";
    column.grip_right = trimmed(visit.tuketa2[83]);
    column.grip_left = trimmed(visit.tuketa2[84]);

    grade_pressure(column, visit, s);
    const double age = num(trimmed(visit.age));
    for (const BandedItem& row : kBandedItems) grade_banded(column, row, visit, age, s);

    const grading::VisitResults results{visit.items, visit.tuketa2};
    const grading::VisitFacts facts{column.sex, num(column.meal_timing), age, column.date8};
    const auto grade_row = [&](const grading::GradedRow& row) {
        // The sheet's own sign function is passed in, so qualitative results in these rows look
        // the same as in the hepatitis and occult blood cells.
        const grading::GradedCell graded =
            grading::grade_row(row, results, facts, s.criteria, s.course, qualitative_sheet_mark);
        column.cells[at(row.row)] = SheetCell{graded.value, std::string(grade_mark(graded.grade))};
        // Collected with "or", so that a later row without the flag does not clear it again.
        column.old_hba1c = column.old_hba1c || graded.old_hba1c;
    };
    for (const grading::GradedRow& row : grading::shared_sheet_rows()) {
        // Items with age bands were graded above; running the shared row as well would overwrite
        // that result.
        if (!banded(row.row)) grade_row(row);
    }
    for (const grading::GradedRow& row : kOwnRows) grade_row(row);

    grade_hepatitis_b(column, visit, s);
    grade_hepatitis_c(column, visit, s);
    grade_occult_blood(column, visit, s);
    grade_salt(column, visit, s);
}

// Lays out the values of every column, including columns without a visit. Entry 0 is skipped
// because columns count from 1. It should run once, after all grading, since the cell texts are
// changed in place.
void finish_columns(VisitColumns& columns, const grading::Criteria& criteria) {
    for (std::size_t v = 1; v < columns.size(); ++v) {
        VisitColumn& column = columns[v];
        for (int item = 1; item <= kSheetItems; ++item) {
            // The hepatitis C text already has its fixed twelve characters, which would not fit
            // the width of 7.
            if (item == HCV) continue;
            // Occult blood needs the wider cell because two signs such as (2+)(3+) take eight
            // columns.
            const int width = item == PRESSURE || item == OCCULT_BLOOD ? 8 : 7;
            std::string& value = column.cells[at(item)].value;
            value = right_in(value, width);
        }
        std::string& hba1c = column.cells[HBA1C].value;
        const std::string t = trimmed(hba1c);
        // Moves the star from the front to the back: *5.8 becomes 5.8 right-aligned in six
        // columns, then *. A value without a star gets a blank there, so the digits line up. This
        // relies on the star being the first character, as substr(1) drops exactly that one.
        hba1c = t.find('*') != std::string::npos ? right_in(t.substr(1), 6) + "*" : right_in(t, 6) + " ";

        std::string waist = trimmed(column.waist);
        // Gives the waist a decimal part: 85 becomes 85.0 and .5 becomes 0.5. A blank turns into
        // .0, then 0.0, and is cleared by the zero test. Adding .0 first also guarantees that
        // front() has a character to look at.
        if (waist.find('.') == std::string::npos) waist += ".0";
        if (waist.front() == '.') waist = "0" + waist;
        if (num(waist) == 0) waist.clear();
        column.waist = right_in(waist, 6);
        column.waist_grade.clear();
        // Tests the local text, because column.waist has already been laid out to its print width.
        if (!waist.empty()) {
            // Criterion 47 is for women, and 46 for everyone else, including an unknown sex. The
            // mark is trimmed to the bare letter, so "   b" is stored as b.
            const grading::Criterion& c = criteria.hantei[column.sex == 2 ? 47 : 46];
            column.waist_grade = std::string(trimmed(grade_mark(grading::grade_value(num(waist), c))));
        }
    }
}

bool any_old_hba1c(const VisitColumns& columns) {
    // The flags are set row by row in grade_visit, so the answer is complete only once all columns
    // have been graded.
    return std::any_of(columns.begin(), columns.end(), [](const VisitColumn& c) { return c.old_hba1c; });
}

}  // namespace qv::sheetgen
