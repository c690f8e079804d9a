#pragma once
// The comprehensive check-up sheet of one examinee: one B4 portrait page in tenths of a millimetre from
// the page's corner, every text turned a quarter turn, so that it reads as a landscape page whose top
// edge is the portrait page's right edge. The sheet is drawn from what was read of the examinee's visits
// (the visit columns), of the visit printed (its questionnaire, measures, findings) and of the run.
#include "common/metabolic_judgement.h"
#include "runtime/print_types.h"
#include "sheetgen/general_columns.h"

#include <array>
#include <string>
#include <vector>

namespace qv {
class Printer;
}

namespace qv::sheetgen {

// What the visit printed holds besides its column: its KENS, SIND2, KAIGO_DAT and TOKU answers, each
// kept as the sheet reads it (index 0 of every table unused).
struct CurrentVisit {
    // The header, as stored; the telephone trimmed.
    std::string title_first, name, area_code, patient_id, birth_text, age, sex, phone;
    std::string checkup_name, personal_number;  // trimmed
    // Height, weight, standard weight and BMI of columns 1 to 3, as the visit printed carries them.
    std::array<std::string, 4> height, weight, std_weight, bmi;
    std::array<std::string, 15> kens_items;      // KENS_TEXT, trimmed
    std::array<std::string, 30> symptom_flags;   // 1..25 KENS_CODE as stored, 26..29 NOTE_B(1..4) trimmed
    std::string instruction;                     // the doctor's instructions, lines split by CR LF
    std::array<std::string, 6> guidance_chosen;  // trimmed
    std::string overall_judgement;               // its code as stored
    std::string smoking_period, quit_intention, colour_vision;  // trimmed
    std::array<std::string, 71> kaigo_answers;                  // trimmed
    std::array<std::string, 101> toku_flags;                    // trimmed
};

// The findings of the visit printed and the fundus codes of the three columns.
struct Findings {
    std::array<std::string, 10> sind_status;   // SIND STATUS_TEXT, trimmed
    std::array<std::string, 4> ecg_lines;      // SIND NOTE_A(1..3), right-trimmed
    std::array<std::string, 3> chest_lines;    // SIND NOTE_B(1..2)
    std::array<std::string, 3> stomach_lines;  // SIND MEMO_LINE(1..2)
    std::string ecg_code_2, ecg_code_3;        // SIND_CODE_1 and _2: the grades before the earlier ECG texts
    std::array<std::string, 4> sputum_status;  // SIND2 STATUS_TEXT(1..3), trimmed
    std::string sputum_line;                   // SIND2 NOTE_A(1), right-trimmed
    std::array<std::string, 10> hearing;       // SIND2 STATUS_CODE(4..9), trimmed
    std::array<std::string, 4> fundus_codes;   // TOKU_FLAG(43) of columns 1 to 3, trimmed
    std::string kw_code, h_code, s_code;       // TOKU_TEXT20(6), (3), (4) of the visit printed
    std::array<std::string, 4> fundus_notes;   // TOKU_TEXT60(1..3), as stored
};

enum class PrintMode { FinalReport = 1, JudgementEntry = 2 };

// The run's choices and settings that the sheet shows.
struct SheetOptions {
    PrintMode mode = PrintMode::FinalReport;
    int opinion_choice = 0;                 // 1 the opinion form, 0 none, 3 no judgement-entry fields
    std::string entry_fields_option = "0";  // above 0: judgement-entry print carries its entry fields
    std::string institution;
    std::array<std::string, 26> guidance_texts;  // SIDO, 1..25, as stored
    std::vector<std::string> area_names;         // KIJUN.DA value 6 of line K, trimmed; entry 0 empty
    metabolic::CriteriaFields metabolic;         // TOKUTEI_H

    bool entry_mode() const;    // judgement-entry print with the entry-fields option on
    bool entry_fields() const;  // ... and the fields not declined
};

struct GeneralSheet {
    VisitColumns columns;
    CurrentVisit current;
    Findings findings;
    long current_date8 = 0;  // the examination date of the visit printed, YYYYMMDD
};

// B4 portrait, tenths of a millimetre from the page's corner.
DocumentSetup general_sheet_document();

// The BMI class of a column by criterion 40: "正常体重", "や    せ", "太りぎみ", "肥    満", or eight blanks.
std::string bmi_class(std::string_view bmi, const grading::Criteria& criteria);

// An overall judgement code as the sheet words it: "Ａ" .. "Ｄ 判定保留", "治療継続", or two blanks.
std::string_view overall_judgement_text(std::string_view code);

// The whole sheet on the printer's current page, which it leaves open.
void draw_general_sheet(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options,
                        const grading::Criteria& criteria);

// The panels, in drawing order.
void draw_head(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options);
void draw_symptoms(Printer& printer, const GeneralSheet& sheet);
void draw_history(Printer& printer, const CurrentVisit& current);
void draw_body_measures(Printer& printer, const GeneralSheet& sheet, const grading::Criteria& criteria);
void draw_lifestyle(Printer& printer, const CurrentVisit& current);
void draw_metabolic(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options);
void draw_guidance_and_judgement(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options);
void draw_result_frame(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options);
void draw_result_values(Printer& printer, const GeneralSheet& sheet);
void draw_findings(Printer& printer, const GeneralSheet& sheet);
void draw_sheet_foot(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options);

}  // namespace qv::sheetgen
