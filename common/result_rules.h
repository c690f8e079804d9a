#pragma once
// Rules of the stored results that the entry grid, the reports and the sheets share: the former ALP
// method, the HCV-RNA text of no finding, the keys that read as no value, the time after the meal, the
// placeholder name of an added item, and the two readings of the sex code.
#include <span>
#include <string>
#include <string_view>

namespace qv {

// ALP results of visits examined before this date were measured by the former method and are starred.
inline constexpr double kAlpMethodChange = 20210401;

// "YYYY/MM/DD" (blanks trimmed) read as the number YYYYMMDD; a blank date reads as 0.
double exam_date_number(std::string_view date);

// An ALP result read as `value` of a visit examined on `exam_date` was measured by the former method:
// a value above 0 and a date before the change (a blank date included).
bool alp_by_former_method(double value, std::string_view exam_date);

// The HCV-RNA result of no finding: any other result is starred.
inline constexpr std::string_view kNotDetected = "検出せず";

// Keys that the analyser links leave in a result field, each one half-width character: a field that
// holds one of them, once trimmed, has no value.
inline bool is_stray_key(std::string_view trimmed_value) {
    if (trimmed_value.size() == 1) return std::string_view("EeTtQq").find(trimmed_value[0]) != std::string_view::npos;
    if (trimmed_value.size() != 3) return false;  // the half-width katakana are three bytes in UTF-8
    return trimmed_value == "ｲ" || trimmed_value == "ｶ" || trimmed_value == "ﾀ";
}

// The texts of the time after the meal by the stored code 0 .. 31 (entry 0 six blanks: none given).
std::span<const char* const> meal_timing_texts();
// The text of a stored code, "" for a code that is not a whole number from 1 to 31.
std::string meal_timing_text(std::string_view code);

// The name an added item n (1-7) goes by until the clinic names it.
std::string added_item_placeholder(int n);

// The readings of the stored sex code, "1" a man and "2" a woman. They part on purpose over any other
// code, each as its readers take it; every reader uses one of these.
//
// The reports, their flags and the data-entry header compare the trimmed text: only "1" is a man, any other
// text (" 1.0", "01", "2", blank) a woman.
bool male_by_text(std::string_view sex);
// The grid's limits, the rosters and the sheets' examinee blocks read its number: 1 (" 1", "1.0") is a
// man, any other code a woman.
bool male_by_number(std::string_view sex);

// The code as a number that knows neither: 1 a man, 2 a woman, 0 for any other code (blank, "3", "1.5").
// The sheets' gradings take every code but kWoman as a man; their judgements, the derived results and
// the salt targets have no rule for neither; the memo board shows a blank for it.
inline constexpr int kNeitherSex = 0, kMan = 1, kWoman = 2;
int sex_code(std::string_view sex);
// The comprehensive sheet's examinee block reads the KENS copy of the code by its trimmed text: "1" a
// man, "2" a woman, any other text neither.
int sex_code_by_text(std::string_view sex);

}  // namespace qv
