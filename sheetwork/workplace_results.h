#pragma once
// The workplace sheet's result table (triglycerides to uric acid, three visit columns), its HbA1c note,
// and the examination box at the top right: ECG findings and judgement, chest findings and judgement.
#include "common/masters.h"
#include "common/sheet_grading.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
class Printer;
}

namespace qv::sheetwork {

// The graded cells of the sheet: column 1 the printed visit, 2 and 3 the two before it (entry 0 unused),
// by sheet row 1 to 120. A column without a visit keeps blank cells.
using ResultColumn = std::array<grading::GradedCell, 121>;
using ResultTable = std::array<ResultColumn, 4>;

// A grade as this sheet prints it: "a", "b", "c", or a blank.
std::string_view grade_letter(grading::Grade grade);

// The seventeen rows from triglycerides to uric acid, and the HbA1c note when any column was graded by
// the old HbA1c limits.
void print_result_rows(Printer& printer, const ResultTable& table);

// What the examination box shows of one visit column.
struct ExamColumn {
    std::array<std::string, 11> ecg_codes;   // finding codes 1 to 10, trimmed
    std::array<std::string, 3> chest_lines;  // lines 1 and 2 of the chest finding
    std::string chest_grade;                 // its judgement letter
};

// The finding text of an ECG code: the first line of the ECG master whose code is the same text, its text
// cut to 14 bytes on a character boundary; 14 blanks for a code no line holds.
std::string ecg_finding(const std::vector<EcgEntry>& ecg, std::string_view code);

// The examination box: its frame and headings, the ECG rows of the three columns with the ECG judgement
// letters (entries 1 to 3), and the chest rows.
void print_exam_box(Printer& printer, const std::array<ExamColumn, 4>& columns,
                    const std::array<std::string, 4>& ecg_grades, const std::vector<EcgEntry>& ecg);

}  // namespace qv::sheetwork
