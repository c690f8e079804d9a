// The marks every display of results shares: qualitative grades and the ECG finding texts of the grid.
#include "common/result_marks.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

// Grades are compared exactly, with no rounding: 1.5 gets no mark although 1 and 2 have one.
// Anything unmarked, 0 included, yields four blanks and not an empty string, so the result keeps
// the width of a mark.
TEST(ResultMarks, QualitativeGradesAreFourBytesAndMatchExactly) {
    const std::pair<float, const char*> cases[] = {
        {-1.0F, "(－)"},
        {0.5F, "(±)"},
        {1.0F, "(＋)"},
        {2.0F, "(2+)"},
        {3.0F, "(3+)"},
        {4.0F, "(4+)"},
        {5.0F, "(5+)"},
        {0.0F, "    "},
        {1.5F, "    "},
        {6.0F, "    "},
        {-2.0F, "    "},
        // A grade is kept in single precision: 1.00000001 is exactly 1 there.
        {static_cast<float>(1.00000001), "(＋)"},
    };
    for (const auto& [grade, mark] : cases) EXPECT_EQ(qv::qualitative_mark(grade, qv::kHighestGrade), mark) << grade;
}

// The same grade can be marked or blank depending on the limit passed: 6 is blank up to
// kHighestGrade but "(6+)" up to kCrystalHighestGrade. A fraction below the limit still has no
// mark, as 6.5 up to kSheetHighestGrade shows.
TEST(ResultMarks, TheHighestGradeIsTheCallersAndNoMarkPassesIt) {
    struct Case {
        int highest;
        double grade;
        const char* mark;
    };
    const Case cases[] = {
        {qv::kHighestGrade, 5, "(5+)"},        {qv::kHighestGrade, 6, "    "},
        {qv::kCrystalHighestGrade, 6, "(6+)"}, {qv::kCrystalHighestGrade, 7, "    "},
        {qv::kSheetHighestGrade, 9, "(9+)"},   {qv::kSheetHighestGrade, 10, "    "},
        {qv::kSheetHighestGrade, 6.5, "    "}, {qv::kSheetHighestGrade, -1, "(－)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::qualitative_mark(c.grade, c.highest), c.mark) << c.grade << " up to " << c.highest;
}

// The sheets take any grade below 0 as "(－)" and leave an unknown grade empty; the comprehensive sheet
// writes the same marks with a half-width minus and plus.
TEST(ResultMarks, TheSheetsMarksAreVariantsOfTheOneTable) {
    using qv::QualitativeMarks;
    struct Case {
        double grade;
        const char* sheet;
        const char* half_width;
    };
    // Here -7 and -0.5 both take the minus mark, whereas qualitative_mark gives blanks for -2.
    // Grades 0, 1.5 and 10 (past the limit) come back as an empty string, not as four blanks.
    const Case cases[] = {
        {-1, "(－)", "(-)"}, {-0.5, "(－)", "(-)"}, {-7, "(－)", "(-)"}, {0.5, "(±)", "(±)"}, {1, "(＋)", "(+)"},
        {2, "(2+)", "(2+)"}, {9, "(9+)", "(9+)"},   {0, "", ""},         {1.5, "", ""},       {10, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::qualitative_text(c.grade, qv::kSheetHighestGrade, QualitativeMarks::Sheet), c.sheet) << c.grade;
        EXPECT_EQ(qv::qualitative_text(c.grade, qv::kSheetHighestGrade, QualitativeMarks::HalfWidth), c.half_width)
            << c.grade;
    }
    EXPECT_EQ(qv::qualitative_text(-0.5, qv::kHighestGrade), "    ") << "the grid marks -1 exactly";
}

// Holds a small finding table whose entries start at index 1, the numbering ecg_finding_text
// searches by; slot 0 stays empty. With 11 slots it takes at most ten calls of add, which does no
// bounds check.
struct EcgMaster {
    std::array<std::string, 11> codes, texts;
    long count = 0;
    void add(const char* code, const char* text) {
        ++count;
        codes[static_cast<std::size_t>(count)] = code;
        texts[static_cast<std::size_t>(count)] = text;
    }
    // Takes the search limit apart from the stored count, so a test can search fewer entries than
    // it added or ask for more than the table holds.
    std::string lookup(double code, long limit) const {
        return qv::ecg_finding_text(codes.data(), texts.data(), codes.size(), limit, code);
    }
};

TEST(ResultMarks, EcgFindingTexts) {
    EcgMaster m;
    m.add(" 12 ", "洞性徐脈");  // 8 bytes: padded to 14
    m.add("012", "leading zero");
    // Code 7 is stored twice, and the lookup must return the earlier text.
    m.add("7", "正常範囲");
    m.add("7", "second seven");
    m.add("9", "左室肥大疑い左軸偏位");  // 20 bytes: cut to 14
    m.add("8", "a左室肥大疑い左軸");     // the 14th byte halves a character
    m.add("4", "  blanks first");
    m.add("5", "far");  // beyond the count searched below
    // Found texts are fitted to 14 bytes, a full-width character counting as two. For code 8, "a"
    // and six characters fill 13 bytes, so the seventh would be split and a blank takes its place.
    // Code 0 gives eight blanks, not 14, and an unknown code gives its own number without padding.
    const std::pair<double, std::string> cases[] = {
        {12, "洞性徐脈      "},
        {7, "正常範囲      "},
        {0, "        "},
        {9, "左室肥大疑い左"},
        {8, "a左室肥大疑い "},
        {4, "  blanks first"},
        {13, "13"},
        {-3, "-3"},
        {5, "5"},  // the entries past the count are never read
    };
    // Eight entries were added but the limit is 7: code 4, the seventh, is still found, while code
    // 5, the eighth, falls back to its number.
    for (const auto& [code, text] : cases) EXPECT_EQ(m.lookup(code, 7), text) << code;
}

TEST(ResultMarks, AnUnknownEcgCodeCanShowNoFinding) {
    EcgMaster m;
    m.add("12", "洞性徐脈");
    // With ShowsBlank an unknown code gives the same eight blanks as code 0, where the default
    // would show "13". Known codes are still padded to 14 bytes.
    const auto blank = [&](double code) {
        return qv::ecg_finding_text(m.codes.data(), m.texts.data(), m.codes.size(), m.count, code,
                                    qv::UnknownEcgCode::ShowsBlank);
    };
    EXPECT_EQ(blank(12), "洞性徐脈      ");
    EXPECT_EQ(blank(13), "        ");
    EXPECT_EQ(blank(0), "        ");
}

// Text that is not a known shorthand comes back unchanged. That includes " +", which is not
// trimmed, and "(-)", although the half-width sheet marks use that form.
TEST(ResultMarks, GradeShorthandsAreMatchedWhole) {
    const std::pair<const char*, const char*> cases[] = {
        {"-", "-1"},   {"+", "1"},    {"+-", "0.5"}, {"(－)", "-1"}, {"(＋)", "1"},    {"(2+)", "2"},
        {"(3+)", "3"}, {"(4+)", "4"}, {"(5+)", "5"}, {"(±)", "0.5"}, {"3", "3"},       {"0.5", "0.5"},
        {" +", " +"},  {"++", "++"},  {"", ""},      {"(-)", "(-)"}, {"(6+)", "(6+)"},
    };
    for (const auto& [typed, code] : cases) EXPECT_EQ(qv::grade_code(typed), code) << typed;
    // The display is 12 wide and holds at most the last ten characters: the 11 digits lose their
    // leading 1 and get two blanks in front. The mark below fills the same width with eight blanks
    // and its four bytes.
    EXPECT_EQ(qv::numeric_display("12345678901"), "  2345678901");
    EXPECT_EQ(qv::numeric_display(""), std::string(12, ' '));
    EXPECT_EQ(qv::qualitative_display("(＋)"), "        (＋)");
}

TEST(ResultMarks, EcgLookupReadsEntryOneEvenWithACountOfZero) {
    EcgMaster m;
    m.add("3", "三");
    m.add("4", "四");
    // A limit of 0 still searches entry 1, so code 3 is found, but code 4 in entry 2 is not and
    // shows as its number.
    EXPECT_EQ(m.lookup(3, 0), "三            ");
    EXPECT_EQ(m.lookup(4, 0), "4");
    EXPECT_EQ(m.lookup(4, 900), "四            ") << "a count past the table is bounded by it";
}

// A stored code names the entry of its nearest whole number, a half away from zero, wherever it is read.
TEST(ResultMarks, ACodeNamesTheEntryOfItsNearestWholeNumber) {
    // 2.5 giving 3 rules out rounding halves to even. With 301 entries the valid results are 0 to
    // 300, so 300.5 rounds to 301 and has no entry, just as -0.5 rounds to -1. Blank or
    // non-numeric text reads as 0 and names entry 0.
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"2.5", 3},
        {"3.5", 4},
        {"2.49", 2},
        {" 7 ", 7},
        {"", 0},
        {"abc", 0},
        {"-0.4", 0},
        {"-0.5", std::nullopt},
        {"300.4", 300},
        {"300.5", std::nullopt},
        {"1E+400", std::nullopt},
    };
    for (const auto& [code, entry] : cases) EXPECT_EQ(qv::code_entry(code, 301), entry) << code;
}

// Values too large for a double must still be placed above or below the limits according to their
// sign, not throw. The long &H literal checks the same for hexadecimal input.
TEST(ResultMarks, RangeMarkReadsNumbersWithoutFailing) {
    const qv::RangeLimits limits{"10", "20", "", ""};
    EXPECT_EQ(qv::range_mark("1E+400", "1", limits), qv::RangeMark::High);
    EXPECT_EQ(qv::range_mark("-1E+400", "1", limits), qv::RangeMark::Low);
    EXPECT_EQ(qv::range_mark("&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                             "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                             "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
                             "1", limits),
              qv::RangeMark::High);
    // 15 lies within 10 to 20, so High can come only from the other pair of limits.
    EXPECT_EQ(qv::range_mark("15", "1E+400", limits), qv::RangeMark::High)
        << "no sex reads as 1: the blank female limits";
}

}  // namespace
