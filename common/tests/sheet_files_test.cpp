// The sheets' era dates and the membership of a check-up in the chosen ones.
#include "common/sheet_files.h"
#include "testsupport/stored_dates.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// Every sheet prints a stored date through these helpers: the era changes on its first day, and a date
// whose YYYYMMDD number is not a whole number from 1 to 99991231 is no date, blank in every form.
TEST(SheetEraDates, TheEraChangesOnItsFirstDayAndNoDateIsBlank) {
    for (const auto& c : testsupport::kStoredDates) {
        EXPECT_EQ(sheet_era_date(c.date, EraYear::LeadingBlank), c.blank_form) << c.date;
        EXPECT_EQ(sheet_era_date(c.date, EraYear::Digits), c.digits_form) << c.date;
        EXPECT_EQ(sheet_date8(c.date), c.date8) << c.date;
        const SheetEraDate halves = sheet_era_date_halves(c.date, EraYear::Digits);
        EXPECT_EQ(halves.whole(), c.digits_form) << c.date;
        EXPECT_EQ(halves.empty(), c.date8 == 0) << c.date;
        EXPECT_EQ(halves.era_year.ends_with("年"), !halves.empty()) << c.date;
    }
}

// IRAI.DA 事業所健診, (blank), 特定健診, 人間ドック, 定期健診B: list positions 1 to 4 are lines 1, 3, 4, 5.
TEST(CheckupChoicesRule, AStoredPositionNamesTheLineOfItsName) {
    const std::vector<long> name_lines{0, 1, 3, 4, 5};
    const struct {
        const char* position;
        std::vector<double> chosen, not_chosen;
    } cases[] = {
        {"1", {1}, {0, 2, 3, 4, 5, -1}},  // before the blank line
        {"2", {3}, {2, 1, 4}},            // after it: the line, not the number
        {"4", {5}, {4}},                  // the last name
        {"5", {}, {5, 4}},                // past the list
        {"0", {}, {0, 1}},
        {"-1", {}, {-1, 1}},
        {"1.5", {}, {1, 3}},
        {"", {}, {0, 1}},
    };
    for (const auto& c : cases) {
        CheckupChoices::Positions positions;
        positions[3] = c.position;
        const CheckupChoices choices(positions, name_lines);
        for (const double n : c.chosen) EXPECT_TRUE(choices.chosen(n)) << c.position << " chooses " << n;
        for (const double n : c.not_chosen) EXPECT_FALSE(choices.chosen(n)) << c.position << " chooses " << n;
        for (const double n : c.not_chosen)
            EXPECT_FALSE(choices.chosen(n, CheckupNumber::NotZero)) << c.position << " chooses " << n;
    }
}

TEST(CheckupChoicesRule, EveryCheckupTakesTheNumbersOfItsRule) {
    const CheckupChoices every = CheckupChoices::every_checkup();
    EXPECT_TRUE(every.chosen(7));
    EXPECT_FALSE(every.chosen(-2));
    EXPECT_FALSE(every.chosen(0));
    EXPECT_TRUE(every.chosen(-2, CheckupNumber::NotZero));
    EXPECT_FALSE(every.chosen(0, CheckupNumber::NotZero));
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
