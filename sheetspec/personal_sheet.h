#pragma once
// The specific health check-up personal result sheet (特定健康診査結果個人票) of one examinee, as values:
// what the printed visit's records give the header and the questionnaire blocks, and the visit columns
// (1 the printed visit, 2 and 3 the two before it of the same check-up). The visit walk fills them; the
// sheet is printed from them and from the tables of the run.
#include "common/layout.h"
#include "common/masters.h"
#include "common/metabolic_judgement.h"
#include "common/questionnaire_lines.h"
#include "common/sheet_grading.h"
#include "programbase/checkup_sheet.h"
#include "programbase/sheet_columns.h"
#include "programbase/sheet_exam_box.h"

#include <array>
#include <string>
#include <vector>

namespace qv::sheetspec {

// The header block: the printed visit's TOKU, DATA and KENS records, each text trimmed.
struct HeaderValues {
    std::string ticket_number, personal_number, address, group_name, affiliation;  // TOKU
    std::string patient_id, sex, birth_date, age;                                  // DATA
    std::string name;                                                              // KENS: KENS_NOTE30
};

// The questionnaire answers of the printed visit, as stored (entry 0 unused); a file that is missing or
// ends before the record answers nothing. `read` is false when the questionnaire is not read at all
// (`questionnaire_read`): then neither block prints and every answer is "not answered".
struct AnswerRecords {
    bool read = false;
    std::array<std::string, 71> kaigo;  // KAIGO_DAT ANSWER(1..70)
    std::array<std::string, 101> toku;  // TOKU TOKU_FLAG(1..100), trimmed: the sheet's TOKU_ANSWER
    std::array<std::string, 26> kens;   // KENS KENS_CODE(1..25)
    std::array<std::string, 8> note_b;  // SIND2 NOTE_B(1..7)
    long date8 = 0;                     // the examination date as YYYYMMDD
    questionnaire::Answers answers() const { return {kaigo, toku, kens, note_b, date8}; }
};

// One visit column.
struct VisitColumn {
    bool has_visit = false;
    int sex = kNeitherSex;  // `sex_code` of the visit
    std::string age;
    sheet::ProfileColumn profile;
    std::string height, weight;  // as stored
    std::string waist;           // TUKETA_2 slot 30, trimmed as stored
    grading::PressureCell pressure;
    sheet::ResultColumn cells;
    sheet::EcgCodes ecg_codes;
    std::string fundus_kw = "  ", fundus_h = "  ", fundus_s = "  ", fundus_grade = "  ";
    std::array<std::string, 4> fundus_lines;  // 1 to 3, trailing blanks removed
    std::string overall;                      // the overall judgement code
    std::string smoking_code;                 // KENS_TEXT(5) trimmed
    metabolic::VisitMeasures measures;        // the BMI joins when the sheet works it out
    // Read from every visit, printed from the printed visit's record only.
    std::array<std::string, 4> ecg_grades;     // the ECG marks of columns 1 to 3
    std::array<std::string, 10> remark_lines;  // the doctor's judgement lines 1 to 9
    std::string judging_doctor_no;
};

struct SheetValues {
    std::string kanji_name;  // of the named visit
    HeaderValues header;
    AnswerRecords answers;
    std::array<VisitColumn, 4> columns;
    int grading_sex = 0;  // the sex code of the last visit the walk accepted: it grades every waist
};

// What a run reads once and every sheet prints from.
struct DefaultTexts {  // DANTAIMEI_4
    std::string group_name, doctor_title, doctor_name, institution;
};
struct RunTables {
    DefaultTexts defaults;
    std::vector<EcgEntry> ecg;
    std::vector<std::string> doctors;  // entry m: the name of the m-th judging doctor with a number (0 unused)
    std::string overall_option;        // SOUGOU_INS: the overall judgement printed
    std::string doctor_option;         // HANDA_ISI: the judging doctor named
};

// The fundus classes of the three scales by code, two blanks for a code outside the scale.
enum class FundusScale { KeithWagener, ScheieH, ScheieS };
std::string fundus_class(FundusScale scale, std::string_view code);

// The header and questionnaire values of the printed visit.
HeaderValues read_header(const SheetVisit& printed);
AnswerRecords read_answers(const SheetVisit& printed);

// One accepted visit's column, its graded cells apart (grade_columns gives them).
VisitColumn read_column(const SheetVisit& visit);

// The visit whose name the sheet prints: the first column's, or the visit printed when no visit is accepted.
const SheetVisit& named_visit(const SheetReading& reading);

// The sheet of what the engine read; `name_tail` is the TUKE_2021 record of the named visit, which holds
// the tail of the examinee's name.
SheetValues sheet_values(const SheetReading& reading, const Record& name_tail);

}  // namespace qv::sheetspec
