#pragma once
// The table of judgement criteria at the foot of the workplace sheet's right half ("判   定   基   準"):
// its frame and heading, and one criteria row per item in three columns, the same on every sheet but for
// the triglyceride and blood-glucose rows, whose fasting or casual form the printed visit's meal timing
// chooses.
#include "common/sheet_grading.h"

namespace qv {
class Printer;
}

namespace qv::sheetwork {

// The box that holds the table, drawn whether the table is printed or not.
void draw_criteria_box(Printer& printer);

void print_criteria_table(Printer& printer, const grading::Criteria& criteria, bool fasting);

}  // namespace qv::sheetwork
