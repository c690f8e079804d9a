#pragma once
// The visit columns of the comprehensive sheet: what the grading of one visit writes (the value and the
// grade of every sheet item, the hepatitis C sentence, the dates, the waist, the grip strength and the
// answers that the judgements read), and the finishing of the three columns once the visits are read.
// Column 1 is the visit printed, 2 and 3 the two before it of the same check-up; a column without a
// visit keeps its blanks. The columns are made afresh for every examinee, so nothing of one examinee
// reaches the next.
#include "common/sheet_grading.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::sheetgen {

inline constexpr int kSheetItems = 120;
inline constexpr int kColumns = 3;

// The sheet items the printing reads by number.
enum SheetItem : int {
    PRESSURE = 1,
    HBA1C = 26,
    HBS_ANTIGEN = 30,
    HBS_ANTIBODY = 31,
    HCV = 32,
    OCCULT_BLOOD = 37,
    SALT = 38,
    NA_K_RATIO = 42,
};

struct SheetCell {
    std::string value = " ";
    std::string grade = " ";  // "a", "   b", "      c", or one blank; the hepatitis C circled number
};

struct VisitColumn {
    bool has_visit = false;
    std::array<SheetCell, kSheetItems + 1> cells;  // by sheet item (entry 0 unused)
    std::string hcv_text = " ";                    // the hepatitis C sentence
    // The examination date: whole in era form, its two halves, and as YYYYMMDD (0 without a visit).
    std::string date_text = " ", era_year = " ", month_day = " ";
    long date8 = 0;
    int sex = 0;  // 1 man, 2 woman, 0 any other code
    std::string meal_timing = " ";
    std::string waist = " ", waist_grade;  // right-aligned in 6 once finished; "a", "b", "c" or empty
    std::string systolic, diastolic;       // as stored, trimmed: the metabolic judgement reads them
    std::string hypertension_state, diabetes_state, dyslipidemia_state;  // past-history answers
    std::string overall_judgement;                                       // as stored
    std::string grip_right = " ", grip_left = " ";
    bool old_hba1c = false;  // the HbA1c was graded by the fixed limits of before April 2012
};
using VisitColumns = std::array<VisitColumn, kColumns + 1>;  // entry 0 unused

// The stored fields of one visit that the grading reads, as stored (entry 0 of every table unused).
struct StoredVisit {
    std::array<std::string, 101> items;           // DATA ITEM_VALUE
    std::array<std::string, 101> tuketa;          // TUKETA SLOT
    std::array<std::string, 101> tuketa2;         // TUKETA_2 SLOT
    std::array<std::string, 15> kens_texts;       // KENS KENS_TEXT
    std::array<std::string, 71> answers;          // KAIGO_DAT ANSWER
    std::string kanji_name, sex, age, exam_date;  // DATA
    std::string overall_judgement;                // KENS
};

// One examinee of the hepatitis B carrier list: trimmed kanji name and date "YYYY/MM/DD".
struct CarrierEntry {
    std::string name, date;
};

// What the grading of every visit of a run reads besides the visit.
struct GradingSettings {
    grading::Criteria criteria;
    grading::RowSwitches course;         // the check-up course's items, 1..45
    std::string hbs_check_option = "0";  // above 0: the antigen is graded with the carrier list
    std::vector<CarrierEntry> carriers;
    std::string salt_target_men = "7.5", salt_target_women = "6.5";
};

// A grade as the sheet prints it: "a", "   b", "      c", or one blank; the blanks place the letter.
std::string_view grade_mark(grading::Grade grade);

// The mark of a qualitative code: "(-)" for any code below 0, "(±)", "(+)", "(2+)" .. "(9+)"; empty for any
// other code, which is still graded by its number.
std::string qualitative_sheet_mark(double code);

// Fills a column from its visit: the values the sheet shows, the grades, and what the judgements read.
void grade_visit(VisitColumn& column, const StoredVisit& visit, const GradingSettings& settings);

// Once the visits are read: every value brought to its printed width (a longer value is kept whole),
// the HbA1c star behind the value, the waist with its decimal point and its grade.
void finish_columns(VisitColumns& columns, const grading::Criteria& criteria);

// The HbA1c note is printed when any column was graded by the fixed limits.
bool any_old_hba1c(const VisitColumns& columns);

}  // namespace qv::sheetgen
