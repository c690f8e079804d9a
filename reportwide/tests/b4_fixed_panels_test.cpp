// The values of the GTT and physiology panel and of the general panel: each row's cell at its place,
// with the flags, marks and texts of its rule.
#include "b4_printed.h"

namespace reportwide_test {
namespace {

// Prints one visit per case and compares the text recorded at fixed sheet positions for the GTT
// and general panels. A folder is first filled with master lists, items and range rows, B4Printed
// then prints it, and the checks ask for the exact cell at a position, padding included. The
// stored sex picks the limits that flag a number, while grades, findings and names follow the rule
// of their own row. stool_lists builds an 11-column list line with just the last two columns
// filled, the stool state and colour that a visit picks by line number.
qv::MasterLine stool_lists(std::string state, std::string colour) {
    qv::MasterLine line(11);
    line[9] = std::move(state);
    line[10] = std::move(colour);
    return line;
}

TEST(B4Gtt, GlucoseIsFlaggedByTheExamineesOwnLimits) {
    struct Case {
        const char* sex;
        const char* value;
        const char* flag;
    };
    // Only the text "1" is a man's: "1.0" and "01" read as 1 but take the women's limits, as on every row.
    const Case cases[] = {{"1", "109", " "}, {"1", "110", "H"}, {"1", "69", "L"},    {"2", "105", "H"},
                          {"", "59", "L"},   {"2", "<50", "L"}, {"1.0", "105", "H"}, {"01", "105", "H"}};
    for (const Case& c : cases) {
        // Range row 44 holds the men's limits 70 to 109, then the women's 60 to 100. The value 105
        // tells the pairs apart: it is inside the first and above the second, so its H proves that
        // the women's limits were used. A limit itself is still in range, hence no flag for a
        // man's 109 but an H for 110.
        B4Printed s({c.sex, nullptr, 42, c.value}, {{44, "70", "109", "60", "100"}});
        // The cell keeps the stored text, so "<50" prints with its sign and still gets an L
        // against the lower limit of 60.
        EXPECT_EQ(s.at(780 - kGtt, 210), value_cell(c.value, c.flag, " ")) << c.sex << " " << c.value;
    }
}

TEST(B4Gtt, EveryRowOfThePanelAtItsPlace) {
    B4Printed s(
        [](const Folder& f) {
            // Findings are stored as codes and looked up in this list. The blanks around code 12's
            // text must not reach the sheet, and code 13's text is longer than a finding's 14
            // bytes, which leaves seven two-byte characters.
            f.master("EKG_LONG", {{"12", "  洞性徐脈  "}, {"13", "完全右脚ブロックを伴う心房細動"}});
            put_data(f, 1, qv::data_file::SEX, "1");
            put_data(f, 1, qv::data_file::BMI, "22.5");
            put_data(f, 1, qv::data_file::ECG_GRADE, "1");
            put_item(f, 1, 45, "1");    // urine sugar, fasting
            put_item(f, 1, 255, "-1");  // at 30 minutes
            put_item(f, 1, 46, "0");
            put_item(f, 1, 47, "6");
            put_item(f, 1, 259, "12.5");   // insulin at 2 hours
            // Profile rows lie 16 units apart at y = 290 + 16 * row, so row 3 is at 338 and row 8
            // at 418. Row 3 takes its limits from range row 75 + 3 = 78, where the upper limit 109
            // makes 130 an H.
            put_item(f, 1, 189, "15:30");  // profile row 3: time, glucose
            put_item(f, 1, 190, "130");
            put_item(f, 1, 207, "21:00");  // row 8's time, from TUKETA_2
            put_item(f, 1, 230, "100");    // waist
            put_item(f, 1, 55, "12");      // ECG finding 3
            put_item(f, 1, 57, "99");      // a code the master does not hold
            put_item(f, 1, 179, "13");     // finding 7, from TUKETA
            // Both records have a COMMENT_LINE field, but the line from tuketa_2 belongs to this
            // panel and the one from tuketa to the blood panel. Storing different texts shows at
            // once if the two are swapped.
            put_field(f, qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, " 所見なし ", 1);
            put_field(f, qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "血液のコメント", 7);
        },
        {{78, "70", "109"}, {102, "18.5", "24.9"}, {113, "0", "85"}, {139, "0", "9999"}});
    expect_printed(s, {
                          {870, 210, "    (＋) * ", "urine sugar 1: mark and star"},
                          {870, 226, "    (－) ", "urine sugar -1: no star"},
                          {870, 242, std::string(9, ' '), "urine sugar 0: neither"},
                          {870, 258, std::string(9, ' ') + "* ", "urine sugar 6: no mark past (5+), but the star"},
                          {950, 258, value_cell("12.5", " ", " "), "insulin"},
                          {785, 338, "15:30", "the profile's time as it stands"},
                          {860, 338, value_cell("130", "H", " "), "the profile's glucose against range 75 + row"},
                          {785, 418, "21:00", "row 8"},
                          {775, 498, std::string(9, ' '), "height prints even when empty"},
                          {775, 530, value_cell("22.5", " "), "BMI"},
                          {775, 546, value_cell("100", "H"), "waist"},
                          {800, 658, "洞性徐脈", "finding 3, trimmed"},
                          {800, 722, "完全右脚ブロッ", "finding 7 cut at 14 bytes"},
                          {800, 786, "Ａ", "the judgement letter"},
                          {787, 802, "所見なし", "the panel's comment line 1"},
                          {439, 867, "血液のコメント", "the blood panel's comment line 7"},
                          {800, 690, "", "an unknown code prints nothing"},
                      });
    EXPECT_EQ(s.near(800, 658)->face, "ＭＳ ゴシック");
    EXPECT_EQ(s.near(787, 802)->face, "ＭＳ 明朝");
}

TEST(B4Gtt, AJudgementOutsideOneToFourPrintsNothing) {
    for (const char* grade : {"5", "A", ""}) {
        // The place at y 786 holds "Ａ" for grade 1. Here the grade is one past the range, a letter
        // instead of a code, or empty, and the place must stay without text.
        B4Printed s([&](const Folder& f) { put_data(f, 1, qv::data_file::ECG_GRADE, grade); });
        EXPECT_EQ(s.at(800, 786), "") << grade;
    }
}

TEST(B4General, GradeRowsMarkAndStarTheirGrades) {
    struct Case {
        int item;
        double y;
        const char* grade;
        const char* mark;
        const char* flag;
    };
    // What counts as normal differs by row. Item 49 stars a 0.5, while item 52 accepts 0.5 and 1
    // and stars both sides of them, -1 as well as 2. Item 50 with 6 shows that a star does not
    // need a mark.
    const Case cases[] = {
        {49, 274, "0.5", "(±)", "* "}, {49, 274, "-1", "(－)", " "},  {50, 290, "6", "", "* "},
        {52, 322, "0.5", "(±)", " "},  {52, 322, "1", "(＋)", " "},   {52, 322, "-1", "(－)", "* "},
        {52, 322, "2", "(2+)", "* "},  {216, 819, "1", "(＋)", "* "}, {178, 948, "-1", "(－)", " "},
    };
    for (const Case& c : cases) {
        B4Printed s({nullptr, nullptr, c.item, c.grade});
        EXPECT_EQ(s.at(1175 - kGeneral, c.y), value_cell(c.mark, c.flag)) << c.item << " " << c.grade;
    }
}

TEST(B4General, EveryRuleOfThePanelAtItsPlace) {
    B4Printed s(
        [](const Folder& f) {
            // Lines are picked by a number counted from 1: item 166 holds 2 and prints the second
            // line's state, item 167 holds 0 and picks no line.
            f.master("IRAI.DA", {stool_lists("普通便", "黄褐色"), stool_lists("軟便", "茶色")});
            put_data(f, 1, qv::data_file::SEX, "2");
            // With sex 2, 1.035 is within the women's 1.040 though above the men's 1.030. The pH
            // of 5.0 below works the other way: it meets the men's lower limit 5.0 but falls under
            // the women's 5.5.
            put_data(f, 1, qv::data_file::URINE_SG, "1.035");
            put_item(f, 1, 48, "5.0");
            put_item(f, 1, 137, "淡黄色");
            put_item(f, 1, 138, "1+混濁あり");  // 10 bytes: its last 8
            // Sediment cells are 20 bytes wide in CP932 with or without a companion: 7 for the
            // value, 5 for the half-width text and 8 blanks here, or 3 for "1-4" and 17 blanks.
            put_item(f, 1, 63, "3");
            put_item(f, 1, 272, "ｺ/HPF");
            put_item(f, 1, 64, "1-4");
            // The name comes from tuketa and its grade from item 143. Nine two-byte characters
            // make 18 bytes, so the last one is dropped to fit 16. A crystal's grade 6 does have a
            // mark, unlike the 6 on a grade row.
            put_field(f, qv::tuketa::LAYOUT, 1, qv::companion::TEXT_1, "シュウ酸カルシウム");
            put_item(f, 1, 143, "6");
            put_field(f, qv::tuketa::LAYOUT, 1, qv::companion::TEXT_2, "尿酸");
            put_item(f, 1, 144, "-1");
            put_item(f, 1, 145, "0.5");
            put_item(f, 1, 166, "2");
            put_item(f, 1, 167, "0");
            put_item(f, 1, 100, "1");
            put_item(f, 1, 168, "-1");
            // Names and judgements are separate items. The name in 170 is followed by its
            // judgement from 171, then the nameless judgement from 173 joins the same line at y
            // 917, while the one from 175 goes to the line at y 933.
            put_item(f, 1, 170, "回虫");
            put_item(f, 1, 171, "1");
            put_item(f, 1, 173, "0.5");
            put_item(f, 1, 175, "1");  // a judgement without a name stays on its row
            put_field(f, qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, "一般のコメント", 12);
        },
        {{47, "1.005", "1.030", "1.005", "1.040"}, {101, "5.0", "7.5", "5.5", "7.5"}});
    const double x = 1175 - kGeneral;
    expect_printed(s, {
                          {x, 242, value_cell("1.035", " "), "specific gravity by the female range"},
                          {x, 258, value_cell("5.0", "L"), "pH below the female lower limit"},
                          {1131, 209, std::string(7, ' ') + "  淡黄色" + "    ", "colour right-aligned in 8"},
                          {1131, 225, std::string(7, ' ') + "混濁あり" + "    ", "turbidity's last 8 bytes"},
                          {1164, 417, "3      ｺ/HPF" + std::string(5 + 3, ' '), "sediment value and its companion"},
                          {1164, 433, "1-4" + std::string(14 + 3, ' '), "a sediment value without a companion"},
                          {1164, 595, "シュウ酸カルシウ (6+)", "a crystal cut at 16 bytes with (6+)"},
                          {1164, 611, "尿酸  ", "a crystal of -1: no mark"},
                          {1164, 627, " (±)", "a mark without a crystal name"},
                          {1163, 867, "軟便", "the stool state of IRAI.DA line 2"},
                          {1161, 899, "①(＋) * ", "occult blood 1"},
                          {1231, 899, ",②(－)   ", "occult blood 2, without 1's place"},
                          {1161, 917, "(1)回虫(＋) (±) ", "the egg line"},
                          {1161, 933, "(＋) ", "a judgement without its name"},
                          {1164, 736, "一般のコメント", "comment line 12"},
                          {1163, 883, "", "a stool colour of 0 prints nothing"},
                      });
    EXPECT_EQ(s.near(1164, 595)->points, 8);
    EXPECT_EQ(s.near(1164, 736)->face, "ＭＳ 明朝");
}

}  // namespace
}  // namespace reportwide_test
