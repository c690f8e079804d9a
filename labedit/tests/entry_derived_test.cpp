// What the data-entry form computes when it opens a visit: the derived results of the visit being entered
// and its calculated comment lines (weight, standard weight, lipids), and that the registration stores them.
#include "entry_fixture.h"

namespace labedit_test {
namespace {

using qv::data_file::ITEM_VALUE;

// A visit with its header's body measures and the results that the derived items are computed from.
struct Measured {
    std::string sex = "1", age = "50", height = "170", weight = "65";
    std::map<int, std::string> results;  // item -> stored text
};

void store(Registrable& f, long n, const Measured& m) {
    f.data(n, qv::data_file::SEX, m.sex);
    f.data(n, qv::data_file::AGE, m.age);
    f.data(n, qv::data_file::HEIGHT, m.height);
    f.data(n, qv::data_file::WEIGHT, m.weight);
    for (const auto& [item, text] : m.results) {
        if (item <= 100) f.data(n, ITEM_VALUE, text, static_cast<std::size_t>(item));
        else if (item <= 200)
            f.set(qv::tuketa::LAYOUT, n, qv::companion::SLOT, text, static_cast<std::size_t>(item - 100));
        else f.set(qv::tuketa_2::LAYOUT, n, qv::companion::SLOT, text, static_cast<std::size_t>(item - 200));
    }
}

std::string item(const Labedit& m, int c, int n) { return entry(m).RESULTS[c][static_cast<std::size_t>(n)]; }

std::string ten(const std::string& text) { return std::string(10 - text.size(), ' ') + text; }

TEST(EntryDerived, TheVisitBeingEnteredGetsItsDerivedResultsAtOpeningAndEarlierVisitsKeepTheirs) {
    struct Case {
        Measured visit;
        std::map<int, std::string> expected;  // item -> text before the right alignment ("" blank)
    };
    const Case cases[] = {
        {{"1",
          "50",
          "170",
          "65",
          {{226, "100"}, {227, "150"}, {231, "50"}, {20, "1.0"}, {1, "30"}, {2, "25"}, {37, "20.0"}}},
         {{228, "14.5"}, {292, "10.4"}, {293, "3.0"}, {294, "1827"}, {249, "63.1"}, {288, "64.0"}, {290, "1.50"}}},
        {{"2", "50", "158", "52", {{226, "80"}, {227, "120"}, {231, "45"}}},
         {{228, "11.4"}, {292, "9.1"}, {293, "2.7"}, {294, "1665"}}},
        {{"2", "60", "155", "50", {{20, "0.7"}}}, {{249, "65.4"}, {288, "55.5"}}},
        // Below 90 cm no salt or potassium item; a negative sodium leaves the salt items blank.
        {{"1", "50", "89.9", "65", {{226, "100"}, {227, "150"}, {231, "50"}}},
         {{228, ""}, {292, ""}, {293, ""}, {294, ""}}},
        {{"1", "50", "170", "65", {{226, "100"}, {227, "-150"}, {231, "50"}}}, {{228, ""}, {292, ""}}},
        // Stored values that their inputs no longer give: the salt items go, the eGFRs stay.
        {{"1", "17", "170", "65", {{228, "13.0"}, {249, "70.0"}, {288, "71.0"}, {290, "2.00"}, {20, "1.0"}}},
         {{228, ""}, {249, "70.0"}, {288, "71.0"}, {290, ""}}},
    };
    for (const Case& c : cases) {
        Registrable f(2);
        store(f, 2, c.visit);
        f.data(2, qv::data_file::VISIT_LINK, "1", 1);
        f.data(2, qv::data_file::VISIT_LINK, "2", 2);
        f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, "13.0", 28);
        Open o(f, 2);
        for (const auto& [n, text] : c.expected) {
            const std::string want = text.empty() && (n == 290 || n == 249 || n == 288) ? "" : ten(text);
            EXPECT_EQ(item(o.m, 4, n), want) << "item " << n << " of a visit aged " << c.visit.age;
        }
        EXPECT_EQ(item(o.m, 3, 228), ten("13.0")) << "an earlier visit keeps what it stored";
    }
}

TEST(EntryDerived, WeightAndStandardWeightLinesReplaceTheirOldLinesInTheirSlotSets) {
    Registrable f;
    store(f, 1, Measured{});
    f.set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, "0");
    for (int k = 1; k <= 6; ++k)
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "line " + std::to_string(k), k);
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "* 体重：60 (kg)", 12);
    f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, "other", 1);
    Open o(f, 1);
    const auto& a = entry(o.m).COMMENT_SLOTS_A;
    const auto& b = entry(o.m).COMMENT_SLOTS_B;
    EXPECT_EQ(a[10], "* 体重：65 (kg)");
    EXPECT_EQ(a[11], "* 標準体重：63.6 (kg)");
    EXPECT_EQ(a[12], "");
    EXPECT_EQ(a[7], "") << "the slots of the HCV judgement are never taken";
    EXPECT_EQ(b[2], "* 標準体重：63.6 (kg)");
}

TEST(EntryDerived, LipidLinesAreRebuiltInStepOrderAndRegistered) {
    struct Case {
        std::map<int, std::string> results;
        std::string meal;
        std::vector<std::string> lines;  // slots 1, 2, ... as placed
    };
    // Blank reference limits read as 0: every value above 0 is flagged " H".
    const Case cases[] = {
        {{{12, "200"}, {13, "50"}, {14, "150"}}, "1", {"* LDLc計算値：120 (mg/dl) H"}},
        {{{12, "200"}, {13, "50"}, {14, "400"}}, "1", {"* LDLc計算値：計算不能", "* non-HDLc計算値：150 (mg/dl) H"}},
        {{{12, "200"}, {13, "50"}, {14, "150"}}, "2", {"* LDLc計算値：計算不能"}},
        {{{76, "120"}, {13, "50"}, {14, "150"}}, "1", {"* T C計算値：200 (mg/dl) H", "* LDLc/HDLc比：2.4 H"}},
        {{{12, "200"}, {76, "120"}, {13, "50"}, {14, "150"}}, "1", {"* LDLc/HDLc比：2.4 H"}},
    };
    for (const Case& c : cases) {
        Registrable f;
        Measured m;
        m.height = m.weight = "";
        m.results = c.results;
        store(f, 1, m);
        f.set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, c.meal);
        // An old calculated line of a kind that this visit no longer gives goes.
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "x * non-HDLc計算値：1 (mg/dl) H", 6);
        Open o(f, 1);
        const auto& a = entry(o.m).COMMENT_SLOTS_A;
        // The time-after-meal line comes first: it is placed before the calculated lines.
        std::vector<std::string> lines{c.meal == "1" ? "食後時間：空腹時" : "食後時間：随  時"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(a[k + 1], k < lines.size() ? lines[k] : "") << "slot " << k + 1 << " of case " << c.lines[0];
        o.s.d.control("CHECK2").set_value(1);
        o.s.d.click("BUTTON15");
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, 2), c.lines[0]);
    }
}

}  // namespace
}  // namespace labedit_test
