// The sheets' era dates and the membership of a check-up in the chosen ones.
#include "common/sheet_files.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SheetEraDate, TheEraChangesOnItsFirstDayInBothForms) {
    const struct {
        const char* date;
        const char* blank_form;
        const char* digits_form;
        long date8;
    } cases[] = {
        {"1989/01/07", "昭和 64年01月07日", "昭和64年01月07日", 19890107},
        {"1989/01/08", "平成 1年01月08日", "平成1年01月08日", 19890108},
        {"2019/04/30", "平成 31年04月30日", "平成31年04月30日", 20190430},
        {"2019/05/01", "令和 1年05月01日", "令和1年05月01日", 20190501},
        {" 2024/04/15 ", "令和 6年04月15日", "令和6年04月15日", 20240415},
        {"", "", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sheet_era_date(c.date, EraYear::LeadingBlank), c.blank_form) << c.date;
        EXPECT_EQ(sheet_era_date(c.date, EraYear::Digits), c.digits_form) << c.date;
        EXPECT_EQ(sheet_date8(c.date), c.date8) << c.date;
    }
}

TEST(CheckupChoicesRule, AChoiceAboveZeroEqualToTheCheckUp) {
    CheckupChoices c;
    c.choice[2] = "3";
    c.choice[4] = "-1";
    c.choice[5] = "0";
    EXPECT_TRUE(c.chosen(3));
    EXPECT_FALSE(c.chosen(-1));
    EXPECT_FALSE(c.chosen(0));
    EXPECT_FALSE(c.chosen(4));
}

TEST(SheetJudgementLetter, CodesOneToSixByTheirValueAndTwoBlanksOtherwise) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "ａ"}, {"01", "ａ"}, {"2", "ｂ"}, {"3", "ｃ"},   {"4", "－"}, {"5", "＊"},
        {"6", "ｄ"}, {"0", "  "},  {"7", "  "}, {"1.5", "  "}, {"", "  "},
    };
    for (const auto& [code, letter] : cases) EXPECT_EQ(judgement_letter(code), letter) << code;
}

TEST(SheetSmokingPeriod, WorkedOutOnlyWhenNoPeriodIsStoredAndBothYearsAreGiven) {
    EXPECT_EQ(smoking_period("", "20", "45.5"), "25");
    EXPECT_EQ(smoking_period("", "45", "20"), "-25");
    EXPECT_EQ(smoking_period("10 ", "20", "45"), "10 ");
    EXPECT_EQ(smoking_period("", "0", "45"), "");
}

}  // namespace
}  // namespace qv
