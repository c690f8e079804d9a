/*
 * Prints one examinee's sheet on the current page, the left half first and then the right. The
 * visit columns are copied into one array per group of rows for the shared row printers. The BMI
 * worked out on the way also feeds the metabolic judgement, the support level and the lifestyle
 * points. Two results pass between blocks: the sleep complaint from the questionnaire, and whether
 * any lifestyle category applied, which the one-point advice takes.
 */
#include "sheetspec/personal_print.h"

#include "common/sheet_body_measures.h"
#include "programbase/sheet_columns.h"
#include "programbase/sheet_metabolic_box.h"

namespace qv::sheetspec {

namespace {

// The metabolic-syndrome box below the ECG and fundus table; the level reads "(危険度レベル: 3/4)".
constexpr sheet::MetabolicBoxLook kMetabolicBox{1640, {1840, 1960, 2080}, "(危険度レベル:", "(危険度レベル:", true};

}  // namespace

void print_sheet(Printer& printer, const SheetValues& sheet, const RunTables& run, const SheetCriteria& criteria) {
    print_frame(printer);
    print_header(printer, sheet.header, run.defaults);
    const std::string sleep_complaint = print_questionnaire(printer, sheet.answers);

    // The visit columns of the left half.
    std::array<sheet::ProfileColumn, 4> profiles;
    // Entry 0 of these arrays stays at its default, so index k is always visit column k.
    std::array<grading::BodyMeasures, 4> measures;
    std::array<grading::PressureCell, 4> pressures;
    sheet::ResultTable results;
    std::array<metabolic::VisitMeasures, 4> judged;
    for (std::size_t k = 1; k <= 3; ++k) {
        const VisitColumn& c = sheet.columns[k];
        profiles[k] = c.profile;
        // The waist of every column is graded by the sex of the last visit the walk accepted.
        measures[k] = grading::body_measures(c.height, c.weight, c.waist, criteria.grading, sheet.grading_sex);
        pressures[k] = c.pressure;
        results[k] = c.cells;
        judged[k] = c.measures;
        // The BMI goes into the copy, since the sheet is const here. It must follow the line
        // above, which would overwrite it.
        judged[k].bmi = measures[k].bmi_number;
    }
    sheet::print_profile_rows(printer, profiles);
    sheet::print_body_rows(printer, measures, pressures);
    sheet::print_result_rows(printer, results);

    // The right half.
    print_exam_table(printer, sheet, run.ecg);
    const metabolic::LimitSet judgement_set = metabolic::judgement_set(criteria.metabolic);
    std::array<metabolic::Judgement, 4> judgements;
    for (std::size_t k = 1; k <= 3; ++k) judgements[k] = metabolic::judge(judged[k], sheet.grading_sex, judgement_set);
    sheet::print_metabolic_box(printer, judgements, kMetabolicBox);
    const VisitColumn& current = sheet.columns[1];
    // Only the printed visit gets a support level. It uses the guidance limits, not the judgement
    // limits taken from the same criteria.
    const metabolic::SupportLevel level = metabolic::support_level(
        judged[1], sheet.grading_sex, current.age, current.smoking_code, metabolic::guidance_set(criteria.metabolic));
    print_overall_judgement(printer, sheet, {run.overall_option, run.doctor_option}, run.doctors);
    print_guidance(printer, judgements[1], level);

    using namespace tokutei_h;
    // The answers are passed by pointer, so the sheet must outlive this struct, as it does within
    // this call.
    const LifestyleInputs lifestyle{sheet.grading_sex,
                                    current.waist,
                                    measures[1].bmi_number,
                                    criteria.metabolic[JUDGE_WAIST_M],
                                    criteria.metabolic[JUDGE_WAIST_F],
                                    criteria.metabolic[GUIDE_BMI_M],
                                    criteria.metabolic[GUIDE_BMI_F],
                                    &sheet.answers.toku,
                                    current.profile.smoking,
                                    current.profile.drinking,
                                    sleep_complaint,
                                    sheet.kanji_name};
    // The lifestyle points are printed first, as the argument is evaluated before the advice is
    // called.
    print_one_point_advice(printer, print_lifestyle(printer, lifestyle));
    sheet::print_legend(printer);
}

}  // namespace qv::sheetspec
