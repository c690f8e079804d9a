#pragma once
// The specific check-up sheet on a B4 landscape page in thousandths of an inch from the printable area:
// the left half (title, examinee block, past history, symptoms, the visit columns and the result table)
// and the right half (ECG and fundus table, metabolic-syndrome box, the doctor's judgement, the guidance
// block, the lifestyle points, the one-point advice and the legend).
#include "sheetspec/personal_sheet.h"

#include <string>
#include <string_view>

namespace qv {
class Printer;
}

namespace qv::sheetspec {

// The whole sheet of one examinee on the printer's current page.
void print_sheet(Printer& printer, const SheetValues& sheet, const RunTables& run, const SheetCriteria& criteria);

// The blocks, in the order the sheet prints them.
void print_frame(Printer& printer);
void print_header(Printer& printer, const HeaderValues& values, const DefaultTexts& defaults);
// The past history and the symptoms; the sleep complaint the guidance reads ("" when not answered).
std::string print_questionnaire(Printer& printer, const AnswerRecords& answers);
void print_exam_table(Printer& printer, const SheetValues& sheet, const std::vector<EcgEntry>& ecg);

struct OverallOptions {
    std::string overall, doctor;  // SOUGOU_INS, HANDA_ISI
};
void print_overall_judgement(Printer& printer, const SheetValues& sheet, const OverallOptions& options,
                             const std::vector<std::string>& doctors);

// The guidance block of the printed visit: its judgement and support level.
void print_guidance(Printer& printer, const metabolic::Judgement& judgement, metabolic::SupportLevel level);

// The lifestyle points of the printed visit (column 1); true when any category applied.
struct LifestyleInputs {
    int sex = kNeitherSex;   // `sex_code`
    std::string waist, bmi;  // the raw waist, the worked-out BMI without blanks
    std::string judge_waist_m, judge_waist_f, guide_bmi_m, guide_bmi_f;
    const std::array<std::string, 101>* answers = nullptr;  // TOKU_ANSWER
    std::string smoking, drinking;                          // the answer codes
    std::string sleep_complaint;
    std::string name;  // the examinee's kanji name
};
bool print_lifestyle(Printer& printer, const LifestyleInputs& in);
// The kilograms of visceral fat to lose, as printed: full-width up to 9, half-width from 10.
std::string visceral_fat_text(double waist_excess);
void print_one_point_advice(Printer& printer, bool after_lifestyle);

}  // namespace qv::sheetspec
