/*
 * Checks, parses and formats calendar dates, counts ages and maps dates to Japanese eras. The era
 * functions share one constant table and return references or pointers into it, so callers never
 * own or free an Era. Lookup by letter searches the whole table, while lookup by date considers
 * only its last three entries.
 */
#include "common/dates.h"

#include <array>
#include <cstdio>

namespace qv {

namespace {

// Oldest first. era_of_date and fiscal_year_era address 昭和, 平成 and 令和 by the positions 2, 3 and 4,
// so an entry inserted before them or a new order breaks both.
constexpr std::array<Era, 5> era_table{{
    {"明治", "M", "m", "ﾓ", 1867, 45, {1868, 1, 1}},
    {"大正", "T", "t", "ｶ", 1911, 15, {1912, 7, 30}},
    {"昭和", "S", "s", "ﾄ", 1925, 64, {1926, 12, 25}},
    {"平成", "H", "h", "ｸ", 1988, 31, {1989, 1, 8}},
    {"令和", "R", "r", "ｽ", 2018, 99, {2019, 5, 1}},
}};

// The fiscal year from whose first day on 令和 names the check-up years.
constexpr Date kReiwaFiscalYearStart{2019, 4, 1};

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool is_valid_date(int year, int month, int day) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    return day <= days[month - 1] + (month == 2 && is_leap(year) ? 1 : 0);
}

std::optional<Date> parse_date(std::string_view t) {
    if (t.size() != 10 || t[4] != '/' || t[7] != '/') return std::nullopt;
    // A non-digit gives -1, which is_valid_date refuses for year, month and day alike, so
    // "2024/02/3x" yields nothing.
    auto digits = [&](std::size_t from, std::size_t count) -> int {
        int v = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (t[i] < '0' || t[i] > '9') return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    const Date d{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (!is_valid_date(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

std::string format_date(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.year, d.month, d.day);
    return buf;
}

// Counts completed years: born 1990/5/20, the age is 33 on 2024/5/19 and 34 a day later. Someone
// born on 29 February gains the year on 1 March in a common year.
int age_in_years(int by, int bm, int bd, int y, int m, int d) {
    const int years = y - by;
    if (m > bm) return years;
    if (m == bm) return bd > d ? years - 1 : years;
    return years - 1;
}

std::span<const Era> eras() { return era_table; }

const Era* era_of_letter(std::string_view letter) {
    for (const Era& e : era_table) {
        if (letter == e.letter || letter == e.lower || letter == e.kana) return &e;
    }
    return nullptr;
}

const Era* era_of_upper_letter(std::string_view letter) {
    for (const Era& e : era_table) {
        if (letter == e.letter) return &e;
    }
    return nullptr;
}

std::string era_date_text(const Date& date) { return era_date_text(era_of_date(date), date); }

std::string era_date_text(const Era& era, const Date& date) {
    static constexpr const char* kFullWidthDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    // Only single digits become full-width; larger numbers stay ASCII, as in "令和５年12月３日".
    const auto number = [](int n) { return n >= 0 && n <= 9 ? std::string(kFullWidthDigits[n]) : std::to_string(n); };
    return std::string(era.name) + number(era_year(era, date)) + "年" + number(date.month) + "月" + number(date.day) +
           "日";
}

const Era& era_of_date(const Date& date) {
    // Visits positions 4 and 3 only. 2019/04/30 falls to 平成 and 2019/05/01 to 令和; a date before
    // 1989/01/08, however old, gets 昭和.
    for (std::size_t i = era_table.size(); i-- > 3;) {
        if (date >= era_table[i].first_day) return era_table[i];
    }
    return era_table[2];
}

const Era& era_of_date_number(long date8) {
    return era_of_date(
        Date{static_cast<int>(date8 / 10000), static_cast<int>(date8 / 100 % 100), static_cast<int>(date8 % 100)});
}

// Differs from era_of_date in April 2019, which already counts as 令和 here because the check-up
// year starts on the 1st.
const Era& fiscal_year_era(double date_number) {
    if (date_number >= kReiwaFiscalYearStart.number()) return era_table[4];
    if (date_number >= era_table[3].first_day.number()) return era_table[3];
    return era_table[2];
}

}  // namespace qv
