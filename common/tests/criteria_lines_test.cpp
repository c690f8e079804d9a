/*
 * Checks the printed text of a criteria row, in which six bounds given as strings become an a
 * line, two b lines and a c line worked out from the other three. make() builds the Criterion, the
 * numeric or urine function lays out the lines, and c_text() reduces the c line to its words for
 * comparison. Numeric rows step past a bound by the row's CStep, while urine rows step from one
 * mark to the next.
 */
#include "common/criteria_lines.h"

#include "common/sjis_text.h"

#include <gtest/gtest.h>

#include <array>

namespace qv::grading {
namespace {

// The strings go in by position, as low and high of the a line, of the first b line and of the
// second b line; an empty string is a bound left blank.
Criterion make(std::array<const char*, 6> bounds) {
    Criterion c;
    for (int k = 0; k < 6; ++k) c.set(static_cast<Criterion::Bound>(k), bounds[static_cast<std::size_t>(k)]);
    return c;
}

// The c line's text after the letter, without the blanks that right-align it.
std::string c_text(const CriteriaRowLines& lines) { return trimmed(lines.c.substr(17)); }

TEST(CriteriaLines, NumericRowsPrintBoundsRightJustifiedWithOpenEndsBlank) {
    const CriteriaRowLines lines = numeric_criteria_lines(make({"0", "129", "", "", "130", "139"}), {});
    EXPECT_EQ(lines.a, "                a          ～   129");
    EXPECT_EQ(lines.b, "                b          ～      ");
    EXPECT_EQ(lines.b2, "                b    130   ～   139");
    // Case 2: 140 以上, right-aligned in the 18 bytes after the letter.
    EXPECT_EQ(lines.c, "                c" + std::string(10, ' ') + "140 以上");
    // The 17 bytes up to the letter and 18 bytes of text make 35. The width counts CP932 bytes, so
    // 以上 takes four here, not its six UTF-8 bytes.
    EXPECT_EQ(sjis_width(lines.c), 35);

    // A high bound of 20000 prints as an open end, so nothing can lie above a, and the c text
    // names what lies below the lowest b bound, 35.
    const CriteriaRowLines open = numeric_criteria_lines(make({"40", "20000", "35", "39", "", ""}), {});
    EXPECT_EQ(open.a, "                a     40   ～      ");
    EXPECT_EQ(c_text(open), "35 未満");  // case 7
}

TEST(CriteriaLines, TheCLineCases) {
    struct Case {
        std::array<const char*, 6> bounds;
        CStep step;
        const char* c;
    };
    // The upper text is the highest closed bound plus one step: 129 + 1 = 130, 84.9 + 0.1 = 85.0,
    // 1.00 + 0.01 = 1.01. The lower text takes the lowest low bound as it stands. In case 3 the
    // blank b low leaves the row open downwards, so only the upper text remains; in case 4 both
    // ends are open and the text is empty.
    const Case cases[] = {
        {{"0", "129", "", "", "", ""}, CStep::Whole, "130 以上"},                   // 1
        {{"0", "84.9", "", "", "", ""}, CStep::Tenth, "85.0 以上"},                 // 1, one decimal
        {{"0", "1.00", "", "", "", ""}, CStep::Hundredth, "1.01 以上"},             // 1, two decimals
        {{"", "", "", "", "", ""}, CStep::Whole, "1 以上"},                         // 1, an empty criterion
        {{"0", "129", "", "", "130", "139"}, CStep::Whole, "140 以上"},             // 2
        {{"100", "129", "", "99", "130", "139"}, CStep::Whole, "140 以上"},         // 3
        {{"100", "129", "", "99", "130", "20000"}, CStep::Whole, ""},               // 4
        {{"100", "129", "90", "99", "130", "139"}, CStep::Whole, "90未満140以上"},  // 5
        {{"100", "129", "", "", "130", "139"}, CStep::Whole, "100未満140以上"},     // 6
        {{"40", "20000", "35", "39", "", ""}, CStep::Whole, "35 未満"},             // 7
        {{"40", "20000", "", "", "", ""}, CStep::Whole, "40 未満"},                 // open upwards alone
        {{"40", "20000", "", "", "", "50"}, CStep::Whole, "40 未満"},               // 8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c_text(numeric_criteria_lines(make(c.bounds), {c.step})), c.c)
            << c.bounds[0] << "," << c.bounds[1] << "," << c.bounds[2] << "," << c.bounds[3] << "," << c.bounds[4]
            << "," << c.bounds[5];
    }
}

TEST(CriteriaLines, ALongCTextKeepsItsLastEighteenBytesAndStoredBoundsStayAsStored) {
    const CriteriaRowLines lines =
        numeric_criteria_lines(make({"1000.5", "1299.5", "900.5", "999.5", "1300.5", "1399.5"}), {CStep::Tenth});
    EXPECT_EQ(sjis_width(lines.c), 35);
    // The full text 900.5未満1399.6以上 needs 5 + 4 + 6 + 4 = 19 bytes, one more than fits, so its
    // first digit is lost.
    EXPECT_EQ(lines.c.substr(17), "00.5未満1399.6以上");
    EXPECT_NE(lines.a.find("1000.5"), std::string::npos);

    const CriteriaRowStyle hdl{CStep::Whole, "            　  b ", true};
    const CriteriaRowLines second = numeric_criteria_lines(make({"40", "20000", "35", "39", "30", "20000"}), hdl);
    // In this style the line ends at ～ when the high bound is open, where the default style pads
    // with six blanks.
    EXPECT_EQ(second.b2, "            　  b     30   ～");
}

TEST(CriteriaLines, UrineRowsPrintMarksAndWorkOutTheirCLineInMarks) {
    const CriteriaRowLines lines = urine_criteria_lines(make({"-1", "-1", "", "", "0.5", "1"}));
    // Equal low and high bounds print as one mark without ～.
    EXPECT_EQ(lines.a, "                a   (－)");
    EXPECT_EQ(lines.b, "                b          ～      ");
    EXPECT_EQ(lines.b2, "                b   (±)   ～  (＋)");
    // The highest bound is 1, printed (＋), and the next mark up is (2+).
    EXPECT_EQ(c_text(lines), "(2+) 以上");

    struct Case {
        std::array<const char*, 6> bounds;
        const char* c;
    };
    const Case cases[] = {
        {{"-1", "0.5", "", "", "", ""}, "(＋) 以上"}, {{"-1", "6", "", "", "", ""}, "以上"},  // nothing lies above (6+)
        {{"", "", "", "", "", ""}, "以上"},           {{"-1", "-1", "0.5", "0.5", "", ""}, ""},
        {{"-1", "-1", "0.5", "0.5", "1", "2"}, ""},  // all six, but the a low is not above 0
        {{"0.50", "1", "", "", "", ""}, "(2+) 以上"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c_text(urine_criteria_lines(make(c.bounds))), c.c) << c.bounds[0] << "," << c.bounds[1];
    }
    // 0.50 gives the same mark as 0.5, so bounds are matched by value and not by spelling.
    EXPECT_EQ(urine_criteria_lines(make({"0.50", "20000", "", "", "", ""})).a, "                a   (±)   ～      ");
}

}  // namespace
}  // namespace qv::grading
