#pragma once
// The past-history lines (two columns of seven from (422, 2350)) and the symptom texts (two to a row from
// (3703, 2350)) of the workplace and the specific sheet, with the workplace sheet's line of other symptoms
// under them when it has one.
#include "common/questionnaire_lines.h"

#include <string_view>

namespace qv {
class Printer;
}

namespace qv::sheet {

// `tenth_disease` is the sheet's name of the tenth disease of the list; `other_symptoms` the free text of
// other symptoms (blank: no such line).
void print_questionnaire(Printer& printer, const questionnaire::Answers& answers, std::string_view tenth_disease,
                         std::string_view other_symptoms = {});

}  // namespace qv::sheet
