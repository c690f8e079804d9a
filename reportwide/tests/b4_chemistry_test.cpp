// The biochemistry panel: the fixed lines' captions, ranges and units with or without values, the
// rules of a row (flags, two-line ranges, usable limits, the ALP star and note, re-test marks), and the
// five counted lines with their one warning.
#include "b4_printed.h"

namespace reportwide_test {
namespace {

// The value column's nominal x less the panel's shift. Values sit on the row's own y, while
// captions, ranges and units may be a few units off it, which the checks write as sums such as 738
// + 3.
constexpr double kValueX = 90 - kChem;
// Given to s.print as the warning for a full panel, with its line break and trailing spaces.
constexpr const char* kFull =
    "印刷可能な検査項目数を超えました(生化学検査報告書)。     \r\n"
    "全ての項目を印刷するためには、総合臨床検査報告書(A4単票用紙専用)で印刷して下さい。";

TEST(B4Chemistry, FixedLinesShowCaptionRangeAndUnitWithoutValues) {
    B4Printed s([](const Folder&) {}, {{1, "10", "40", "", "", "U/L"}, {4, "38", "113", "", "", "μg/dl"}});
    const qv::RecordedText* caption = s.near(20 - kChem, 194);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "AST(GOT)");
    EXPECT_EQ(caption->colour, kBlueInk);
    EXPECT_EQ(caption->face, "ＭＳ 明朝");
    expect_printed(s, {
                          {192 - kChem, 195, "     10 ～ 40", "AST's range"},
                          {260 - kChem, 195, qv::right_align("U/L", 13), "its unit"},
                          {256 - kChem, 243, qv::right_align("μg/dl", 13), "a μ unit four units further left"},
                          {kValueX, 194, "", "no value, no cell"},
                          {20 - kChem, 770 - 1, "尿中ALB", "line 37"},
                          {15 - kChem, 306, "ｺﾘﾝｴｽﾃﾗｰｾﾞ", "a long caption"},
                          {5, 23, "", "no ALP value, no note"},
                      });
    EXPECT_EQ(s.near(15 - kChem, 306)->points, 9);
}

TEST(B4Chemistry, RowsFlagByTheExamineesOwnLimitsAndPrintTheirRules) {
    struct Case {
        const char* what;
        const char* sex;
        int item;
        const char* value;
        const char* age;
        double y;
        const char* flag;
    };
    // A limit itself is still normal: 40 has no flag, 40.1 gets H. Several values are chosen to
    // fall between two ranges, so that the wrong range would show: 9 for a blank sex is within the
    // female limit of 8 but below the male 10; LDH 230 is above 220 of range 3 but within 250 of
    // range 105; uric acid 7.1 is above the female 7.0 but not the male 7.8.
    const Case cases[] = {
        {"AST at the upper limit", "1", 1, "40", "50", 194, " "},
        {"AST above it", "1", 1, "40.1", "50", 194, "H"},
        {"a woman by the female limits", "2", 1, "36", "50", 194, "H"},
        {"a blank sex is a woman", "", 1, "9", "50", 194, " "},
        {"LDH at 59 by range 3", "1", 3, "230", "59", 226, "H"},
        {"LDH at 60 by range 105", "1", 3, "230", "60", 226, " "},
        {"uric acid of a woman", "2", 19, "7.1", "50", 530, "H"},
        {"eGFR below its lower limit", "1", 249, "59.9", "50", 706, "L"},
        {"eGFR above a 9999 limit", "1", 249, "120", "50", 706, " "},
        {"a value read as 0", "1", 1, "<5", "50", 194, "L"},
    };
    for (const Case& c : cases) {
        B4Printed s({c.sex, c.age, c.item, c.value}, {{1, "10", "40", "8", "35"},
                                                      {3, "120", "220", "120", "220"},
                                                      {105, "120", "250", "120", "250"},
                                                      {19, "3.7", "7.8", "2.6", "7.0"},
                                                      {130, "60", "9999", "60", "9999"}});
        // The value is expected as entered, even when it is read as another number: "<5" prints
        // unchanged with an L, because it counts as 0, below 10.
        EXPECT_EQ(s.at(kValueX, c.y), value_cell(c.value, c.flag)) << c.what;
    }
}

// An upper limit of 9999 is left out of the printed range, in LDH's second line as in eGFR's. Rows
// with two range lines put them at y - 2 and y + 6 in 6 point. Both LDH lines print whatever the
// age; here it is 44.
TEST(B4Chemistry, RangesOfTheSpecialRows) {
    B4Printed s([](const Folder& f) { put_data(f, 1, qv::data_file::AGE, "44"); },
                {{3, "124", "222"},
                 {105, "130", "9999"},
                 {19, "3.7", "7.8", "2.6", "7.0", "mg/dl"},
                 {130, "60", "9999", "", "", "ml/min"},
                 {153, "0", "1.29", "", "", "index"}});
    expect_printed(s, {
                          {210 - kChem, 226 - 2, "60歳未満  124 ～ 222", "LDH below 60"},
                          {210 - kChem, 226 + 6, "60歳以上  130 ～ ", "LDH from 60"},
                          {210 - kChem, 530 - 2, "M  3.7 ～ 7.8", "uric acid of men"},
                          {210 - kChem, 530 + 6, "F  2.6 ～ 7.0", "of women"},
                          {260 - kChem, 531, qv::right_align("mg/dl", 13), "its unit"},
                          {192 - kChem, 707, "     60 ～ ", "eGFR: the lower limit only"},
                          {282 - kChem, 709, qv::right_align("ml/min", 13), "its small unit"},
                          {260 - kChem, 738 + 3, qv::right_align("index", 13), "FIB-4's raised unit"},
                      });
    EXPECT_EQ(s.near(210 - kChem, 224)->points, 6);
    EXPECT_EQ(s.near(282 - kChem, 709)->points, 6);
}

TEST(B4Chemistry, AlpBeforeTheMethodChangeIsStarredWithTheNoteOnce) {
    struct Case {
        const char* date;
        const char* value;
        const char* flag;
        bool note;
    };
    // All three values lie outside 38 to 113. Up to 2021/03/31 the star takes the place of the H,
    // and from 2021/04/01 the H returns. A value of 0 is not starred even on the earlier date: it
    // gets its L and no note.
    const Case cases[] = {
        {"2021/03/31", "250", "*", true}, {"2021/04/01", "250", "H", false}, {"2021/03/31", "0", "L", false}};
    for (const Case& c : cases) {
        B4Printed s({"1", nullptr, 4, c.value}, {{4, "38", "113"}},
                    [&](const Folder& f) { put_data(f, 1, qv::data_file::EXAM_DATE, c.date); });
        EXPECT_EQ(s.at(kValueX, 242), value_cell(c.value, c.flag)) << c.date << " " << c.value;
        EXPECT_EQ(s.at(5, 23), c.note ? "* が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査" : "") << c.date;
        if (c.note) {
            EXPECT_EQ(s.near(5, 34)->colour, kRedInk);
        }
    }
}

// Mark numbers are not item numbers: blood glucose is item 27 and shows mark 53, zinc is item 237
// and shows mark 36.
TEST(B4Chemistry, RetestMarksFollowTheValueAndTheirRows) {
    B4Printed s([](const Folder& f) {
        write_retest_marks(f, {{53, 3, 18, 36}}, true);
        put_item(f, 1, 27, "95");   // blood glucose, by its second mark
        put_item(f, 1, 17, "1.5");  // A/G never
        put_item(f, 1, 237, "80");  // zinc, counted
    });
    const qv::RecordedText* value = s.near(kValueX, 674);
    ASSERT_NE(value, nullptr);
    // The mark follows the value's text directly, so its x is the value's x plus the recorded
    // width.
    const qv::RecordedText* mark = s.near(kValueX + value->width, 674);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, " A");
    EXPECT_EQ(mark->colour, kCyanInk);
    const qv::RecordedText* ag = s.near(kValueX, 498);
    ASSERT_NE(ag, nullptr);
    // A/G has a value but nothing is expected behind it.
    EXPECT_EQ(s.at(kValueX + ag->width, 498), "");
    EXPECT_EQ(s.at(kValueX, 194), "") << "mark 3 without an AST value shows nothing";
    const qv::RecordedText* zinc = s.near(kValueX, 786);
    ASSERT_NE(zinc, nullptr);
    EXPECT_EQ(s.at(kValueX + zinc->width, 786), " A");
}

TEST(B4Chemistry, CountedRowsFillFiveLinesThenWarnOnce) {
    // Tanaka salt and Na/K alone: lines 1 and 2.
    {
        // A counted row takes a line only when it has a value, so these two move up to the first
        // two lines, 786 and 802.
        B4Printed s([](const Folder& f) {
            put_item(f, 1, 292, "9.5");
            put_item(f, 1, 293, "2.1");
        });
        EXPECT_EQ(s.at(16 - kChem, 786 + 3), "塩分摂取量(田中)");
        EXPECT_EQ(s.at(14 - kChem, 802 + 1), "ﾅﾄﾘｳﾑ/ｶﾘｳﾑ比");
        EXPECT_EQ(s.at(kValueX, 802), value_cell("2.1", " "));
    }
    // Seven values: five lines, the warning at the sixth, the seventh not looked at; the comment lines
    // still print.
    Folder f;
    write_ranges(f, {});
    f.visits(own_visits({visit_on("2024/05/01")}));
    // Seven counted values for five lines: the sixth raises the warning and ends the panel.
    for (const int item : {228, 292, 293, 294, 133, 132, 81}) put_item(f, 1, item, "1.0");
    put_field(f, qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "生化学のコメント", 1);
    B4Session s;
    s.start(f);
    s.d.choose("LIST1", 0);
    s.print(kFull);
    const double lines[] = {786, 802, 818, 834, 850};
    // Compares the first nine characters, six blanks and "1.0", and so leaves out the flag.
    for (const double y : lines) EXPECT_EQ(s.at(1, kValueX, y).substr(0, 9), "      1.0") << y;
    EXPECT_EQ(s.at(1, 19 - kChem, 850 + 2), "Alb/Cr･rat") << "the fifth counted row";
    EXPECT_EQ(s.at(1, 20 - kChem, 866), "") << "the sixth is not printed";
    EXPECT_EQ(s.at(1, kValueX, 866), "");
    // The comments survive the early end because the blood panel's entry prints them, not
    // chemistry_rows.
    EXPECT_EQ(s.at(1, 83 - kChem, 867), "生化学のコメント");
    EXPECT_EQ(s.pages(), 1) << "the sheet is finished after the warning";
}

TEST(B4Chemistry, UsableLimitsOrNoRangeAndNoFlag) {
    struct Case {
        const char* sex;
        const char* low_f;
        const char* high_f;
        const char* reference;
        const char* flag;
    };
    // The range and the flag use different limits. The printed range is the male one even for a
    // woman, yet her flag follows her own limits: 2.1 is above 1.5 and gets H, though 2.0 to 4.0
    // would allow it. When her limits are blank, both 0 or equal, neither range nor flag appears.
    // A man is unaffected by blank female limits.
    const Case cases[] = {{"2", "", "", "", " "},
                          {"2", "0", "0", "", " "},
                          {"2", "3", "3", "", " "},
                          {"2", "1", "1.5", "    2.0 ～ 4.0", "H"},
                          {"1", "", "", "    2.0 ～ 4.0", " "}};
    for (const Case& c : cases) {
        B4Printed s({c.sex, nullptr, 293, "2.1"}, {{156, "2.0", "4.0", c.low_f, c.high_f}});
        EXPECT_EQ(s.at(192 - kChem, 787), c.reference) << c.sex << " " << c.low_f << "-" << c.high_f;
        EXPECT_EQ(s.at(kValueX, 786), value_cell("2.1", c.flag)) << c.sex << " " << c.low_f << "-" << c.high_f;
    }
}

// The range changes between 44 and 45, from range 74 to range 106, but the unit is that of range
// 106 at both ages. As the only counted value it takes the first counted line, y 786.
TEST(B4Chemistry, UrinaryNtxTakesTheRangeOfTheAgeBandAndTheOlderUnit) {
    for (const char* age : {"44", "45"}) {
        B4Printed s({nullptr, age, 130, "30"},
                    {{74, "9.3", "54.3", "", "", "nmol"}, {106, "14.3", "89.0", "", "", "μmol"}});
        const bool older = std::string(age) == "45";
        EXPECT_EQ(s.at(210 - kChem, 786 - 2), older ? "M 14.3 ～ 89.0" : "M  9.3 ～ 54.3") << age;
        EXPECT_EQ(s.at(282 - kChem, 786 + 6), qv::right_align("μmol", 13)) << age;
    }
}

}  // namespace
}  // namespace reportwide_test
