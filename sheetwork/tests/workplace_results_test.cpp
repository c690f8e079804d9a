// The result rows and the examination box of the workplace sheet, as printed.
#include "sheetwork/workplace_results.h"

#include "sheetwork/workplace_frame.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheetwork {
namespace {

struct WorkplaceResults : ::testing::Test, testsupport::SheetPage {};

TEST_F(WorkplaceResults, ValuesRightAlignedWithGradesAndTheOldHba1cStar) {
    // The first index is the column and the second the item. Index 0 of the columns stays unused.
    ResultTable table;
    table[1][23] = {"150", grading::Grade::B};
    table[2][23] = {"12345678.9", grading::Grade::C};  // longer than its cell: printed whole
    table[1][26] = {"5.6", grading::Grade::A};
    // The star stored in front is printed behind the number. Numbers are right-aligned to seven
    // characters, and in this row an eighth holds the star or a blank, so 5.6 and 5.8 stay in
    // line.
    table[3][26] = {"*5.8", grading::Grade::A, true};
    print_result_rows(printer, table);
    expect_texts({
        {2035, 6275, "    150"},
        {3220, 6275, "b"},
        {3805, 6275, "12345678.9"},
        {2035, 8075, "    5.6 "},
        {5465, 8075, "    5.8*"},
        {6500, 8075, "a"},
    });
    ASSERT_NE(at(180, 9690), nullptr) << "the note of the old HbA1c values";
    EXPECT_EQ(at(180, 9690)->points, 7);

    // The first printer already holds the note, so its absence can be tested on a new one alone.
    RecordingPrinter plain;
    plain.begin_document(DocumentSetup{});
    table[3][26] = {"5.8", grading::Grade::A};
    print_result_rows(plain, table);
    for (const RecordedText* t : plain.texts(1)) EXPECT_NE(t->y, 9690) << "no note without an old value";
}

TEST_F(WorkplaceResults, EcgFindingsComeFromTheFirstMatchingLineAlsoPastABlankCode) {
    // The blank code must not end the search before 12, and the second line for 12 must not
    // replace the first.
    const std::vector<EcgEntry> ecg = {
        {"1", "正常範囲"}, {" ", ""}, {"12", "右脚ブロック（完全）その他の所見"}, {"12", "二番目"}};
    // Blanks around the stored code are ignored in the match.
    EXPECT_EQ(ecg_finding(ecg, " 1 "), "正常範囲");
    // Seven two-byte characters fill the 14 bytes exactly.
    EXPECT_EQ(ecg_finding(ecg, "12"), "右脚ブロック（") << "14 bytes, never half a character";
    EXPECT_EQ(ecg_finding(ecg, "99"), std::string(14, ' '));

    std::array<ExamColumn, 4> columns;
    // An unknown code keeps its cell: its 14 blanks and two more put the second finding after 16
    // blanks in the expected text.
    columns[1].ecg_codes[1] = "99";
    columns[1].ecg_codes[2] = "1";
    columns[1].chest_lines[1] = "異常なし";
    columns[1].chest_grade = "ａ";
    print_exam_box(printer, columns, {"", "ｂ", "  ", "  "}, ecg);
    expect_texts({
        {8231, 470, std::string(16, ' ') + "正常範囲"},
        {9805, 650, "ｂ"},
        {8265, 1120, "異常なし"},
    });
    EXPECT_EQ(at(8265, 1120)->points, 6);
    EXPECT_EQ(text_at(9805, 1150), "ａ");
    EXPECT_EQ(text_at(7390, 670), "心  電  図");
    EXPECT_EQ(at(7390, 670)->colour, kSheetGrey);
}

}  // namespace
}  // namespace qv::sheetwork
