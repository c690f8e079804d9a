#include "common/sheet_grading.h"

#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_marks.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qv::grading {
namespace {

Criterion make(std::array<const char*, 6> bounds) {
    Criterion c;
    for (int k = 0; k < 6; ++k) c.set(static_cast<Criterion::Bound>(k), bounds[static_cast<std::size_t>(k)]);
    return c;
}

const char* letter(Grade g) {
    switch (g) {
    case Grade::A: return "a";
    case Grade::B: return "b";
    case Grade::C: return "c";
    case Grade::None: break;
    }
    return " ";
}

TEST(SheetGrading, GradeValueFollowsTheRangesInOrderWithInclusiveBounds) {
    struct Case {
        std::array<const char*, 6> bounds;
        double x;
        const char* grade;
    };
    const Case cases[] = {
        {{"0", "35", "36", "50", "", ""}, 35, "a"},  // an upper bound is inside
        {{"0", "35", "36", "50", "", ""}, 36, "b"},
        {{"0", "35", "36", "50", "", ""}, 51, "c"},
        {{"130", "139", "", "", "", ""}, 130, "a"},         // a lower bound is inside
        {{"0", "129", "", "", "130", "139"}, 135, "b"},     // the second b range alone
        {{"0", "129", "", "150", "130", "139"}, 145, "c"},  // a blank b low switches its range off
        {{"0", "129", "120", "", "", ""}, 130, "c"},        // a blank b high reads 0: nothing above 0
        {{"40", "20000", "", "", "", ""}, 19999.5, "a"},    // "20000" is the number 20000
        {{"", "", "", "", "", ""}, 0, "a"},                 // all blank: 0 is a, anything else c
        {{"", "", "", "", "", ""}, 0.1, "c"},
        {{"", "", "", "", "", ""}, -1, "c"},
        {{" 120", "130 ", "", "", "", ""}, 120, "a"},  // blanks around a bound change nothing
        {{"abc", "10", "", "", "", ""}, 0, "a"},       // a non-numeric bound reads 0
        {{"-2", "-1", "", "", "", ""}, -1, "a"},       // negative values grade like any number
        {{"0", "10", "5", "20", "", ""}, 7, "a"},      // inside a and b: a
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(letter(grade_value(c.x, make(c.bounds))), c.grade)
            << c.bounds[0] << "," << c.bounds[1] << "," << c.bounds[2] << "," << c.bounds[3] << "," << c.bounds[4]
            << "," << c.bounds[5] << " x=" << c.x;
    }
}

TEST(SheetGrading, GradabilityOfStoredResults) {
    struct Case {
        const char* stored;
        bool gradable;
    };
    const Case cases[] = {
        {"0", true},    {"  0  ", true}, {"12.5", true}, {"-1", true},    {"0.5", true},    {"", false},
        {"   ", false}, {"0.0", false},  {"00", false},  {"-0", false},   {"E", false},     {"e", false},
        {"ｲ", false},   {"(－)", false}, {"abc", false}, {"１２", false}, {"1E+400", true},
    };
    for (const Case& c : cases) EXPECT_EQ(gradable(c.stored), c.gradable) << '"' << c.stored << '"';
}

TEST(SheetGrading, AgeBandsTestEveryARangeBeforeAnyBRange) {
    const Criterion child = make({"300", "400", "250", "299", "", ""});
    const Criterion adult = make({"400", "500", "350", "399", "", ""});
    const Band both[] = {{&child, true}, {&adult, true}};
    EXPECT_EQ(grade_value(420, both), Grade::A);  // adult a before child b
    const Band adult_only[] = {{&child, false}, {&adult, true}};
    EXPECT_EQ(grade_value(350, adult_only), Grade::B);
    EXPECT_EQ(grade_value(300, adult_only), Grade::C);  // the child band is not in force
    // A row graded without its first b ranges: a value only inside a first b range is c.
    EXPECT_EQ(grade_value(260, child, BRanges::SecondOnly), Grade::C);
}

TEST(SheetGrading, BloodPressureNeedsBothValuesAndCombinesTheGrades) {
    Criteria criteria;
    criteria.hantei.at(1) = make({"0", "129", "", "", "130", "139"});
    criteria.hantei.at(2) = make({"0", "84", "", "", "85", "89"});
    struct Case {
        const char *systolic, *diastolic, *grade;
        bool texts;
    };
    const Case cases[] = {
        {"120", "80", "a", true}, {"120", "86", "b", true}, {"135", "80", "b", true},
        {"135", "86", "b", true}, {"150", "80", "c", true}, {"120", "95", "c", true},
        {"", "80", " ", false},   {"120", "", " ", false},  {"E", "80", " ", false},
    };
    for (const Case& c : cases) {
        const PressureCell cell = grade_pressure(c.systolic, c.diastolic, criteria);
        EXPECT_STREQ(letter(cell.grade), c.grade) << c.systolic << "/" << c.diastolic;
        EXPECT_EQ(cell.systolic.empty(), !c.texts);
        EXPECT_EQ(cell.diastolic.empty(), !c.texts);
    }
}

TEST(SheetGrading, OldHba1cLimitsAreExactDecimalBounds) {
    const std::pair<const char*, const char*> cases[] = {
        {"4.3", "a"}, {"5.8", "a"}, {"4.2", "b"}, {"0", "b"},   {"5.85", "c"},
        {"5.9", "b"}, {"6", "b"},   {"6.0", "b"}, {"6.1", "c"},
    };
    for (const auto& [value, grade] : cases) EXPECT_STREQ(letter(old_hba1c_grade(val(value))), grade) << value;
}

// One visit of the shared table graded against criteria and switches that the cases set.
struct SheetGradingRows : ::testing::Test {
    std::array<std::string, 101> items, slots;
    Criteria criteria;
    RowSwitches switches;
    VisitFacts facts;

    SheetGradingRows() {
        switches.fill("1");
        for (int n = 1; n <= 54; ++n) criteria.hantei.at(n) = make({"0", "10", "11", "20", "", ""});
    }
    GradedCell grade(int row_number) {
        for (const GradedRow& row : shared_sheet_rows()) {
            if (row.row == row_number) {
                return grade_row(row, VisitResults{items, slots}, facts, criteria, switches, &qualitative_mark);
            }
        }
        ADD_FAILURE() << "no row " << row_number;
        return {};
    }
};

TEST_F(SheetGradingRows, RowsChooseTheirCriterionBySexMealTimingAndDate) {
    // The female criterion for the red cells, creatinine and uric acid; any other sex code is male.
    criteria.hantei.at(8) = make({"400", "500", "", "", "", ""});
    criteria.hantei.at(9) = make({"350", "450", "", "", "", ""});
    items[30] = "380";
    facts.sex = 2;
    EXPECT_EQ(grade(6).grade, Grade::A);
    facts.sex = 0;  // blank sex
    EXPECT_EQ(grade(6).grade, Grade::C);

    // Fasting triglycerides by criterion 30; any other meal timing by 54. Glucose: 32 or HANTEI_2's 1.
    criteria.hantei.at(30) = make({"0", "149", "", "", "", ""});
    criteria.hantei.at(54) = make({"0", "174", "", "", "", ""});
    criteria.hantei.at(32) = make({"0", "99", "", "", "", ""});
    criteria.hantei_2.at(1) = make({"0", "139", "", "", "", ""});
    items[14] = "160";
    items[27] = "120";
    facts.meal_timing = 1;
    EXPECT_EQ(grade(23).grade, Grade::C);
    EXPECT_EQ(grade(25).grade, Grade::C);
    facts.meal_timing = 2;
    EXPECT_EQ(grade(23).grade, Grade::A);
    EXPECT_EQ(grade(25).grade, Grade::A);

    // HbA1c: from 2012-04-01 by criterion 33; before, the old limits with "*" before the value.
    criteria.hantei.at(33) = make({"0", "5.5", "", "", "", ""});
    items[28] = " 5.8";
    facts.date8 = 20120401;
    GradedCell cell = grade(26);
    EXPECT_EQ(cell.value, "5.8");
    EXPECT_EQ(cell.grade, Grade::C);
    EXPECT_FALSE(cell.old_hba1c);
    facts.date8 = 20120331;
    cell = grade(26);
    EXPECT_EQ(cell.value, "*5.8");
    EXPECT_EQ(cell.grade, Grade::A);
    EXPECT_TRUE(cell.old_hba1c);
    items[28] = "E";  // not gradable: blank, and no note
    EXPECT_FALSE(grade(26).old_hba1c);
}

TEST_F(SheetGradingRows, SwitchesGateRowsAndQualitativeRowsShowTheirMark) {
    items[76] = "120";
    switches[9] = "0";  // LDL cholesterol answers to switch 9, not 39
    switches[39] = "1";
    EXPECT_EQ(grade(39).value, " ");
    EXPECT_EQ(grade(39).grade, Grade::None);
    switches[9] = " 1 ";
    EXPECT_EQ(grade(39).value, "120");

    // FIB-4 comes from TUKETA_2 slot 90 and answers to switch 18.
    slots[90] = "1.50";
    switches[18] = "";
    EXPECT_EQ(grade(41).grade, Grade::None);
    switches[18] = "1";
    EXPECT_EQ(grade(41).value, "1.50");
    EXPECT_EQ(grade(41).grade, Grade::A);

    // A grade code is shown as its mark and graded by the code itself.
    criteria.hantei.at(4) = make({"-1", "0.5", "1", "1", "", ""});
    items[50] = "-1";
    EXPECT_EQ(grade(3).value, "(－)");
    EXPECT_EQ(grade(3).grade, Grade::A);
    items[50] = "1";
    EXPECT_EQ(grade(3).grade, Grade::B);
    items[50] = "0.0";  // a zero written otherwise is no result
    EXPECT_EQ(grade(3).grade, Grade::None);
}

TEST(SheetGrading, CriteriaAreReadFromRecordOneAndAMissingOrShortFileReadsNothing) {
    testsupport::ScratchFolder dir;
    EXPECT_FALSE(read_criteria(dir / "HANTEI"));
    EXPECT_FALSE(std::filesystem::exists(dir / "HANTEI")) << "reading never creates the criteria file";

    {
        RecordFile file(dir / "HANTEI", hantei::LAYOUT);
        Record record(hantei::LAYOUT);
        record.set(hantei::CRITERION, "130", hantei::element(1, 1));
        record.set(hantei::CRITERION, "20000", hantei::element(1, 2));
        record.set(hantei::CRITERION, " 5.5", hantei::element(54, 6));
        file.write(1, record);
    }
    const auto set = read_criteria(dir / "HANTEI");
    ASSERT_TRUE(set);
    EXPECT_EQ((*set)[1].value(Criterion::ALow), 130);
    EXPECT_EQ((*set)[1].value(Criterion::AHigh), 20000);
    EXPECT_TRUE((*set)[1].blank(Criterion::BLow));
    EXPECT_EQ((*set)[54].value(Criterion::B2High), 5.5);
    EXPECT_TRUE((*set)[55].blank(Criterion::ALow)) << "a criterion past 54 is blank";

    std::filesystem::resize_file(dir / "HANTEI", 100);
    EXPECT_FALSE(read_criteria(dir / "HANTEI")) << "a file shorter than one record gives blank limits";
}

}  // namespace
}  // namespace qv::grading
