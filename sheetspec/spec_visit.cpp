/*
 * Gathers what one visit contributes to the sheet out of the separate record files and turns
 * stored codes into printable marks. read_header supplies the examinee block, read_answers the
 * questionnaire, and read_column one visit's column of results. All three fetch records by visit
 * number through the same VisitRecords. read_column first copies the raw values, then grades them,
 * and finally fills the measures from which the metabolic judgement is made. The small code
 * helpers answer an unknown or blank code with two blanks, so the printed brackets keep their
 * width.
 */
#include "common/dates.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "sheetspec/spec_sheet.h"

#include <cmath>

namespace qv::sheetspec {

namespace {

// The whole number a code names, or -1 for a code that is none (blank reads 0).
long code_number(std::string_view code) {
    // The finite test comes first and the 1e6 bound keeps the cast within long. For example, "3"
    // gives 3, while "2.5" gives -1 because it differs from its floor.
    const double v = val_unbounded(code);
    if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e6) return -1;
    return static_cast<long>(v);
}

// Slot 0 of a table is a filler that is never returned: a blank code reads as 0 and so falls to
// none, as do -1 and numbers from N upward.
template <std::size_t N>
std::string by_code(const std::array<std::string_view, N>& texts, std::string_view code, std::string_view none) {
    const long k = code_number(code);
    return std::string(k >= 1 && k < static_cast<long>(N) ? texts[static_cast<std::size_t>(k)] : none);
}

constexpr std::string_view kTwoBlanks = "  ";
// The marks do not follow the alphabet: code 3 is ｃ, codes 4 and 5 are the dash and the asterisk,
// and ｄ comes last as code 6.
constexpr std::array<std::string_view, 7> kJudgementMarks = {"", "ａ", "ｂ", "ｃ", "－", "＊", "ｄ"};
// The code is one ahead of the grade, since code 1 means grade 0. The three scales must not share
// a table: code 6 is IV in this one and in kScheieH, but n in kScheieS, which has no split grade.
constexpr std::array<std::string_view, 8> kKeithWagener = {"", "0", "I", "IIa", "IIb", "III", "IV", "n"};
constexpr std::array<std::string_view, 8> kScheieH = {"", "0", "I", "II", "IIIa", "IIIb", "IV", "n"};
constexpr std::array<std::string_view, 7> kScheieS = {"", "0", "I", "II", "III", "IV", "n"};

// TOKU: the fundus codes and lines, the judging doctor and the doctor's judgement lines.
constexpr std::size_t kFundusGradeFlag = 43, kJudgingDoctorFlag = 44;
// These are positions in TOKU_TEXT20, while the two numbers above are positions in TOKU_FLAG.
constexpr std::size_t kFundusH = 3, kFundusS = 4, kFundusKw = 6;
constexpr std::size_t kFirstRemarkLine = 7;
// KENS texts: drinking, time after meal, turbidity, smoking, the two years and the count a day.
constexpr std::size_t kDrinking = 1, kMealTiming = 3, kTurbidity = 4, kSmoking = 5, kSmokedFrom = 6, kSmokedTo = 7,
                      kCigarettes = 8;
constexpr std::size_t kSmokingPeriodNote = 5;  // SIND2 NOTE_B
// KAIGO_DAT medication answers: blood pressure, blood glucose, lipids.
constexpr std::size_t kPressureMedicine = 28, kGlucoseMedicine = 34, kLipidMedicine = 35;
// The ECG finding codes: DATA items 53 to 58, then TUKETA slots 79 to 82.
constexpr int kFirstEcgItem = 53, kFirstEcgSlot = 79;
// The waist is read from TUKETA_2, whereas the ECG slots above belong to TUKETA. Both are
// addressed through companion::SLOT, so only the record chosen tells them apart.
constexpr std::size_t kWaistSlot = 30;

// Removes half-width and full-width blanks in any mixture from the end. A full-width blank takes
// several bytes, so it is cut off whole. Leading blanks stay, because they indent the doctor's
// lines on the sheet.
std::string right_trimmed(std::string text) {
    while (!text.empty()) {
        if (text.ends_with(' ')) {
            text.pop_back();
        } else if (text.ends_with("　")) {
            text.resize(text.size() - std::string_view("　").size());
        } else {
            break;
        }
    }
    return text;
}

}  // namespace

std::string judgement_mark(std::string_view code) { return by_code(kJudgementMarks, code, kTwoBlanks); }

std::string fundus_class(FundusScale scale, std::string_view code) {
    switch (scale) {
    case FundusScale::KeithWagener: return by_code(kKeithWagener, code, kTwoBlanks);
    case FundusScale::ScheieH: return by_code(kScheieH, code, kTwoBlanks);
    case FundusScale::ScheieS: return by_code(kScheieS, code, kTwoBlanks);
    }
    // Reached only by a value outside the three scales. With no default label in the switch, a
    // compiler can still warn about a scale added later.
    return std::string(kTwoBlanks);
}

// A typed period wins over the years. With a blank note, "1990" and "2020" give "30"; if either
// year is blank or zero, the note is returned as it stands. The finite test catches years so large
// that their difference is infinite or not a number.
std::string smoking_period(std::string_view typed, std::string_view from, std::string_view to) {
    const double a = val_unbounded(from), b = val_unbounded(to);
    if (a > 0 && b > 0 && is_blank(typed) && std::isfinite(b - a)) return trimmed(str(std::floor(b - a)));
    return std::string(typed);
}

// Three record references are held side by side, so fetching a later record must leave the earlier
// ones valid. The name comes from KENS here, while read_column joins its kanji name from DATA and
// TUKE_2021.
HeaderValues read_header(VisitRecords& records, long n) {
    const Record& t = records.record(toku::LAYOUT, n);
    const Record& d = records.record(data_file::LAYOUT, n);
    const Record& k = records.record(kens::LAYOUT, n);
    HeaderValues h;
    h.ticket_number = t.get(toku::TOKU_TEXT20, 2);
    h.personal_number = t.get(toku::TOKU_TEXT20, toku::PERSONAL_NUMBER);
    h.address = t.get(toku::TOKU_TEXT60, 18);
    h.group_name = t.get(toku::TOKU_TEXT60, 19);
    h.affiliation = t.get(toku::TOKU_TEXT60, 20);
    h.patient_id = d.get(data_file::PATIENT_ID);
    h.sex = d.get(data_file::SEX);
    h.birth_date = d.get(data_file::BIRTH_DATE);
    h.age = d.get(data_file::AGE);
    h.name = k.get(kens::KENS_NOTE30);
    return h;
}

AnswerRecords read_answers(VisitRecords& records, long n) {
    AnswerRecords a;
    Found found[4];
    const Record& t = records.record(toku::LAYOUT, n, &found[0]);
    const Record& kd = records.record(kaigo_dat::LAYOUT, n, &found[1]);
    const Record& k = records.record(kens::LAYOUT, n, &found[2]);
    const Record& s = records.record(sind2::LAYOUT, n, &found[3]);
    // A questionnaire without one of its records prints neither block and answers nothing.
    for (Found f : found) {
        // The early return leaves every answer at its initial value, so a partly stored
        // questionnaire cannot mix real answers with blanks. DATA is not among the four records
        // tested; it supplies only the date.
        if (f != Found::Record) return a;
    }
    a.complete = true;
    // Copying starts at 1, so an index in these arrays equals the item number in the record. The
    // array sizes set the upper end, which must stay within the record's field.
    for (std::size_t i = 1; i < a.kaigo.size(); ++i) a.kaigo[i] = kd.raw(kaigo_dat::ANSWER, i);
    for (std::size_t i = 1; i < a.toku.size(); ++i) a.toku[i] = t.get(toku::TOKU_FLAG, i);
    for (std::size_t i = 1; i < a.kens.size(); ++i) a.kens[i] = k.raw(kens::KENS_CODE, i);
    for (std::size_t i = 1; i < a.note_b.size(); ++i) a.note_b[i] = s.raw(sind2::NOTE_B, i);
    a.date8 = static_cast<long>(exam_date_number(records.record(data_file::LAYOUT, n).get(data_file::EXAM_DATE)));
    return a;
}

SpecColumn read_column(VisitRecords& records, long n, const grading::Criteria& criteria,
                       const grading::RowSwitches& check_items) {
    const Record& d = records.record(data_file::LAYOUT, n);
    const Record& t1 = records.record(tuketa::LAYOUT, n);
    const Record& t2 = records.record(tuketa_2::LAYOUT, n);
    const Record& t3 = records.record(tuke_2021::LAYOUT, n);
    const Record& k = records.record(kens::LAYOUT, n);
    const Record& si = records.record(sind::LAYOUT, n);
    const Record& to = records.record(toku::LAYOUT, n);
    const Record& s2 = records.record(sind2::LAYOUT, n);
    const Record& kd = records.record(kaigo_dat::LAYOUT, n);

    SpecColumn c;
    // Set without asking whether the records were found, unlike in read_answers. The caller
    // therefore decides that visit n exists and leaves the other columns untouched.
    c.has_visit = true;
    const double sex = val_unbounded(d.get(data_file::SEX));
    // Anything but 1 or 2 becomes 0, so grading sees just three possible values.
    c.sex = sex == 1 ? 1 : sex == 2 ? 2 : 0;
    c.kanji_name = read_split(split_texts::KANJI_NAME, d.view(), t3.view());
    c.age = d.raw(data_file::AGE);
    c.height = d.raw(data_file::HEIGHT);
    c.weight = d.raw(data_file::WEIGHT);
    c.waist = t2.get(companion::SLOT, kWaistSlot);
    const std::string exam_date = d.get(data_file::EXAM_DATE);

    c.profile.era_date = era_date_text(exam_date);
    c.profile.drinking = k.get(kens::KENS_TEXT, kDrinking);
    c.profile.smoking = k.raw(kens::KENS_TEXT, kSmoking);
    c.profile.cigarettes = k.raw(kens::KENS_TEXT, kCigarettes);
    c.profile.period = smoking_period(s2.raw(sind2::NOTE_B, kSmokingPeriodNote), k.get(kens::KENS_TEXT, kSmokedFrom),
                                      k.get(kens::KENS_TEXT, kSmokedTo));
    c.profile.meal_timing = k.get(kens::KENS_TEXT, kMealTiming);
    c.profile.turbidity = k.raw(kens::KENS_TEXT, kTurbidity);
    c.smoking_code = k.get(kens::KENS_TEXT, kSmoking);
    c.overall = k.get(kens::OVERALL_JUDGEMENT);

    // The graded rows.
    std::array<std::string, 101> items, slots;
    // Both tables are filled before grading, because a graded row may draw on either. Index 0
    // stays empty to keep the records' numbering from 1 to 100.
    for (std::size_t i = 1; i <= 100; ++i) {
        items[i] = d.raw(data_file::ITEM_VALUE, i);
        slots[i] = t2.raw(companion::SLOT, i);
    }
    const grading::VisitFacts facts{c.sex, val_unbounded(c.profile.meal_timing), val_unbounded(c.age),
                                    static_cast<long>(exam_date_number(exam_date))};
    const grading::VisitResults results{items, slots};
    // The row's own number chooses the cell, so the order of the shared rows does not matter, but
    // each number must fit c.cells. The callback gives grade_row the wording for qualitative
    // codes, limited by this sheet's highest grade.
    for (const grading::GradedRow& row : grading::shared_sheet_rows()) {
        c.cells[static_cast<std::size_t>(row.row)] =
            grading::grade_row(row, results, facts, criteria, check_items,
                               [](double code) { return trimmed(qualitative_text(code, kSheetHighestGrade)); });
    }
    // Systolic and diastolic pressure, items 59 and 60, are graded as a pair and their common
    // grade goes to row 1. This follows the loop so that the loop cannot overwrite it.
    c.pressure = grading::grade_pressure(items[59], items[60], criteria);
    c.cells[1].grade = c.pressure.grade;

    // The copies the judgement reads.
    metabolic::VisitMeasures& m = c.measures;
    // These values are filled apart from the cells because the judgement needs the measurements
    // themselves, not their grades or printed wording. Triglyceride is item 14 and HDL item 13,
    // the reverse of the order of the fields.
    m.has_visit = true;
    m.date8 = facts.date8;
    m.waist = c.waist;
    m.systolic = trimmed(items[59]);
    m.diastolic = trimmed(items[60]);
    m.tg = trimmed(items[14]);
    m.hdl = trimmed(items[13]);
    m.glucose = trimmed(items[27]);
    m.hba1c = trimmed(items[28]);
    m.meal_timing = c.profile.meal_timing;
    m.pressure_medicine = kd.get(kaigo_dat::ANSWER, kPressureMedicine);
    m.glucose_medicine = kd.get(kaigo_dat::ANSWER, kGlucoseMedicine);
    m.lipid_medicine = kd.get(kaigo_dat::ANSWER, kLipidMedicine);

    // The examinations.
    for (int i = 1; i <= 6; ++i)
        c.ecg_codes[static_cast<std::size_t>(i)] = trimmed(items[static_cast<std::size_t>(kFirstEcgItem + i - 1)]);
    // The index offset restarts for the second source: i = 7 reads slot 79 and i = 10 reads slot
    // 82. These slots come from TUKETA, not from the TUKETA_2 values gathered in slots.
    for (int i = 7; i <= 10; ++i)
        c.ecg_codes[static_cast<std::size_t>(i)] =
            t1.get(companion::SLOT, static_cast<std::size_t>(kFirstEcgSlot + i - 7));
    c.ecg_grades = {"", judgement_mark(si.get(sind2::STATUS_CODE, 1)), judgement_mark(si.get(sind::SIND_CODE_1)),
                    judgement_mark(si.get(sind::SIND_CODE_2))};
    c.fundus_kw = fundus_class(FundusScale::KeithWagener, to.get(toku::TOKU_TEXT20, kFundusKw));
    c.fundus_h = fundus_class(FundusScale::ScheieH, to.get(toku::TOKU_TEXT20, kFundusH));
    c.fundus_s = fundus_class(FundusScale::ScheieS, to.get(toku::TOKU_TEXT20, kFundusS));
    c.fundus_grade = judgement_mark(to.get(toku::TOKU_FLAG, kFundusGradeFlag));
    for (std::size_t l = 1; l <= 3; ++l) c.fundus_lines[l] = right_trimmed(to.raw(toku::TOKU_TEXT60, l));
    // Nine remark lines come from positions 7 to 15 of the field whose positions 1 to 3 hold the
    // fundus lines: j = 9 reads 7 + 9 - 1 = 15.
    for (std::size_t j = 1; j <= 9; ++j)
        c.remark_lines[j] = right_trimmed(to.raw(toku::TOKU_TEXT60, kFirstRemarkLine + j - 1));
    // Stays a number here; the name is found at printing, where the list of doctors is at hand.
    c.judging_doctor_no = to.get(toku::TOKU_FLAG, kJudgingDoctorFlag);
    return c;
}

}  // namespace qv::sheetspec
