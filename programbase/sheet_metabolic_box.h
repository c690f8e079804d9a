#pragma once
// The metabolic-syndrome box of the workplace and the specific sheet: a label column and three visit
// columns, each with the judgement word, the counted criteria and the risk level. The sheets place it
// at their own height and word the risk level their own way; the judgement is common/metabolic_judgement.
#include "common/metabolic_judgement.h"

#include <array>
#include <string_view>

namespace qv {
class Printer;
}

namespace qv::sheet {

struct MetabolicBoxLook {
    double top;                       // the frame's top edge
    std::array<double, 3> label_y;    // "メタボリック", "シンドローム", "判        定"
    std::string_view waist_level;     // the risk level's opening on the waist route
    std::string_view bmi_level;       // and on the BMI route
    bool blank_before_level = false;  // the level written with the blank of a number that is not negative
};

// Columns 1 to 3 (entry 0 unused).
void print_metabolic_box(Printer& printer, const std::array<metabolic::Judgement, 4>& columns,
                         const MetabolicBoxLook& look);

// The legend of the grade letters at the foot of the page.
void print_legend(Printer& printer);

}  // namespace qv::sheet
