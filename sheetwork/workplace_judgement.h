#pragma once
// The judgements of the workplace sheet's right half: the metabolic-syndrome box of the three visit
// columns, the overall judgement with the doctor's judgement, the occupational physician's opinion, and
// the legend of the grade letters at the foot of the page.
#include "common/metabolic_judgement.h"
#include "programbase/sheet_metabolic_box.h"

#include <array>
#include <string>
#include <vector>

namespace qv {
class Printer;
}

namespace qv::sheetwork {

// Columns 1 to 3 (entry 0 unused); `sex` is the examinee's sex code.
void print_metabolic_box(Printer& printer, const std::array<metabolic::VisitMeasures, 4>& columns, int sex,
                         const metabolic::LimitSet& limits);

// The three print options that switch parts of the judgement and opinion boxes, as their files hold them.
struct JudgementOptions {
    std::string overall;         // the overall judgement and its three-line caption
    std::string judging_doctor;  // the judging doctor's name in the judgement box
    std::string opinion_doctor;  // the doctor's name in the opinion box
};

struct JudgementValues {
    std::array<std::string, 4> overall_codes;  // of columns 1 to 3, trimmed
    std::array<std::string, 10> judge_lines;   // 1 to 9
    std::array<std::string, 9> opinion_lines;  // 1 to 8
    std::string judge_doctor_no, opinion_doctor_no;
};

// `doctors` holds the judging doctors' names, entry n the doctor of number n (entry 0 unused).
void print_judgement_boxes(Printer& printer, const JudgementValues& values, const JudgementOptions& options,
                           const std::vector<std::string>& doctors);

using sheet::print_legend;

}  // namespace qv::sheetwork
