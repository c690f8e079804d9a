#pragma once
// The workplace sheet's result table (triglycerides to uric acid, three visit columns), its HbA1c note,
// and the examination box at the top right: ECG findings and judgement, chest findings and judgement.
// The rows and the ECG part are the ones the specific sheet prints too (programbase/sheet_*).
#include "common/masters.h"
#include "programbase/sheet_columns.h"
#include "programbase/sheet_exam_box.h"

#include <array>
#include <string>
#include <vector>

namespace qv::sheetwork {

using sheet::ecg_finding;
using sheet::grade_letter;
using sheet::print_result_rows;
using sheet::ResultColumn;
using sheet::ResultTable;
using sheet::right_in;

// What the examination box shows of one visit column.
struct ExamColumn {
    sheet::EcgCodes ecg_codes;               // finding codes 1 to 10, trimmed
    std::array<std::string, 3> chest_lines;  // lines 1 and 2 of the chest finding
    std::string chest_grade;                 // its judgement letter
};

// The examination box: its frame and headings, the ECG rows of the three columns with the ECG judgement
// letters (entries 1 to 3), and the chest rows.
void print_exam_box(Printer& printer, const std::array<ExamColumn, 4>& columns,
                    const std::array<std::string, 4>& ecg_grades, const std::vector<EcgEntry>& ecg);

}  // namespace qv::sheetwork
