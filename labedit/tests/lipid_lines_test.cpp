// The calculated lipid lines as each place of the data-entry form rebuilds them: one table of inputs,
// every place's line for them, and the slots they land in.
#include "labedit/lipid_lines.h"
#include "labedit/comment_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace labedit_test {
namespace {

using qv::labedit::EntryState;
using qv::labedit::LipidRebuild;
using qv::labedit::ReferenceMaster;
using enum LipidRebuild;

constexpr LipidRebuild kEveryPlace[] = {FormLoad, CommentFormStart, MealChoice, Timer};

ReferenceMaster reference() {
    ReferenceMaster ref;
    ref.REF_LOW_M[49] = "70", ref.REF_HIGH_M[49] = "139", ref.REF_LOW_F[49] = "60", ref.REF_HIGH_F[49] = "149";
    ref.REF_LOW_M[12] = "130", ref.REF_HIGH_M[12] = "219", ref.REF_LOW_F[12] = "130", ref.REF_HIGH_F[12] = "229";
    return ref;
}

struct Inputs {
    std::string tc, hdl, tg, ldl, meal, sex;
};

EntryState visit(const Inputs& in) {
    EntryState st;
    auto& r = st.RESULTS[qv::labedit::kCurrent];
    r[12] = in.tc, r[13] = in.hdl, r[14] = in.tg, r[76] = in.ldl;
    st.MEAL_TIMING = in.meal;
    st.VISIT_SEX[qv::labedit::kCurrent] = in.sex;
    return st;
}

// The texts of the biochemistry slots that hold something, in row order.
std::vector<std::string> lines_of(const EntryState& st) {
    std::vector<std::string> out;
    for (int k : qv::labedit::BIOCHEMISTRY_ROW_SLOTS.slots)
        if (!st.COMMENT_SLOTS_A[static_cast<std::size_t>(k)].empty())
            out.push_back(st.COMMENT_SLOTS_A[static_cast<std::size_t>(k)]);
    return out;
}

const std::string kLdl = "* LDLc計算値：";
const std::string kTc = "* T C計算値：";
const std::string kRatio = "* LDLc/HDLc比：";
const std::string kNonHdl = "* non-HDLc計算値：";

TEST(LipidLines, EveryPlaceBuildsItsLinesByItsOwnRules) {
    struct Case {
        Inputs in;
        std::vector<std::string> lines;       // the form loading, the comment window and the timer
        std::vector<std::string> meal_lines;  // the time-after-meal choice (the two Friedewald lines only)
    };
    // clang-format off
    const Case cases[] = {
        // TG at the edges: the meal choice computes up to 400, the others up to 399.
        {{"200", "50", "399", "", "1", "1"}, {kLdl + "70 (mg/dl) ob"}, {kLdl + "70 (mg/dl) ob"}},
        {{"200", "50", "399.5", "", "1", "1"}, {kLdl + "計算不能"}, {kLdl + "70 (mg/dl) ob"}},
        {{"200", "50", "400", "", "1", "1"}, {kLdl + "計算不能", kNonHdl + "150 (mg/dl) H"}, {kLdl + "計算不能"}},
        {{"200", "50", "599", "", "1", "1"}, {kLdl + "計算不能", kNonHdl + "150 (mg/dl) H"}, {kLdl + "計算不能"}},
        {{"200", "50", "600", "", "1", "1"}, {kLdl + "計算不能"}, {kLdl + "計算不能"}},
        // The meal code: "0" gives no line, anything but "1" (also "" and "-1") cannot be computed.
        {{"200", "50", "150", "", "0", "1"}, {}, {}},
        {{"200", "50", "150", "", "", "1"}, {kLdl + "計算不能"}, {kLdl + "計算不能"}},
        {{"200", "50", "150", "", "-1", "1"}, {kLdl + "計算不能"}, {kLdl + "計算不能"}},
        {{"200", "50", "150", "", "2", "1"}, {kLdl + "計算不能"}, {kLdl + "計算不能"}},
        // The sex: a code other than 1 and 2 flags nothing, but the meal choice's LDL-C line flags it as a woman.
        {{"260", "50", "150", "", "1", "1"}, {kLdl + "180 (mg/dl) H"}, {kLdl + "180 (mg/dl) H"}},
        {{"260", "50", "150", "", "1", "2"}, {kLdl + "180 (mg/dl) H"}, {kLdl + "180 (mg/dl) H"}},
        {{"260", "50", "150", "", "1", ""}, {kLdl + "180 (mg/dl) ob"}, {kLdl + "180 (mg/dl) H"}},
        {{"", "30", "100", "60", "1", ""}, {kTc + "110 (mg/dl) ob", kRatio + "2.0 ob"}, {kTc + "110 (mg/dl) ob"}},
        {{"", "30", "100", "60", "1", "1"}, {kTc + "110 (mg/dl) L", kRatio + "2.0 H"}, {kTc + "110 (mg/dl) L"}},
        // Zero and negative inputs give no line anywhere.
        {{"0", "50", "450", "", "2", "1"}, {}, {}},
        {{"-5", "50", "150", "", "1", "1"}, {}, {}},
        {{"200", "-50", "450", "-120", "1", "1"}, {}, {}},
        {{"", "50", "150", "-120", "1", "1"}, {}, {}},
        // The ratio to one decimal.
        {{"", "40", "", "58", "1", "1"}, {kRatio + "1.5 H"}, {}},
        {{"", "1", "", "1.4499", "1", "2"}, {kRatio + "1.4 ob"}, {}},
        {{"", "60", "", "-120", "1", "1"}, {}, {}},
    };
    // clang-format on
    const ReferenceMaster ref = reference();
    for (const Case& c : cases) {
        for (LipidRebuild place : kEveryPlace) {
            EntryState st = visit(c.in);
            rebuild_lipid_lines(place, st, ref);
            const Inputs& i = c.in;
            EXPECT_EQ(lines_of(st), place == MealChoice ? c.meal_lines : c.lines)
                << "place " << static_cast<int>(place) << ": TC " << i.tc << ", HDL " << i.hdl << ", TG " << i.tg
                << ", LDL " << i.ldl << ", meal \"" << i.meal << "\", sex \"" << i.sex << "\"";
        }
    }
}

TEST(LipidLines, OldLinesGoAndTheNewOneTakesTheFirstEmptySlot) {
    struct Case {
        std::map<int, std::string> before, after;
    };
    const std::string line = kLdl + "120 (mg/dl) ob";
    // clang-format off
    const Case cases[] = {
        // An old line in slot 3 with slot 2 free: the line moves up.
        {{{1, "comment"}, {3, kLdl + "99 (mg/dl) ob"}}, {{1, "comment"}, {2, line}, {3, ""}}},
        // Every old line goes, also a user's comment holding the caption; blanks count as empty.
        {{{1, "　 "}, {2, "x " + kLdl + "y"}, {11, kLdl + "1"}}, {{1, line}, {2, ""}, {11, ""}}},
        // Slots 1 to 6 full: slot 10; the haematology slots 7 to 9 are never used nor cleared.
        {{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, kLdl + "kept"}},
         {{6, "f"}, {7, kLdl + "kept"}, {8, ""}, {10, line}}},
        // Ten slots full of other comments: no line, no other slot touched.
        {{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {10, "g"}, {11, "h"}, {12, "i"}, {13, "j"}},
         {{1, "a"}, {8, ""}, {13, "j"}}},
        // Ten slots full, one of them the old line: the new one takes its slot back.
        {{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {10, kLdl + "old"}, {11, "h"}, {12, "i"}, {13, "j"}},
         {{10, line}}},
    };
    // clang-format on
    const ReferenceMaster ref = reference();
    for (const Case& c : cases) {
        for (LipidRebuild place : kEveryPlace) {
            EntryState st = visit({"200", "50", "150", "", "1", "1"});
            for (const auto& [slot, text] : c.before) st.COMMENT_SLOTS_A[static_cast<std::size_t>(slot)] = text;
            rebuild_lipid_lines(place, st, ref);
            for (const auto& [slot, text] : c.after)
                EXPECT_EQ(st.COMMENT_SLOTS_A[static_cast<std::size_t>(slot)], text)
                    << "place " << static_cast<int>(place) << ", slot " << slot;
        }
    }
}

}  // namespace
}  // namespace labedit_test
