/*
 * Decides which check-ups a sheet prints and turns stored text into its printed forms.
 * CheckupChoices resolves the stored positions to lines once, in its constructor, and chosen only
 * compares against them. The date functions build on each other: sheet_era_date joins the two
 * halves, which depend on sheet_date8 to refuse what is no date.
 */
#include "common/sheet_files.h"

#include "common/dates.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace qv {

CheckupChoices::CheckupChoices(const Positions& positions, std::vector<long> name_lines)
    : positions_(positions), name_lines_(std::move(name_lines)) {
    for (std::size_t k = 1; k < positions_.size(); ++k) {
        const double p = stored_val(positions_[k]);
        if (p >= 1 && p == std::floor(p) && p < static_cast<double>(name_lines_.size()))
            lines_.push_back(name_lines_[static_cast<std::size_t>(p)]);
    }
}

CheckupChoices CheckupChoices::every_checkup() {
    CheckupChoices c;
    c.every_ = true;
    return c;
}

// Blank names take no position but still count as lines: "A", "", "B" gives {0, 1, 3}.
std::vector<long> CheckupChoices::name_lines_of(const std::vector<std::string>& names) {
    std::vector<long> lines{0};
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!trimmed(names[k]).empty()) lines.push_back(static_cast<long>(k + 1));
    return lines;
}

CheckupChoices CheckupChoices::with_positions(const Positions& positions) const {
    // Building a new object here would lose the every-check-up flag.
    if (every_) return *this;
    return CheckupChoices(positions, name_lines_);
}

bool CheckupChoices::chosen(double checkup, CheckupNumber numbers) const {
    // Tested before every_, so a check-up number of 0 is refused even where all check-ups print.
    // The negated comparison also refuses NaN.
    if (numbers == CheckupNumber::AboveZero ? !(checkup >= 1) : checkup == 0) return false;
    if (every_) return true;
    for (const long line : lines_)
        if (static_cast<double>(line) == checkup) return true;
    return false;
}

namespace {

// The largest number that a date YYYYMMDD can be.
constexpr double kLastDate8 = 99991231;

}  // namespace

long sheet_date8(std::string_view exam_date) {
    const std::string d = trimmed(exam_date);
    const double n = stored_val(sjis_mid(d, 1, 4) + sjis_mid(d, 6, 2) + sjis_mid(d, 9, 2));
    // Checked before it becomes an integer: anything but a whole number of a date's size is no date.
    if (!(n >= 1 && n <= kLastDate8 && n == std::floor(n))) return 0;
    return static_cast<long>(n);
}

SheetEraDate sheet_era_date_halves(std::string_view exam_date, EraYear form) {
    const std::string d = trimmed(exam_date);
    const long d8 = sheet_date8(d);
    // The year is read on its own, so it gets its own bound before the cast to long.
    const double year = std::trunc(stored_val(sjis_mid(d, 1, 4)));
    if (d8 == 0 || !(std::abs(year) <= kLastDate8)) return {};
    const Era& era = era_of_date_number(d8);
    // For 2024 an offset of 2018 gives year 6.
    const long in_era = static_cast<long>(year) - era.offset;
    const std::string year_text =
        form == EraYear::LeadingBlank ? str(static_cast<double>(in_era)) : std::to_string(in_era);
    return {std::string(era.name) + year_text + "年", sjis_mid(d, 6, 2) + "月" + sjis_mid(d, 9, 2) + "日"};
}

std::string sheet_era_date(std::string_view exam_date, EraYear form) {
    return sheet_era_date_halves(exam_date, form).whole();
}

std::string judgement_letter(std::string_view code) {
    static constexpr std::string_view kLetters[] = {"ａ", "ｂ", "ｃ", "－", "＊", "ｄ"};
    const double v = stored_val(code);
    for (std::size_t k = 0; k < std::size(kLetters); ++k) {
        // Codes count from 1 and the table from 0, so "4" picks the entry at index 3, "－".
        if (v == static_cast<double>(k + 1)) return std::string(kLetters[k]);
    }
    return "  ";
}

std::string smoking_period(std::string_view stored, std::string_view started, std::string_view stopped) {
    const double from = stored_val(started), to = stored_val(stopped);
    if (!trimmed(stored).empty() || from <= 0 || to <= 0) return std::string(stored);
    // 1990 and 2015 give "25"; floor rounds a negative difference away from zero, so -0.5 gives
    // "-1".
    return std::to_string(static_cast<long>(std::floor(to - from)));
}

}  // namespace qv
