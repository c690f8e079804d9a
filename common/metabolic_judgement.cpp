/*
 * Grades a visit's waist, BMI, blood and pressure results against criteria read from a file.
 * read_criteria loads the numbered fields, and judgement_set and guidance_set pick from them the
 * limits for one kind of grading. judge() and support_level() then share one course: leave early
 * on a missing visit, waist or result, find whether waist or BMI opens a route, and only then
 * count risk_factors(). BMI is looked at only when the waist is below its limit.
 */
#include "common/metabolic_judgement.h"

#include "common/layout.h"
#include "common/record_file.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sheet_grading.h"
#include "common/sjis_text.h"

#include <algorithm>

namespace qv::metabolic {

namespace {

double v(std::string_view text) { return val_unbounded(text); }

bool switch_on(std::string_view text) { return v(text) > 0; }

}  // namespace

std::optional<CriteriaFields> read_criteria(const std::filesystem::path& file) {
    auto f = open_existing(file, tokutei_h::RECORD_LENGTH);
    // A file without one whole record is treated like a missing one.
    if (!f || f->whole_record_count() < 1) return std::nullopt;
    const Record record = f->read(1, tokutei_h::LAYOUT);
    CriteriaFields fields;
    // Slot 0 is passed over because the record's elements and the Criterion numbers both start at
    // 1.
    for (std::size_t s = 1; s < fields.size(); ++s) fields[s] = record.get(tokutei_h::CRITERION_FIELD, s);
    return fields;
}

LimitSet judgement_set(const CriteriaFields& f) {
    using namespace tokutei_h;
    // The values are matched to LimitSet's members by position, so a change to the member order
    // must be repeated here and in guidance_set. The age rule is not given because judge() does
    // not read it.
    return {f[JUDGE_WAIST_M],
            f[JUDGE_WAIST_F],
            f[JUDGE_BMI_M],
            f[JUDGE_BMI_F],
            f[JUDGE_GLUCOSE],
            f[JUDGE_HBA1C],
            f[JUDGE_TG],
            f[JUDGE_HDL],
            f[JUDGE_SYSTOLIC],
            f[JUDGE_DIASTOLIC],
            f[JUDGE_MEDICATION],
            f[JUDGE_SKIP_MISSING],
            5.5};
}

LimitSet guidance_set(const CriteriaFields& f) {
    using namespace tokutei_h;
    return {f[GUIDE_WAIST_M],
            f[GUIDE_WAIST_F],
            f[GUIDE_BMI_M],
            f[GUIDE_BMI_F],
            f[GUIDE_GLUCOSE],
            f[GUIDE_HBA1C],
            f[GUIDE_TG],
            f[GUIDE_HDL],
            f[GUIDE_SYSTOLIC],
            f[GUIDE_DIASTOLIC],
            f[GUIDE_MEDICATION],
            f[GUIDE_SKIP_MISSING],
            5.2,
            f[GUIDE_AGE_RULE]};
}

// Callers ask this before comparing, because a limit that is switched off holds no number to
// compare with.
bool limit_set(std::string_view limit) {
    const std::string_view t = trimmed_view(limit);
    return !t.empty() && t != tokutei_h::OFF;
}

std::string_view factor_name(Factor f) {
    switch (f) {
    case Factor::Waist: return "腹囲";
    case Factor::Bmi: return "ＢＭＩ";
    case Factor::Pressure: return "血圧";
    case Factor::Lipid: return "脂質";
    case Factor::Glucose: return "糖";
    }
    return "";
}

std::string_view verdict_word(Verdict verdict) {
    switch (verdict) {
    case Verdict::Impossible: return "判定不能";
    case Verdict::NotApplicable: return "非該当";
    case Verdict::Reserve: return "予備群";
    // The two blanks bring the word to six CP932 bytes, as long as 非該当 and 予備群.
    case Verdict::Applicable: return "該  当";
    case Verdict::NotJudged: break;
    }
    return "";
}

std::string_view verdict_code(Verdict verdict) {
    switch (verdict) {
    case Verdict::Impossible: return "1";
    case Verdict::NotApplicable: return "2";
    case Verdict::Reserve: return "3";
    case Verdict::Applicable: return "4";
    case Verdict::NotJudged: break;
    }
    return "";
}

bool Judgement::counted(Factor f) const { return std::find(factors.begin(), factors.end(), f) != factors.end(); }

// Each group adds its factor at most once, however many of its tests are met, so the result holds
// 0 to 3 factors. Taking a medicine adds the factor without any measured value, but only if the
// set's medication switch is on and the answer is 1.
std::vector<Factor> risk_factors(const VisitMeasures& visit, const LimitSet& set) {
    std::vector<Factor> factors;
    const bool medication = switch_on(set.medication);
    auto takes = [&](const std::string& answer) { return medication && v(answer) == 1; };

    // The systolic limit switches the whole measured test: when it is off, the diastolic is not
    // compared either.
    if ((limit_set(set.systolic) && (v(visit.systolic) >= v(set.systolic) || v(visit.diastolic) >= v(set.diastolic))) ||
        takes(visit.pressure_medicine)) {
        factors.push_back(Factor::Pressure);
    }
    const double hdl = v(visit.hdl);
    // Triglyceride counts from its limit upwards, HDL only strictly below its limit. The test for
    // hdl > 0 keeps a value that reads as zero from counting as low.
    if ((limit_set(set.tg) && v(visit.tg) >= v(set.tg)) || (limit_set(set.hdl) && hdl > 0 && hdl < v(set.hdl)) ||
        takes(visit.lipid_medicine)) {
        factors.push_back(Factor::Lipid);
    }

    bool glucose = false;
    if (v(visit.meal_timing) == 1 && limit_set(set.glucose)) {
        // A fasting glucose below its limit is not overruled by the HbA1c.
        glucose = v(visit.glucose) >= v(set.glucose);
    } else if (limit_set(set.hba1c)) {
        // Visits before the criteria date use the set's older limit. Passed through single
        // precision, 5.2 becomes about 5.1999998, so a result of 5.2 meets it; 5.5 is exact and
        // stays the same.
        const double limit = visit.date8 >= grading::kHba1cCriteriaFrom
                                 ? v(set.hba1c)
                                 : static_cast<double>(static_cast<float>(set.old_hba1c_limit));
        glucose = v(visit.hba1c) >= limit;
    }
    if (glucose || takes(visit.glucose_medicine)) factors.push_back(Factor::Glucose);
    return factors;
}

bool results_missing(const VisitMeasures& visit) {
    auto blank = [](const std::string& t) { return is_blank(t); };
    // With meal timing 1 either glucose or HbA1c is enough; with any other timing HbA1c is
    // required, so a glucose result alone still counts as missing.
    return blank(visit.tg) || blank(visit.hdl) || blank(visit.systolic) || blank(visit.diastolic) ||
           (blank(visit.glucose) && blank(visit.hba1c)) || (v(visit.meal_timing) != 1 && blank(visit.hba1c));
}

Judgement judge(const VisitMeasures& visit, int sex, const LimitSet& set) {
    Judgement j;
    if (!visit.has_visit || is_blank(visit.waist)) return j;
    if (results_missing(visit)) {
        // With the skip switch on, the visit keeps the verdict it started with instead of being
        // reported as impossible.
        if (!switch_on(set.skip_missing)) j.verdict = Verdict::Impossible;
        return j;
    }
    const bool man = sex == kMan, woman = sex == kWoman;
    const double waist = v(visit.waist);
    if ((man && waist >= v(set.waist_m)) || (woman && waist >= v(set.waist_f))) {
        j.route = Route::Waist;
        j.factors.push_back(Factor::Waist);
    } else {
        // Any sex other than man picks the women's limit here, but the next condition lets only
        // man or woman use it.
        const std::string& bmi_limit = man ? set.bmi_m : set.bmi_f;
        if ((man || woman) && !is_blank(visit.bmi) && limit_set(bmi_limit) && v(visit.bmi) >= v(bmi_limit)) {
            j.route = Route::Bmi;
            j.factors.push_back(Factor::Bmi);
        }
    }
    if (j.route == Route::None) {
        j.verdict = Verdict::NotApplicable;
        return j;
    }
    // The route's own factor is already in the list, so it stays first and is part of the count.
    for (Factor f : risk_factors(visit, set)) j.factors.push_back(f);
    const int count = static_cast<int>(j.factors.size());
    // The waist route needs two risk factors besides the waist, the BMI route all three.
    const int applicable_from = j.route == Route::Waist ? 3 : 4;
    // Waist with pressure counts 2 and is Reserve; lipid added makes 3 and Applicable. BMI with
    // the same two stays Reserve until glucose makes 4.
    j.verdict = count >= applicable_from ? Verdict::Applicable : count >= 2 ? Verdict::Reserve : Verdict::NotApplicable;
    j.risk_level = std::min(count, 4);
    return j;
}

SupportLevel support_level(const VisitMeasures& visit, int sex, std::string_view age, std::string_view smoking,
                           const LimitSet& set) {
    if (!visit.has_visit || is_blank(visit.waist)) return SupportLevel::None;
    if (results_missing(visit)) return switch_on(set.skip_missing) ? SupportLevel::None : SupportLevel::Impossible;
    const bool man = sex == kMan, woman = sex == kWoman;
    // Smoking counts only beside another risk factor.
    auto factors = [&] {
        auto n = static_cast<int>(risk_factors(visit, set).size());
        const double s = v(smoking);
        // Pressure and smoking make 2, while smoking alone stays 0.
        if (n >= 1 && (s == 1 || s == 2)) ++n;
        return n;
    };
    SupportLevel level = SupportLevel::Information;
    const double waist = v(visit.waist);
    if ((man && waist >= v(set.waist_m)) || (woman && waist >= v(set.waist_f))) {
        const int n = factors();
        // Unlike in judge(), n leaves out the waist or BMI itself.
        level = n >= 2 ? SupportLevel::Active : n == 1 ? SupportLevel::Motivational : SupportLevel::Information;
    } else {
        const std::string& bmi_limit = man ? set.bmi_m : set.bmi_f;
        if (!(man || woman) || is_blank(visit.bmi) || !limit_set(bmi_limit) || v(visit.bmi) < v(bmi_limit)) {
            return SupportLevel::Information;
        }
        const int n = factors();
        // The BMI route asks for one factor more before Active: 2 factors give Motivational here
        // but Active on the waist route.
        level = n >= 3 ? SupportLevel::Active : n >= 1 ? SupportLevel::Motivational : SupportLevel::Information;
    }
    const double a = v(age);
    // Ages 65 to 74 are lowered one step; 64 and 75 keep Active, and the lower levels are not
    // touched.
    if (level == SupportLevel::Active && switch_on(set.age_rule) && a >= 65 && a < 75)
        level = SupportLevel::Motivational;
    return level;
}

}  // namespace qv::metabolic
