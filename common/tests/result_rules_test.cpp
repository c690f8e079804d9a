// The result rules that the grid, the reports and the sheets share.
#include "common/result_rules.h"

#include <gtest/gtest.h>

namespace {

// The result is true only for a value above 0 dated before 2021/04/01, that day itself excluded. A
// missing date counts as before the change, whether empty or all blanks, and a leading blank does
// not disturb the comparison.
TEST(ResultRules, AlpBeforeTheMethodChangeIsStarredABlankDateIncluded) {
    struct Case {
        double value;
        const char* date;
        bool former;
    };
    const Case cases[] = {
        {120, "2021/03/31", true}, {120, "2021/04/01", false}, {120, "", true},           {120, "          ", true},
        {0, "2020/05/01", false},  {-3, "2020/05/01", false},  {0.1, "2019/12/31", true}, {120, " 2021/03/31", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::alp_by_former_method(c.value, c.date), c.former) << c.value << " on [" << c.date << "]";
}

// The whole text must equal one of the keys: "ee" and "e " are ordinary input, as is the
// full-width "イ" although its half-width form is a stray key.
TEST(ResultRules, TheNineStrayKeysAndNothingElseReadAsNoValue) {
    for (const char* key : {"e", "E", "ｲ", "t", "T", "ｶ", "q", "Q", "ﾀ"}) EXPECT_TRUE(qv::is_stray_key(key)) << key;
    for (const char* other : {"", "ee", "x", "0", "ｷ", "イ", "e ", "-"}) EXPECT_FALSE(qv::is_stray_key(other)) << other;
}

TEST(ResultRules, MealTimingTextsByTheStoredCode) {
    ASSERT_EQ(qv::meal_timing_texts().size(), 32u);
    EXPECT_STREQ(qv::meal_timing_texts()[0], "      ") << "none given: six blanks in a list";
    const std::pair<const char*, const char*> cases[] = {
        {"1", "空腹時"}, {"4", "食後１hr "}, {" 31", "食後45分"}, {"0", ""}, {"32", ""},
        {"1.5", ""},     {"", ""},           {"9E+99", ""},
    };
    // Codes 1 to 31 select a text, and blanks around the number are accepted. Code 0 gives an
    // empty string here although its list entry is six blanks. A fraction is not rounded to an
    // entry, so "1.5" gives nothing.
    for (const auto& [code, text] : cases) EXPECT_EQ(qv::meal_timing_text(code), text) << "[" << code << "]";
}

TEST(ResultRules, TheReadingsOfTheSexCode) {
    using qv::kMan, qv::kWoman, qv::kNeitherSex;
    struct Case {
        const char* sex;
        bool by_number, by_text;
        int code, code_by_text;
    };
    // Both readings ignore surrounding blanks, but the text reading needs the bare digit: "1.0"
    // and "01" are a man by number and neither sex by text. Fractions are not rounded, so 2.5 is
    // not a woman, and a number too large for a double reads as neither sex instead of failing.
    const Case cases[] = {
        {"1", true, true, kMan, kMan},
        {" 1 ", true, true, kMan, kMan},
        {"1.0", true, false, kMan, kNeitherSex},
        {"01", true, false, kMan, kNeitherSex},
        {"2", false, false, kWoman, kWoman},
        {"2.0", false, false, kWoman, kNeitherSex},
        {"2.5", false, false, kNeitherSex, kNeitherSex},
        {"1.5", false, false, kNeitherSex, kNeitherSex},
        {"3", false, false, kNeitherSex, kNeitherSex},
        {"", false, false, kNeitherSex, kNeitherSex},
        {"男", false, false, kNeitherSex, kNeitherSex},
        {"9E+999", false, false, kNeitherSex, kNeitherSex},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::male_by_number(c.sex), c.by_number) << "[" << c.sex << "] as a number";
        EXPECT_EQ(qv::male_by_text(c.sex), c.by_text) << "[" << c.sex << "] as a text";
        EXPECT_EQ(qv::sex_code(c.sex), c.code) << "[" << c.sex << "] as a code";
        EXPECT_EQ(qv::sex_code_by_text(c.sex), c.code_by_text) << "[" << c.sex << "] as a code by its text";
    }
    EXPECT_EQ(qv::added_item_placeholder(3), "OTHER 3");
}

}  // namespace
