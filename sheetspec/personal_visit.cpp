/*
 * Turns the visit records into the plain values the sheet is printed from. The header and the
 * answers come from the printed visit, the columns from the visits the walk accepted. sheet_values
 * ties this together: it reads each column, then adds the grades, which need the criteria, and
 * finally joins the name. Fields are read trimmed with get or as stored with raw, and the values
 * keep that difference, so the two calls are not interchangeable.
 */
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/roster_files.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "sheetspec/personal_sheet.h"

#include <cmath>

namespace qv::sheetspec {

namespace {

// The whole number a code names, or -1 for a code that is none (blank reads 0).
long code_number(std::string_view code) {
    const double v = val_unbounded(code);
    // These tests come before the cast: a value that is not finite or too large for a long must
    // not reach it. "3" gives 3, "2.5" gives -1.
    if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e6) return -1;
    return static_cast<long>(v);
}

template <std::size_t N>
std::string by_code(const std::array<std::string_view, N>& texts, std::string_view code, std::string_view none) {
    // Entry 0 is never chosen, so a blank code, which reads 0, gives the fallback just as an
    // unknown one does.
    const long k = code_number(code);
    return std::string(k >= 1 && k < static_cast<long>(N) ? texts[static_cast<std::size_t>(k)] : none);
}

constexpr std::string_view kTwoBlanks = "  ";
// The code runs one ahead of the grade: code 1 prints "0" and code 2 prints "I". The S scale does
// not split a grade and is one entry shorter, so code 7 prints "n" on the first two scales but two
// blanks on the third.
constexpr std::array<std::string_view, 8> kKeithWagener = {"", "0", "I", "IIa", "IIb", "III", "IV", "n"};
constexpr std::array<std::string_view, 8> kScheieH = {"", "0", "I", "II", "IIIa", "IIIb", "IV", "n"};
constexpr std::array<std::string_view, 7> kScheieS = {"", "0", "I", "II", "III", "IV", "n"};

// TOKU: the fundus codes and lines, the judging doctor and the doctor's judgement lines.
constexpr std::size_t kFundusGradeFlag = 43, kJudgingDoctorFlag = 44;
constexpr std::size_t kFundusH = 3, kFundusS = 4, kFundusKw = 6;
constexpr std::size_t kFirstRemarkLine = 7;
// KENS texts: drinking, time after meal, turbidity, smoking, the two years and the count a day.
constexpr std::size_t kDrinking = 1, kMealTiming = 3, kTurbidity = 4, kSmoking = 5, kSmokedFrom = 6, kSmokedTo = 7,
                      kCigarettes = 8;
constexpr std::size_t kSmokingPeriodNote = 5;  // SIND2 NOTE_B
// The ECG finding codes: DATA items 53 to 58, then TUKETA slots 79 to 82.
constexpr std::size_t kFirstEcgItem = 53, kFirstEcgSlot = 79;
constexpr std::size_t kWaistSlot = 30;

}  // namespace

std::string fundus_class(FundusScale scale, std::string_view code) {
    switch (scale) {
    case FundusScale::KeithWagener: return by_code(kKeithWagener, code, kTwoBlanks);
    case FundusScale::ScheieH: return by_code(kScheieH, code, kTwoBlanks);
    case FundusScale::ScheieS: return by_code(kScheieS, code, kTwoBlanks);
    }
    // Reached only by a scale value outside the enumeration.
    return std::string(kTwoBlanks);
}

HeaderValues read_header(const SheetVisit& printed) {
    const Record& t = printed[SheetVisit::Toku];
    const Record& d = printed.data();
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
    h.name = printed[SheetVisit::Kens].get(kens::KENS_NOTE30);
    return h;
}

AnswerRecords read_answers(const SheetVisit& printed) {
    static constexpr SheetVisit::File kQuestionnaire[] = {SheetVisit::Toku, SheetVisit::Kaigo, SheetVisit::Kens,
                                                          SheetVisit::Sind2};
    AnswerRecords a;
    // Returning here leaves every answer empty, the date 0 and `read` false.
    if (!questionnaire_read(printed, kQuestionnaire)) return a;
    a.read = true;
    // Each loop starts at 1 and ends with its array, so an index here is the same as the entry
    // number in the file.
    for (std::size_t i = 1; i < a.kaigo.size(); ++i) a.kaigo[i] = printed[SheetVisit::Kaigo].raw(kaigo_dat::ANSWER, i);
    for (std::size_t i = 1; i < a.toku.size(); ++i) a.toku[i] = printed[SheetVisit::Toku].get(toku::TOKU_FLAG, i);
    for (std::size_t i = 1; i < a.kens.size(); ++i) a.kens[i] = printed[SheetVisit::Kens].raw(kens::KENS_CODE, i);
    for (std::size_t i = 1; i < a.note_b.size(); ++i) a.note_b[i] = printed[SheetVisit::Sind2].raw(sind2::NOTE_B, i);
    a.date8 = sheet_date8(printed.data().get(data_file::EXAM_DATE));
    return a;
}

// The column is not complete on return: sheet_values adds the result cells and the pressure, and
// the BMI is worked out only at printing.
VisitColumn read_column(const SheetVisit& visit) {
    const Record& d = visit.data();
    const Record& k = visit[SheetVisit::Kens];
    const Record& to = visit[SheetVisit::Toku];
    const Record& si = visit[SheetVisit::Sind];

    VisitColumn c;
    c.has_visit = true;
    c.sex = sex_code(d.get(data_file::SEX));
    c.age = d.raw(data_file::AGE);
    c.height = d.raw(data_file::HEIGHT);
    c.weight = d.raw(data_file::WEIGHT);
    c.waist = visit[SheetVisit::Tuketa2].get(companion::SLOT, kWaistSlot);

    c.profile.era_date = sheet_era_date(d.get(data_file::EXAM_DATE), EraYear::Digits);
    c.profile.drinking = k.get(kens::KENS_TEXT, kDrinking);
    c.profile.smoking = k.raw(kens::KENS_TEXT, kSmoking);
    c.profile.cigarettes = k.raw(kens::KENS_TEXT, kCigarettes);
    c.profile.period = smoking_period(visit[SheetVisit::Sind2].raw(sind2::NOTE_B, kSmokingPeriodNote),
                                      k.get(kens::KENS_TEXT, kSmokedFrom), k.get(kens::KENS_TEXT, kSmokedTo));
    c.profile.meal_timing = k.get(kens::KENS_TEXT, kMealTiming);
    c.profile.turbidity = k.raw(kens::KENS_TEXT, kTurbidity);
    // The same field as profile.smoking, but trimmed: this one goes to the support level, the
    // stored one to the profile rows and the lifestyle points.
    c.smoking_code = k.get(kens::KENS_TEXT, kSmoking);
    c.overall = k.get(kens::OVERALL_JUDGEMENT);
    c.measures = metabolic_measures(visit);

    // The examinations.
    for (std::size_t i = 1; i <= 6; ++i) c.ecg_codes[i] = d.get(data_file::ITEM_VALUE, kFirstEcgItem + i - 1);
    // Codes 7 to 10 continue in the companion record: i = 7 reads slot 79 and i = 10 reads slot 79
    // + 10 - 7 = 82.
    for (std::size_t i = 7; i <= 10; ++i) {
        c.ecg_codes[i] = visit[SheetVisit::Tuketa].get(companion::SLOT, kFirstEcgSlot + i - 7);
    }
    // One visit's record holds the marks for all three columns. The empty entry 0 makes the index
    // equal to the column number.
    c.ecg_grades = {"", judgement_letter(si.get(sind::STATUS_CODE, sind::ECG_JUDGEMENT)),
                    judgement_letter(si.get(sind::SIND_CODE_1)), judgement_letter(si.get(sind::SIND_CODE_2))};
    c.fundus_kw = fundus_class(FundusScale::KeithWagener, to.get(toku::TOKU_TEXT20, kFundusKw));
    c.fundus_h = fundus_class(FundusScale::ScheieH, to.get(toku::TOKU_TEXT20, kFundusH));
    c.fundus_s = fundus_class(FundusScale::ScheieS, to.get(toku::TOKU_TEXT20, kFundusS));
    c.fundus_grade = judgement_letter(to.get(toku::TOKU_FLAG, kFundusGradeFlag));
    // Only trailing blanks go, so a line keeps the indent it was stored with.
    for (std::size_t l = 1; l <= 3; ++l) c.fundus_lines[l] = right_trimmed(to.raw(toku::TOKU_TEXT60, l));
    for (std::size_t j = 1; j <= 9; ++j) {
        c.remark_lines[j] = right_trimmed(to.raw(toku::TOKU_TEXT60, kFirstRemarkLine + j - 1));
    }
    c.judging_doctor_no = to.get(toku::TOKU_FLAG, kJudgingDoctorFlag);
    return c;
}

const SheetVisit& named_visit(const SheetReading& reading) {
    return reading.has_column(1) ? reading.column(1) : reading.printed;
}

SheetValues sheet_values(const SheetReading& reading, const Record& name_tail) {
    SheetValues sheet;
    sheet.header = read_header(reading.printed);
    sheet.answers = read_answers(reading.printed);
    sheet.grading_sex = reading.last_sex;
    // All columns are graded in one call, and its table uses the same column numbers as the sheet.
    const SheetResultTable cells = grade_columns(grading::shared_sheet_rows(), reading);
    // Stops at the first column without a visit, so the later ones keep their defaults with
    // has_visit false.
    for (std::size_t k = 1; k < sheet.columns.size() && reading.has_column(k); ++k) {
        const SheetVisit& visit = reading.column(k);
        // The assignment happens first and the reference then binds to the stored column, so the
        // lines below change the sheet itself. They must stay after it, as it replaces the whole
        // column.
        VisitColumn& c = sheet.columns[k] = read_column(visit);
        c.cells = cells[k];
        c.pressure = grading::grade_pressure(visit.data().raw(data_file::ITEM_VALUE, 59),
                                             visit.data().raw(data_file::ITEM_VALUE, 60), reading.criteria.grading);
        // Puts the pressure grade into result cell 1. It has to follow the copy of the cells,
        // which would otherwise overwrite it.
        c.cells[1].grade = c.pressure.grade;
    }
    // Outside the loop, so the sheet has a name even when no visit was accepted. The tail must
    // come from the same visit as the head read here.
    sheet.kanji_name = read_split(split_texts::KANJI_NAME, named_visit(reading).data().view(), name_tail.view());
    return sheet;
}

}  // namespace qv::sheetspec
