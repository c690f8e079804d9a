// The criteria table of the workplace sheet as printed: rows in three columns, the fasting or casual form
// of two rows by the printed visit's meal timing.
#include "sheetwork/workplace_criteria.h"

#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheetwork {
namespace {

// Prints the criteria table onto a recording printer and looks up its texts by position. The first
// set supplies the rows, and the second supplies only criterion 1, used for glucose when the visit
// was not fasting. A criterion's strings are pairs of lower and upper limits, and an empty pair
// prints as a line without numbers. The flag given to print_criteria_table selects fasting or
// casual.
struct WorkplaceCriteria : ::testing::Test, testsupport::SheetPage {
    grading::Criteria criteria{testsupport::HanteiCriteria()
                                   .criterion(1, {"0", "129", "", "", "130", "139"})
                                   .criterion(30, {"30", "149", "", "", "150", "299"})
                                   .criterion(54, {"30", "174"})
                                   .criterion(32, {"0", "99", "", "", "100", "125"})
                                   .criterion(31, {"40", "20000", "35", "39", "30", "34"})
                                   .criterion(3, {"-1", "-1", "", "", "0.5", "1"})
                                   .set(),
                               testsupport::HanteiCriteria().criterion(1, {"0", "139"}).set()};
};

TEST_F(WorkplaceCriteria, RowsStandInTheirColumnsWithTheirLinesAndLabels) {
    print_criteria_table(printer, criteria, true);
    // The c line starts one step above the highest upper limit given: 139 becomes 140 以上. Urine
    // sugar steps in marks, so a limit of 1 gives (2+).
    expect_texts({
        {9700, 5390, "判   定   基   準"},
        {7300, 5645, "                a          ～   129"},
        {7300, 5745, "　　　　　　    b          ～      "},
        {7300, 5795, "最高血圧"},
        {7300, 5945, "                c          140 以上"},
        // HDL: the second b line stops after its tilde.
        {9426, 9405, "            　  b     30   ～"},
        // Urine sugar in marks.
        {11572, 8315, "                a   (－)"},
        {11572, 8615, "                c         (2+) 以上"},
        {11572, 9355, "FIB-4index"},
    });
}

// Fasting takes criteria 30 and 32: the upper limits 299 and 125 print as 300 and 126. Casual
// takes criterion 54 and the second set's criterion 1, where 174 and 139 print as 175 and 140.
TEST_F(WorkplaceCriteria, TheMealTimingChoosesOneFormOfTheTriglycerideAndGlucoseRows) {
    print_criteria_table(printer, criteria, true);
    expect_texts({
        {9671, 9030, "(空腹時)"},
        {11817, 5915, "(空腹時)"},
        {9426, 9060, "                c     30未満300以上"},
        {11572, 5945, "                c          126 以上"},
    });

    // A page of its own, since the first one still holds the fasting texts at the same places.
    testsupport::SheetPage casual;
    print_criteria_table(casual.printer, criteria, false);
    // The label is counted to show that the casual row replaces the fasting one and is not printed
    // beside it.
    int triglyceride_rows = 0;
    for (const RecordedText* t : casual.printer.texts(1)) triglyceride_rows += t->text == "中性脂肪";
    EXPECT_EQ(triglyceride_rows, 1);
    casual.expect_texts({
        {9426, 9060, "                c          175 以上"},
        {11817, 5915, "(随  時)"},
        {11572, 5945, "                c          140 以上", "HANTEI_2's criterion 1"},
    });
}

}  // namespace
}  // namespace qv::sheetwork
