#pragma once
// The body-measure rows of the check-up sheets (the workplace and the specific sheet): height, weight and
// waist written with one decimal, the standard weight and the BMI worked out from the written height and
// weight, the BMI graded by criterion 40 and the waist by criterion 46 (men) or 47 (women).
#include "common/sheet_grading.h"

#include <string>
#include <string_view>

namespace qv::grading {

// A measure as the sheet writes it: trimmed, ".0" added to a whole number, "0" before a leading point,
// right-aligned in 6; six blanks for a value that reads as 0 (blank, "0", a text that is no number). A
// longer value is written whole.
std::string measure_text(std::string_view stored);

struct BodyMeasures {
    std::string height, weight, waist;  // as measure_text writes them
    std::string standard_weight, bmi;   // one decimal, right-aligned in 6; six blanks without both measures
    std::string bmi_number;             // the BMI without blanks ("22.5"), empty without both measures
    Grade bmi_grade = Grade::None;      // None without both measures; a BMI is always graded
    Grade waist_grade = Grade::None;    // None without a waist or with a blank criterion
};

// One visit column's measures. The waist is graded by the sex code `sex` (`sex_code`: kWoman a woman, any other a man),
// the one sex that grades every column of the sheet.
BodyMeasures body_measures(std::string_view height, std::string_view weight, std::string_view waist,
                           const Criteria& criteria, int sex);

}  // namespace qv::grading
