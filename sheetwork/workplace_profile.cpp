/*
 * Prepares the profile and body measure rows of the three visit columns and prints them through
 * the shared sheet functions. Dates and measures lose their blanks first, then the measures are
 * graded; the BMI texts found on the way are returned for the metabolic judgement.
 */
#include "sheetwork/workplace_profile.h"

#include "common/sheet_body_measures.h"
#include "programbase/sheet_columns.h"

#include <algorithm>

namespace qv::sheetwork {

namespace {

// The workplace sheet reads its dates and measures without any blank in them.
std::string without_blanks(std::string_view text) {
    std::string t(text);
    // Blanks inside the text go as well as those at the ends: "1 65.5" becomes "165.5".
    std::erase(t, ' ');
    return t;
}

}  // namespace

std::string measurement_text(std::string_view stored) { return grading::measure_text(without_blanks(stored)); }

BmiTexts print_profile(Printer& printer, const std::array<ProfileColumn, 4>& columns, const grading::Criteria& criteria,
                       int sex) {
    std::array<sheet::ProfileColumn, 4> profiles;
    std::array<grading::BodyMeasures, 4> measures;
    std::array<grading::PressureCell, 4> pressures;
    BmiTexts bmi_texts;
    for (std::size_t k = 1; k <= 3; ++k) {
        const ProfileColumn& c = columns[k];
        // Filled by position, so the order must follow the fields of sheet::ProfileColumn; two
        // swapped texts would print in each other's row.
        profiles[k] = {without_blanks(c.exam_date),
                       c.drinking,
                       c.smoking,
                       c.cigarettes,
                       c.smoking_years,
                       c.after_meal,
                       c.turbidity};
        measures[k] = grading::body_measures(without_blanks(c.height), without_blanks(c.weight),
                                             without_blanks(c.waist), criteria, sex);
        pressures[k] = c.pressure;
        bmi_texts[k] = measures[k].bmi_number;
    }
    // The row printers take whole arrays, so all three columns must be filled before either call.
    sheet::print_profile_rows(printer, profiles);
    sheet::print_body_rows(printer, measures, pressures);
    return bmi_texts;
}

}  // namespace qv::sheetwork
