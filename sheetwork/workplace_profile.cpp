#include "sheetwork/workplace_profile.h"

#include "common/derived_results.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "runtime/page_items.h"
#include "sheetwork/workplace_frame.h"
#include "sheetwork/workplace_results.h"

#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace qv::sheetwork {

namespace {

constexpr TextLook kValue{kSheetMincho, 10};

// clang-format off
constexpr std::string_view kDrinking[] = {
    "", "殆ど飲まない", "やめた", "時々飲む程度", "週3日以上2合未満", "週3日以上2合以上", "毎日２合未満",
    "毎日２合以上", "時々１合未満", "時々1～2合未満", "時々2～3合未満", "時々３合以上", "毎日１合未満",
    "毎日1～2合未満", "毎日2～3合未満", "毎日３合以上",
};
constexpr std::string_view kSmoking[] = {"", "吸っている", "やめた", "吸わない"};
constexpr std::string_view kTurbidity[] = {"", "(－)", "(±)", "(＋)", "(2+)", "(3+)"};
// clang-format on

// The text of a code's row: the code is read as a number; a code without a row prints nothing.
std::string coded(std::span<const std::string_view> table, std::string_view code) {
    const double v = val_unbounded(code);
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (v == static_cast<double>(i)) return trimmed(table[i]);
    }
    return "";
}

// Each line's x in the three columns.
using ColumnX = std::array<double, 4>;
constexpr ColumnX kDateX = {0, 2000, 3790, 5420};
constexpr ColumnX kCodeX = {0, 1745, 3525, 5270};
constexpr ColumnX kCigarettesX = {0, 2835, 4585, 6135};
constexpr ColumnX kYearsX = {0, 3175, 4925, 6475};
constexpr ColumnX kMeasureX = {0, 2100, 3870, 5530};
constexpr ColumnX kGradeX = {0, 3220, 4965, 6500};

constexpr int kBmiCriterion = 40, kWaistMale = 46, kWaistFemale = 47;

bool all_blank(const grading::Criterion& c) {
    for (int k = 0; k < 6; ++k) {
        if (!c.blank(static_cast<grading::Criterion::Bound>(k))) return false;
    }
    return true;
}

}  // namespace

std::string measurement_text(std::string_view stored) {
    std::string t;
    for (char ch : trimmed(stored)) {
        if (ch != ' ') t += ch;
    }
    if (t.find('.') == std::string::npos) t += ".0";
    if (t.front() == '.') t = "0" + t;
    if (val_unbounded(t) == 0) t = "  ";
    return right_in(t, 6);
}

BmiTexts print_profile(Printer& printer, const std::array<ProfileColumn, 4>& columns, const grading::Criteria& criteria,
                       int sex) {
    BmiTexts bmi_texts;
    std::deque<std::string> texts;  // the items view these: a deque keeps them in place
    std::vector<PageItem> items;
    auto put = [&](double x, double y, std::string text) {
        texts.push_back(std::move(text));
        items.push_back(PageText{x, y, texts.back(), kValue});
    };
    const grading::Criterion& waist_criterion = criteria.hantei[sex == 2 ? kWaistFemale : kWaistMale];
    for (std::size_t k = 1; k <= 3; ++k) {
        const ProfileColumn& c = columns[k];
        const std::string height = measurement_text(c.height);
        const std::string weight = measurement_text(c.weight);
        const std::string waist = measurement_text(c.waist);

        std::string std_weight = "   ", bmi_text = "   ", bmi_grade = "   ";
        const auto s = standard_weight(height);
        const auto b = bmi(height, weight);
        if (s && b) {
            std_weight = s->text;
            bmi_text = b->text;
            bmi_texts[k] = b->text;
            bmi_grade = grade_letter(grading::grade_value(b->value, criteria.hantei[kBmiCriterion]));
        }
        std::string waist_grade = " ";
        if (!is_blank(waist) && !all_blank(waist_criterion)) {
            waist_grade = grade_letter(grading::grade_value(val_unbounded(waist), waist_criterion));
        }

        std::string date;
        for (char ch : c.exam_date) {
            if (ch != ' ') date += ch;
        }
        put(kDateX[k], 3410, trimmed(date));
        put(kCodeX[k], 3640, coded(kDrinking, c.drinking));
        put(kCodeX[k], 3880, coded(kSmoking, c.smoking));
        put(kCigarettesX[k], 3880, right_in(c.cigarettes, 3));
        put(kYearsX[k], 3880, right_in(c.smoking_years, 3));
        put(kCodeX[k], 4120, trimmed(meal_timing_text(c.after_meal)));
        put(kCodeX[k], 4360, coded(kTurbidity, c.turbidity));
        put(kMeasureX[k], 4875, height);
        put(kMeasureX[k], 5075, weight);
        put(kMeasureX[k], 5275, right_in(std_weight, 6));
        put(kMeasureX[k], 5475, right_in(bmi_text, 6));
        put(kGradeX[k], 5475, bmi_grade);
        put(kMeasureX[k], 5675, waist);
        put(kGradeX[k], 5675, waist_grade);
        put(kMeasureX[k], 5875, right_in(c.pressure.systolic, 6));
        put(kMeasureX[k], 6075, right_in(c.pressure.diastolic, 6));
        put(kGradeX[k], 5935, std::string(grade_letter(c.pressure.grade)));
    }
    draw_page_items(printer, items);
    return bmi_texts;
}

}  // namespace qv::sheetwork
