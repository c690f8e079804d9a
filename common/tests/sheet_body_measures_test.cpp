/*
 * Checks how height, weight and waist texts become the measures written on a sheet, the standard
 * weight and BMI derived from them, and their grades. The set helper fills a criterion's bounds,
 * and body_measures is then run on a table of people. Missing inputs and blank criteria are
 * covered as well.
 */
#include "common/sheet_body_measures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qv::grading {
namespace {

// The bounds are three low and high pairs: the first gives A, the other two B, and a value in none
// of them C. A BMI of 25.0 meets the pair 25 to 29.9 and gets B.
void set(Criteria& c, int number, std::array<const char*, 6> bounds) {
    for (int k = 0; k < 6; ++k)
        c.hantei.at(number).set(static_cast<Criterion::Bound>(k), bounds[static_cast<std::size_t>(k)]);
}

TEST(SheetBodyMeasures, MeasuresAreWrittenWithOneDecimalInSixBytes) {
    // Zero and text that is no number come out as six blanks, not as "0.0".
    const std::pair<const char*, const char*> cases[] = {
        {"170", " 170.0"}, {".5", "   0.5"}, {"65.25", " 65.25"}, {"0", "      "},        {"0.0", "      "},
        {"", "      "},    {"E", "      "},  {" 63 ", "  63.0"},  {"1234.56", "1234.56"},  // longer: whole
    };
    for (const auto& [stored, written] : cases) EXPECT_EQ(measure_text(stored), written) << "'" << stored << "'";
}

TEST(SheetBodyMeasures, StandardWeightAndBmiComeFromTheWrittenMeasuresAndAreGraded) {
    Criteria c;
    set(c, 40, {"18.5", "24.9", "0", "18.4", "25", "29.9"});
    set(c, 46, {"0", "84.9", "85", "89.9", "", ""});
    set(c, 47, {"0", "89.9", "", "", "", ""});
    struct Case {
        const char *height, *weight, *waist;
        int sex;
        const char *standard, *bmi, *bmi_number;
        Grade bmi_grade, waist_grade;
    };
    const Case cases[] = {
        {"170", "65", "86", 1, "  63.6", "  22.5", "22.5", Grade::A, Grade::B},
        {"160", "40", "86", 2, "  56.3", "  15.6", "15.6", Grade::B, Grade::A},  // a woman: criterion 47
        {"160", "64", "95", 0, "  56.3", "  25.0", "25.0", Grade::B, Grade::C},  // a bound is inside
        {"170", "", "", 1, "      ", "      ", "", Grade::None, Grade::None},    // no weight: no BMI
        {"", "65", "86", 1, "      ", "      ", "", Grade::None, Grade::B},
    };
    // For 170 and 65: 1.7 * 1.7 * 22 = 63.58, written 63.6, and 65 / 2.89 = 22.49, written 22.5.
    for (const Case& k : cases) {
        const BodyMeasures m = body_measures(k.height, k.weight, k.waist, c, k.sex);
        EXPECT_EQ(m.standard_weight, k.standard) << k.height << "/" << k.weight;
        EXPECT_EQ(m.bmi, k.bmi) << k.height << "/" << k.weight;
        EXPECT_EQ(m.bmi_number, k.bmi_number) << k.height << "/" << k.weight;
        EXPECT_EQ(m.bmi_grade, k.bmi_grade) << k.height << "/" << k.weight;
        EXPECT_EQ(m.waist_grade, k.waist_grade) << k.waist << " sex " << k.sex;
    }
}

TEST(SheetBodyMeasures, ABlankBmiCriterionGradesCAndABlankWaistCriterionLeavesTheWaistUngraded) {
    const Criteria blank;
    const BodyMeasures m = body_measures("170", "65", "90", blank, 1);
    EXPECT_EQ(m.bmi_grade, Grade::C);
    EXPECT_EQ(m.waist_grade, Grade::None);
    EXPECT_EQ(m.waist, "  90.0");
}

}  // namespace
}  // namespace qv::grading
