/*
 * Reads stored dates, meal codes and sex codes into the numbers, texts and yes-or-no answers that
 * callers branch on. Numeric readings go through val_unbounded, while the by-text readings compare
 * trimmed text, so "1.0" is a man to the first kind and not to the second.
 */
#include "common/result_rules.h"

#include "common/result_marks.h"
#include "common/sjis_text.h"

namespace qv {

namespace {

// The stored code is the index, so the order must stay: h hours after the meal sit at 2h + 2, as 4
// hours at 10.
constexpr const char* kMealTimings[] = {
    "      ",   "空腹時",     "随  時",   "食後0.5hr", "食後１hr ", "食後1.5hr", "食後２hr", "食後2.5hr",
    "食後３hr", "食後3.5hr",  "食後４hr", "食後4.5hr", "食後５hr",  "食後5.5hr", "食後６hr", "食後6.5hr",
    "食後７hr", "食後7.5hr",  "食後８hr", "食後8.5hr", "食後９hr",  "食後9.5hr", "食後10hr", "食後10.5hr",
    "食後11hr", "食後11.5hr", "食後12hr", "食事直後",  "食後15分",  "食後20分",  "食後40分", "食後45分",
};

}  // namespace

double exam_date_number(std::string_view date) {
    const std::string_view d = trimmed_view(date);
    // Positions count from 1 and skip the separators: "2021/04/01" joins to "20210401".
    return val_unbounded(sjis_mid(d, 1, 4) + sjis_mid(d, 6, 2) + sjis_mid(d, 9, 2));
}

bool alp_by_former_method(double value, std::string_view exam_date) {
    return value > 0 && exam_date_number(exam_date) < kAlpMethodChange;
}

std::span<const char* const> meal_timing_texts() { return kMealTimings; }

std::string meal_timing_text(std::string_view code) {
    const double v = val_unbounded(code);
    // The range is tested first so that an infinity or a huge code does not reach the cast to int.
    if (v < 1 || v > 31 || v != static_cast<double>(static_cast<int>(v))) return "";
    return kMealTimings[static_cast<int>(v)];
}

std::string added_item_placeholder(int n) { return "OTHER " + std::to_string(n); }

bool male_by_number(std::string_view sex) { return val_unbounded(sex) == 1; }

bool male_by_text(std::string_view sex) { return trimmed_view(sex) == "1"; }

int sex_code(std::string_view sex) {
    const double n = val_unbounded(sex);
    return n == kMan ? kMan : n == kWoman ? kWoman : kNeitherSex;
}

int sex_code_by_text(std::string_view sex) {
    const std::string_view t = trimmed_view(sex);
    return t == "1" ? kMan : t == "2" ? kWoman : kNeitherSex;
}

}  // namespace qv
