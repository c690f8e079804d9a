#pragma once
// The a / b / c grading of the check-up sheets (the workplace, specific and comprehensive sheets): the
// judgement criteria of HANTEI and HANTEI_2, the rule that grades a number against one criterion, the
// test of whether a stored result can be graded, and one row procedure over a table of graded rows. The
// sheets differ in their tables (which item, which criterion, which switch) and in how they print a
// grade, never in the rule.
#include "common/masters_criteria.h"
#include "common/result_rules.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv::grading {

enum class Grade { None, A, B, C };

// One criterion as the file holds it: six bounds (a low, a high, first b low, first b high, second b low,
// second b high), each kept as stored and read once as a number (blank or non-numeric reads as 0).
class Criterion {
public:
    enum Bound { ALow, AHigh, BLow, BHigh, B2Low, B2High };
    void set(Bound k, std::string text);
    const std::string& text(Bound k) const { return text_[k]; }
    double value(Bound k) const { return value_[k]; }
    bool blank(Bound k) const { return blank_[k]; }

private:
    std::array<std::string, 6> text_;
    std::array<double, 6> value_{};
    std::array<bool, 6> blank_{true, true, true, true, true, true};
};

// The 54 criteria of one file; a criterion number outside 1..54 is a blank criterion.
class CriteriaSet {
public:
    const Criterion& operator[](int number) const;
    Criterion& at(int number);

private:
    std::array<Criterion, hantei::CRITERIA + 1> items_;
};

// Record 1 of a criteria file of the data folder (HANTEI or HANTEI_2), or nothing when the file is
// missing, empty or shorter than one record: the grading then takes every limit as blank, and the
// caller names the file among those it could not read. The file is never created here.
std::optional<CriteriaSet> read_criteria(const std::filesystem::path& file);

// Both criteria files of a sheet, read afresh for every examinee.
struct Criteria {
    CriteriaSet hantei, hantei_2;
};
enum class CriteriaFile { Hantei, Hantei2 };
struct CriterionRef {
    CriteriaFile file = CriteriaFile::Hantei;
    int number = 0;
};
const Criterion& criterion(const Criteria& criteria, CriterionRef ref);

// Which b ranges the rule looks at: both, or only the second (a range the sheet never grades b by).
enum class BRanges { Both, SecondOnly };

// The grade of x against one criterion: a inside the a range; else b inside a b range whose low bound is
// set; else c. All bounds inclusive; a blank bound reads 0; "20000" is the number 20000.
Grade grade_value(double x, const Criterion& c, BRanges ranges = BRanges::Both);

// The grade of x against several criteria, each in force or not (the age bands of one item): the a range
// of each criterion in force, then their first b ranges, then their second b ranges, then c.
struct Band {
    const Criterion* criterion;
    bool in_force;
};
Grade grade_value(double x, std::span<const Band> bands, BRanges ranges = BRanges::Both);

// A stored result can be graded unless it reads as 0 without being exactly "0" (blank, "0.0", "00", a
// text that does not begin with a number) or it is one of the markers "E", "e" and "ｲ". The text is
// trimmed of half-width and full-width blanks first.
bool gradable(std::string_view stored);

// Numeric value of a stored result for the grading: a number beyond the range of a double reads as an
// infinity of its sign, so it grades c rather than stopping the sheet.
double result_value(std::string_view stored);

// The blood-pressure pair: a when both are a, c when either is c, b otherwise.
Grade pair_grade(Grade systolic, Grade diastolic);

// HbA1c of a visit examined before April 2012, graded by the fixed limits of that time: a from 4.3 to
// 5.8, b below 4.3 and from 5.9 to 6, c otherwise (exact decimal bounds).
Grade old_hba1c_grade(double x);
inline constexpr int kHba1cCriteriaFrom = 20120401;

// What the grading knows of one visit besides its results.
struct VisitFacts {
    int sex = kNeitherSex;   // `sex_code`: the grading takes every code but kWoman as a man
    double meal_timing = 0;  // the numeric time-after-meal code: 1 fasting
    double age = 0;
    long date8 = 0;  // the examination date as YYYYMMDD, 0 when blank
    bool female() const { return sex == kWoman; }
    bool fasting() const { return meal_timing == 1; }
};

// Where a graded row takes its stored result from: a DATA result item (1..100) or a TUKETA_2 slot.
enum class Source { DataItem, Tuketa2Slot };

// How a row chooses its criterion for a visit.
enum class Choice {
    Plain,         // `first`
    BySex,         // `first` for a man (any sex code but 2), `second` for a woman
    ByMealTiming,  // `first` for a fasting visit, `second` otherwise
    ByDate,        // `first` from 2012-04-01 on; before, the fixed HbA1c limits and "*" before the value
};

// One graded row of a sheet's result table.
struct GradedRow {
    int row;  // the sheet's row number (1..120)
    Source source;
    int item;       // the DATA item or TUKETA_2 slot
    int switch_no;  // the row switch that gates it (1..45); 0: always graded
    Choice choice;
    CriterionRef first, second = {};
    bool qualitative = false;  // shown as the mark of its grade code, graded by the code
};

// A visit's stored results as the grading reads them: DATA items and TUKETA_2 slots, 1..100, as stored.
struct VisitResults {
    std::span<const std::string> data_items;     // index 1..100
    std::span<const std::string> tuketa2_slots;  // index 1..100
    std::string_view value(Source source, int item) const;
};

// One graded cell: the text the sheet prints and the grade beside it.
struct GradedCell {
    std::string value = " ";
    Grade grade = Grade::None;
    bool old_hba1c = false;  // graded by the fixed HbA1c limits (the sheet prints its note)
};

// The row switches of a sheet (TOKU_CK_2 and the like): switch n is on when its number is 1 or more.
using RowSwitches = std::array<std::string, 46>;
bool switch_on(const RowSwitches& switches, int n);

// Grades one row for one visit. `mark` turns a qualitative grade code into the text the sheet shows.
using MarkText = std::string (*)(double code);
GradedCell grade_row(const GradedRow& row, const VisitResults& results, const VisitFacts& facts,
                     const Criteria& criteria, const RowSwitches& switches, MarkText mark);

// The blood-pressure row: both pressures gradable, or no grade and no texts.
struct PressureCell {
    std::string systolic, diastolic;  // trimmed, empty when the row is not graded
    Grade grade = Grade::None;
};
PressureCell grade_pressure(std::string_view systolic, std::string_view diastolic, const Criteria& criteria,
                            CriterionRef systolic_criterion = {CriteriaFile::Hantei, 1},
                            CriterionRef diastolic_criterion = {CriteriaFile::Hantei, 2});

// The graded rows that the workplace and the specific check-up sheets share, in grading order (the
// blood-pressure pair, row 1, is graded apart by grade_pressure).
std::span<const GradedRow> shared_sheet_rows();

}  // namespace qv::grading
