// Picking a line in the data-entry form's pick list COMBO3: the row that offered the list takes the line,
// the visit being entered keeps it, the report lines that belong to the row follow, the list hides and the
// focus moves on. The tests offer the list as a row's focus handler does: every pick-target flag cleared,
// the list filled from the masters, the row's own flag set.
#include "common/sjis_text.h"
#include "entry_fixture.h"

#include <cstdint>
#include <optional>

namespace labedit_test {
namespace {

using qv::labedit::EntryState;
using qv::labedit::kCurrent;
using Flag = std::int16_t EntryState::*;

// Each of the 21 flags here has one case in the first test below. offer() clears through this
// table, so a pick target left out of it would stay armed from one offer to the next, and a pick
// could then serve two rows.
constexpr Flag kAllFlags[] = {
    &EntryState::PICK_HCV_JUDGEMENT,
    &EntryState::PICK_HCV_GROUNDS,
    &EntryState::PICK_CRYSTAL,
    &EntryState::PICK_STAIN,
    &EntryState::PICK_SALT,
    &EntryState::PICK_OTHER_SEDIMENT,
    &EntryState::PICK_GRAM_MATERIAL,
    &EntryState::PICK_GRAM_STAIN,
    &EntryState::PICK_STOOL_STATE,
    &EntryState::PICK_STOOL_COLOUR,
    &EntryState::PICK_SED_RBC,
    &EntryState::PICK_SED_WBC,
    &EntryState::PICK_SED_SQUAMOUS,
    &EntryState::PICK_SED_ROUND_TRANSITIONAL,
    &EntryState::PICK_SED_SMALL_ROUND,
    &EntryState::PICK_SED_OTHER_TRANSITIONAL,
    &EntryState::PICK_SED_HYALINE_CAST,
    &EntryState::PICK_SED_GRANULAR_CAST,
    &EntryState::PICK_SED_WAXY_CAST,
    &EntryState::PICK_SED_WBC_CAST,
    &EntryState::PICK_SED_CELLULAR_CAST,
};

// Rows count from 1 on the page shown, so row 1 is EDIT247 and row 25 is EDIT271. The same box
// serves that row on every page, which is why a check of its text only makes sense once the page
// is known.
std::string box(int row) { return "EDIT" + std::to_string(246 + row); }

// IRAI.DA with the pick lists' columns 4 to 11 filled; column 2 holds the visit's requesting source.
struct Columns {
    // Entry k of a vector, counted from 0, becomes line k + 1 of its master column. A vector may
    // hold at most 12 entries, because the constructor of Picks builds just 12 lines and writes by
    // index without a bounds check.
    std::vector<std::string> crystal{"シュウ酸Ca", "尿酸", "リン酸Ca"};
    std::vector<std::string> stain;
    std::vector<std::string> salt{"尿酸塩", "リン酸塩"};
    std::vector<std::string> other{"細菌", "真菌"};
    std::vector<std::string> material{"喀痰", "尿", "膿"};
    std::vector<std::string> finding{"GPC", "GNR"};
    std::vector<std::string> stool_state{"普通便", "軟便"};
    std::vector<std::string> stool_colour{"黄褐色", "茶褐色"};
    Columns() {
        // Twelve entries fill the column to its last line, so no blank ends the list early and a
        // two-digit position can be picked: position 12 is stored as " 12".
        for (int k = 1; k <= 12; ++k) stain.push_back("染色" + std::to_string(k));
    }
};

// A visit of one examinee with the pick-list masters; items and comment lines set before it opens.
class Picks : public Registrable {
public:
    // The masters are written here, before a test builds its Open on this object. A test that
    // needs another master passes changed Columns instead of editing the files afterwards.
    explicit Picks(const Columns& c = {}) {
        // Fields are indexed from 0 here, while the cases and master_list() count columns from 1:
        // the crystals at index 3 are column 4, and the stool colours at index 10 are column 11,
        // the last of the 11 fields.
        std::vector<qv::MasterLine> lines(12, qv::MasterLine(11));
        lines[0][1] = "内科";
        const std::pair<std::size_t, const std::vector<std::string>*> columns[] = {
            {3, &c.crystal},  {4, &c.stain},   {5, &c.salt},        {6, &c.other},
            {7, &c.material}, {8, &c.finding}, {9, &c.stool_state}, {10, &c.stool_colour},
        };
        for (const auto& [column, entries] : columns)
            for (std::size_t k = 0; k < entries->size(); ++k) lines[k][column] = (*entries)[k];
        master("IRAI.DA", lines);
        // The three columns hold two, two and one entries, and the last line is blank throughout.
        // The entries are chosen for their width: some fill exactly ten bytes, others mix one-byte
        // and two-byte characters.
        master("C_KEI.da",
               {{"1-4/HPF", "123456あいう", "多数/HPF以上"}, {"ABCDEFGHIJ", "1234567890", ""}, {"", "", ""}});
    }
    // Items 1 to 100 go to the data file under their own number. Items 101 to 200 go to the first
    // companion file and higher ones to the second, both numbered from 1 again: item 149 gives
    // (149 - 1) % 100 + 1 = slot 49, and item 200 gives slot 100, not 0.
    void item(int n, const std::string& value) {
        const auto k = static_cast<std::size_t>(n);
        if (n <= 100) data(1, qv::data_file::ITEM_VALUE, value, k);
        else
            set(n <= 200 ? qv::tuketa::LAYOUT : qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, value, (k - 1) % 100 + 1);
    }
    // After the visit opens, the tests read these lines back as COMMENT_SLOTS_B under the same
    // slot number.
    void slot_b(std::size_t slot, const std::string& line) {
        set(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, line, slot);
    }
    void slot_a(std::size_t slot, const std::string& line) {
        set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, line, slot);
    }
};

// What the form holds: the visit being entered (set here where another handler would have set it).
EntryState& st(Open& o) { return const_cast<EntryState&>(entry(o.m)); }
// Reads the visit held in memory, not the files, and does not trim. Stored codes carry a leading
// blank, so callers compare with " 3" or trim first.
std::string item(Open& o, int n) { return st(o).RESULTS[kCurrent][static_cast<std::size_t>(n)]; }
// With no focus the result is an empty string, which equals no box name, so a lost focus fails the
// comparison instead of dereferencing null.
std::string focused(Open& o) {
    const qv::Control* c = o.s.d.form("FORM4").focused();
    return c == nullptr ? std::string() : c->name();
}

// The lists as the rows' focus handlers fill them.
const std::vector<std::string> kJudgementList = {std::string(14, ' '), "感染の可能性が低い", "感染の可能性が高い"};
const std::vector<std::string> kGroundsList = {"",           " ① 高 力 価", " ② RNA 陽性", " ③ RNA 陰性", " ④ 低 力 価",
                                               " ⑤ 陰    性"};
std::vector<std::string> master_list(Open& o, int column, const std::string& filler) {
    std::vector<std::string> out{filler};
    const auto& entries = o.m.state().request.MASTER_COL[static_cast<std::size_t>(column)];
    // Reading starts at element 1 and ends at the first blank entry, so an entry behind a gap
    // would not be offered. The bound on the size covers a column filled to its last line.
    for (std::size_t k = 1; k < entries.size() && !qv::trimmed(entries[k]).empty(); ++k)
        out.push_back(qv::trimmed(entries[k]));
    return out;
}
// The three columns are laid end to end, each behind its own " " line, so an index has to count
// the fillers too. With two, two and one entries the fillers fall on 0, 3 and 6, and the only
// entry of the third column is index 7.
std::vector<std::string> sediment_list(Open& o) {
    const auto& p = o.m.state().picks;
    std::vector<std::string> out;
    for (const auto* column : {&p.CKEI_COL1, &p.CKEI_COL2, &p.CKEI_COL3}) {
        out.push_back(" ");
        for (int k = 1; k <= p.CKEI_COUNT && !qv::trimmed((*column)[static_cast<std::size_t>(k)]).empty(); ++k)
            out.push_back(qv::trimmed((*column)[static_cast<std::size_t>(k)]));
    }
    return out;
}

// The list offered for a row of a page: the page shown, the focus in the row, the flags and the list set.
void offer(Open& o, int page, int row, Flag flag, std::int16_t value, const std::vector<std::string>& lines) {
    // The scroll bar runs in steps of ten per page, so page 5 is value 50. The page has to be
    // shown before the focus is set, since the same box belongs to a different row on each page.
    o.s.d.scroll_to("VSCROLL1", 10 * page);
    o.s.d.focus(box(row));
    EntryState& e = st(o);
    // This comes after the scroll and the focus, which can run the form's own handlers and arm a
    // row themselves. Clearing earlier could leave a second flag set.
    for (Flag f : kAllFlags) e.*f = 0;
    qv::Control& title = o.s.d.control("EDIT317");
    title.set_visible(true);
    // This text is a marker as well: expect_offer_gone() takes any other text in EDIT317 as proof
    // that the next row has made its own offer.
    title.set_text("title");
    qv::Control& list = o.s.d.control("COMBO3");
    list.set_visible(true);
    list.clear_items();
    for (const std::string& line : lines) list.add_item(line);
    // Nothing is selected at first, so choosing the filler at index 0 is a change of selection
    // like any other.
    list.set_list_index(-1);
    // Set last, so that nothing raised while the page, focus or list changes can overwrite it. The
    // value says which of several rows sharing a flag is meant: crystal 3 is value 3 in row 5,
    // crystal 5 is value 5 in row 9.
    e.*flag = value;
}

// The index counts from 0, which is the filler line in the lists built here. What the pick does
// depends on the flag that offer() armed.
void pick(Open& o, int index) { o.s.d.choose("COMBO3", index); }

// The list offered is gone: hidden, or offered anew by the row that took the focus.
void expect_offer_gone(Open& o, Flag flag, const std::string& what) {
    // This must hold even when the next row has offered its own list, because that row arms its
    // own target and the served one must not stay armed beside it.
    EXPECT_EQ(st(o).*flag, 0) << what << ": the flag is cleared";
    // A visible list is not enough to fail a pick, as the row that takes the focus may show the
    // same two controls again. Only a list still visible under the old marker title is the old
    // offer.
    const bool offered_anew = o.s.d.text("EDIT317") != "title";
    EXPECT_TRUE(!o.s.d.control("COMBO3").visible() || offered_anew) << what;
    EXPECT_TRUE(!o.s.d.control("EDIT317").visible() || offered_anew) << what;
}

// One case for each flag in kAllFlags, all run through the same steps. A new pick target needs a
// line in both tables.
TEST(PickList, EveryTargetTakesItsLineIntoItsRowAndTheVisitAndMovesOn) {
    enum class List { Judgement, Grounds, Master, Sediment };
    struct Case {
        const char* what;
        int page, row;
        Flag flag;
        std::int16_t value;
        List list;
        int column;  // master column
        int index;
        std::string cell;                         // the row's text after the pick, where the page stays
        std::map<int, std::string> items;         // RESULTS(4, n)
        // The crystal, salts and Gram stain rows keep the picked text itself rather than a code,
        // so those cases leave the item map empty and read the text through this function. It is
        // null for the other rows.
        std::string (*visit)(const EntryState&);  // a per-visit text, when the row keeps one
        std::string visit_text;
        // A pick normally moves the focus to the next row. From row 25 it goes to row 1 of the
        // following page, as with the Gram material on page 5, which ends on page 6.
        int focus_row, page_after;
    };
    // The first index is the row's number within its group, the same number the flag carries, so
    // crystal 3 must be found under 3. These lambdas capture nothing, which lets them convert to
    // the plain function pointer in Case.
    const auto crystal3 = [](const EntryState& e) { return e.VISIT_CRYSTAL[3][kCurrent]; };
    const auto salt1 = [](const EntryState& e) { return e.VISIT_SALT[1][kCurrent]; };
    const auto gram3 = [](const EntryState& e) { return e.VISIT_GRAM[3][kCurrent]; };
    // clang-format off
    const Case cases[] = {
        {"HCV judgement", 9, 3, &EntryState::PICK_HCV_JUDGEMENT, 1, List::Judgement, 0, 1, "感染の可能性が低い",
         {{221, " 1"}}, nullptr, "", 4, 9},
        {"HCV grounds", 9, 4, &EntryState::PICK_HCV_GROUNDS, 1, List::Grounds, 0, 4, "④ 低 力 価",
         {{222, " 4"}}, nullptr, "", 5, 9},
        {"crystal 3", 5, 5, &EntryState::PICK_CRYSTAL, 3, List::Master, 4, 2, "尿酸", {}, crystal3, "尿酸", 6, 5},
        {"stain 2", 5, 16, &EntryState::PICK_STAIN, 2, List::Master, 5, 12, "染色12",
         {{150, " 12"}}, nullptr, "", 17, 5},
        {"salts 1", 5, 18, &EntryState::PICK_SALT, 1, List::Master, 6, 2, "リン酸塩", {}, salt1, "リン酸塩", 19, 5},
        {"other findings", 5, 24, &EntryState::PICK_OTHER_SEDIMENT, 1, List::Master, 7, 1, "細菌",
         {{158, " 1"}}, nullptr, "", 25, 5},
        {"Gram material", 5, 25, &EntryState::PICK_GRAM_MATERIAL, 1, List::Master, 8, 3, "",
         {{159, " 3"}}, nullptr, "", 1, 6},
        {"Gram stain 3", 6, 5, &EntryState::PICK_GRAM_STAIN, 3, List::Master, 9, 2, "GNR", {}, gram3, "GNR", 6, 6},
        {"stool condition", 6, 7, &EntryState::PICK_STOOL_STATE, 1, List::Master, 10, 2, "軟便",
         {{166, " 2"}}, nullptr, "", 8, 6},
        {"stool colour", 6, 8, &EntryState::PICK_STOOL_COLOUR, 1, List::Master, 11, 1, "黄褐色",
         {{167, " 1"}}, nullptr, "", 9, 6},
        // The sediment list: " ", "1-4/HPF", "ABCDEFGHIJ", " ", "123456あいう", "1234567890", " ", "多数/HPF以上".
        {"red cells, ten bytes", 4, 15, &EntryState::PICK_SED_RBC, 1, List::Sediment, 0, 2, "ABCDEFGHIJ",
         {{63, "ABCDEFGHIJ"}, {272, ""}}, nullptr, "", 16, 4},
        {"white cells, a character across byte 7", 4, 16, &EntryState::PICK_SED_WBC, 1, List::Sediment, 0, 4, "123456あいう",
         {{64, "123456あいう"}, {273, ""}}, nullptr, "", 17, 4},
        {"squamous", 4, 17, &EntryState::PICK_SED_SQUAMOUS, 1, List::Sediment, 0, 1, "1-4/HPF",
         {{65, "1-4/HPF"}, {274, ""}}, nullptr, "", 18, 4},
        {"round transitional", 4, 18, &EntryState::PICK_SED_ROUND_TRANSITIONAL, 1, List::Sediment, 0, 5, "1234567890",
         {{66, "1234567890"}, {275, ""}}, nullptr, "", 19, 4},
        {"small round", 4, 19, &EntryState::PICK_SED_SMALL_ROUND, 1, List::Sediment, 0, 3, "",
         {{67, ""}, {276, ""}}, nullptr, "", 20, 4},
        {"other transitional, ten bytes kept", 4, 20, &EntryState::PICK_SED_OTHER_TRANSITIONAL, 1, List::Sediment, 0, 5, "1234567890",
         {{141, "1234567890"}, {281, ""}}, nullptr, "", 21, 4},
        {"hyaline casts", 4, 21, &EntryState::PICK_SED_HYALINE_CAST, 1, List::Sediment, 0, 1, "1-4/HPF",
         {{68, "1-4/HPF"}, {277, ""}}, nullptr, "", 22, 4},
        {"granular casts", 4, 22, &EntryState::PICK_SED_GRANULAR_CAST, 1, List::Sediment, 0, 7, "多数/HPF以上",
         {{69, "多数/HPF以上"}, {278, ""}}, nullptr, "", 23, 4},
        {"waxy casts", 4, 23, &EntryState::PICK_SED_WAXY_CAST, 1, List::Sediment, 0, 2, "ABCDEFGHIJ",
         {{70, "ABCDEFGHIJ"}, {279, ""}}, nullptr, "", 24, 4},
        {"white-cell casts", 4, 24, &EntryState::PICK_SED_WBC_CAST, 1, List::Sediment, 0, 0, "",
         {{71, ""}, {280, ""}}, nullptr, "", 25, 4},
        {"cellular casts, turning to page 5", 4, 25, &EntryState::PICK_SED_CELLULAR_CAST, 1, List::Sediment, 0, 7, "",
         {{142, "多数/HPF以上"}, {282, ""}}, nullptr, "", 1, 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case opens a new form on new files, so a text, flag or page left by one pick cannot
        // make a later case pass.
        Picks f;
        Open o(f, 1);
        std::vector<std::string> lines;
        switch (c.list) {
        case List::Judgement: lines = kJudgementList; break;
        case List::Grounds: lines = kGroundsList; break;
        // The crystal list starts with an empty string, the other master lists with a single
        // blank. Either way index 0 is the filler and the entries keep their positions.
        case List::Master: lines = master_list(o, c.column, c.column == 4 ? "" : " "); break;
        case List::Sediment: lines = sediment_list(o); break;
        }
        offer(o, c.page, c.row, c.flag, c.value, lines);
        // Row 12 is picked in none of the cases, so the font found there afterwards shows that a
        // pick resets the grid's font beyond its own row. It is changed after offer(), so that
        // nothing in the offer can undo it before the pick.
        o.s.d.control(box(12)).set_font(qv::Font{"ＭＳ 明朝", 9});
        pick(o, c.index);
        for (const auto& [n, text] : c.items) EXPECT_EQ(item(o, n), text) << c.what << ", item " << n;
        if (c.visit != nullptr) {
            EXPECT_EQ(c.visit(st(o)), c.visit_text) << c.what;
        }
        // After a page turn the box shows a row of the new page, so its text says nothing about
        // the pick. The Gram material and the cellular casts are the two such cases; for them the
        // stored item alone is checked.
        if (c.page_after == c.page) {
            EXPECT_EQ(o.s.d.text(box(c.row)), c.cell) << c.what;
        }
        // The page number and the scroll bar are separate state and must agree after the pick:
        // page 6 goes with value 60.
        EXPECT_EQ(st(o).GRID_PAGE, c.page_after) << c.what;
        EXPECT_EQ(o.s.d.control("VSCROLL1").value(), 10 * c.page_after) << c.what;
        EXPECT_EQ(focused(o), box(c.focus_row)) << c.what;
        EXPECT_EQ(o.s.d.control(box(12)).font(), (qv::Font{"ＭＳ ゴシック", 16})) << c.what;
        expect_offer_gone(o, c.flag, c.what);
    }
}

// An old line is found by its heading anywhere in the slot, as "x HCV-判定:..." in slot 7 shows, but
// "HCV-根拠:no blank" stays because no blank follows its colon. A slot holding only blanks,
// full-width ones included, counts as free: grounds 2 clears its old line in slot 16 and writes
// into slot 8.
TEST(PickList, HcvPicksKeepTheirCodeMarkAndOneReportLineEach) {
    // The report words the judgement differently from the list, which offers "感染の可能性が高い" for the
    // same pick. The closing " *" is the mark that also appears in the row's mark cell.
    const std::string judgement2 = "HCV-判定:感染している可能性が高い *";
    struct Case {
        const char* what;
        int row;
        Flag flag;
        int index;
        // The after map names only the slots to be checked. A slot that should stay empty or keep
        // its line has to be listed there to be tested.
        std::map<std::size_t, std::string> before, after;  // COMMENT_SLOTS_A
        // The mark is two characters wide even when there is none, so an unmarked pick expects two
        // blanks, not an empty string.
        std::string cell, mark;
    };
    // clang-format off
    const Case cases[] = {
        {"judgement 2 into the first free HCV slot", 3, &EntryState::PICK_HCV_JUDGEMENT, 2,
         {{7, "a"}, {8, "b"}},
         {{7, "a"}, {8, "b"}, {9, judgement2}}, "感染の可能性が高い", " *"},
        {"judgement filler: every judgement line goes", 3, &EntryState::PICK_HCV_JUDGEMENT, 0,
         {{7, "x HCV-判定:感染していない可能性が高い"}, {15, judgement2}, {10, judgement2}},
         {{7, ""}, {15, ""}, {10, judgement2}}, std::string(14, ' '), "  "},
        {"grounds 2 marked, the judgement line stays", 4, &EntryState::PICK_HCV_GROUNDS, 2,
         {{7, judgement2}, {8, "  　"}, {16, "HCV-根拠: ④ 低力価"}},
         {{7, judgement2}, {8, "HCV-根拠: ② ＲＮＡ陽性 *"}, {16, ""}}, "② RNA 陽性", " *"},
        {"grounds 5 with its full-width blank, unmarked", 4, &EntryState::PICK_HCV_GROUNDS, 5,
         {{7, "HCV-根拠:no blank"}},
         {{7, "HCV-根拠:no blank"}, {8, "HCV-根拠: ⑤ 陰　性"}}, "⑤ 陰    性", "  "},
        {"no free HCV slot: the line is lost, slots 1 to 6 and 10 to 13 untouched", 4, &EntryState::PICK_HCV_GROUNDS, 3,
         {{1, ""}, {7, "o"}, {8, "o"}, {9, "o"}, {14, "o"}, {15, "o"}, {16, "o"}, {17, "o"}, {18, "o"}, {19, "o"}, {20, judgement2}},
         {{1, ""}, {10, ""}, {7, "o"}, {20, judgement2}}, "③ RNA 陰性", "  "},
    };
    // clang-format on
    for (const Case& c : cases) {
        Picks f;
        Open o(f, 1);
        // The slots are set in the open form's state instead of in the files, so the pick meets
        // exactly these lines whatever opening the visit does to them.
        for (const auto& [slot, line] : c.before) st(o).COMMENT_SLOTS_A[slot] = line;
        offer(o, 9, c.row, c.flag, 1, c.row == 3 ? kJudgementList : kGroundsList);
        pick(o, c.index);
        for (const auto& [slot, line] : c.after)
            EXPECT_EQ(st(o).COMMENT_SLOTS_A[slot], line) << c.what << ", slot " << slot;
        EXPECT_EQ(o.s.d.text(box(c.row)), c.cell) << c.what;
        // The written row raises no change handler: the mark stays in the row's mark cell.
        EXPECT_EQ(o.s.d.text("EDIT" + std::to_string(276 + c.row)), c.mark) << c.what;
        // The list index itself is the code, behind one blank: grounds 5 is stored as " 5", and
        // the judgement filler as " 0" rather than as an empty item.
        EXPECT_EQ(item(o, c.row == 3 ? 221 : 222), " " + std::to_string(c.index)) << c.what;
    }
}

// The report lines of stains, salts and Gram stains carry the mark of the grade stored in the row below,
// as the judgement rows write them; a text typed there without Enter is no grade.
TEST(PickList, StainSaltAndGramLinesTakeTheStoredJudgementAndReplaceTheirOldLine) {
    struct Case {
        const char* what;
        int page, row;
        Flag flag;
        // Besides choosing the row, this number appears in full-width form in the line's heading.
        // That keeps the lines apart: a pick for stain 1 replaces "単染色１／..." and leaves "単染色２／..."
        // alone.
        std::int16_t value;
        int column, index;
        int judgement_item;
        // The raw stored grade, not its printed form: "2" prints as (2+), "1.0" as (＋), and an
        // empty grade leaves nothing after the colon.
        std::string grade;
        // The old line is cleared before a free slot is sought from 11 upwards. Stain 1 therefore
        // returns to slot 11, which its own old line had held, while salts 2 leaves slot 15 for
        // slot 13, the first free one. An empty slot 9 or 10 is passed over.
        std::map<std::size_t, std::string> before, after;  // COMMENT_SLOTS_B
    };
    // clang-format off
    const Case cases[] = {
        {"stain 1 at position 12, graded (2+)", 5, 14, &EntryState::PICK_STAIN, 1, 5, 12, 149, "2",
         {{11, "x 単染色１／old：(＋)"}, {12, "単染色２／染色1："}},
         {{11, "単染色１／染色12：(2+)"}, {12, "単染色２／染色1："}}},
        {"salts 2 moves to the first free slot", 5, 20, &EntryState::PICK_SALT, 2, 6, 1, 155, "",
         {{11, "a"}, {12, "b"}, {15, "塩類２／リン酸塩：(＋)"}, {9, ""}},
         {{11, "a"}, {12, "b"}, {13, "塩類２／尿酸塩："}, {15, ""}, {9, ""}}},
        {"Gram stain 2, graded (＋) as 1.0", 6, 3, &EntryState::PICK_GRAM_STAIN, 2, 9, 1, 163, "1.0",
         {{11, "GRAM染色２／GNR："}},
         {{11, "GRAM染色２／GPC：(＋)"}}},
        {"all slots taken by other lines: none is written", 5, 16, &EntryState::PICK_STAIN, 2, 5, 3, 151, "-1",
         {{11, "o"}, {12, "o"}, {13, "o"}, {14, "o"}, {15, "o"}, {16, "o"}, {17, "o"}, {18, "o"}, {19, "o"}, {20, "o"}, {10, ""}},
         {{11, "o"}, {14, "o"}, {20, "o"}, {10, ""}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Picks f;
        // The grade goes in before the visit opens, so that it is a stored value by the time of
        // the pick, unlike the text typed further down.
        f.item(c.judgement_item, c.grade);
        for (const auto& [slot, line] : c.before) f.slot_b(slot, line);
        Open o(f, 1);
        offer(o, c.page, c.row, c.flag, c.value, master_list(o, c.column, " "));
        o.s.d.type(box(c.row + 1), "(3+)");  // typed without Enter
        // Typing moved on to the row below, so the picked row is offered again: focus, flag and
        // list must belong to it when the line is chosen. The first offer was needed to bring up
        // the page to type on.
        offer(o, c.page, c.row, c.flag, c.value, master_list(o, c.column, " "));
        pick(o, c.index);
        for (const auto& [slot, line] : c.after)
            EXPECT_EQ(st(o).COMMENT_SLOTS_B[slot], line) << c.what << ", slot " << slot;
        // If the typed "(3+)" had been taken over, this item would have changed. The trim allows
        // for padding in the stored value.
        EXPECT_EQ(qv::trimmed(item(o, c.judgement_item)), c.grade) << c.what << ": the grade stays";
    }
}

// Stain and salts rows, like the Gram stain rows, have their judgement in the row below. A
// judgement without its finding would mean nothing, so the filler has to empty both rows, the
// judgement item and the report line.
TEST(PickList, BlankStainSaltAndGramPicksRemoveTheirLineAndJudgementButNotTheMaterial) {
    struct Case {
        const char* what;
        int page, row;
        Flag flag;
        std::int16_t value;
        Columns columns;
        int column;
        int code_item;  // 0: kept as text
        std::string code;
        int judgement_item;
        std::string removed;  // the prefix of the line that goes
    };
    // With no salts in the master the list consists of the filler alone, so index 0 is also its
    // last line. The blank pick must work there too.
    Columns no_salts;
    no_salts.salt.clear();
    const Case cases[] = {
        {"stain 1", 5, 14, &EntryState::PICK_STAIN, 1, {}, 5, 148, " 0", 149, "単染色１／"},
        {"salts 1 with an empty salts list", 5, 18, &EntryState::PICK_SALT, 1, no_salts, 6, 0, "", 153, "塩類１／"},
        {"Gram stain 1", 6, 1, &EntryState::PICK_GRAM_STAIN, 1, {}, 9, 0, "", 161, "GRAM染色１／"},
    };
    for (const Case& c : cases) {
        Picks f(c.columns);
        f.item(c.judgement_item, "2");
        f.item(159, " 2");
        // This line begins with "GRAM染色" just as the Gram stain line does. It must survive, so the
        // removal has to match the longer heading "GRAM染色１／".
        f.slot_b(11, "GRAM染色_材料：尿");
        f.slot_b(13, c.removed + "old：(2+)");
        Open o(f, 1);
        // Taken after opening and before the pick, so the later comparison is with the value as
        // the form holds it, whatever padding that has.
        const std::string material = item(o, 159);
        offer(o, c.page, c.row, c.flag, c.value, master_list(o, c.column, " "));
        pick(o, 0);
        EXPECT_EQ(o.s.d.text(box(c.row)), "") << c.what;
        EXPECT_EQ(o.s.d.text(box(c.row + 1)), "") << c.what << ": the judgement row";
        EXPECT_EQ(item(o, c.judgement_item), "") << c.what;
        // Only the stain row keeps a code, and its filler is stored as " 0". The other findings
        // and the Gram material store an empty item for theirs.
        if (c.code_item != 0) {
            EXPECT_EQ(item(o, c.code_item), c.code) << c.what;
        }
        EXPECT_EQ(st(o).COMMENT_SLOTS_B[13], "") << c.what;
        EXPECT_EQ(st(o).COMMENT_SLOTS_B[11], "GRAM染色_材料：尿") << c.what;
        // Guards the comparison below: two empty strings would be equal even if the material had
        // not been loaded at all.
        EXPECT_FALSE(material.empty());
        EXPECT_EQ(item(o, 159), material) << c.what << ": the material stays";
    }
}

TEST(PickList, OtherFindingsRemoveOnlyTheirOwnLines) {
    Picks f;
    f.slot_b(11, "塩類１／細菌：(＋)");
    f.slot_b(12, "細菌");
    f.slot_b(13, "GRAM染色１／真菌：");
    f.slot_b(14, " 真菌　");
    f.slot_b(15, "細菌が多い");
    f.slot_b(5, "細菌");
    Open o(f, 1);
    offer(o, 5, 24, &EntryState::PICK_OTHER_SEDIMENT, 1, master_list(o, 7, " "));
    pick(o, 2);
    // A reference into the state, so the checks after the second pick see the slots as they are
    // then.
    const auto& b = st(o).COMMENT_SLOTS_B;
    EXPECT_EQ(b[11], "塩類１／細菌：(＋)");
    // Slots 12 and 14 are both cleared first, then the new line takes the lower of the two.
    EXPECT_EQ(b[12], "真菌");
    EXPECT_EQ(b[13], "GRAM染色１／真菌：");
    EXPECT_EQ(b[14], "");
    EXPECT_EQ(b[15], "細菌が多い");
    EXPECT_EQ(b[5], "細菌") << "slots 1 to 10 are never touched";
    EXPECT_EQ(item(o, 158), " 2");

    // The filler line: no line, and an empty item rather than " 0".
    offer(o, 5, 24, &EntryState::PICK_OTHER_SEDIMENT, 1, master_list(o, 7, " "));
    pick(o, 0);
    EXPECT_EQ(b[12], "");
    EXPECT_EQ(b[11], "塩類１／細菌：(＋)");
    EXPECT_EQ(item(o, 158), "");
    EXPECT_EQ(o.s.d.text(box(24)), "");
}

TEST(PickList, GramMaterialKeepsOneLineAndABlankPickLeavesPageSixAlone) {
    Picks f;
    f.item(60, "88");  // what page 6 shows in row 25
    f.slot_b(11, "a");
    f.slot_b(14, "GRAM染色_材料：喀痰");
    Open o(f, 1);
    offer(o, 5, 25, &EntryState::PICK_GRAM_MATERIAL, 1, master_list(o, 8, " "));
    // The old line in slot 14 is removed and the new one goes to slot 12, the first free slot
    // after "a". The pick also turns the form to page 6.
    pick(o, 3);
    const auto& b = st(o).COMMENT_SLOTS_B;
    EXPECT_EQ(b[12], "GRAM染色_材料：膿");
    EXPECT_EQ(b[14], "");
    EXPECT_EQ(item(o, 159), " 3");
    // Read after the page has turned, so this is the text page 6 gives row 25. It serves as the
    // reference for the blank pick.
    const std::string row25 = o.s.d.text(box(25));

    offer(o, 5, 25, &EntryState::PICK_GRAM_MATERIAL, 1, master_list(o, 8, " "));
    // A blank pick empties its row and also turns the page. Row 25 is the same box on both pages,
    // so emptying it after the turn would wipe what page 6 shows there.
    pick(o, 0);
    EXPECT_EQ(b[12], "");
    EXPECT_EQ(item(o, 159), "");
    EXPECT_EQ(st(o).GRID_PAGE, 6);
    EXPECT_EQ(o.s.d.text(box(25)), row25) << "row 25 shows page 6";
}

TEST(PickList, AFlagValueNoBlockServesChangesNothingButTheFont) {
    Picks f;
    Open o(f, 1);
    // The Gram stain rows are numbered 1 to 3, so 4 stands for no row although the flag is armed.
    offer(o, 6, 1, &EntryState::PICK_GRAM_STAIN, 4, master_list(o, 9, " "));
    o.s.d.control(box(1)).set_text("kept");
    pick(o, 1);
    // The flag, the list and its selected line all stay as they were, since hiding and disarming
    // belong to serving a pick and not to the selection as such.
    EXPECT_EQ(st(o).PICK_GRAM_STAIN, 4);
    EXPECT_EQ(o.s.d.text(box(1)), "kept");
    EXPECT_EQ(st(o).VISIT_GRAM[1][kCurrent], "");
    EXPECT_TRUE(o.s.d.control("COMBO3").visible());
    EXPECT_EQ(o.s.d.control("COMBO3").list_index(), 1);
}

// A keystroke in the HCV judgement row disarms its pick; one in the grounds row does not.
TEST(PickList, TypingDisarmsAPickOnlyWhereTheRowSaysSo) {
    Picks f;
    Open o(f, 1);
    offer(o, 9, 3, &EntryState::PICK_HCV_JUDGEMENT, 1, kJudgementList);
    o.s.d.type(box(3), "x");
    EXPECT_EQ(st(o).PICK_HCV_JUDGEMENT, 0);
    // The text is read back after the keystroke instead of being assumed, and the pick that
    // follows must leave it exactly so.
    const std::string typed = o.s.d.text(box(3));
    // The list can still be chosen from, but with the flag at 0 the choice has no row to go to:
    // neither the item nor the cell changes.
    pick(o, 2);
    EXPECT_EQ(item(o, 221), "");
    EXPECT_EQ(o.s.d.text(box(3)), typed);

    offer(o, 9, 4, &EntryState::PICK_HCV_GROUNDS, 1, kGroundsList);
    o.s.d.type(box(4), "y");
    EXPECT_EQ(st(o).PICK_HCV_GROUNDS, 1);
    // The flag survived the keystroke, so the pick still lands and replaces the typed "y". The
    // cell shows the list line without its leading blank.
    pick(o, 1);
    EXPECT_EQ(item(o, 222), " 1");
    EXPECT_EQ(o.s.d.text(box(4)), "① 高 力 価");
}

// Typing into a list row disarms its pick where the row's entry handler says so: the crystal, Gram-stain,
// HCV-judgement, stool and sediment rows; the stain, salts, other-findings, material and grounds rows keep
// their flag.
TEST(PickList, AKeystrokeDisarmsThePickOfTheRowsThatSaySo) {
    struct Case {
        int page, row;
        Flag flag;
        std::int16_t value;
        bool disarmed;
    };
    // clang-format off
    const Case cases[] = {
        {5, 1, &EntryState::PICK_CRYSTAL, 1, true},     {5, 9, &EntryState::PICK_CRYSTAL, 5, true},
        {6, 3, &EntryState::PICK_GRAM_STAIN, 2, true},  {9, 3, &EntryState::PICK_HCV_JUDGEMENT, 1, true},
        {6, 7, &EntryState::PICK_STOOL_STATE, 1, true}, {6, 8, &EntryState::PICK_STOOL_COLOUR, 1, true},
        {4, 15, &EntryState::PICK_SED_RBC, 1, true},    {4, 18, &EntryState::PICK_SED_ROUND_TRANSITIONAL, 1, true},
        {5, 14, &EntryState::PICK_STAIN, 1, false},     {5, 16, &EntryState::PICK_STAIN, 2, false},
        {5, 18, &EntryState::PICK_SALT, 1, false},      {5, 20, &EntryState::PICK_SALT, 2, false},
        {5, 24, &EntryState::PICK_OTHER_SEDIMENT, 1, false}, {5, 25, &EntryState::PICK_GRAM_MATERIAL, 1, false},
        {9, 4, &EntryState::PICK_HCV_GROUNDS, 1, false},
    };
    // clang-format on
    Picks f;
    // One form serves all cases here, which works because offer() shows the page, clears every
    // flag and arms only the case's own.
    Open o(f, 1);
    for (const Case& c : cases) {
        // Nothing is picked in this test, so any short list will do.
        offer(o, c.page, c.row, c.flag, c.value, {" ", "a"});
        o.s.d.type(box(c.row), "x");
        // A flag that is kept must keep its number, not just stay nonzero: stain 2 has to read 2,
        // or the pick would go to another row of the group.
        EXPECT_EQ(st(o).*c.flag, c.disarmed ? 0 : c.value) << "page " << c.page << ", row " << c.row;
    }
}

TEST(PickList, PicksReachTheFilesWithTheRegistration) {
    Picks f;
    Open o(f, 1);
    offer(o, 4, 20, &EntryState::PICK_SED_OTHER_TRANSITIONAL, 1, sediment_list(o));
    pick(o, 7);
    offer(o, 6, 3, &EntryState::PICK_GRAM_STAIN, 2, master_list(o, 9, " "));
    pick(o, 1);
    // Up to this point the picks exist only in the form's state; the file still holds a blank.
    EXPECT_EQ(qv::trimmed(f.get(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, 41)), "") << "not before";
    // The expected question and its answer are set up before the click, because the click is what
    // raises it.
    o.s.d.expect_message("ファイル登録／登録後終了", qv::piece("よろしいですか"), qv::Answer::Yes);
    o.s.d.click("BUTTON15");
    // Item 141 is slot 41 of the first companion file, and it takes ten bytes in Shift_JIS: 多数 is
    // 4, /HPF is 4 and 以 is 2. The text has 12, so the cut falls between two characters.
    EXPECT_EQ(qv::trimmed(f.get(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, 41)), "多数/HPF以");
    // The remaining two bytes go to item 281, which is slot 81 of the second companion file. In
    // the form the text is kept whole in item 141 and item 281 stays empty, so the split belongs
    // to the registration.
    EXPECT_EQ(qv::trimmed(f.get(qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, 81)), "上");
    EXPECT_EQ(qv::trimmed(f.get(qv::tuketa_2::LAYOUT, 1, qv::companion::TEXT_4)), "GPC");
    // No grade was stored for Gram stain 2, so the line ends at the colon. With all slots empty it
    // takes slot 11, the first one searched.
    EXPECT_EQ(qv::trimmed(f.get(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, 11)), "GRAM染色２／GPC：");
}

}  // namespace
}  // namespace labedit_test
