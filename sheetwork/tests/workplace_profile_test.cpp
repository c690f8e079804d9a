// The profile lines and the first rows of the workplace sheet's result table, as printed.
#include "sheetwork/workplace_profile.h"

#include "runtime/recording_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheetwork {
namespace {

// The array index is cast straight to Bound, so the six texts must stand in the order in which
// Bound declares its values. The first pair is the range of grade a; an empty text leaves that
// bound unset.
grading::Criterion make(std::array<const char*, 6> bounds) {
    grading::Criterion c;
    for (int k = 0; k < 6; ++k) c.set(static_cast<grading::Criterion::Bound>(k), bounds[static_cast<std::size_t>(k)]);
    return c;
}

struct WorkplaceProfile : ::testing::Test {
    RecordingPrinter printer;
    grading::Criteria criteria;
    WorkplaceProfile() {
        printer.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000});
    }
    std::string text_at(double x, double y) const {
        for (const RecordedText* t : printer.texts(1)) {
            if (t->x == x && t->y == y) return t->text;
        }
        return "<none>";
    }
};

TEST(WorkplaceMeasurement, HeightsWeightsAndWaistsAsPrinted) {
    // The text is six characters wide with one decimal, and a missing leading zero is added.
    // Empty, non-numeric and zero values give six blanks, not 0.0.
    const std::pair<const char*, const char*> cases[] = {
        {"170", " 170.0"}, {"65.5", "  65.5"}, {".5", "   0.5"}, {"", "      "}, {"E", "      "}, {"0", "      "},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(measurement_text(stored), shown) << stored;
}

TEST_F(WorkplaceProfile, ColumnsShowCodesMeasuresWorkedOutValuesAndGrades) {
    // Criterion 40 grades the BMI and 46 a man's waist; 47, used in the next test, is a woman's.
    criteria.hantei.at(40) = make({"18.5", "24.9", "", "", "25", "29.9"});
    criteria.hantei.at(46) = make({"0", "84.9", "", "", "", ""});
    std::array<ProfileColumn, 4> columns;
    ProfileColumn& c = columns[1];
    c.exam_date = "令和 6年04月15日";
    // With 65 kg, a height of 1.70 m gives a BMI of 65 / 2.89 = 22.49, printed as 22.5 and graded
    // a within 18.5 to 24.9. The standard weight is 2.89 x 22 = 63.58, printed as 63.6.
    c.height = "170";
    c.weight = "65";
    // 86 is above the a range, which ends at 84.9, and the other bounds are empty, so the grade
    // falls through to c.
    c.waist = "86";
    c.drinking = " 15";
    c.smoking = "1";
    c.cigarettes = "20";
    c.smoking_years = "1234";  // longer than its cell: printed whole
    c.after_meal = "27";
    c.turbidity = "3";
    // The pressure comes with its grade already worked out; the sheet prints it in lower case.
    c.pressure = {"120", "80", grading::Grade::B};
    columns[2].height = "170";  // no weight: no standard weight, no BMI
    const BmiTexts bmi = print_profile(printer, columns, criteria, 1);

    EXPECT_EQ(text_at(2000, 3410), "令和6年04月15日");
    EXPECT_EQ(text_at(1745, 3640), "毎日３合以上");
    EXPECT_EQ(text_at(1745, 3880), "吸っている");
    EXPECT_EQ(text_at(2835, 3880), " 20");
    EXPECT_EQ(text_at(3175, 3880), "1234");
    EXPECT_EQ(text_at(1745, 4120), "食事直後");
    EXPECT_EQ(text_at(1745, 4360), "(＋)");
    EXPECT_EQ(text_at(2100, 4875), " 170.0");
    EXPECT_EQ(text_at(2100, 5275), "  63.6");
    EXPECT_EQ(text_at(2100, 5475), "  22.5");
    EXPECT_EQ(text_at(3220, 5475), "a");
    EXPECT_EQ(text_at(2100, 5675), "  86.0");
    EXPECT_EQ(text_at(3220, 5675), "c");
    EXPECT_EQ(text_at(2100, 5875), "   120");
    EXPECT_EQ(text_at(3220, 5935), "b");
    // The returned BMI text has no padding, unlike the one on the sheet, and is empty for a column
    // that has none.
    EXPECT_EQ(bmi[1], "22.5");

    EXPECT_EQ(text_at(3870, 4875), " 170.0");
    EXPECT_EQ(text_at(3870, 5475), "      ");
    EXPECT_EQ(text_at(4965, 5475), "   ");
    EXPECT_EQ(bmi[2], "");
    EXPECT_EQ(text_at(4965, 5675), " ") << "no waist, no grade";
}

TEST_F(WorkplaceProfile, AWaistCriterionLeftBlankGradesNothingAndAWomanIsGradedByHers) {
    std::array<ProfileColumn, 4> columns;
    columns[1].waist = "95";
    print_profile(printer, columns, criteria, 2);
    EXPECT_EQ(text_at(3220, 5675), " ");
    criteria.hantei.at(47) = make({"0", "89.9", "", "", "", ""});
    // A fresh printer, since the first one already holds a blank grade at this place from the run
    // without a criterion.
    RecordingPrinter second;
    second.begin_document(DocumentSetup{});
    print_profile(second, columns, criteria, 2);
    std::string grade;
    for (const RecordedText* t : second.texts(1)) {
        if (t->x == 3220 && t->y == 5675) grade = t->text;
    }
    EXPECT_EQ(grade, "c");
}

}  // namespace
}  // namespace qv::sheetwork
