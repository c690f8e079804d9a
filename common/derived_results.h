#pragma once
// Results computed from other results of a visit and from the examinee's sex, age, height and
// weight. Every screen, report and registration step that shows or stores one of them calls these
// functions, so a stored text never depends on which place computed it.
//
// Inputs are texts as the result table holds them (right-aligned values, blank when not measured):
// a text is blank when nothing is left of it once half-width and full-width blanks are trimmed, and
// its number is val() of it; a number beyond any range ("1E+400") gives a blank result, never a
// failure. Outputs carry the value as kept (single precision) and the text as the item's picture
// writes it, trimmed.
//
// The coefficients are the clinic's own (15.1 and 80 in the Kawasaki bracket, 2.043 in the Tanaka
// one): they are what the stored history was computed with, so they stay.
//
// One rule for what cannot be computed: a blank input, a negative quantity under a square root or a
// fractional power, or a sex code other than 1 or 2 where a formula depends on the sex gives a blank
// result, never 0.0, NaN or a value left over from another visit.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Result-table item numbers of the inputs and the stored derived results.
namespace derived_item {
inline constexpr int kAst = 1;
inline constexpr int kAlt = 2;
inline constexpr int kTotalCholesterol = 12;
inline constexpr int kHdlCholesterol = 13;
inline constexpr int kTriglycerides = 14;
inline constexpr int kSerumCreatinine = 20;
inline constexpr int kPlatelets = 37;
inline constexpr int kLdlCholesterol = 76;
inline constexpr int kUrineCreatinine = 226;
inline constexpr int kUrineSodium = 227;
inline constexpr int kSaltKawasaki = 228;
inline constexpr int kUrinePotassium = 231;
inline constexpr int kEgfr = 249;       // per 1.73 m²
inline constexpr int kEgfrMlMin = 288;  // for the examinee's own body surface
inline constexpr int kFib4 = 290;
inline constexpr int kSaltTanaka = 292;
inline constexpr int kNaKRatio = 293;
inline constexpr int kPotassiumExcretion = 294;
}  // namespace derived_item

// The texts of one visit that the stored derived results are computed from.
struct VisitInputs {
    std::string sex;               // "1" man, "2" woman
    std::string age;               // whole years
    std::string height;            // cm
    std::string weight;            // kg
    std::string serum_creatinine;  // item 20, mg/dl
    std::string urine_creatinine;  // item 226, spot urine, mg/dl
    std::string urine_sodium;      // item 227, spot urine, mEq/l
    std::string urine_potassium;   // item 231, spot urine, mEq/l
    std::string ast;               // item 1, U/l
    std::string alt;               // item 2, U/l
    std::string platelets;         // item 37, 10^4/µl
    bool operator==(const VisitInputs&) const = default;
};

// What an item holds when its result is blank: the salt group is cleared to ten blanks, FIB-4 and
// the two eGFRs to the empty text.
enum class BlankForm { empty, ten_blanks };

enum class Outcome {
    computed,  // value and text hold the result
    blank,     // cannot be computed: the item becomes its blank form
    kept,      // the result's inputs are missing or out of range and the item keeps the text it had
               // (the two eGFRs: a value stored with the visit stays until it can be computed again)
};

// One stored derived result.
struct DerivedItem {
    Outcome outcome = Outcome::blank;
    double value = 0;  // as kept, when computed
    std::string text;  // the picture's text, trimmed ("63.1", "1.50", "1660"), when computed
    BlankForm blank = BlankForm::ten_blanks;

    bool computed() const { return outcome == Outcome::computed; }
    // The item's text in the result table afterwards: the text right-aligned in 10 when computed,
    // `stored` unchanged when kept, the item's blank form otherwise.
    std::string field(std::string_view stored) const;
};

// eGFR per 1.73 m², item 249: 194 × Cr^−1.094 × age^−0.287 (× 0.739 for a woman), one decimal.
// Kept unless the serum creatinine is above 0 and the age 18 or more (neither blank).
DerivedItem egfr(const VisitInputs& in);

// Whether the age is one the eGFR is defined for: given, and 18 or more.
bool egfr_age_in_range(const VisitInputs& in);

// eGFR in ml/min for the examinee's body surface, item 288: the eGFR above, unrounded, × BSA / 1.73.
// Kept unless the eGFR's conditions hold and the height is above 90 and the weight above 20.
DerivedItem egfr_ml_min(const VisitInputs& in);

// Salt intake in g/day from spot urine (items 228 and 292). Both need a urine creatinine above 0, the
// urine creatinine, urine sodium, height, weight and age texts, a height of 90 or more and a weight of
// 20 or more. Kawasaki: 0.96 × √(Na / Cr / 10 × bracket), the bracket by sex and above 0. Tanaka:
// 21.98 × (Na / Cr / 10 × P)^0.392 / 17 with P = 14.89 W + 16.14 H − 2.043 A − 2244.45 above 0.
DerivedItem salt_kawasaki(const VisitInputs& in);
DerivedItem salt_tanaka(const VisitInputs& in);

// Urinary Na/K ratio, item 293, one decimal by the picture alone; and the estimated potassium
// excretion in mg/day, item 294: 7.59 × (K / Cr / 10 × P)^0.431 × 39, a whole number. Both need the
// urine potassium, urine creatinine, urine sodium, height, weight and age texts, a height of 90 or
// more and a weight of 20 or more; the ratio needs Na and K above 0 (a negative concentration is no
// measurement), the excretion Cr and P above 0.
DerivedItem na_k_ratio(const VisitInputs& in);
DerivedItem potassium_excretion(const VisitInputs& in);

// FIB-4 index, item 290: age × AST / (platelets × 10 × √ALT), two decimals by the picture alone, when
// AST, ALT, age and platelets are all above 0. The report programs that fill a missing FIB-4 store
// the same text (left-aligned in the record, as every value field).
DerivedItem fib4(const VisitInputs& in);

// The stored derived items in the order a change of the visit's header recalculates them.
struct DerivedItemRule {
    int item;
    DerivedItem (*compute)(const VisitInputs&);
};
inline constexpr DerivedItemRule kDerivedItemRules[] = {
    {derived_item::kEgfr, &egfr},
    {derived_item::kSaltKawasaki, &salt_kawasaki},
    {derived_item::kSaltTanaka, &salt_tanaka},
    {derived_item::kNaKRatio, &na_k_ratio},
    {derived_item::kPotassiumExcretion, &potassium_excretion},
    {derived_item::kEgfrMlMin, &egfr_ml_min},
    {derived_item::kFib4, &fib4},
};

// A number of the body-measure results with its text.
struct DerivedNumber {
    double value = 0;
    std::string text;
};

// BMI: weight / (height / 100)², one decimal, written "22.5", "20.0", "0.8". Blank unless the height
// and the weight are above 0. Stored as VISIT_BMI right-aligned in 10.
std::optional<DerivedNumber> bmi(std::string_view height, std::string_view weight);

// Standard weight, the weight at a BMI of 22: (height / 100)² × 22, one decimal, written "63.6",
// "64.0". Blank unless the height is above 0.
std::optional<DerivedNumber> standard_weight(std::string_view height);

// Body surface area by DuBois, m²: weight^0.425 × height^0.725 × 0.007184. Blank unless both are
// above 0.
std::optional<double> body_surface_area(std::string_view height, std::string_view weight);

// ---- Calculated comment lines -------------------------------------------------------------------
// A line is its caption followed by its value text (and unit and flag). Whoever rebuilds a line first
// removes every comment slot that contains the caption; then it places the line given here, or none
// when the result is nullopt.

inline constexpr std::string_view kStandardWeightCaption = "* 標準体重：";
inline constexpr std::string_view kWeightCaption = "* 体重：";
inline constexpr std::string_view kCalcLdlCaption = "* LDLc計算値：";
inline constexpr std::string_view kCalcTcCaption = "* T C計算値：";
inline constexpr std::string_view kLdlHdlRatioCaption = "* LDLc/HDLc比：";
inline constexpr std::string_view kNonHdlCaption = "* non-HDLc計算値：";
inline constexpr std::string_view kCannotCalculate = "計算不能";

// "* 標準体重：63.6 (kg)"; nullopt for a blank or non-positive height.
std::optional<std::string> standard_weight_line(std::string_view height);

// "* 体重：65 (kg)": the weight as stored, trimmed, whatever it holds; nullopt for a blank weight.
std::optional<std::string> weight_line(std::string_view weight);

// The four reference limits of one reference range, as the reference tables hold them.
struct RangeLimits {
    std::string low_m, high_m, low_f, high_f;
};

// Which limits a sex code selects: the male ones for 1 and the female ones for 2 only (any other
// code flags nothing), or the female ones for every code but 1.
enum class SexLimits { MenAndWomen, WomenUnlessMan };

// Flag of a calculated lipid value: " L" below the lower, " H" above the upper limit, " ob" within or
// when the code selects no limits. A blank limit reads as 0.
std::string calc_flag(double value, std::string_view sex, const RangeLimits& limits,
                      SexLimits rule = SexLimits::MenAndWomen);

// The lipid results and codes of one visit.
struct LipidInputs {
    std::string total_cholesterol;  // item 12
    std::string hdl_cholesterol;    // item 13
    std::string triglycerides;      // item 14
    std::string ldl_cholesterol;    // item 76, measured
    std::string meal_timing;        // "0" nothing chosen, "1" fasting, ...
    std::string sex;
};

// The four calculated lipid lines:
// - CalculatedLdl, Friedewald TC − HDL-C − TG / 5 when LDL-C was not measured:
//   "* LDLc計算値：120 (mg/dl) ob", or "* LDLc計算値：計算不能" for a high TG or a sample not fasting;
//   flagged against the LDL-C range (49);
// - CalculatedTc, LDL-C + HDL-C + TG / 5 when TC was not measured: "* T C計算値：201 (mg/dl) H" or
//   "* T C計算値：計算不能"; flagged against the TC range (12);
// - LdlHdlRatio, measured LDL-C / HDL-C to one decimal: "* LDLc/HDLc比：2.4 H" (" H" at 1.5 or more
//   for sex 1 or 2);
// - NonHdl, TC − HDL-C while TG lies from 400 to 599: "* non-HDLc計算値：163 (mg/dl) H"; flagged
//   against the LDL-C range (49).
// A blank, zero or negative input gives no line, nor does a meal code "0" or a measured counterpart
// (LDL-C for the first, TC for the second) above 0.
enum class LipidLine { CalculatedLdl, CalculatedTc, LdlHdlRatio, NonHdl };

std::string_view lipid_caption(LipidLine line);

// Where the places that rebuild the two Friedewald lines differ: from which TG the line reads
// "計算不能" (above 399, or only from 400 so that 399.5 is still computed), whether the meal code
// is compared as it stands or trimmed ("" and "-1" are never "0"), and which limits a sex selects.
enum class TgCutoff { Above399, From400 };
enum class MealTest { Exact, Trimmed };
struct LipidRule {
    TgCutoff tg = TgCutoff::Above399;
    MealTest meal = MealTest::Exact;
    SexLimits sex = SexLimits::MenAndWomen;
};

// The line of `line` for these inputs, or nullopt for none. `range` is the line's reference range
// (unused by the ratio).
std::optional<std::string> lipid_line(LipidLine line, const LipidInputs& in, const RangeLimits& range,
                                      const LipidRule& rule = {});

}  // namespace qv
