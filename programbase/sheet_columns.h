#pragma once
// The three visit columns of the workplace and the specific sheet, as both print them: the profile rows
// above the result table (examination date, drinking, smoking with its count and period, time after the
// meal, serum turbidity), the body-measure and blood-pressure rows, and the laboratory rows with their
// grades and the HbA1c note. Column 1 is the printed visit, 2 and 3 the two before it (entry 0 unused);
// a column without a visit holds blanks.
#include "common/sheet_body_measures.h"
#include "common/sheet_grading.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {
class Printer;
}

namespace qv::sheet {

// The graded cells of the sheet by sheet row 1 to 120.
using ResultColumn = std::array<grading::GradedCell, 121>;
using ResultTable = std::array<ResultColumn, 4>;

// A grade as the sheets print it: "a", "b", "c", or a blank.
std::string_view grade_letter(grading::Grade grade);

// A value right-aligned in `width` bytes; a longer value is printed whole.
std::string right_in(std::string_view value, int width);

// What the profile rows show of one visit, as read from its records.
struct ProfileColumn {
    std::string era_date;            // the examination date in era form ("平成30年05月12日")
    std::string drinking, smoking;   // the answer codes
    std::string cigarettes, period;  // the count a day and the smoking period, as texts
    std::string meal_timing;         // the time-after-meal code
    std::string turbidity;           // the serum turbidity code
};

// The texts of the answer codes ("" for a code without a text: 0, a fraction, a letter, out of range).
std::string drinking_text(std::string_view code);
std::string smoking_text(std::string_view code);
std::string turbidity_mark(std::string_view code);

void print_profile_rows(Printer& printer, const std::array<ProfileColumn, 4>& columns);

// The body measures with their grades and the blood-pressure pair of each column.
void print_body_rows(Printer& printer, const std::array<grading::BodyMeasures, 4>& measures,
                     const std::array<grading::PressureCell, 4>& pressures);

// The seventeen rows from triglycerides to uric acid, and the HbA1c note when any column was graded by
// the old HbA1c limits.
void print_result_rows(Printer& printer, const ResultTable& table);

}  // namespace qv::sheet
