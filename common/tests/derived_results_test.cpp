// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The derived results, checked against the clinic's worked examples: inputs as the result table
// holds them, outputs as the text that is stored and shown. An expectation is the stored text (one
// decimal, two decimals or a whole number, trimmed), "" for a blank result and "=" for an item that
// keeps the text it had.
#include "common/derived_results.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace qv {
namespace {

// Marks "keeps its stored text" in the expectation columns. It cannot clash with a real result,
// since those are numbers, and it must differ from "", which stands for a blank result.
constexpr const char* kKept = "=";

// Translates one expectation cell into checks on an item. The outcome is tested in all three
// branches, because kept and blank items both lack a new number and the text alone would not tell
// them apart. The trace adds the inputs of the table row to a failure message.
void expect_item(const DerivedItem& item, const char* expected, const std::string& where) {
    SCOPED_TRACE(where);
    if (std::string(expected) == kKept) {
        EXPECT_EQ(item.outcome, Outcome::kept) << "the item keeps its stored text";
    } else if (*expected == '\0') {
        EXPECT_EQ(item.outcome, Outcome::blank) << "a result that cannot be computed is blank, got " << item.text;
    } else {
        // The outcome is checked besides the text, so an item that holds the right text but is
        // marked kept or blank still fails.
        EXPECT_EQ(item.outcome, Outcome::computed);
        EXPECT_EQ(item.text, expected);
    }
}

// ---- eGFR per 1.73 m² and in ml/min ---------------------------------------------------------------

TEST(DerivedResults, EgfrBothForms) {
    // The inputs are texts, as in the result table, so that blanks, words and oversized exponents
    // can be tested like numbers. The last two columns are the results of egfr and egfr_ml_min for
    // the same visit.
    struct Case {
        const char* sex; const char* age; const char* creatinine; const char* height; const char* weight;
        const char* per_173; const char* ml_min;
    };
    // The ml/min form scales the first result by body surface: 63.1 × 1.7536 / 1.73 = 63.96,
    // written 64.0, for 170 cm and 65 kg. An age under 18 or an unusable creatinine keeps both
    // stored values, while a height or weight that is blank or at the limit keeps the ml/min value
    // alone. A sex without a formula, or a number too large to handle, makes both blank instead.
    const Case cases[] = {
        {"1", "50", "1.0", "", "", "63.1", kKept},
        {"2", "50", "1.0", "", "", "46.6", kKept},
        {"2", "60", "0.7", "", "", "65.4", kKept},
        {"2", "45", "0.7", "", "", "71.0", kKept},       // a zero decimal is written
        {"1", "18", "1.2", "", "", "69.3", kKept},       // 18 itself computes
        {"1", "65", "1.2", "", "", "48.0", kKept},       // a whole number keeps its decimal
        {"1", "60", "100", "", "", "0.4", kKept},        // below 1: a zero before the point
        {"1", "60", "10000", "", "", "0.0", kKept},      // below 0.0499: rounds to 0.0, still a value
        {"1", "17", "1.2", "170", "65", kKept, kKept},   // under 18: the stored values stay
        {"1", "", "1.0", "170", "65", kKept, kKept},
        {"1", "50", "", "170", "65", kKept, kKept},      // creatinine blank, 0 or not a number
        {"1", "50", "0", "170", "65", kKept, kKept},
        {"1", "50", "abc", "170", "65", kKept, kKept},
        {"1", "50", "-1", "170", "65", kKept, kKept},
        {"1", "50", "1.0", "170", "65", "63.1", "64.0"},
        {"1", "50", "1.0", "170", "60", "63.1", "61.8"},
        {"2", "60", "0.7", "155", "50", "65.4", "55.5"},
        {"2", "50", "1.0", "170", "60", "46.6", "45.7"},
        {"1", "50", "0.8", "170", "60", "80.6", "78.9"},
        {"1", "60", "0.8", "170", "65", "76.5", "77.5"},
        {"2", "60", "0.8", "158", "52", "56.5", "49.4"},
        {"1", "50", "1.0", "90", "65", "63.1", kKept},    // 90 cm and 20 kg are not enough for ml/min
        {"1", "50", "1.0", "170", "20", "63.1", kKept},
        {"1", "50", "1.0", "90.5", "20.1", "63.1", "24.6"},
        {"1", "50", "1.0", "", "65", "63.1", kKept},
        // A sex code other than 1 or 2 has no formula: blank, never 0.0 or another column's value.
        {"", "50", "1.0", "170", "65", "", ""},
        {"3", "50", "1.0", "170", "65", "", ""},
        {"  1", "50", "1.0", "170", "65", "63.1", "64.0"},  // the code as a right-aligned field
        {"1", "50", "0.0000001", "170", "65", "", ""},      // too wide for the picture: no cut number
        {"1", "50", "1E+39", "170", "65", "", ""},          // beyond single precision: not 0.0
        {"1", "50", "1E+400", "170", "65", "", ""},         // beyond any number: blank, no failure
        {"1", "1E+400", "1.0", "170", "65", "", ""},
    };
    for (const auto& c : cases) {
        // A fresh set of inputs for each row, so nothing is carried over from the row before;
        // fields the formulas under test do not need stay at their defaults.
        VisitInputs in;
        in.sex = c.sex; in.age = c.age; in.serum_creatinine = c.creatinine; in.height = c.height; in.weight = c.weight;
        const std::string where = std::string("sex ") + c.sex + ", age " + c.age + ", Cr " + c.creatinine + ", " +
                                  c.height + " cm, " + c.weight + " kg";
        expect_item(egfr(in), c.per_173, where);
        expect_item(egfr_ml_min(in), c.ml_min, where);
    }
}

// Body surface in m², the factor behind the ml/min form of the eGFR. The tolerance of 5e-5 is half
// a unit of the fourth decimal, so the expected figures hold to all four decimals written.
TEST(DerivedResults, BodySurfaceArea) {
    EXPECT_NEAR(*body_surface_area("170", "65"), 1.7536, 5e-5);
    EXPECT_NEAR(*body_surface_area("155", "50"), 1.4670, 5e-5);
    // A blank height or a negative weight gives an empty optional, not a surface of 0 that a
    // caller could go on multiplying with.
    EXPECT_FALSE(body_surface_area("", "65"));
    EXPECT_FALSE(body_surface_area("170", "-5"));
}

// ---- Spot urine: salt intake, Na/K ratio, potassium excretion --------------------------------------

TEST(DerivedResults, SpotUrineGroup) {
    // Seven input texts, then the results of the four spot-urine functions for the same visit.
    // They stand in one row because some inputs blank the whole group and others just part of it.
    struct Case {
        const char* sex; const char* age; const char* height; const char* weight;
        const char* creatinine; const char* sodium; const char* potassium;
        const char* kawasaki; const char* tanaka; const char* ratio; const char* potassium_mg;
    };
    // Blank and zero differ here. A blank creatinine or sodium empties all four results, but a
    // creatinine of 0 leaves the ratio, 150 / 50 = 3.0, and a sodium of 0 still gives salt values
    // of 0.0. A blank potassium costs the ratio and the excretion alone. The ratio is rounded from
    // its single-precision value: 41 / 20 is held slightly below 2.05 and shows as 2.0, whereas 90
    // / 40 = 2.25 is exact in binary and shows as 2.3.
    const Case cases[] = {
        {"1", "50", "170", "65", "100", "120", "40", "13.0", "9.5", "3.0", "1660"},
        {"1", "50", "170", "65", "100", "150", "50", "14.5", "10.4", "3.0", "1827"},
        {"2", "50", "158", "52", "80", "120", "45", "11.4", "9.1", "2.7", "1665"},
        {"2", "50", "170", "65", "100", "150", "", "12.4", "10.4", "", ""},   // the Tanaka value has no sex
        {"2", "45", "158", "52", "100", "150", "", "11.6", "9.2", "", ""},
        {"1", "50", "170", "60", "100", "100", "40", "11.6", "8.7", "2.5", "1620"},
        {"2", "50", "170", "60", "100", "100", "40", "9.9", "8.7", "2.5", "1620"},
        {"1", "50", "170", "60", "100", "100", "50", "11.6", "8.7", "2.0", "1784"},
        {"2", "60", "155", "50", "100", "100", "", "8.9", "7.5", "", ""},
        {"1", "60", "170", "65", "100", "120", "50", "12.5", "9.5", "2.4", "1815"},
        {"2", "60", "158", "52", "100", "120", "50", "10.0", "8.3", "2.4", "1568"},
        // The limits: 90 cm and 20 kg are accepted, anything below leaves the whole group blank.
        {"1", "50", "90", "65", "100", "150", "50", "11.4", "3.3", "3.0", "520"},
        {"1", "50", "89", "65", "100", "150", "50", "", "", "", ""},
        {"1", "50", "89.9", "65", "100", "150", "50", "", "", "", ""},
        {"1", "50", "170", "19.9", "100", "150", "50", "", "", "", ""},
        {"2", "30", "90", "20", "50", "100", "", "8.7", "", "", ""},     // Tanaka's prediction −555.34
        {"1", "8", "110", "20", "50", "100", "30", "13.1", "", "3.3", ""},
        {"1", "50", "100", "15", "100", "150", "50", "", "", "", ""},   // a child of 15 kg: below the limit
        // Zero and missing urine values.
        {"1", "50", "170", "65", "100", "0", "50", "0.0", "0.0", "", "1827"},
        {"1", "50", "170", "65", "100", "150", "0", "14.5", "10.4", "", "0"},
        {"1", "50", "170", "65", "0", "150", "50", "", "", "3.0", ""},
        {"1", "50", "170", "65", "", "150", "50", "", "", "", ""},
        {"1", "50", "170", "65", "100", "", "50", "", "", "", ""},
        {"1", "", "170", "65", "100", "150", "50", "", "", "", ""},
        {"1", "0", "170", "65", "100", "150", "50", "17.3", "10.7", "3.0", "1885"},  // age 0 is an age
        // Rounding of the ratio by the picture alone, on its single-precision value.
        {"1", "50", "170", "65", "100", "41", "20", "7.6", "6.3", "2.0", "1231"},   // 2.0499999523
        {"1", "50", "170", "65", "100", "90", "40", "11.3", "8.5", "2.3", "1660"},  // 2.25
        {"1", "50", "170", "65", "100", "74", "25", "10.2", "7.9", "3.0", "1355"},  // 2.96
        {"1", "50", "170", "65", "100", "21", "25", "5.4", "4.8", "0.8", "1355"},   // 0.84
        {"1", "50", "170", "65", "100", "20", "40", "5.3", "4.7", "0.5", "1660"},
        {"1", "50", "170", "65", "100", "0.2", "", "0.5", "0.8", "", ""},  // estimates below 1
        // What has no real result is blank: an unknown sex for Kawasaki, a bracket not above 0, a
        // negative quantity under the root or the powers, a negative concentration in the ratio.
        {"", "50", "170", "65", "100", "150", "50", "", "10.4", "3.0", "1827"},
        {"9", "50", "170", "65", "100", "150", "50", "", "10.4", "3.0", "1827"},
        {"1", "80", "90", "20", "100", "150", "50", "", "", "3.0", ""},
        {"1", "50", "170", "65", "100", "-150", "50", "", "", "", "1827"},
        {"1", "50", "170", "65", "100", "150", "-50", "14.5", "10.4", "", ""},
        {"1", "50", "170", "65", "-100", "150", "50", "", "", "3.0", ""},
        {"1", "50", "170", "65", "1E+39", "150", "50", "", "", "", ""},  // beyond single precision
        {"1", "50", "170", "65", "100", "1E+400", "50", "", "", "", ""},  // beyond any number
    };
    for (const auto& c : cases) {
        VisitInputs in;
        in.sex = c.sex; in.age = c.age; in.height = c.height; in.weight = c.weight;
        in.urine_creatinine = c.creatinine; in.urine_sodium = c.sodium; in.urine_potassium = c.potassium;
        const std::string where = std::string("sex ") + c.sex + ", age " + c.age + ", " + c.height + " cm, " +
                                  c.weight + " kg, UCr " + c.creatinine + ", Na " + c.sodium + ", K " + c.potassium;
        // The four functions read the same inputs independently, so one blank result must not
        // spread to the others: without a known sex the Kawasaki value is blank while the
        // remaining three are computed. The suffix tells which of the four failed.
        expect_item(salt_kawasaki(in), c.kawasaki, where + " (Kawasaki)");
        expect_item(salt_tanaka(in), c.tanaka, where + " (Tanaka)");
        expect_item(na_k_ratio(in), c.ratio, where + " (Na/K)");
        expect_item(potassium_excretion(in), c.potassium_mg, where + " (K excretion)");
    }
}

// The number behind the text is checked here, because rounding for display would hide whether it
// was held in single or double precision.
TEST(DerivedResults, StoredValuesAreKeptInSinglePrecision) {
    VisitInputs in;
    in.sex = "1"; in.age = "50"; in.height = "170"; in.weight = "65";
    in.urine_creatinine = "100"; in.urine_sodium = "41"; in.urine_potassium = "20";
    // Compared for exact equality on purpose: 41 / 20 in double precision is a different number
    // from 2.05f widened to double, so a result that skipped the narrowing would fail.
    EXPECT_EQ(na_k_ratio(in).value, static_cast<double>(2.05f));
    in.urine_potassium = "40";
    in.urine_sodium = "120";
    const DerivedItem mg = potassium_excretion(in);
    // Narrowing to float and widening again leaves a number unchanged if it already was a
    // single-precision value, so this holds whatever the exact result is.
    EXPECT_EQ(mg.value, static_cast<double>(static_cast<float>(mg.value)));
    // The value keeps its fraction; rounding to a whole number, 1660 for these inputs, happens in
    // the text.
    EXPECT_NEAR(mg.value, 1659.75, 0.05);
}

// ---- FIB-4 ------------------------------------------------------------------------------------------

TEST(DerivedResults, Fib4) {
    // Sex, height and weight have no column, as the result does not depend on them.
    struct Case { const char* age; const char* ast; const char* alt; const char* platelets; const char* text; };
    // The platelet count enters times ten: 50 × 30 / (20 × 10 × √25) = 1500 / 1000 = 1.50. An ALT
    // or a platelet count of 0 would divide by zero and a negative ALT has no root, so such rows
    // are blank. Age 0 is blank as well, unlike in the spot-urine group, where 0 counts as an age.
    const Case cases[] = {
        {"50", "30", "25", "20", "1.50"},  {"40", "20", "36", "25", "0.53"}, {"65", "45", "30", "12", "4.45"},
        {"72", "41", "36", "13.5", "3.64"},
        {"1", "1", "10000", "100", "0.00"},  // rounds to less than 0.005
        {"50", "30", "25", "", ""}, {"50", "30", "0", "20", ""}, {"0", "30", "25", "20", ""},
        {"", "30", "25", "20", ""}, {"50", "-30", "25", "20", ""}, {"50", "30", "-25", "20", ""},
        {"50", "30", "25", "1E+39", ""}, {"50", "1E+400", "25", "20", ""},
    };
    for (const auto& c : cases) {
        VisitInputs in;
        in.age = c.age; in.ast = c.ast; in.alt = c.alt; in.platelets = c.platelets;
        // No row expects a kept value: where FIB-4 cannot be computed it is blank, even if the
        // visit had one stored.
        expect_item(fib4(in), c.text,
                    std::string("age ") + c.age + ", AST " + c.ast + ", ALT " + c.alt + ", PLT " + c.platelets);
    }
}

// ---- The result-table text of an item ---------------------------------------------------------------

TEST(DerivedResults, FieldIsTheTextRightAlignedOrTheItemsBlankOrTheStoredText) {
    // Filled by position: sex, age, height, weight, serum creatinine, then urine creatinine,
    // sodium and potassium, then AST, ALT and platelets. All are texts, so two values swapped here
    // would still compile and show up as wrong results.
    VisitInputs in{"1", "50", "170", "65", "1.0", "100", "120", "40", "30", "25", "20"};
    // The argument is the text stored so far. A computed item ignores it and returns its own text
    // padded on the left to ten characters.
    EXPECT_EQ(egfr(in).field("      99.9"), "      63.1");
    EXPECT_EQ(fib4(in).field(""), "      1.50");
    EXPECT_EQ(potassium_excretion(in).field(""), "      1660");
    // Under 18 both eGFR forms are kept, so field must hand back its argument untouched.
    in.age = "17";
    EXPECT_EQ(egfr(in).field("      99.9"), "      99.9") << "an eGFR stored with the visit stays";
    EXPECT_EQ(egfr_ml_min(in).field("      88.8"), "      88.8");
    // The age is made valid again first, so that the missing sex is the sole reason for the blank
    // that follows; otherwise the item would still be kept.
    in.age = "50";
    in.sex = "";
    EXPECT_EQ(egfr(in).field("      99.9"), "") << "no formula for the sex: blank, not the stored value";
    // The blank form belongs to the item: ten spaces for the Kawasaki value, an empty text for the
    // eGFR and FIB-4. Code that tests a stored field for blank has to expect both.
    EXPECT_EQ(salt_kawasaki(in).field("      13.0"), "          ");
    // The sex is still empty at this point, which does not matter to FIB-4; the missing platelet
    // count is what makes it blank.
    in.platelets = "";
    EXPECT_EQ(fib4(in).field("      1.50"), "");
}

// Walks the rule table that ties item numbers to functions, so a rule bound to the wrong number is
// caught even when the function itself is right.
TEST(DerivedResults, EveryStoredItemOfOneVisit) {
    const VisitInputs in{"1", "50", "170", "65", "1.0", "100", "120", "40", "30", "25", "20"};
    std::map<int, std::string> fields;
    // With "" as the stored text, an item that is wrongly kept comes out empty and cannot pass for
    // a computed one.
    for (const auto& rule : kDerivedItemRules) fields[rule.item] = rule.compute(in).field("");
    // The whole map is compared, so a rule missing from the table or added to it fails too. The
    // numbers match the single tests for the same inputs: 63.1 and 64.0 are the two eGFR forms,
    // 13.0 and 9.5 the salt values, 3.0 the ratio, 1660 the potassium excretion and 1.50 FIB-4. A
    // new rule needs its entry here.
    const std::map<int, std::string> expected{
        {249, "      63.1"}, {228, "      13.0"}, {292, "       9.5"}, {293, "       3.0"},
        {294, "      1660"}, {288, "      64.0"}, {290, "      1.50"},
    };
    EXPECT_EQ(fields, expected);
}

// ---- BMI and standard weight ---------------------------------------------------------------------

TEST(DerivedResults, BmiAndStandardWeight) {
    struct Case { const char* height; const char* weight; const char* bmi; const char* standard; };
    // Height goes in as metres: 60 / 1.7² = 20.76 gives a BMI of 20.8, and 22 × 1.7² = 63.58 gives
    // a standard weight of 63.6. The standard weight needs no weight, so 160 cm alone still yields
    // 56.3. A height that is blank, zero, negative or not a number leaves both without a result.
    const Case cases[] = {
        {"170", "60", "20.8", "63.6"}, {"170", "65", "22.5", "63.6"}, {"158", "52", "20.8", "54.9"},
        {"160", "", "", "56.3"},       {"150", "45", "20.0", "49.5"}, {"170.6", "65", "22.3", "64.0"},
        {"500", "20", "0.8", "550.0"},  // a BMI below 1 keeps its 0
        {"", "60", "", ""},            {"abc", "60", "", ""},         {"0", "60", "", ""},
        {"-170", "60", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " cm, " + c.weight + " kg");
        const auto b = bmi(c.height, c.weight);
        // A missing result is mapped to "", the same sign for blank that the table uses.
        EXPECT_EQ(b ? b->text : "", c.bmi);
        const auto s = standard_weight(c.height);
        EXPECT_EQ(s ? s->text : "", c.standard);
        const auto line = standard_weight_line(c.height);
        // The printed line repeats the rounded text of standard_weight and is absent when there is
        // none, so no label appears without a number.
        EXPECT_EQ(line.value_or(""), *c.standard ? "* 標準体重：" + std::string(c.standard) + " (kg)" : "");
        // This line depends on the weight alone: with a height of "abc" and a weight of 60 it is
        // still printed, although the BMI is blank. The weight appears as it was entered, without
        // an added decimal.
        EXPECT_EQ(weight_line(c.weight).value_or(""), *c.weight ? "* 体重：" + std::string(c.weight) + " (kg)" : "");
    }
}

// ---- Calculated lipid lines ---------------------------------------------------------------------------

const RangeLimits kLdlRange{"70", "139", "60", "149"};  // range 49
// The order is lower and upper limit for sex 1, then lower and upper for sex 2. Here 225 would be
// high for sex 1, above 219, and within range for sex 2, up to 229.
const RangeLimits kTcRange{"130", "219", "130", "229"};  // range 12

// One row for any of the four lipid lines. The first six members follow the order in which
// LipidInputs is filled; values a line does not use are left "" or set to something that would
// show if they were used.
struct LipidCase {
    const char* tc; const char* hdl; const char* tg; const char* ldl; const char* meal; const char* sex;
    const char* line;  // "" for no line
};

// Runs one table through one line builder. The builder is a plain function pointer, so the lambdas
// passed in cannot capture; they reach the range constants because those live at namespace scope.
void expect_lines(const LipidCase* begin, const LipidCase* end,
                  std::optional<std::string> (*build)(const LipidInputs&)) {
    for (const LipidCase* c = begin; c != end; ++c) {
        const LipidInputs in{c->tc, c->hdl, c->tg, c->ldl, c->meal, c->sex};
        // An absent line and an empty one compare equal here, which lets "" in the table stand for
        // no line.
        EXPECT_EQ(build(in).value_or(""), c->line)
            << "TC " << c->tc << ", HDL " << c->hdl << ", TG " << c->tg << ", LDL " << c->ldl << ", meal \"" << c->meal
            << "\", sex " << c->sex;
    }
}

TEST(DerivedResults, CalculatedLdlLine) {
    // Total cholesterol minus HDL-C minus a fifth of the triglycerides: 200 − 50 − 150 / 5 = 120.
    // The result is rounded to a whole number, with halves going up, 100.5 to 101. A missing, zero
    // or negative value, a measured LDL-C or a meal code of 0 suppresses the line. Otherwise
    // triglycerides above 399, or a meal code other than 1, give 計算不能 in place of a number.
    const LipidCase cases[] = {
        {"200", "50", "150", "", "1", "1", "* LDLc計算値：120 (mg/dl) ob"},
        {"180", "50", "150", "", "1", "1", "* LDLc計算値：100 (mg/dl) ob"},
        {"180", "50", "152", "", "1", "1", "* LDLc計算値：100 (mg/dl) ob"},  // 99.6
        {"180", "50", "153", "", "1", "1", "* LDLc計算値：99 (mg/dl) ob"},   // 99.4
        {"180", "49.5", "150", "", "1", "1", "* LDLc計算値：101 (mg/dl) ob"},
        {"220", "60", "150", "", "1", "1", "* LDLc計算値：130 (mg/dl) ob"},
        {"220", "60.5", "150", "", "1", "1", "* LDLc計算値：130 (mg/dl) ob"},  // 129.5
        {"100", "60", "300", "", "1", "1", "* LDLc計算値：-20 (mg/dl) L"},
        {"150", "140", "300", "", "1", "2", "* LDLc計算値：-50 (mg/dl) L"},
        {"100", "90", "300", "", "1", "1", "* LDLc計算値：-50 (mg/dl) L"},  // −49.499 floored
        {"100", "80", "100", "", "1", "1", "* LDLc計算値：0 (mg/dl) L"},
        {"260", "50", "150", "", "1", "1", "* LDLc計算値：180 (mg/dl) H"},
        {"260", "50", "150", "", "1", "2", "* LDLc計算値：180 (mg/dl) H"},
        {"260", "50", "150", "", "1", "", "* LDLc計算値：180 (mg/dl) ob"},
        {"260", "50", "150", "", "1", "3", "* LDLc計算値：180 (mg/dl) ob"},
        {"200", "50", "399", "", "1", "1", "* LDLc計算値：70 (mg/dl) ob"},  // equal to the limit
        {"200", "50", "399.5", "", "1", "1", "* LDLc計算値：計算不能"},
        {"200", "50", "400", "", "1", "1", "* LDLc計算値：計算不能"},
        {"200", "50", "150", "", "2", "1", "* LDLc計算値：計算不能"},
        {"200", "50", "150", "", "", "1", "* LDLc計算値：計算不能"},
        {"200", "50", "150", "", "0", "1", ""},
        {"200", "50", "150", "140", "1", "1", ""},  // LDL-C measured
        {"200", "50", "150", "0", "1", "1", "* LDLc計算値：120 (mg/dl) ob"},
        {"", "50", "150", "", "1", "1", ""},
        {"　 ", "50", "150", "", "1", "1", ""},
        {"0", "50", "450", "", "2", "1", ""},  // a zero wins over 計算不能
        {"E", "50", "150", "", "1", "1", ""},
        {"-5", "50", "150", "", "1", "1", ""},  // a negative input gives no line
        {"1E+39", "50", "150", "", "1", "1", ""},
    };
    expect_lines(std::begin(cases), std::end(cases),
                 [](const LipidInputs& in) { return lipid_line(LipidLine::CalculatedLdl, in, kLdlRange); });
}

TEST(DerivedResults, CalculatedTotalCholesterolLine) {
    // The same relation solved for the total: 120 + 50 + 153 / 5 = 200.6, shown as 201. The roles
    // change with it: the LDL-C must now be present, and a measured total suppresses the line. The
    // limits on triglycerides and meal code are those of the calculated LDL-C.
    const LipidCase cases[] = {
        {"", "50", "153", "120", "1", "1", "* T C計算値：201 (mg/dl) ob"},
        {"", "50", "150", "120", "1", "1", "* T C計算値：200 (mg/dl) ob"},
        {"", "50", "152", "120", "1", "1", "* T C計算値：200 (mg/dl) ob"},
        {"", "50", "122", "100", "1", "1", "* T C計算値：174 (mg/dl) ob"},
        {"", "50", "123", "100", "1", "1", "* T C計算値：175 (mg/dl) ob"},
        {"", "50.5", "120", "100", "1", "1", "* T C計算値：175 (mg/dl) ob"},
        {"0", "50", "150", "180", "1", "1", "* T C計算値：260 (mg/dl) H"},  // TC "0" is not measured
        {"", "50", "150", "180", "1", "2", "* T C計算値：260 (mg/dl) H"},
        {"", "30", "100", "60", "1", "1", "* T C計算値：110 (mg/dl) L"},
        {"", "50", "399.5", "120", "1", "1", "* T C計算値：計算不能"},
        {"", "50", "150", "120", "-1", "1", "* T C計算値：計算不能"},
        {"190", "50", "150", "120", "1", "1", ""},
        {"", "50", "150", "120", "0", "1", ""},
        {"", "50", "150", "", "1", "1", ""},
        {"", "50", "450", "0", "2", "1", ""},
        {"", "50", "150", "-120", "1", "1", ""},
    };
    expect_lines(std::begin(cases), std::end(cases),
                 [](const LipidInputs& in) { return lipid_line(LipidLine::CalculatedTc, in, kTcRange); });
}

TEST(DerivedResults, LdlHdlRatioLine) {
    // LDL-C divided by HDL-C with one decimal, so an HDL-C of 0 or one that is not a number gives
    // no line. Rounding up starts just under the half: 144.995 / 100 = 1.44995 shows as 1.5, while
    // 1.4495 stays 1.4. The flag agrees with the number shown: H from 1.5 on for sex 1 or 2, ob
    // below it and for any other sex code tested.
    const LipidCase cases[] = {
        {"", "100", "", "145", "", "1", "* LDLc/HDLc比：1.5 H"},  // 1.45 shows as 1.5 and is flagged
        {"", "100", "", "145", "", "", "* LDLc/HDLc比：1.5 ob"},
        {"", "100", "", "145", "", "0", "* LDLc/HDLc比：1.5 ob"},
        {"", "100", "", "144", "", "1", "* LDLc/HDLc比：1.4 ob"},
        {"", "100", "", "144.995", "", "2", "* LDLc/HDLc比：1.5 H"},
        {"", "100", "", "144.95", "", "2", "* LDLc/HDLc比：1.4 ob"},
        {"", "60", "", "120", "", "1", "* LDLc/HDLc比：2.0 H"},
        {"", "60", "", "30", "", "1", "* LDLc/HDLc比：0.5 ob"},
        {"", "60", "", "2", "", "1", "* LDLc/HDLc比：0.0 ob"},
        {"", "75", "", "60", "", "1", "* LDLc/HDLc比：0.8 ob"},
        {"", "50", "", "74", "", "1", "* LDLc/HDLc比：1.5 H"},
        {"", "50", "", "72", "", "1", "* LDLc/HDLc比：1.4 ob"},
        {"", "60", "", "89", "", "1", "* LDLc/HDLc比：1.5 H"},
        {"", "60", "", "86", "", "2", "* LDLc/HDLc比：1.4 ob"},
        {"", "50", "", "150", "", "1", "* LDLc/HDLc比：3.0 H"},
        {"200", "50", "150", "120", "0", "1", "* LDLc/HDLc比：2.4 H"},  // neither TC nor the meal counts
        {"", "", "", "120", "", "1", ""},
        {"", "0", "", "120", "", "1", ""},
        {"", "abc", "", "120", "", "1", ""},
        {"", "60", "", "-120", "", "1", ""},  // a negative input gives no line
    };
    expect_lines(std::begin(cases), std::end(cases),
                 [](const LipidInputs& in) { return lipid_line(LipidLine::LdlHdlRatio, in, {}); });
}

TEST(DerivedResults, NonHdlLine) {
    // Total minus HDL-C: 220 − 57 = 163, and 200.5 − 50 = 150.5 is shown as 151. The line appears
    // for triglycerides from 400 to 599, both included, which is where the calculated LDL-C gives
    // 計算不能. Outside that span there is no line at all, not a message.
    const LipidCase cases[] = {
        {"220", "57", "450", "", "", "1", "* non-HDLc計算値：163 (mg/dl) H"},
        {"220", "50", "450", "", "", "3", "* non-HDLc計算値：170 (mg/dl) ob"},
        {"200", "50", "400", "", "", "2", "* non-HDLc計算値：150 (mg/dl) H"},
        {"200", "50", "599", "", "", "1", "* non-HDLc計算値：150 (mg/dl) H"},
        {"200.5", "50", "450", "", "", "", "* non-HDLc計算値：151 (mg/dl) ob"},
        {"200.4", "50", "450", "", "", "", "* non-HDLc計算値：150 (mg/dl) ob"},
        {"200", "50.6", "450", "", "", "", "* non-HDLc計算値：149 (mg/dl) ob"},
        {"100", "110", "450", "", "", "1", "* non-HDLc計算値：-10 (mg/dl) L"},
        {"40", "52", "450", "", "", "2", "* non-HDLc計算値：-12 (mg/dl) L"},
        {"200", "50", "450", "120", "0", "1", "* non-HDLc計算値：150 (mg/dl) H"},  // no meal or LDL-C test
        {"200", "50", "399", "", "", "1", ""},   {"200", "50", "399.5", "", "", "1", ""},
        {"200", "50", "599.5", "", "", "1", ""}, {"200", "50", "600", "", "", "1", ""},
        {"200", "", "450", "", "", "1", ""},     {"200", "0", "450", "", "", "1", ""},
        {"-5", "50", "450", "", "", "1", ""},
    };
    expect_lines(std::begin(cases), std::end(cases),
                 [](const LipidInputs& in) { return lipid_line(LipidLine::NonHdl, in, kLdlRange); });
}

// Tests the flag apart from the lines that use it. The returned text begins with a space, so it
// can be put straight after the unit.
TEST(DerivedResults, CalcFlagLimitsBySex) {
    // The comparisons are strict, so a value on the lower or the upper limit is still within
    // range.
    EXPECT_EQ(calc_flag(70, "1", kLdlRange), " ob");   // equal to a limit
    EXPECT_EQ(calc_flag(139, "1", kLdlRange), " ob");
    EXPECT_EQ(calc_flag(145, "1", kLdlRange), " H");
    EXPECT_EQ(calc_flag(145, "2", kLdlRange), " ob");  // the female limits for a woman only
    EXPECT_EQ(calc_flag(65, "2", kLdlRange), " ob");
    EXPECT_EQ(calc_flag(65, "1", kLdlRange), " L");
    // Without a known sex there are no limits to choose, so even an extreme value is ob, the same
    // as in the lipid tables.
    EXPECT_EQ(calc_flag(1000, "", kLdlRange), " ob");
    EXPECT_EQ(calc_flag(5, "1", RangeLimits{"", "", "", ""}), " H") << "a blank upper limit reads as 0";
    // 50 is below 100 and also above 40, so with crossed limits the order of the two tests decides
    // the flag.
    EXPECT_EQ(calc_flag(50, "1", RangeLimits{"100", "40", "", ""}), " L") << "the lower limit is tested first";
}

}  // namespace
}  // namespace qv
// clang-format on
