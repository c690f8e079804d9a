#pragma once
// Dates as the files hold them ("YYYY/MM/DD") and the Japanese eras of birth dates and printed dates.
// Today's date comes from the runtime's clock; these functions take the date as an argument.
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    friend constexpr auto operator<=>(const Date&, const Date&) = default;
    // YYYYMMDD as a number, the form in which the programs compare dates.
    constexpr int number() const { return year * 10000 + month * 100 + day; }
};

bool is_valid_date(int year, int month, int day);

// "YYYY/MM/DD" with zero-padded fields and a real calendar date; nothing otherwise.
std::optional<Date> parse_date(std::string_view text);
std::string format_date(const Date& date);

// Age in full years on `on` for the birth date given by its parts: the year difference, one less when
// the birthday has not yet come (the birthday itself counts). The parts are not validated.
int age_in_years(int birth_year, int birth_month, int birth_day, int on_year, int on_month, int on_day);
inline int age_in_years(const Date& birth, const Date& on) {
    return age_in_years(birth.year, birth.month, birth.day, on.year, on.month, on.day);
}

struct Era {
    std::string_view name;    // 明治 ...
    std::string_view letter;  // "M": the letter stored in birth dates and used for the western year
    std::string_view lower;   // "m"
    std::string_view kana;    // "ﾓ": what the same key gives in kana input mode
    int offset;               // western year = offset + era year
    int last_year;            // the last era year accepted in a birth date
    Date first_day;
};

// 明治, 大正, 昭和, 平成, 令和, oldest first.
std::span<const Era> eras();

// The era of a birth-date letter in any of its three forms (upper case, lower case, kana), or nothing.
const Era* era_of_letter(std::string_view letter);
// The era of an upper-case letter only ("M", "T", "S", "H", "R"), or nothing.
const Era* era_of_upper_letter(std::string_view letter);

inline int western_year(const Era& era, int era_year) { return era.offset + era_year; }

// The era by which the programs name a date: 昭和 up to 1989-01-07 (also for every earlier date),
// 平成 from 1989-01-08 to 2019-04-30, 令和 from 2019-05-01.
const Era& era_of_date(const Date& date);
// The same over a date's number YYYYMMDD, as the sheets name a stored date by the number its digits make:
// a year stored alone ("2024" makes 2024) lies before every era's first day and is 昭和.
const Era& era_of_date_number(long date8);
inline int era_year(const Era& era, const Date& date) { return date.year - era.offset; }

// The fiscal-year rule, a rule of its own beside the era table: the era in which a check-up's fiscal
// year (年度) is named, by the examination date as the number YYYYMMDD. 昭和 before 1989-01-08, 平成 up to
// 2019-03-31, and 令和 from 2019-04-01, the first day of the fiscal year 2019, a month before the era's
// own first day.
const Era& fiscal_year_era(double date_number);

// A date as the reports print it with its era, "令和６年５月13日": the era of era_of_date; year, month
// and day from 0 to 9 as one full-width digit, any other number in half-width digits.
std::string era_date_text(const Date& date);
// The same in the given era.
std::string era_date_text(const Era& era, const Date& date);

}  // namespace qv
