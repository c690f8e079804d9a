/*
 * Turns the texts of a visit into stored derived results and calculated comment lines. A stored
 * item reads its texts with number() or input(), ends in kept_item() or blank_item() when they
 * cannot be used, and otherwise passes the formula's value to picture_item(), whose text
 * DerivedItem::field() later fits to the result table. The body measures and lipid_line() return
 * nullopt instead when there is nothing to show, and the lipid lines judged against a reference
 * range get their flag from calc_flag(). No state is kept between calls, so they may come in any
 * order.
 */
#include "common/derived_results.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"

namespace qv {

namespace {

// Decimal constants are single-precision values, as the stored history was computed with them.
constexpr double sp(float c) { return static_cast<double>(c); }

// The pictures are 8 or 9 positions wide, so a text that fits its picture also fits the 10
// characters that field() aligns it to.
constexpr std::string_view kOneDecimal = "######.#";
constexpr std::string_view kTwoDecimals = "######.##";
constexpr std::string_view kWholeNumber = "#########";
constexpr std::string_view kTenBlanks = "          ";
constexpr std::string_view kMgDl = " (mg/dl)";

bool blank(std::string_view text) { return trimmed(text).empty(); }

// The number of an input text. One beyond any range ("1E+400") reads as an infinity, which no formula
// holds: its result is blank, and the screen or report that shows it goes on.
double number(std::string_view text) { return val_unbounded(text); }

// An input as the formulas hold it: single precision.
double input(std::string_view text) { return single(number(text)); }

// Inputs beyond the range of single precision cannot be held, and would turn a formula into 0.
bool holdable(std::initializer_list<double> values) {
    for (double v : values) {
        // The test is made after the conversion: 1E+39 is finite as a double but too large for
        // single precision.
        if (!std::isfinite(single(v))) return false;
    }
    return true;
}

DerivedItem blank_item(BlankForm form) { return DerivedItem{Outcome::blank, 0, {}, form}; }

// The form is only carried along here; field() returns the stored text for a kept item without
// looking at it.
DerivedItem kept_item(BlankForm form) { return DerivedItem{Outcome::kept, 0, {}, form}; }

// The picture's text of a kept value. A value that is not finite or too wide for the picture (its
// text would begin with "%" and lose digits when right-aligned in 10) is blank: only absurd inputs
// reach it, and a cut number would be a wrong one.
DerivedItem picture_item(double kept, std::string_view picture, BlankForm form) {
    if (!std::isfinite(kept)) return blank_item(form);
    std::string text = trimmed(format(kept, picture));
    if (text.empty() || text.front() == '%') return blank_item(form);
    // The value keeps the digits that the picture drops, so for items not rounded beforehand, such
    // as FIB-4, value and text can differ.
    return DerivedItem{Outcome::computed, kept, std::move(text), form};
}

// ---- eGFR -------------------------------------------------------------------------------------------

bool egfr_inputs_present(const VisitInputs& in) {
    return number(in.serum_creatinine) > 0 && !blank(in.serum_creatinine) && egfr_age_in_range(in);
}

// Unrounded eGFR per 1.73 m²; none for a sex code other than 1 or 2.
std::optional<double> egfr_unrounded(const VisitInputs& in) {
    const int sex = sex_code(in.sex);
    // Both tests must come before the powers: an infinite creatinine or age raised to a negative
    // exponent is 0 and would pass for a real result.
    if (sex == kNeitherSex || !holdable({number(in.serum_creatinine), number(in.age)})) return std::nullopt;
    // A creatinine of 0.8 at age 60 gives about 76.47 for a man, and the factor below makes it
    // about 56.51 for a woman.
    double e = 194 * std::pow(input(in.serum_creatinine), sp(-1.094f)) * std::pow(input(in.age), sp(-0.287f));
    if (sex == kWoman) e *= sp(0.739f);
    return e;
}

// Height comes first, and swapped arguments would compile unnoticed. 170 cm and 65 kg give about
// 1.75 m².
double dubois(double height, double weight) {
    return std::pow(weight, sp(0.425f)) * std::pow(height, sp(0.725f)) * 7184 * 1e-6;
}

// ---- Spot urine ---------------------------------------------------------------------------------

struct Urine {
    // urine_inputs() fills these by position: urine sodium, urine creatinine, urine potassium,
    // height, weight, age. A change of order here must be made there too.
    double na, cr, k, h, w, a;
};

// The spot-urine inputs once the texts a group needs are present and the body is large enough for
// the formulas (90 cm and 20 kg themselves are accepted).
std::optional<Urine> urine_inputs(const VisitInputs& in, bool with_potassium) {
    for (const std::string* text : {&in.urine_creatinine, &in.urine_sodium, &in.height, &in.weight, &in.age}) {
        if (blank(*text)) return std::nullopt;
    }
    // The two salt estimates pass false, because their formulas do not use potassium and a blank
    // one must not stop them.
    if (with_potassium && blank(in.urine_potassium)) return std::nullopt;
    Urine u{input(in.urine_sodium), input(in.urine_creatinine), input(in.urine_potassium),
            input(in.height),       input(in.weight),           input(in.age)};
    if (!holdable({u.na, u.cr, u.k, u.h, u.w, u.a}) || u.h < 90 || u.w < 20) return std::nullopt;
    return u;
}

// Tanaka's predicted 24-hour creatinine excretion, for both sexes.
double tanaka_creatinine(const Urine& u) {
    // The result can be negative for a small body the input check accepts: 20 kg and 90 cm give
    // less than -494 at any positive age. Callers therefore test it for being above 0 before using
    // it. 65 kg, 170 cm and age 50 give about 1365.
    return sp(14.89f) * u.w + sp(16.14f) * u.h - sp(2.043f) * u.a - sp(2244.45f);
}

// Plain number text of a one-decimal body-measure value: "63.6", "64.0", and for the BMI "0.8".
std::optional<DerivedNumber> one_decimal_number(double rounded, bool zero_before_point) {
    // Expects a value already rounded to tenths and only completes its text: 64 becomes "64.0",
    // and ".8" becomes "0.8" when zero_before_point is set. Values of a million or more either way
    // give no result.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 1e6) return std::nullopt;
    std::string text = trimmed(str(rounded));
    if (zero_before_point && text.front() == '.') text.insert(0, "0");
    if (text.find('.') == std::string::npos) text += ".0";
    return DerivedNumber{rounded, std::move(text)};
}

// ---- Lipids -----------------------------------------------------------------------------------------

std::string whole_number_text(double rounded) {
    char buf[64];
    // "%.0f" never switches to an exponent. The callers pass sums of a few single-precision-sized
    // numbers, about 39 digits at most, so the buffer is large enough.
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    return buf;
}

}  // namespace

bool egfr_age_in_range(const VisitInputs& in) { return !blank(in.age) && input(in.age) >= 18; }

std::string DerivedItem::field(std::string_view stored) const {
    switch (outcome) {
    case Outcome::computed: return right_align(text, 10);
    case Outcome::kept: return std::string(stored);
    case Outcome::blank: break;
    }
    // Only the blank outcome gets here. The form matters to whoever compares stored texts, since
    // ten blanks and the empty text are different strings.
    return blank == BlankForm::ten_blanks ? std::string(kTenBlanks) : std::string();
}

DerivedItem egfr(const VisitInputs& in) {
    // Missing inputs and an unusable sex code end differently: without a creatinine the stored
    // eGFR stays, while a sex code other than 1 or 2 clears it.
    if (!egfr_inputs_present(in)) return kept_item(BlankForm::empty);
    const auto e = egfr_unrounded(in);
    if (!e) return blank_item(BlankForm::empty);
    return picture_item(round_tenth(*e), kOneDecimal, BlankForm::empty);
}

DerivedItem egfr_ml_min(const VisitInputs& in) {
    const double h = input(in.height), w = input(in.weight);
    // Exactly 90 cm or 20 kg is refused here, though urine_inputs() accepts both. This test comes
    // before the one on the sex code, so a missing height keeps the stored text whatever the sex.
    if (!egfr_inputs_present(in) || w <= 20 || h <= 90) return kept_item(BlankForm::empty);
    const auto e = egfr_unrounded(in);
    if (!e) return blank_item(BlankForm::empty);
    // Rounding happens once, at the end. For a man of 60 with creatinine 0.8, 170 cm and 65 kg:
    // 76.47 × 1.7536 / 1.73 is about 77.51, kept as 77.5.
    return picture_item(round_tenth(dubois(h, w) * *e / sp(1.73f)), kOneDecimal, BlankForm::empty);
}

DerivedItem salt_kawasaki(const VisitInputs& in) {
    const auto u = urine_inputs(in, false);
    const int sex = sex_code(in.sex);
    if (!u || !(u->cr > 0) || sex == kNeitherSex) return blank_item(BlankForm::ten_blanks);
    // For a man of 65 kg, 170 cm and age 50: 981.5 + 1258 - 630 - 80 = 1529.5. With sodium 120 and
    // creatinine 100, x is 183.54 and the result 13.0.
    const double bracket = sex == kMan ? sp(15.1f) * u->w + sp(7.4f) * u->h - sp(12.6f) * u->a - 80
                                       : sp(8.6f) * u->w + sp(5.1f) * u->h - sp(4.7f) * u->a - 75;
    const double x = u->na / u->cr / 10 * bracket;
    // The bracket is tested on its own because a negative sodium times a negative bracket would
    // give a positive x. A sodium of 0 passes and gives 0.
    if (!(bracket > 0) || x < 0) return blank_item(BlankForm::ten_blanks);
    return picture_item(round_tenth(sp(0.96f) * std::sqrt(x)), kOneDecimal, BlankForm::ten_blanks);
}

DerivedItem salt_tanaka(const VisitInputs& in) {
    const auto u = urine_inputs(in, false);
    if (!u || !(u->cr > 0)) return blank_item(BlankForm::ten_blanks);
    const double p = tanaka_creatinine(*u);
    // With sodium 120, creatinine 100 and a predicted excretion of 1365, x is about 163.8, which
    // leads to 9.5 g.
    const double x = u->na / u->cr / 10 * p;
    if (!(p > 0) || x < 0) return blank_item(BlankForm::ten_blanks);
    const double sodium = sp(21.98f) * std::pow(x, sp(0.392f));
    return picture_item(round_tenth(sodium / 17), kOneDecimal, BlankForm::ten_blanks);
}

DerivedItem na_k_ratio(const VisitInputs& in) {
    const auto u = urine_inputs(in, true);
    if (!u || !(u->na > 0 && u->k > 0)) return blank_item(BlankForm::ten_blanks);
    // No round_tenth() here, so the kept value has all its digits and only the text is cut to one
    // decimal. The creatinine text must be present although the ratio does not use it.
    return picture_item(single(u->na / u->k), kOneDecimal, BlankForm::ten_blanks);
}

DerivedItem potassium_excretion(const VisitInputs& in) {
    const auto u = urine_inputs(in, true);
    if (!u || !(u->cr > 0)) return blank_item(BlankForm::ten_blanks);
    const double p = tanaka_creatinine(*u);
    const double x = u->k / u->cr / 10 * p;
    if (!(p > 0) || x < 0) return blank_item(BlankForm::ten_blanks);
    // Potassium 50, creatinine 100 and a predicted excretion of 1365 give x of about 68.25 and a
    // result of about 1827 mg.
    const double mg = single(sp(7.59f) * std::pow(x, sp(0.431f)) * 39);
    return picture_item(mg, kWholeNumber, BlankForm::ten_blanks);
}

DerivedItem fib4(const VisitInputs& in) {
    const double age = number(in.age), ast = number(in.ast), alt = number(in.alt), platelets = number(in.platelets);
    if (!(age > 0 && ast > 0 && alt > 0 && platelets > 0) || !holdable({age, ast, alt, platelets})) {
        return blank_item(BlankForm::empty);
    }
    // The factor 10 turns platelets counted in 10^4/µl into 10^9/l. Age 60, AST 40, ALT 36 and
    // platelets 20 give 2400 / (200 × 6) = 2.00.
    return picture_item(single(age * ast / (platelets * 10 * std::sqrt(alt))), kTwoDecimals, BlankForm::empty);
}

std::optional<DerivedNumber> bmi(std::string_view height, std::string_view weight) {
    const double h = number(height), w = number(weight);
    if (!(h > 0 && w > 0) || !holdable({h, w})) return std::nullopt;
    // The height in metres is brought to single precision before the division, which can decide a
    // result lying on a rounding edge. 65 kg at 170 cm gives 22.49, written "22.5".
    const double m = single(h / 100);
    return one_decimal_number(round_tenth(w / m / m), true);
}

std::optional<DerivedNumber> standard_weight(std::string_view height) {
    const double h = number(height);
    if (!(h > 0) || !holdable({h})) return std::nullopt;
    // Passing false leaves a text that starts with the point as it is, unlike the BMI.
    return one_decimal_number(round_tenth(single(h / 100 * h / 100 * 22)), false);
}

std::optional<double> body_surface_area(std::string_view height, std::string_view weight) {
    const double h = input(height), w = input(weight);
    if (!(h > 0 && w > 0) || !holdable({h, w})) return std::nullopt;
    // Returned unrounded, from the same dubois() that egfr_ml_min() uses, so both work with the
    // same surface.
    return dubois(h, w);
}

std::optional<std::string> standard_weight_line(std::string_view height) {
    const auto s = standard_weight(height);
    if (!s) return std::nullopt;
    return std::string(kStandardWeightCaption) + s->text + " (kg)";
}

std::optional<std::string> weight_line(std::string_view weight) {
    if (blank(weight)) return std::nullopt;
    return std::string(kWeightCaption) + trimmed(weight) + " (kg)";
}

std::string calc_flag(double value, std::string_view sex, const RangeLimits& limits, SexLimits rule) {
    int s = sex_code(sex);
    // Under WomenUnlessMan even a blank sex code is judged by the female limits; under MenAndWomen
    // it falls through to " ob" below.
    if (rule == SexLimits::WomenUnlessMan && s != kMan) s = kWoman;
    if (s == kNeitherSex) return " ob";
    const std::string& low = s == kMan ? limits.low_m : limits.low_f;
    const std::string& high = s == kMan ? limits.high_m : limits.high_f;
    // Both comparisons are strict, so a value equal to a limit is within the range.
    if (value < number(low)) return " L";
    if (value > number(high)) return " H";
    return " ob";
}

std::string_view lipid_caption(LipidLine line) {
    switch (line) {
    case LipidLine::CalculatedLdl: return kCalcLdlCaption;
    case LipidLine::CalculatedTc: return kCalcTcCaption;
    case LipidLine::LdlHdlRatio: return kLdlHdlRatioCaption;
    case LipidLine::NonHdl: return kNonHdlCaption;
    }
    return {};
}

namespace {

// The Friedewald lines: the three inputs of the formula present and above 0 (a zero, a negative or a
// text that is not a number removes the line, also where the value could not be calculated), the meal
// code not "0" and the measured counterpart not above 0.
std::optional<std::string> friedewald_line(std::string_view caption, std::string_view a, std::string_view b,
                                           std::string_view tg, std::string_view withheld_by, const LipidInputs& in,
                                           double (*estimate)(double, double, double), const RangeLimits& range,
                                           const LipidRule& rule) {
    if (blank(a) || blank(b) || blank(tg)) return std::nullopt;
    // The test mode also decides the "1" below: a stored " 1" counts as fasting when trimmed, but
    // compared exactly it leads to the line that says the value cannot be calculated.
    const std::string meal = rule.meal == MealTest::Trimmed ? trimmed(in.meal_timing) : in.meal_timing;
    if (meal == "0" || number(withheld_by) > 0) return std::nullopt;
    const double va = number(a), vb = number(b), vt = number(tg);
    if (va <= 0 || vb <= 0 || vt <= 0 || !holdable({va, vb, vt})) return std::nullopt;
    std::string line(caption);
    const bool tg_high = rule.tg == TgCutoff::Above399 ? vt > 399 : vt >= 400;
    // Reached only with three positive inputs, so this text stands for a high TG or a meal code
    // other than "1", not for a missing value.
    if (tg_high || meal != "1") return line + std::string(kCannotCalculate);
    // The estimate is rounded before it is flagged, so the flag agrees with the printed number. TC
    // 200, HDL-C 60 and TG 100 give an LDL-C of 120.
    const double n = round_whole(estimate(va, vb, vt));
    return line + whole_number_text(n) + std::string(kMgDl) + calc_flag(n, in.sex, range, rule.sex);
}

std::optional<std::string> ldl_hdl_ratio_line(const LipidInputs& in) {
    if (blank(in.ldl_cholesterol) || blank(in.hdl_cholesterol)) return std::nullopt;
    const double ldl = number(in.ldl_cholesterol), hdl = number(in.hdl_cholesterol);
    if (!(ldl > 0 && hdl > 0) || !holdable({ldl, hdl})) return std::nullopt;
    // Adding 0.501 instead of 0.5 lets a quotient that falls just short of a half still round up.
    // 117.5 / 50 = 2.35 becomes floor(24.001) / 10 = 2.4.
    const double ratio = std::floor(ldl / hdl * 10 + sp(0.501f)) / 10;
    std::string text = trimmed(str(ratio, Precision::dual));
    if (text.empty()) return std::nullopt;
    if (text.front() == '.') text.insert(0, "0");
    if (text.find('.') == std::string::npos) text += ".0";
    // The flag is taken from the printed text, not the raw quotient: 146 / 100 = 1.46 prints as
    // 1.5 and is flagged " H".
    const bool high = sex_code(in.sex) != kNeitherSex && number(text) >= 1.5;
    return std::string(kLdlHdlRatioCaption) + text + (high ? " H" : " ob");
}

std::optional<std::string> non_hdl_line(const LipidInputs& in, const RangeLimits& range) {
    const double tc = number(in.total_cholesterol), hdl = number(in.hdl_cholesterol), tg = number(in.triglycerides);
    // The TG bounds are compared unrounded, so 599.5 gives no line.
    if (tc == 0 || hdl == 0 || tg == 0 || tg < 400 || tg > 599) return std::nullopt;
    if (tc < 0 || hdl < 0 || !holdable({tc, hdl})) return std::nullopt;
    const double n = round_whole(tc - hdl);
    return std::string(kNonHdlCaption) + whole_number_text(n) + std::string(kMgDl) + calc_flag(n, in.sex, range);
}

}  // namespace

// The measured counterpart is passed as withheld_by, so each Friedewald line disappears once its
// own quantity has been measured. The rule reaches only those two lines; the non-HDL line flags
// with calc_flag()'s default limits. The lambdas must stay without captures to convert to the
// plain function pointer that friedewald_line() takes.
std::optional<std::string> lipid_line(LipidLine line, const LipidInputs& in, const RangeLimits& range,
                                      const LipidRule& rule) {
    switch (line) {
    case LipidLine::CalculatedLdl:
        return friedewald_line(
            kCalcLdlCaption, in.total_cholesterol, in.hdl_cholesterol, in.triglycerides, in.ldl_cholesterol, in,
            [](double tc, double hdl, double tg) { return tc - hdl - tg / 5; }, range, rule);
    case LipidLine::CalculatedTc:
        return friedewald_line(
            kCalcTcCaption, in.ldl_cholesterol, in.hdl_cholesterol, in.triglycerides, in.total_cholesterol, in,
            [](double ldl, double hdl, double tg) { return ldl + hdl + tg / 5; }, range, rule);
    case LipidLine::LdlHdlRatio: return ldl_hdl_ratio_line(in);
    case LipidLine::NonHdl: return non_hdl_line(in, range);
    }
    return std::nullopt;
}

}  // namespace qv
