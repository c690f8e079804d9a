// The tables of this file are laid out by hand, a row a line.
// clang-format off
#include "common/numbers.h"

#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/runtime_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qv {
namespace {

// Reading takes the longest numeric start of the text and drops the rest, so "12.5%" is 12.5 and a
// text without such a start is 0, not an error.
TEST(NumbersTest, NumericValueOfAText) {
    struct Case { const char* text; double value; };
    // D is accepted as an exponent letter like E, and an exponent without digits is ignored: "1e"
    // is 1. The &H and &O prefixes read hexadecimal and octal, so &H1F is 31 and &O17 is 15.
    const Case cases[] = {
        {"", 0}, {"   ", 0}, {"12.5", 12.5}, {"  12.5   ", 12.5}, {" 2", 2}, {"2.0", 2},
        {"1 2", 1},             // the number ends at the first blank
        {"4x", 4}, {"12.5%", 12.5}, {"5% H", 5},
        {"abc", 0}, {"\u3000" "12", 0},  // a full-width blank is no leading blank
        {"-3.5", -3.5}, {"+4", 4}, {".5", 0.5}, {"-", 0}, {".", 0},
        {"1E3", 1000}, {"1D2", 100}, {"2.5e-1", 0.25}, {"1e", 1},
        {"&H1F", 31}, {"&O17", 15}, {"&x", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.value) << '"' << c.text << '"';
}

// The first place belongs to the sign: a minus or a blank. Single precision keeps six significant
// digits and dual fifteen, and no zero is written before the point.
TEST(NumbersTest, PlainNumberTextHasTheBlankOfANonNegativeNumber) {
    struct Case { double x; Precision p; const char* text; };
    // Rounding comes before the choice of notation: 999999.6 has six digits before its point but
    // rounds up to a seventh, so it shows as 1E+06, while 123456.7 still fits as 123457.
    const Case cases[] = {
        {5, Precision::single, " 5"},
        {-5, Precision::single, "-5"},
        {0, Precision::single, " 0"},
        {0.5, Precision::single, " .5"},
        {-0.5, Precision::single, "-.5"},
        {12.5, Precision::single, " 12.5"},
        {0.1, Precision::single, " .1"},
        {1.0 / 3, Precision::single, " .333333"},
        {2.0 / 3, Precision::single, " .666667"},
        {123456.7, Precision::single, " 123457"},
        {999999.6, Precision::single, " 1E+06"},
        {1234567, Precision::single, " 1.23457E+06"},
        {0.001, Precision::single, " .001"},
        {0.0001, Precision::single, " 1E-04"},
        {1234567, Precision::dual, " 1234567"},
        {1.0 / 3, Precision::dual, " .333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(str(c.x, c.p), c.text) << c.x;
    // Without a finite value there is no text at all, not even the blank in the sign's place.
    for (double x : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(str(x), "") << x;
}

// The result is as wide as the picture, padded on the left. A number that needs more room is
// written in full behind a "%", so 1234567 in "######.#" gives ten characters instead of eight.
TEST(NumbersTest, PictureFormatRoundsHalfAwayFromZeroOnTheExactValue) {
    struct Case { double x; const char* picture; const char* text; };
    // A tie goes away from zero on both sides: 22.25 becomes 22.3 and -22.25 becomes -22.3. A
    // result that rounds to zero loses its minus, as -0.04 does.
    const Case cases[] = {
        {0.5, "######.#", "     0.5"},
        {0, "######.#", "     0.0"},
        {22.25, "######.#", "    22.3"},
        {-22.25, "######.#", "   -22.3"},
        {static_cast<float>(22.45), "######.#", "    22.5"},  // single 22.45 lies just above
        {22.45, "######.#", "    22.4"},                      // double 22.45 lies just below
        {-0.04, "######.#", "     0.0"},
        {1234567, "######.#", "%1234567.0"},
        {static_cast<float>(2.345), "######.##", "     2.35"},
        {0.5, "######.##", "     0.50"},
        {1814.5, "#########", "     1815"},
        {77.5, "#########", "       78"},
        {-2.5, "#########", "       -3"},
        {std::nan(""), "######.#", "        "},  // no value rather than a text made of "nan"
        {HUGE_VAL, "######.##", "         "},
        {-HUGE_VAL, "#########", "         "},
    };
    for (const auto& c : cases) EXPECT_EQ(format(c.x, c.picture), c.text) << c.x << ' ' << c.picture;
}

// The picture's rounding against the exact decimal expansion of each value: ties (multiples of a power of
// two), values a hair either side of a tie, and values of every magnitude up to the picture's width.
TEST(NumbersTest, PictureFormatMatchesTheExactDecimalExpansion) {
    // Rounds by hand on decimal digits, with no floating-point step after the expansion, so that
    // it cannot share a rounding error with format().
    const auto expected = [](double x, int decimals) {
        // Room for 1100 decimals, the point and the integer part; the values used here have at
        // most seven digits before the point.
        std::vector<char> buf(1400);
        const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::fixed,
                                       1100).ptr;  // every double's whole expansion
        std::string all(buf.data(), end);
        const std::size_t point = all.find('.');
        // The point is left out so that a carry can run from the decimals into the integer part.
        std::string digits = all.substr(0, point) + all.substr(point + 1, static_cast<std::size_t>(decimals));
        // The first dropped digit settles the rounding because the expansion is exact: 5 or more
        // means at or beyond the tie.
        if (all[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            // With one decimal, 0.9999999999999999 starts as "09"; the 9 turns to 0 and the 0
            // before it to 1, giving "10" and then "1.0". If all digits were 9, a new leading 1 is
            // needed.
            if (i == 0) digits.insert(digits.begin(), '1'); else ++digits[i - 1];
        }
        // Counts the decimals from the end, which stays right when the carry has added a digit in
        // front.
        std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
        if (decimals > 0) text += "." + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
        // The minus is kept only when a nonzero digit is left to show.
        if (x < 0 && text.find_first_not_of("0.") != std::string::npos) text.insert(text.begin(), '-');
        return text;
    };
    // A fixed seed, so a failing value comes up again on the next run.
    std::mt19937_64 random(20261217);
    std::vector<double> values = {0.125, 0.375, 2.675, 1.005, 0.0049999999999999999, 1e-300, 5e-324, 123456.5,
                                  -0.125, -2.675, 999.95, 0.9999999999999999};
    for (int k = 0; k < 3000; ++k) {
        // Powers of ten from -5 to 6.
        const double magnitude = std::pow(10.0, static_cast<int>(random() % 12) - 5);
        const double x = std::uniform_real_distribution<double>(-1, 1)(random) * magnitude;
        values.push_back(x);
        // Eighths contain the ties for none, one and two decimals: 0.5, 0.25, 0.125. The step goes
        // upward, so a negative value lands on the zero side of its tie.
        values.push_back(std::nextafter(std::round(x * 8) / 8, 1e9));  // just past a tie
        // Sixty-fourths also contain the sixteenths, such as 0.0625, which are ties for three
        // decimals.
        values.push_back(std::round(x * 64) / 64);                      // on one
    }
    // The last picture has four places before the point, so larger values also exercise the "%"
    // form: 123456.5 gives "%123456.500000".
    const char* pictures[] = {"################", "##########.#", "#########.##", "########.###", "####.######"};
    for (const char* picture : pictures) {
        const std::string_view p(picture);
        const auto point = p.find('.');
        const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(p.size() - point - 1);
        for (const double x : values) {
            std::string want = expected(x, decimals);
            want = want.size() > p.size() ? "%" + want : std::string(p.size() - want.size(), ' ') + want;
            // Printed as hexfloat because a decimal print could hide which side of a tie the value
            // is on.
            ASSERT_EQ(format(x, picture), want) << std::hexfloat << x << ' ' << picture;
        }
    }
}

TEST(NumbersTest, DerivedRoundingAdds0501) {
    // Times ten this is 224.4995. Adding 0.501 passes 225 and gives 22.5; adding 0.5 stops at
    // 224.9995 and gives 22.4, as the contrast below shows.
    const float raw_bmi = 22.44995f;
    EXPECT_EQ(round_tenth(raw_bmi), single(22.5));
    EXPECT_EQ(std::floor(raw_bmi * 10.0 + 0.5) / 10, single(224.0) / 10);  // what 0.5 would give
    EXPECT_EQ(round_tenth(22.4495f), single(22.4));
    EXPECT_EQ(round_tenth(22.449f), single(22.4));

    // Standard weight and BMI of a height of 170 and a weight of 65.
    const double height = 170, weight = 65;
    // 1.7 * 1.7 * 22 is 63.58, hence 63.6; the BMI is 65 / 2.89, about 22.49, hence 22.5. Both are
    // narrowed to single before they are rounded.
    EXPECT_EQ(round_tenth(single(height / 100 * height / 100 * 22)), single(63.6));
    EXPECT_EQ(round_tenth(single(weight / (height / 100 * height / 100))), single(22.5));

    struct Case { double x; double whole; };
    // The same 0.501 at whole numbers: 2.4995 reaches 3.0005 and gives 3, while 2.49 reaches 2.991
    // and gives 2.
    const Case cases[] = {{2.5, 3}, {2.4, 2}, {2.49, 2}, {2.4995, 3}, {1814.6, 1815}, {-0.6, -1}};
    for (const auto& c : cases) EXPECT_EQ(round_whole(c.x), c.whole) << c.x;
}

TEST(NumbersTest, ANumberTooLargeIsTheOverflowErrorAndNeverUndefinedBehaviour) {
    // Turns a thrown RuntimeError into its code and a normal return into 0. Any other exception
    // passes through and fails the test.
    auto code = [](auto&& step) {
        try {
            step();
        } catch (const RuntimeError& e) {
            return e.code();
        }
        return 0;
    };
    // 300 hexadecimal digits are about 1E+361, beyond the largest double of about 1.8E+308.
    EXPECT_EQ(code([] { val("&H" + std::string(300, 'F')); }), err::overflow);
    EXPECT_EQ(code([] { val("1E+400"); }), err::overflow);
    EXPECT_DOUBLE_EQ(val("9E+99"), 9e99) << "a large number that a double holds is a number";
    // What only reads a stored number takes one beyond any range as no value.
    for (const char* beyond : {"1E+400", "-1E+400", " 1D999"}) {
        EXPECT_FALSE(holds_number(beyond)) << beyond;
        EXPECT_EQ(stored_val(beyond), 0) << beyond;
    }
    // Text without digits still passes: the check turns down what is out of range, not what reads
    // as 0.
    EXPECT_TRUE(holds_number("abc"));
    EXPECT_EQ(stored_val(" 2.5x"), 2.5);
    struct Case { const char* text; long value; int code; };
    // The bound is that of a 64-bit integer, about 9.22E+18, so 9E+18 fits and 9.3E+18 does not.
    // Fractions are cut toward zero: 42.9 gives 42 and -3.5 gives -3.
    const Case cases[] = {
        {"9E+99", 0, err::overflow}, {"-9E+99", 0, err::overflow}, {"9.3E+18", 0, err::overflow},
        {"42", 42, 0}, {"42.9", 42, 0}, {"-3.5", -3, 0}, {"", 0, 0}, {"9E+18", 9000000000000000000L, 0},
    };
    for (const Case& c : cases) {
        long got = 0;
        EXPECT_EQ(code([&] { got = stored_integer(c.text); }), c.code) << c.text;
        // After an error nothing was assigned to got, so its value is compared for successful
        // reads alone.
        if (c.code == 0) {
            EXPECT_EQ(got, c.value) << c.text;
        }
    }
    // A stored chain link of "9E+99" stops the reader with the error instead of a wild record number.
    Record data(data_file::LAYOUT);
    data.set(data_file::VISIT_LINK, "9E+99", 1);
    EXPECT_EQ(code([&] { visit_chain(data.view()); }), err::overflow);
}

}  // namespace
}  // namespace qv
// clang-format on

// Plain decimals are read without strtod; the value must be the one strtod gives, to the last bit.
TEST(Numbers, PlainDecimalsReadAsStrtodReadsThem) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1",
                                      "0.1",
                                      ".5",
                                      "-.5",
                                      "123456789012345",
                                      "0.3",
                                      "2.675",
                                      "1234.5678",
                                      "999999999999999",
                                      "0.0000000000000000000001",
                                      "+7.25",
                                      "5.0E",
                                      "12.5.3",
                                      "1000000000000000"};
    // The state of a xorshift generator. It must not start at 0, because shifts and exclusive-ors
    // would keep it there.
    std::uint64_t x = 88172645463325252ULL;
    for (int k = 0; k < 2000; ++k) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // At most fifteen digits, an integer that a double holds exactly.
        const std::string digits = std::to_string(x % 1000000000000000ULL);
        // Ranges from 0 to the full length, so texts that begin or end with the point occur too.
        const std::size_t point = static_cast<std::size_t>(x % (digits.size() + 1));
        texts.push_back((x & 1 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point));
    }
    for (const std::string& t : texts) {
        // Cuts the text where the plain decimal ends, so strtod sees the same number: "5.0E"
        // becomes "5.0", and the next step shortens "12.5.3" to "12.5".
        std::string plain = t.substr(0, t.find_first_not_of("+-0123456789.")).substr(0);
        if (std::count(plain.begin(), plain.end(), '.') > 1)
            plain = plain.substr(0, plain.find('.', plain.find('.') + 1));
        const double expected = std::strtod(plain.c_str(), nullptr);
        const double got = qv::val(t);
        // Compares bytes because == takes 0 and -0 as equal, and "-0" has to keep its sign.
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << t << ": " << got << " against " << expected;
    }
}
