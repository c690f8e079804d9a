#pragma once
// The metabolic-syndrome judgement of the check-up sheets and the risk-factor count that the health-
// guidance support level shares with it, over the limits of TOKUTEI_H. One visit at a time; the sheets
// print what it decides.
#include "common/masters_criteria.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::metabolic {

// Fields 1 to 25 of record 1 of TOKUTEI_H, trimmed (entry 0 unused).
using CriteriaFields = std::array<std::string, 26>;

// The fields of the criteria file, or nothing when it is missing, empty or shorter than one record (the
// caller keeps the limits it had and names the file). The file is never created here.
std::optional<CriteriaFields> read_criteria(const std::filesystem::path& file);

// One set of limits: the judgement set or the guidance set of the file.
struct LimitSet {
    std::string waist_m, waist_f, bmi_m, bmi_f;
    std::string glucose, hba1c, tg, hdl, systolic, diastolic;
    std::string medication;     // a switch: medication answers count as factors
    std::string skip_missing;   // a switch: missing results leave the visit unjudged, not "判定不能"
    double old_hba1c_limit;     // the fixed HbA1c limit of visits before April 2012
    std::string age_rule = {};  // a switch of the guidance set: active support is motivational at 65 to 74
};
LimitSet judgement_set(const CriteriaFields& fields);
LimitSet guidance_set(const CriteriaFields& fields);

// A limit that can be switched off is off when it is blank or "*".
bool limit_set(std::string_view limit);

// What the judgement reads of one visit, each text trimmed as the sheet keeps it.
struct VisitMeasures {
    bool has_visit = false;
    long date8 = 0;  // YYYYMMDD, 0 when blank
    std::string waist, bmi, systolic, diastolic, tg, hdl, glucose, hba1c, meal_timing;
    // The questionnaire's medication answers: blood pressure, lipids, blood glucose ("1": takes it).
    std::string pressure_medicine, lipid_medicine, glucose_medicine;
};

enum class Factor { Waist, Bmi, Pressure, Lipid, Glucose };
std::string_view factor_name(Factor f);  // "腹囲", "ＢＭＩ", "血圧", "脂質", "糖"

enum class Verdict {
    NotJudged,      // no visit, no waist, or missing results while they are to be skipped
    Impossible,     // results missing: "判定不能"
    NotApplicable,  // "非該当"
    Reserve,        // "予備群"
    Applicable,     // "該  当"
};
std::string_view verdict_word(Verdict v);  // "" for NotJudged
std::string_view verdict_code(Verdict v);  // "", "1" .. "4"

enum class Route { None, Waist, Bmi };

struct Judgement {
    Verdict verdict = Verdict::NotJudged;
    Route route = Route::None;
    std::vector<Factor> factors;  // counted, in counting order, the first criterion first
    int risk_level = 0;           // the count, at most 4; 0 without a route
    bool counted(Factor f) const;
};

// The risk factors of a visit by the limits of `set`: blood pressure, lipids, blood glucose.
std::vector<Factor> risk_factors(const VisitMeasures& visit, const LimitSet& set);

// Results the judgement cannot go without: triglycerides, HDL, both pressures, and a glucose or an
// HbA1c (an HbA1c for a visit that is not fasting).
bool results_missing(const VisitMeasures& visit);

// The judgement of one visit of an examinee of sex code `sex` (`sex_code`: a code that is neither man nor
// woman meets no waist or BMI limit) by the judgement set.
Judgement judge(const VisitMeasures& visit, int sex, const LimitSet& set);

// The health-guidance support level of the printed visit by the guidance set.
enum class SupportLevel {
    None = 0,          // no visit, no waist, or missing results while they are to be skipped
    Impossible = 1,    // results missing
    Information = 2,   // 情報提供
    Motivational = 3,  // 動機づけ支援
    Active = 4,        // 積極的支援
};
// `smoking` is the visit's smoking answer code (1 smokes, 2 has quit: both count beside another factor),
// `age` its age text.
SupportLevel support_level(const VisitMeasures& visit, int sex, std::string_view age, std::string_view smoking,
                           const LimitSet& guidance);

}  // namespace qv::metabolic
