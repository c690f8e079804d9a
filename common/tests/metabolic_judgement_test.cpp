/*
 * Checks the metabolic judgement and the guidance support level against tables of cases. Two
 * helpers build the criteria sets and a third builds a visit that stays within both, so a case
 * states just its departure from normal and a factor in the result comes from that departure. The
 * table loops take fresh copies, let the case change them, run the judgement and compare the
 * result under the case's name. Two smaller tests cover the HbA1c threshold for older dates and
 * the reading of criteria from a file. Limits and measured values are texts, so a blank or a "*"
 * is an input in its own right.
 */
#include "common/metabolic_judgement.h"

#include "common/record_file.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::metabolic {
namespace {

// Limits of a plausible judgement set.
LimitSet limits() {
    // Nothing is entered for skipping missing values, so a blank diastolic gives 判定不能 until a case
    // sets skip_missing in its own copy.
    CriteriaFields f;
    using namespace tokutei_h;
    f[JUDGE_WAIST_M] = "85";
    f[JUDGE_WAIST_F] = "90";
    // Sex 1 is judged by the M entries; the case that sets bmi_m to "*" relies on this to close
    // the BMI route.
    f[JUDGE_BMI_M] = "25";
    f[JUDGE_BMI_F] = "25";
    f[JUDGE_GLUCOSE] = "110";
    // Kept above the fixed 5.5 of older visits, so that 5.6 separates the two rules: a factor on
    // 2012/03/31, none on 2012/04/01.
    f[JUDGE_HBA1C] = "6.0";
    f[JUDGE_TG] = "150";
    // HDL counts when it is below its limit, so 39 is a factor and 40 is not; a waist counts from
    // 85 itself.
    f[JUDGE_HDL] = "40";
    f[JUDGE_SYSTOLIC] = "130";
    f[JUDGE_DIASTOLIC] = "85";
    f[JUDGE_MEDICATION] = "1";
    return judgement_set(f);
}

// A complete fasting visit with nothing above its limits.
VisitMeasures visit() {
    // The medicine fields keep their defaults, so medication adds no factor unless a case sets
    // one.
    VisitMeasures m;
    m.has_visit = true;
    m.date8 = 20240415;
    m.waist = "80";
    m.bmi = "22.0";
    m.systolic = "120";
    m.diastolic = "70";
    m.tg = "100";
    m.hdl = "60";
    m.glucose = "90";
    m.hba1c = "5.2";
    // "1" marks a fasting visit, whose glucose decides: 90 against 110 is no factor even beside an
    // HbA1c of 9.0. Cases about HbA1c must therefore set "2" as well.
    m.meal_timing = "1";
    return m;
}

// Joins the factor names in the order the judgement lists them, with a blank after each one.
// Expected texts need that trailing blank, and a changed order fails as surely as a wrong factor.
std::string names(const Judgement& j) {
    std::string s;
    for (Factor f : j.factors) s += std::string(factor_name(f)) + " ";
    return s;
}

TEST(MetabolicJudgement, RoutesVerdictsAndRiskLevels) {
    struct Case {
        const char* what;
        int sex;
        // A plain function pointer, so the lambdas of the table cannot capture anything; whatever
        // they alter has to come through the two references.
        void (*change)(VisitMeasures&, LimitSet&);
        const char* word;
        const char* factors;
        // Equals the number of names in factors throughout this table, the waist or BMI entry
        // included.
        int level;
    };
    // A waist at its limit with one further factor is 予備群 and with two is 該当; the BMI route needs
    // two and three. For example waist 85 against 85 and HDL 39 against 40 give 腹囲 and 脂質, level
    // 2, 予備群. No verdict at all, an empty word, is distinct from 非該当: it stands for no visit, no
    // waist, or a missing value that is skipped.
    const Case cases[] = {
        {"waist route with pressure and lipids", 1,
         [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.systolic = "140", m.tg = "200"; }, "該  当",
         "腹囲 血圧 脂質 ", 3},
        {"waist equal to its limit", 1, [](VisitMeasures& m, LimitSet&) { m.waist = "85"; }, "非該当", "腹囲 ", 1},
        {"waist route with one factor", 1, [](VisitMeasures& m, LimitSet&) { m.waist = "85", m.hdl = "39"; }, "予備群",
         "腹囲 脂質 ", 2},
        {"BMI route with three factors", 2,
         [](VisitMeasures& m, LimitSet&) { m.bmi = "26.0", m.systolic = "140", m.tg = "200"; }, "予備群",
         "ＢＭＩ 血圧 脂質 ", 3},
        {"BMI route with all three", 2,
         [](VisitMeasures& m, LimitSet&) { m.bmi = "26.0", m.systolic = "140", m.tg = "200", m.glucose = "120"; },
         "該  当", "ＢＭＩ 血圧 脂質 糖 ", 4},
        {"waist below, BMI blank", 1, [](VisitMeasures& m, LimitSet&) { m.bmi = ""; }, "非該当", "", 0},
        {"BMI limit off", 1, [](VisitMeasures& m, LimitSet& l) { m.bmi = "30", l.bmi_m = "*"; }, "非該当", "", 0},
        {"sex neither 1 nor 2", 0, [](VisitMeasures& m, LimitSet&) { m.waist = "120"; }, "非該当", "", 0},
        {"no waist: nothing", 1, [](VisitMeasures& m, LimitSet&) { m.waist = " "; }, "", "", 0},
        {"no visit: nothing", 1, [](VisitMeasures& m, LimitSet&) { m.has_visit = false; }, "", "", 0},
        {"a blank diastolic", 1, [](VisitMeasures& m, LimitSet&) { m.diastolic = ""; }, "判定不能", "", 0},
        {"a blank diastolic, skipped", 1, [](VisitMeasures& m, LimitSet& l) { m.diastolic = "", l.skip_missing = "1"; },
         "", "", 0},
        {"not fasting without HbA1c", 1, [](VisitMeasures& m, LimitSet&) { m.meal_timing = "2", m.hba1c = ""; },
         "判定不能", "", 0},
        {"fasting without HbA1c is judged", 1, [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.hba1c = ""; },
         "非該当", "腹囲 ", 1},
        {"HDL equal to its limit is not low", 1, [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.hdl = "40"; },
         "非該当", "腹囲 ", 1},
        {"HDL 0 never counts", 1, [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.hdl = "0"; }, "非該当", "腹囲 ",
         1},
        {"a fasting glucose below its limit is not overruled", 1,
         [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.hba1c = "9.0"; }, "非該当", "腹囲 ", 1},
        {"old HbA1c by the fixed 5.5", 1,
         [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.meal_timing = "2", m.hba1c = "5.6", m.date8 = 20120331; },
         "予備群", "腹囲 糖 ", 2},
        {"new HbA1c by its limit", 1,
         [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.meal_timing = "2", m.hba1c = "5.6", m.date8 = 20120401; },
         "非該当", "腹囲 ", 1},
        {"a blank diastolic limit counts every pressure", 1,
         [](VisitMeasures& m, LimitSet& l) { m.waist = "90", l.diastolic = ""; }, "予備群", "腹囲 血圧 ", 2},
        {"medication counts when switched on", 1,
         [](VisitMeasures& m, LimitSet&) { m.waist = "90", m.pressure_medicine = "1", m.glucose_medicine = "1"; },
         "該  当", "腹囲 血圧 糖 ", 3},
        {"medication ignored when switched off", 1,
         [](VisitMeasures& m, LimitSet& l) { m.waist = "90", m.pressure_medicine = "1", l.medication = "0"; }, "非該当",
         "腹囲 ", 1},
    };
    for (const Case& c : cases) {
        // Built anew for each case, or a limit switched off in one row would carry over into the
        // next.
        VisitMeasures m = visit();
        LimitSet l = limits();
        c.change(m, l);
        const Judgement j = judge(m, c.sex, l);
        EXPECT_EQ(verdict_word(j.verdict), c.word) << c.what;
        EXPECT_EQ(names(j), c.factors) << c.what;
        EXPECT_EQ(j.risk_level, c.level) << c.what;
    }
}

TEST(MetabolicJudgement, TheGuidanceSetCountsOldHba1cFromFivePointTwo) {
    CriteriaFields f;
    f[tokutei_h::GUIDE_HBA1C] = "5.6";
    // Just the HbA1c limit is filled in. The visit's pressures and lipids then add no factor,
    // which lets the checks below expect Glucose alone or nothing.
    const LimitSet guide = guidance_set(f);
    VisitMeasures m = visit();
    m.meal_timing = "2";
    m.date8 = 0;  // no date counts as before April 2012
    // Below the entered limit of 5.6, yet a factor: the older date brings in the fixed threshold,
    // and 5.2 itself counts. The 5.1 that follows marks the other side.
    m.hba1c = "5.2";
    EXPECT_EQ(risk_factors(m, guide), std::vector<Factor>{Factor::Glucose});
    m.hba1c = "5.1";
    EXPECT_TRUE(risk_factors(m, guide).empty());
}

TEST(MetabolicJudgement, CriteriaAreTrimmedAndAMissingFileReadsNothing) {
    testsupport::ScratchFolder dir;
    // Has to run before the file is written below: a missing file gives an empty result, and the
    // attempt to read must not create it.
    EXPECT_FALSE(read_criteria(dir / "TOKUTEI_H"));
    EXPECT_FALSE(std::filesystem::exists(dir / "TOKUTEI_H"));
    {
        // The inner block ends the life of the writing RecordFile before the same path is read
        // back.
        RecordFile file(dir / "TOKUTEI_H", tokutei_h::LAYOUT);
        Record r(tokutei_h::LAYOUT);
        // The criterion number serves here as the element of the repeated field and elsewhere as
        // the key into CriteriaFields, so both must stay in step.
        r.set(tokutei_h::CRITERION_FIELD, "  85  ", tokutei_h::JUDGE_WAIST_M);
        r.set(tokutei_h::CRITERION_FIELD, "*", tokutei_h::JUDGE_BMI_F);
        file.write(1, r);
    }
    const auto fields = read_criteria(dir / "TOKUTEI_H");
    // Stops the test here if nothing was read, since the next step dereferences the result.
    ASSERT_TRUE(fields);
    const LimitSet set = judgement_set(*fields);
    EXPECT_EQ(set.waist_m, "85");
    // "*" and an entry that was never written both mean that no limit is set.
    EXPECT_FALSE(limit_set(set.bmi_f));
    EXPECT_FALSE(limit_set(set.glucose));
}

// Limits of a plausible guidance set.
LimitSet guidance() {
    // Stricter than the judgement set for glucose and HbA1c, 100 and 5.6 against 110 and 6.0. The
    // values of visit(), 90 and 5.2, still lie below them, so the same visit serves as the normal
    // one.
    CriteriaFields f;
    using namespace tokutei_h;
    f[GUIDE_WAIST_M] = "85";
    f[GUIDE_WAIST_F] = "90";
    f[GUIDE_BMI_M] = "25";
    f[GUIDE_BMI_F] = "25";
    f[GUIDE_GLUCOSE] = "100";
    f[GUIDE_HBA1C] = "5.6";
    f[GUIDE_TG] = "150";
    f[GUIDE_HDL] = "40";
    f[GUIDE_SYSTOLIC] = "130";
    f[GUIDE_DIASTOLIC] = "85";
    f[GUIDE_MEDICATION] = "1";
    // With this rule on, the visit that is Active at 50 becomes Motivational at 70, but is Active
    // again at 75.
    f[GUIDE_AGE_RULE] = "1";
    return guidance_set(f);
}

TEST(SupportLevel, RoutesFactorCountsSmokingAndTheAgeRule) {
    using S = SupportLevel;
    struct Case {
        const char* what;
        int sex;
        // Passed on as texts. Smoking "1" and "2" are both used as marks that count, "2" being a
        // person who quit; blank is no mark.
        const char *age, *smoking;
        void (*change)(VisitMeasures&, LimitSet&);
        S level;
    };
    // Waist 85 with systolic 130 is one factor and gives Motivational; smoking "2" on top makes it
    // Active. Smoking without any other factor stays at Information. On the BMI route two factors
    // give Motivational and three give Active. Without a usable sex code neither route opens, so
    // even a waist of 120 ends at Information.
    const Case cases[] = {
        {"no visit", 1, "50", "", [](VisitMeasures& v, LimitSet&) { v.has_visit = false; }, S::None},
        {"no waist, a BMI", 1, "50", "", [](VisitMeasures& v, LimitSet&) { v.waist = "", v.bmi = "30"; }, S::None},
        {"triglycerides missing", 1, "50", "", [](VisitMeasures& v, LimitSet&) { v.tg = ""; }, S::Impossible},
        {"missing, skipped", 1, "50", "", [](VisitMeasures& v, LimitSet& l) { v.tg = "", l.skip_missing = "1"; },
         S::None},
        {"waist, only smoking", 1, "50", "1", [](VisitMeasures& v, LimitSet&) { v.waist = "85"; }, S::Information},
        {"waist, pressure", 1, "50", "", [](VisitMeasures& v, LimitSet&) { v.waist = "85", v.systolic = "130"; },
         S::Motivational},
        {"waist, pressure, quit smoking", 1, "50", "2",
         [](VisitMeasures& v, LimitSet&) { v.waist = "85", v.systolic = "130"; }, S::Active},
        {"the same aged 70", 1, "70", "2", [](VisitMeasures& v, LimitSet&) { v.waist = "85", v.systolic = "130"; },
         S::Motivational},
        {"the same aged 75", 1, "75", "2", [](VisitMeasures& v, LimitSet&) { v.waist = "85", v.systolic = "130"; },
         S::Active},
        {"woman, BMI, pressure and lipids", 2, "50", "",
         [](VisitMeasures& v, LimitSet&) { v.bmi = "25", v.systolic = "140", v.tg = "150"; }, S::Motivational},
        {"woman, BMI, three factors", 2, "50", "",
         [](VisitMeasures& v, LimitSet&) { v.bmi = "25", v.systolic = "140", v.tg = "150", v.glucose = "100"; },
         S::Active},
        {"BMI limit off", 1, "50", "",
         [](VisitMeasures& v, LimitSet& l) { v.bmi = "40", v.systolic = "140", l.bmi_m = "*"; }, S::Information},
        {"no sex code", 0, "50", "", [](VisitMeasures& v, LimitSet&) { v.waist = "120", v.systolic = "140"; },
         S::Information},
        {"old HbA1c 5.2 counts", 1, "50", "",
         [](VisitMeasures& v, LimitSet&) { v.waist = "90", v.date8 = 20120331, v.meal_timing = "2", v.hba1c = "5.2"; },
         S::Motivational},
        {"old HbA1c 5.1 does not", 1, "50", "",
         [](VisitMeasures& v, LimitSet&) { v.waist = "90", v.date8 = 20120331, v.meal_timing = "2", v.hba1c = "5.1"; },
         S::Information},
        {"medication with normal pressures", 1, "50", "",
         [](VisitMeasures& v, LimitSet&) { v.waist = "90", v.pressure_medicine = "1"; }, S::Motivational},
    };
    for (const Case& c : cases) {
        // Age and smoking come from the row itself, so the change only has to deal with measures
        // and limits.
        VisitMeasures v = visit();
        LimitSet l = guidance();
        c.change(v, l);
        EXPECT_EQ(support_level(v, c.sex, c.age, c.smoking, l), c.level) << c.what;
    }
}

}  // namespace
}  // namespace qv::metabolic
