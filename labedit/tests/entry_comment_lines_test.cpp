// The comment lines that the data-entry form rebuilds when it opens a visit: the time-after-meal line
// from the examination-day record, the HCV judgement and grounds lines and the grip-strength lines from
// the visit's results, each replacing its old line within its own slots, and registered with the visit.
#include "entry_fixture.h"

namespace labedit_test {
namespace {

using Slots = std::map<int, std::string>;

// The index is the stored meal code. Codes 3 to 26 go up in half hours, (code - 2) / 2: code 3 is
// 0.5 and code 26 is 12. Blanks inside and after a text belong to the expected line, as in entry
// 4. Entry 0 stands for no line.
constexpr const char* kMealEntries[] = {
    "      ",   "空腹時",     "随  時",   "食後0.5hr", "食後１hr ", "食後1.5hr", "食後２hr", "食後2.5hr",
    "食後３hr", "食後3.5hr",  "食後４hr", "食後4.5hr", "食後５hr",  "食後5.5hr", "食後６hr", "食後6.5hr",
    "食後７hr", "食後7.5hr",  "食後８hr", "食後8.5hr", "食後９hr",  "食後9.5hr", "食後10hr", "食後10.5hr",
    "食後11hr", "食後11.5hr", "食後12hr", "食事直後",  "食後15分",  "食後20分",  "食後40分", "食後45分",
};

// A visit as stored: its meal code, results (item -> text) and the comment slots of TUKETA (a) and
// TUKETA_2 (b).
struct Stored {
    std::string meal;
    // Keyed by item numbers above 200; store() takes 200 off to get the slot in TUKETA_2.
    std::map<int, std::string> results;
    Slots a, b;
};

// Writes record 1 of each file, the visit that the tests then open, so it has to run before Open.
// Slots that are not named are left as the fixture made them.
void store(Registrable& f, const Stored& v) {
    f.set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, v.meal);
    // Item 221 goes to slot 21 and item 283 to slot 83. An item below 200 would turn into a huge
    // index in the cast.
    for (const auto& [item, text] : v.results)
        f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, text, static_cast<std::size_t>(item - 200));
    for (const auto& [slot, text] : v.a)
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, text, static_cast<std::size_t>(slot));
    for (const auto& [slot, text] : v.b)
        f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, text, static_cast<std::size_t>(slot));
}

// Fills slots with lines that carry none of the rebuilt captions, so a rebuild has to leave them
// alone and look further for room.
Slots others(std::initializer_list<int> slots) {
    Slots out;
    for (int s : slots) out[s] = "other " + std::to_string(s);
    return out;
}

// Works on its own copy; where both name a slot, the text from the second map wins.
Slots with(Slots slots, const Slots& more) {
    for (const auto& [k, v] : more) slots[k] = v;
    return slots;
}

// Checks only the slots named in the expected map. A line that should have gone must therefore be
// listed with an empty text, and an empty map checks nothing. Slots count from 1, hence the extra
// element.
void expect_slots(const std::array<std::string, qv::labedit::kCommentSlots + 1>& got, const Slots& want,
                  const std::string& what) {
    for (const auto& [slot, text] : want)
        EXPECT_EQ(got[static_cast<std::size_t>(slot)], text) << what << ", slot " << slot;
}

TEST(EntryCommentLines, EveryMealTimingCodeChoosesItsEntryAndGivesItsLine) {
    struct Case {
        std::string stored;
        int index;           // COMBO17's choice, -1 none
        std::string timing;  // MEAL_TIMING
    };
    std::vector<Case> cases;
    for (int code = 0; code < 32; ++code) cases.push_back({std::to_string(code), code, std::to_string(code)});
    // An empty code chooses the blank entry but stays empty in the state. " 2" is trimmed, while
    // 40 and -1 choose nothing and are kept as stored.
    cases.push_back({"", 0, ""});
    cases.push_back({" 2", 2, "2"});
    cases.push_back({"40", -1, "40"});
    cases.push_back({"-1", -1, "-1"});
    for (const Case& c : cases) {
        Registrable f;
        // Slots 3 and 12 belong to the meal set and lose their old line, even where the caption
        // stands in the middle. Slot 8 lies outside the set, so its line stays although it has the
        // same caption.
        store(f, {c.stored, {}, {{3, "食後時間：食後0.5hr"}, {12, "x 食後時間：空腹時"}, {8, "食後時間：随  時"}}, {}});
        Open o(f, 1);
        const std::string what = "meal code \"" + c.stored + "\"";
        EXPECT_EQ(o.s.d.control("COMBO17").list_index(), c.index) << what;
        EXPECT_EQ(entry(o.m).MEAL_TIMING, c.timing) << what;
        // Code 0 and codes without an entry give no new line, yet the old ones are still removed.
        const bool line = c.index > 0;
        // Old lines go wherever they stand in the set; the new one takes its first empty slot.
        expect_slots(entry(o.m).COMMENT_SLOTS_A,
                     {{1, line ? std::string("食後時間：") + kMealEntries[c.index] : ""},
                      {3, ""},
                      {12, ""},
                      {8, "食後時間：随  時"}},
                     what);
    }
}

TEST(EntryCommentLines, LinesReplaceTheirFamilyWithinTheirOwnSlotsOnly) {
    struct Case {
        const char* what;
        Stored visit;
        Slots a, b;  // expected
    };
    // Code 1 gives the first text, code 2 the second with its closing asterisk. The code is read
    // as a number, so "2.0" gives the second as well.
    const std::string judgement1 = "HCV-判定:感染していない可能性が高い";
    const std::string judgement2 = "HCV-判定:感染している可能性が高い *";
    // The cases outline three sets: meal lines in A slots 1 to 6 and 10 to 13, HCV lines in A
    // slots 7 to 9 and 14 to 20, grip lines in B slots 1 to 10. Old lines go first and the new one
    // takes the first empty slot: with 1 to 5 occupied, the meal line of slot 10 returns in slot
    // 6. In a full set the new line is dropped. With one slot left the judgement takes it and the
    // grounds line is lost. An unknown HCV code keeps the old line, unlike an unknown meal code.
    const Case cases[] = {
        {"meal 1 after three other lines", {"1", {}, others({1, 2, 3}), {}}, {{4, "食後時間：空腹時"}}, {}},
        {"meal 5 moves up from slot 10",
         {"5", {}, with(others({1, 2, 3, 4, 5}), {{10, "食後時間：食後0.5hr"}}), {}},
         {{6, "食後時間：食後1.5hr"}, {10, ""}},
         {}},
        {"meal 4 keeps its trailing blank", {"4", {}, {}, {}}, {{1, "食後時間：食後１hr "}}, {}},
        {"meal set full", {"1", {}, others({1, 2, 3, 4, 5, 6, 10, 11, 12, 13}), {}}, {{7, ""}, {14, ""}}, {}},
        {"HCV 1 and 3 into an empty set",
         {"0", {{221, "1"}, {222, "3"}}, {}, {}},
         {{7, judgement1}, {8, "HCV-根拠: ③ ＲＮＡ陰性"}, {1, ""}},
         {}},
        {"HCV 2 past slots 7 to 9", {"0", {{221, "2.0"}}, others({7, 8, 9}), {}}, {{14, judgement2}}, {}},
        {"HCV blank removes", {"0", {}, {{16, judgement2}, {5, judgement1}}, {}}, {{16, ""}, {5, judgement1}}, {}},
        {"HCV unknown codes keep their lines",
         {"0", {{221, "3"}, {222, "-1"}}, {{7, judgement2}, {9, "HCV-根拠: ④ 低力価"}}, {}},
         {{7, judgement2}, {9, "HCV-根拠: ④ 低力価"}},
         {}},
        {"HCV moves up to slot 8",
         {"0", {{221, "1"}}, {{7, "other"}, {19, judgement2}}, {}},
         {{8, judgement1}, {19, ""}},
         {}},
        {"HCV one slot left",
         {"0", {{221, "1"}, {222, "4"}}, others({7, 8, 9, 14, 15, 16, 17, 18, 19}), {}},
         {{20, judgement1}},
         {}},
        {"HCV grounds 5 written with its half-width blank",
         {"0", {{222, "5"}}, {{7, "other"}, {8, "HCV-根拠: ⑤ 陰　性"}}, {}},
         {{8, "HCV-根拠: ⑤ 陰 性"}},
         {}},
        {"grip 31 moves up to slot 2",
         {"0", {{283, "31"}}, {}, {{1, "other"}, {3, "* 握力(右)：30 (kgw)"}}},
         {},
         {{2, "* 握力(右)：31 (kgw)"}, {3, ""}}},
        {"grip blank removes", {"0", {}, {}, {{4, "* 握力(右)：30 (kgw)"}}}, {}, {{4, ""}, {1, ""}}},
        {"grip both, trimmed values, caption in the middle",
         {"0", {{283, "  42 "}, {284, "28.5"}}, {}, {{5, "x * 握力(左)：20 (kgw)"}, {12, "* 握力(右)：1 (kgw)"}}},
         {},
         {{1, "* 握力(右)：42 (kgw)"}, {2, "* 握力(左)：28.5 (kgw)"}, {5, ""}, {12, "* 握力(右)：1 (kgw)"}}},
        {"grip set full", {"0", {{283, "40"}}, {}, others({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, {}, {{11, ""}}},
    };
    for (const Case& c : cases) {
        Registrable f;
        store(f, c.visit);
        Open o(f, 1);
        expect_slots(entry(o.m).COMMENT_SLOTS_A, c.a, c.what);
        expect_slots(entry(o.m).COMMENT_SLOTS_B, c.b, c.what);
    }
}

TEST(EntryCommentLines, TheRebuiltLinesAreRegisteredWithTheVisit) {
    Registrable f;
    // The old meal line in slot 2 is cleared before the search, so the new one lands in slot 1.
    store(f, {"3", {{221, "2"}, {222, "1"}, {284, "25"}}, {{2, "食後時間：空腹時"}}, {}});
    Open o(f, 1);
    // With CHECK2 set, BUTTON15 registers without asking, so no message has to be expected.
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    // Reads the file rather than the form's state, so the checks below hold only if the
    // registration wrote the rebuilt lines.
    const auto a = [&](std::size_t s) { return f.get(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, s); };
    EXPECT_EQ(a(1), "食後時間：食後0.5hr");
    EXPECT_EQ(a(2), "");
    EXPECT_EQ(a(7), "HCV-判定:感染している可能性が高い *");
    EXPECT_EQ(a(8), "HCV-根拠: ① 高力価 *");
    // Without a right-hand value no line is made for it, and the left-hand one takes slot 1.
    EXPECT_EQ(f.get(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, 1), "* 握力(左)：25 (kgw)");
    EXPECT_EQ(f.get(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING), "3");
}

}  // namespace
}  // namespace labedit_test
