/*
 * Pins down how dates are parsed, written, aged and named by Japanese era, by running tables of
 * fixed dates through the functions of common/dates.h. Text goes through parse_date and back
 * through format_date, while an era found by date or by letter is handed on to era_year or
 * western_year. Two era rules are checked side by side because they disagree for April 2019. The
 * tests share no state and can run in any order.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

#include <utility>

namespace qv {
namespace {

TEST(DatesTest, ParseAcceptsOnlyRealDatesInTheFileForm) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"2024/02/29", true}, {"2023/02/29", false}, {"2024/04/31", false},  {"2024/12/31", true},
        {"2024/2/29", false}, {"2024-02-29", false}, {"2024/13/01", false},  {"2024/00/10", false},
        {"", false},          {"2024/01/0x", false}, {" 2024/01/01", false},
    };
    for (const auto& c : cases) {
        const auto d = parse_date(c.text);
        EXPECT_EQ(d.has_value(), c.ok) << c.text;
        // An accepted text must come back unchanged, leading zeros included; a refused one has no
        // date to format.
        if (d) {
            EXPECT_EQ(format_date(*d), c.text);
        }
    }
    EXPECT_EQ(format_date({2019, 5, 1}), "2019/05/01");
    // The parts are packed as decimal digits, 2019 × 10000 + 5 × 100 + 1, so a later date gives a
    // larger number.
    EXPECT_EQ((Date{2019, 5, 1}.number()), 20190501);
}

TEST(DatesTest, AgeCountsTheBirthdayItself) {
    EXPECT_EQ(age_in_years({1970, 1, 2}, {2024, 1, 2}), 54);
    EXPECT_EQ(age_in_years({1970, 1, 2}, {2024, 1, 1}), 53);
    EXPECT_EQ(age_in_years({1970, 3, 1}, {2024, 2, 28}), 53);
    EXPECT_EQ(age_in_years({2025, 4, 1}, {2025, 4, 1}), 0);
    // 0 − 1970 gives −1970, and month 0 lies before January, which takes off one more year.
    EXPECT_EQ(age_in_years(1970, 1, 2, 0, 0, 0), -1971);  // no examination date: negative, refused by the caller
}

TEST(DatesTest, EraOfADateChangesOnItsFirstDay) {
    struct Case {
        Date date;
        const char* era;
        int year;
    };
    const Case cases[] =
        {
            {{1989, 1, 7}, "昭和", 64}, {{1989, 1, 8}, "平成", 1},  {{2019, 4, 30}, "平成", 31},
            {{2019, 5, 1}, "令和", 1},  {{2024, 5, 10}, "令和", 6}, {{1970, 1, 2}, "昭和", 45},
            {{1920, 5, 5}, "昭和", -5},  // the programs name every earlier date 昭和 as well
        };
    for (const auto& c : cases) {
        const Era& e = era_of_date(c.date);
        EXPECT_EQ(e.name, c.era) << format_date(c.date);
        // The first calendar year of an era is its year 1: 2019 − 1989 + 1 = 31 for 平成. The count
        // runs on below 1 without a gap, so 1920 − 1926 + 1 = −5 for 昭和.
        EXPECT_EQ(era_year(e, c.date), c.year) << format_date(c.date);
    }
}

// The fiscal-year rule starts 令和 with the fiscal year 2019, a month before the era table does.
TEST(DatesTest, TheFiscalYearRuleStartsReiwaOnTheFirstOfApril2019) {
    // This rule takes the date as a packed number in a double, and 0, which is no date, still gets
    // an era.
    const std::pair<double, const char*> cases[] = {
        {0, "昭和"},        {19890107, "昭和"}, {19890108, "平成"}, {20190331, "平成"},
        {20190401, "令和"}, {20190430, "令和"}, {20240510, "令和"},
    };
    for (const auto& [date, era] : cases) EXPECT_EQ(fiscal_year_era(date).name, era) << date;
    EXPECT_EQ(era_of_date({2019, 4, 1}).name, "平成") << "the era table keeps its own boundary";
}

TEST(DatesTest, EraDateTextsWriteSingleDigitsFullWidth) {
    const std::pair<Date, const char*> cases[] = {
        {{1989, 1, 7}, "昭和64年１月７日"}, {{1989, 1, 8}, "平成１年１月８日"},  {{2019, 4, 30}, "平成31年４月30日"},
        {{2019, 5, 1}, "令和１年５月１日"}, {{2024, 5, 13}, "令和６年５月13日"}, {{2028, 10, 10}, "令和10年10月10日"},
    };
    for (const auto& [date, text] : cases) EXPECT_EQ(era_date_text(date), text) << format_date(date);
}

TEST(DatesTest, EraLettersAndWesternYears) {
    struct Case {
        const char* letter;
        const char* era;
        // True where era_of_upper_letter knows the letter too; lower case and half-width kana are
        // known to era_of_letter alone.
        bool upper;
        int year;
        int western;
    };
    const Case cases[] = {
        {"M", "明治", true, 45, 1912},  {"T", "大正", true, 15, 1926}, {"S", "昭和", true, 45, 1970},
        {"H", "平成", true, 31, 2019},  {"R", "令和", true, 7, 2025},  {"s", "昭和", false, 45, 1970},
        {"ﾄ", "昭和", false, 45, 1970}, {"ｽ", "令和", false, 1, 2019}, {"m", "明治", false, 1, 1868},
        {"ｶ", "大正", false, 1, 1912},  {"ｸ", "平成", false, 1, 1989},
    };
    for (const auto& c : cases) {
        const Era* e = era_of_letter(c.letter);
        ASSERT_NE(e, nullptr) << c.letter;
        EXPECT_EQ(e->name, c.era);
        EXPECT_EQ(era_of_upper_letter(c.letter) != nullptr, c.upper) << c.letter;
        // The reverse of era_year: 昭和 45 is 1926 + 45 − 1 = 1970.
        EXPECT_EQ(western_year(*e, c.year), c.western) << c.letter;
    }
    EXPECT_EQ(era_of_letter("X"), nullptr);
    EXPECT_EQ(era_of_letter(""), nullptr);
    // In the order of the era table. The loop takes its length from eras(), so an era added there
    // needs an entry here.
    const int last_years[] = {45, 15, 64, 31, 99};
    for (std::size_t i = 0; i < eras().size(); ++i) EXPECT_EQ(eras()[i].last_year, last_years[i]);
}

}  // namespace
}  // namespace qv
