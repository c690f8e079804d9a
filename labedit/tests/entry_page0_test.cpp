// Grid page 0 at opening: the jaundice grade that a visit without one takes from its total bilirubin,
// and the flag cells of the visit being entered.
#include "common/sjis_text.h"
#include "entry_fixture.h"

namespace labedit_test {
namespace {

constexpr int kTotalBilirubin = 11;

TEST(EntryPage0, AVisitWithoutAJaundiceGradeTakesTheOneOfItsTotalBilirubin) {
    struct Case {
        std::string bilirubin, stored_grade;
        std::string mark, code;  // shown in EDIT339, held as item 102 and registered
    };
    const Case cases[] = {
        {"1.2", "", "(－)", "-1"},
        {"1.21", "", "(±)", "0.5"},
        {"2", "", "(±)", "0.5"},
        {"3", "", "(＋)", "1.0"},
        {"3.01", "", "(2+)", "2.0"},
        {"99", "", "(2+)", "2.0"},
        {"0", "", "(－)", "-1"},
        {"abc", "", "(－)", "-1"},
        // A grade the visit has stays; a stored code that is no grade is replaced.
        {"5", "0.5", "(±)", "0.5"},
        {"5", "0", "(2+)", "2.0"},
        {"1", "6", "(－)", "-1"},
        // No bilirubin: nothing derived.
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        Registrable f;
        f.data(1, qv::data_file::ITEM_VALUE, c.bilirubin, kTotalBilirubin);
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, c.stored_grade, 2);
        Open o(f, 1);
        const std::string what = "T-Bil \"" + c.bilirubin + "\", stored grade \"" + c.stored_grade + "\"";
        EXPECT_EQ(o.s.d.text("EDIT339"), c.mark) << what;
        EXPECT_EQ(qv::trimmed(entry(o.m).RESULTS[4][102]), c.code) << what;
        o.s.d.control("CHECK2").set_value(1);
        o.s.d.click("BUTTON15");
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, 2), c.code) << what << ", registered";
    }
}

TEST(EntryPage0, AnUnflaggedRowOfTheVisitBeingEnteredShowsThreeBlanks) {
    Registrable f;
    f.data(1, qv::data_file::ITEM_VALUE, "0", 1);
    f.data(1, qv::data_file::ITEM_VALUE, "-1", 2);
    Open o(f, 1);
    EXPECT_EQ(o.s.d.text("EDIT277"), "   ") << "a value at its blank limits";
    EXPECT_EQ(o.s.d.text("EDIT278"), " L");
    EXPECT_EQ(o.s.d.text("EDIT279"), "   ") << "no value";
}

}  // namespace
}  // namespace labedit_test
