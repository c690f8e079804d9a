#pragma once
// The examinee's part of the workplace sheet's left half: the header block and the past-history and
// symptom lines. Each takes the values already read from the visit's records.
#include "common/questionnaire_lines.h"

#include <string>

namespace qv {
class Printer;
}

namespace qv::sheetwork {

// The default texts of the sheet (DANTAIMEI_5).
struct DefaultTexts {
    std::string group_name, title, doctor_name, institution;
};

// The header block's values, each trimmed as stored.
struct HeaderValues {
    std::string top_line, group_name, address, department, personal_number;  // TOKU_2
    std::string patient_id, sex, birth_date, age;                            // DATA
    std::string name;                                                        // KENS: KENS_NOTE30
};

void print_header(Printer& printer, const HeaderValues& values, const DefaultTexts& defaults);

// The past-history lines (two columns of seven), the symptom texts (two to a row) and the line of other
// symptoms under them.
void print_questionnaire(Printer& printer, const questionnaire::Answers& answers, std::string_view other_symptoms);

}  // namespace qv::sheetwork
