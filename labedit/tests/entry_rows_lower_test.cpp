// Typing results into grid rows 19 to 25 of the data-entry form as a person does, and what the visit
// being entered holds afterwards: the stored values, the boxes, the focus, the page on view, the report
// comment lines of the urine findings, the body measures and the results that follow from them.
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "entry_rows_fixture.h"
#include "labedit/entry_focus.h"

namespace labedit_test {
namespace {

using qv::PerVisit;
using qv::labedit::EntryState;
using qv::labedit::kCurrent;

// An emptied row's box is written as two leading blanks and a value ten wide, twelve blanks in
// all, so comparing it with "" would fail.
const std::string kTwelveBlanks(12, ' ');
// A result that was computed but gave no figure is held as ten blanks, while one that was cleared
// is held as "". Trimming hides the difference, so tests that need it compare item() with this
// constant.
const std::string kTenBlanks(10, ' ');
const std::string kChooseFromList = "右下のコンボ・ボックスから選択して下さい。 ";
const std::string kGradeTooHigh = "定性検査の入力は、(5+)までです！    ";
const std::string kCannotTake = "この数値の大きさは入力できません。 ";

// Writes the first block of comment lines, kept in TUKETA, where comment_b writes the second block
// in TUKETA_2. Loading the visit copies the file into COMMENT_SLOTS_A, so the call has to come
// before Open.
void comment_a(EntryFolder& f, std::size_t slot, const std::string& line) {
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, line, slot);
}
// The urine salt k (1, 2) of visit 1 as stored.
void stored_salt(EntryFolder& f, int k, const std::string& salt) {
    // Salt 1 goes to TEXT_1, and any other k goes to TEXT_2.
    f.set(qv::tuketa_2::LAYOUT, 1, k == 1 ? qv::companion::TEXT_1 : qv::companion::TEXT_2, salt);
}
// Reference range 102, the BMI's, for both sexes.
void bmi_range(EntryFolder& f, const std::string& low_m, const std::string& high_m, const std::string& low_f,
               const std::string& high_f) {
    f.master("KIJUN.DA", KijunMaster().range(102, low_m, high_m, low_f, high_f).lines());
}

// Takes the array as a pointer to member, so one reader serves height, weight and BMI. It returns
// a copy, so a value read before a commit does not change with it.
std::string current(const Open& o, PerVisit EntryState::*array) { return (st(o).*array)[kCurrent]; }
bool focused(Open& o, int row) { return o.s.d.control(row_box(row)).has_focus(); }
// The visit's state as the form's other handlers set it (the focus handlers' pick flags, a comment window).
EntryState& writable(const Open& o) { return const_cast<EntryState&>(entry(o.m)); }

// The first comment line of a table that begins with the caption; "" for none.
std::string line_of(const std::array<std::string, qv::labedit::kCommentSlots + 1>& slots, const std::string& caption) {
    // rfind with position 0 matches at the start of the line and nowhere else. A line with text
    // before the caption is therefore not found, and tests that must rule out such lines search
    // with find instead.
    for (const std::string& line : slots)
        if (line.rfind(caption, 0) == 0) return line;
    return "";
}

// Where a row keeps its value: a result item, an added item or a per-visit array.
struct Where {
    // A case sets one of the three members. of() tests added first, then visit, and otherwise
    // reads the result item, so a bare {16} in a table means item 16.
    int item = 0;
    int added = 0;
    PerVisit EntryState::*visit = nullptr;
    std::string of(const Open& o) const {
        if (added != 0) return st(o).EXTRA_ITEM[static_cast<std::size_t>(added)][kCurrent];
        if (visit != nullptr) return current(o, visit);
        return labedit_test::item(o, item);
    }
};
// Names the member, because {3} in a table would mean result item 3 and not added item 3.
Where added_item(int k) { return {.added = k}; }

// Each case types one entry into a freshly opened visit. It checks the stored value through Where,
// then the box, focus, page and redraw through expect_commit_shows. Redraw is read from the flag
// cell: typing empties it and drawing the page writes at least three blanks, so a cell still empty
// means the page was not drawn again.
TEST(EntryRowsLower, ACommitStoresByTheKindOfTheRowsItemMovesOnAndRedrawsWhereItsPageDoes) {
    struct Case {
        int page, row;
        std::string typed;
        Where where;
        std::string stored;
        // nullptr (kRedrawOwnsTheBox) leaves the box uncompared. A text is given for rows that
        // commit without a redraw, where the handler itself writes the box.
        const char* box;  // after the commit, where no redraw writes it
        int focus_row;    // kTheForm: no box has the focus
        bool redraw;      // the flag cell is written again
    };
    // In the first line, page 0 row 19 is box EDIT265 and item 16, and "4.2" is stored as seven
    // blanks and three characters. "1234567890" fills the ten places exactly, and "abc" shows that
    // plain rows accept text that is no number. In a grade row, "neg" is no grade and is stored as
    // "" without a message.
    const Case cases[] = {
        // Plain values: right-aligned in 10, shown after two blanks.
        {0, 19, "4.2", {16}, "       4.2", kRedrawOwnsTheBox, 20, true},
        {2, 19, " 75 ", {123}, "        75", kRedrawOwnsTheBox, 20, true},
        {7, 19, "", {184}, "", kRedrawOwnsTheBox, 20, true},
        {1, 20, "5.6", {31}, "       5.6", kRedrawOwnsTheBox, 21, true},
        {0, 21, "15", {18}, "        15", kRedrawOwnsTheBox, 22, true},
        {8, 21, "1234567890", {214}, "1234567890", kRedrawOwnsTheBox, 22, true},
        {0, 22, "5.6", {19}, "       5.6", kRedrawOwnsTheBox, 23, true},
        {9, 22, "abc", {240}, "       abc", kRedrawOwnsTheBox, 23, true},
        {3, 23, "30", {133}, "        30", kRedrawOwnsTheBox, 24, true},
        {6, 24, "120", {59}, "       120", kRedrawOwnsTheBox, 25, true},
        {9, 24, "40", {242}, "        40", kRedrawOwnsTheBox, 25, true},
        {10, 24, "55", {260}, "        55", kRedrawOwnsTheBox, 25, true},
        // The added items of page 10 keep their own arrays.
        {10, 19, "12", added_item(3), "        12", kRedrawOwnsTheBox, 20, true},
        {10, 20, "3", added_item(4), "         3", kRedrawOwnsTheBox, 21, true},
        {10, 21, "4", added_item(5), "         4", kRedrawOwnsTheBox, 22, true},
        {10, 22, "12", added_item(6), "        12", kRedrawOwnsTheBox, 23, true},
        {10, 23, "7", added_item(7), "         7", kRedrawOwnsTheBox, 24, true},
        // The BMI typed over is stored as it stands.
        // The rubella row of page 11 moves past the three computed rows.
        {11, 19, "8", {291}, "         8", kRedrawOwnsTheBox, 23, true},
        // The urinary creatinine of page 3 leaves the page as it stands.
        {3, 22, "120", {132}, "       120", "         120", 23, false},
        // Grades: the code stored, the mark shown.
        {6, 19, "(2+)", {177}, "2", kRedrawOwnsTheBox, 20, true},
        {8, 19, "+", {212}, "1", kRedrawOwnsTheBox, 20, true},
        {6, 20, "-", {178}, "-1", kRedrawOwnsTheBox, 21, true},
        {2, 22, "(±)", {41}, "0.5", kRedrawOwnsTheBox, 23, true},
        {9, 23, "+", {241}, "1", kRedrawOwnsTheBox, 24, true},
        {11, 23, "-", {295}, "-1", kRedrawOwnsTheBox, kTheForm, true},
        {3, 24, "+-", {134}, "0.5", kRedrawOwnsTheBox, 25, true},
        {8, 24, "neg", {217}, "", kRedrawOwnsTheBox, 25, true},
        // The clock times of the day profile: as typed, trimmed, whole, no redraw.
        {8, 20, " 7:30 ", {213}, "7:30", "7:30", 21, false},
        {7, 21, "午後1時", {186}, "午後1時", "午後1時", 22, false},
        {7, 24, " 午後12時30 ", {189}, "午後12時30", "午後12時30", 25, false},
    };
    // Every case gets its own folder and form, so a value, focus or page left by one entry cannot
    // satisfy the next.
    for (const Case& c : cases) {
        Registrable f;
        Open o(f, 1);
        enter_row(o.s, c.page, c.row, c.typed);
        const std::string what = typed_on(c.page, c.row, c.typed);
        EXPECT_EQ(c.where.of(o), c.stored) << what;
        expect_commit_shows(o, {c.page, c.row, c.box, c.focus_row, c.redraw}, what);
    }
}

// Row 25 is the last box of the grid, so a commit there goes on to row 1 of the next page. Page 3
// is covered by the refused grade at the end. Pages 4 and 5 end in pick-list rows and have their
// own tests, and page 11 has no item in row 25.
TEST(EntryRowsLower, TheLastRowTurnsTheGridToTheNextPageWithTheFocusInRowOne) {
    struct Case {
        int page;
        std::string typed;
        int item;
        std::string stored;
    };
    const Case cases[] = {
        {0, "4.1", 22, "       4.1"},  {0, "", 22, ""},  {1, "33", 36, "        33"}, {2, "+-", 38, "0.5"},
        {6, "80", 60, "        80"},   {7, "", 190, ""}, {8, "5", 218, "         5"}, {9, "2.5", 243, "       2.5"},
        {10, "50", 261, "        50"},
    };
    for (const Case& c : cases) {
        Registrable f;
        // A value already stored makes the empty entries count: "" has to replace the 99, where an
        // item that started empty would pass untouched.
        stored_item(f, c.item, "99");
        Open o(f, 1);
        enter_row(o.s, c.page, 25, c.typed);
        const std::string what = "page " + std::to_string(c.page) + " \"" + c.typed + "\"";
        EXPECT_EQ(item(o, c.item), c.stored) << what;
        EXPECT_EQ(st(o).GRID_PAGE, c.page + 1) << what;
        // The scroll bar has to follow the page, ten units to a page: after row 25 of page 6 it
        // stands at 70. enter_row picks its page through the same bar.
        EXPECT_EQ(o.s.d.control("VSCROLL1").value(), 10 * (c.page + 1)) << what;
        EXPECT_TRUE(focused(o, 1)) << what;
        EXPECT_FALSE(o.s.d.control("COMBO3").visible()) << what;
    }
    // A grade refused with the caution turns the grid all the same.
    Registrable f;
    // With grade 1 stored, the empty result below shows that a refusal clears the item and does
    // not fall back to the old grade.
    stored_item(f, 135, "1");
    Open o(f, 1);
    o.s.d.expect_message("CAUTION!", kGradeTooHigh);
    enter_row(o.s, 3, 25, "7");
    EXPECT_EQ(item(o, 135), "");
    EXPECT_EQ(st(o).GRID_PAGE, 4);
    EXPECT_TRUE(focused(o, 1));
}

TEST(EntryRowsLower, OnPage11TheRowsWithoutAnItemGiveTheFocusToTheFormAndKeepTheirFlagCell) {
    for (const int row : {24, 25}) {
        Registrable f;
        Open o(f, 1);
        o.s.d.scroll_to("VSCROLL1", 110);
        // The flag is set by hand as a marker: a redraw, or a handler that blanks the cell when
        // the row gets the focus, would wipe it out.
        o.s.d.control(flag_cell(row)).set_text(" H");
        o.s.d.focus(row_box(row));
        EXPECT_EQ(o.s.d.form("FORM4").focused(), nullptr) << row << ": nothing can be typed there";
        EXPECT_EQ(o.s.d.text(flag_cell(row)), " H") << row;
        EXPECT_EQ(st(o).GRID_PAGE, 11) << row;
    }
}

// Refusing a grade differs from refusing text in a pick-list row: the item is cleared in both
// cases, but here the focus goes on to the next row instead of staying.
TEST(EntryRowsLower, AGradeAboveFivePlusIsCautionedClearedAndTheFocusMovesOn) {
    Registrable f;
    stored_item(f, 215, "1");
    Open o(f, 1);
    o.s.d.expect_message("CAUTION!", kGradeTooHigh);
    enter_row(o.s, 8, 22, "7");
    EXPECT_EQ(item(o, 215), "");
    EXPECT_TRUE(focused(o, 23));
    EXPECT_EQ(st(o).GRID_PAGE, 8);
}

// The urine sediment of page 4: two items that only the pick list fills, and the row's pick flag.
struct Sediment {
    // A sediment text is kept in two items, its head in item and its tail in rest. Both have to be
    // set and cleared together for the line to stay whole.
    int row, item, rest;
    std::int16_t EntryState::*flag;
};
// stored_item sends each number to its file: 67 to 71 are fields of DATA, 141 and 142 of TUKETA,
// and the tails 276 to 282 of TUKETA_2.
const Sediment kSediments[] = {
    {19, 67, 276, &EntryState::PICK_SED_SMALL_ROUND},    {20, 141, 281, &EntryState::PICK_SED_OTHER_TRANSITIONAL},
    {21, 68, 277, &EntryState::PICK_SED_HYALINE_CAST},   {22, 69, 278, &EntryState::PICK_SED_GRANULAR_CAST},
    {23, 70, 279, &EntryState::PICK_SED_WAXY_CAST},      {24, 71, 280, &EntryState::PICK_SED_WBC_CAST},
    {25, 142, 282, &EntryState::PICK_SED_CELLULAR_CAST},
};

TEST(EntryRowsLower, ASedimentRowReleasesThePickListAtAKeystrokeAndRefusesTypedText) {
    for (const Sediment& r : kSediments) {
        Registrable f;
        stored_item(f, r.item, "1-4/HP");
        stored_item(f, r.rest, "F");
        Open o(f, 1);
        const std::string what = "row " + std::to_string(r.row);
        o.s.d.scroll_to("VSCROLL1", 40);
        // Set by hand to stand for a row the pick list is serving, so that the 0 after the
        // keystroke is a change and not the starting value.
        writable(o).*r.flag = 1;
        o.s.d.type(row_box(r.row), "3");
        EXPECT_EQ(st(o).*r.flag, 0) << what << ": the pick list no longer serves the row";
        // The head is padded to its field's width before the tail is joined. With a width of 7,
        // "1-4/HP" takes one blank and the line reads "1-4/HP F". Without the padding the tail
        // would move up against the head.
        const auto head_width = static_cast<int>(qv::split_texts::sediment_line_of(r.item)->head.field->width);
        EXPECT_EQ(item(o, r.item), qv::sjis_pad("1-4/HP", head_width) + "F")
            << what << ": the stored line, whole, and nothing stored without Enter";
        // The expected message is queued before Enter, because the message opens while enter() is
        // still running.
        o.s.d.expect_message("BAD DATA", kChooseFromList);
        o.s.d.enter(row_box(r.row));
        EXPECT_EQ(item(o, r.item), "") << what;
        // The tail has to go with the head, or the end of the old text would remain stored on its
        // own.
        EXPECT_EQ(item(o, r.rest), "") << what;
        EXPECT_EQ(o.s.d.text(row_box(r.row)), "") << what;
        EXPECT_TRUE(focused(o, r.row)) << what;
        EXPECT_EQ(st(o).GRID_PAGE, 4) << what << ": a refusal never turns the page";
        // Enter on the emptied box moves on: the last row turns to page 5.
        o.s.d.enter(row_box(r.row));
        // The box is now empty, and an empty entry is accepted. Rows 19 to 24 pass the focus down,
        // while row 25 turns from page 4 to page 5 and row 1.
        const bool last = r.row == 25;
        EXPECT_TRUE(focused(o, last ? 1 : r.row + 1)) << what;
        EXPECT_EQ(st(o).GRID_PAGE, last ? 5 : 4) << what;
    }
}

// ---- page 5: the comment lines of the urine findings ------------------------------------------

TEST(EntryRowsLower, AGradeOfPage5KeepsItsLineInTheFirstFreeGeneralTestSlot) {
    // Entering a grade removes the finding's old lines from slots 11 to 20 of the second block and
    // writes a new one into the first free slot there. The four rows run through the same steps
    // and differ in item and caption.
    struct Line {
        int row, item;
        std::string caption;  // with the stored salt where the line names one
    };
    const Line lines[] = {
        {19, 153, "塩類１／尿酸塩："},
        {21, 155, "塩類２／リン酸塩："},
        {22, 156, "trichomonas："},
        {23, 157, "異形細胞："},
    };
    for (const Line& l : lines) {
        Registrable f;
        stored_salt(f, 1, "尿酸塩");
        stored_salt(f, 2, "リン酸塩");
        // The slots are laid out to tell the rules apart. Slot 3 lies outside the grid's range, 11
        // holds another finding, 13 holds an old line, and 15 has the caption in mid-line. Slot 12
        // is the first free one, so the new line has to land there.
        comment_b(f, 3, l.caption + "(＋)");
        comment_b(f, 11, "GRAM染色１／GPC：(＋)");
        comment_b(f, 13, l.caption + "(－)");
        comment_b(f, 15, "x " + l.caption + "(4+)");
        Open o(f, 1);
        // A reference into the open visit's state, so every later check reads the slots as the
        // latest commit left them.
        const auto& b = st(o).COMMENT_SLOTS_B;
        const std::string what = "row " + std::to_string(l.row);
        // A salt typed into the salt row without Enter was never chosen: the line names the stored one.
        o.s.d.scroll_to("VSCROLL1", 50);
        // For rows 19 and 21 the row above holds the salt that the caption names. Text typed there
        // without Enter must not reach the caption.
        o.s.d.type(row_box(l.row - 1), "typed");
        enter_row(o.s, 5, l.row, "+");
        EXPECT_EQ(item(o, l.item), "1") << what;
        EXPECT_EQ(b[12], l.caption + "(＋)") << what;
        EXPECT_EQ(b[13], "") << what << ": the old line goes";
        EXPECT_EQ(b[15], "") << what << ": every line holding the caption goes";
        EXPECT_EQ(b[11], "GRAM染色１／GPC：(＋)") << what << ": other lines stay";
        EXPECT_EQ(b[3], l.caption + "(＋)") << what << ": slots 1 to 10 are not the grid's";
        EXPECT_TRUE(focused(o, l.row + 1)) << what;
        EXPECT_EQ(st(o).GRID_PAGE, 5) << what;
        // A changed grade replaces the line; a refused one removes it, and so does an empty entry.
        enter_row(o.s, 5, l.row, "(3+)");
        // The line stays in slot 12 because the old one is removed before a free slot is looked
        // for. In the other order the new line would go to slot 13.
        EXPECT_EQ(b[12], l.caption + "(3+)") << what;
        EXPECT_EQ(b[13], "") << what;
        o.s.d.expect_message("CAUTION!", kGradeTooHigh);
        enter_row(o.s, 5, l.row, "6");
        EXPECT_EQ(b[12], "") << what;
        EXPECT_EQ(item(o, l.item), "") << what;
        enter_row(o.s, 5, l.row, "2");
        // The grade 2 entered just before puts the line back, so the empty entry has something to
        // remove. No message is expected for it.
        enter_row(o.s, 5, l.row, "");
        EXPECT_EQ(b[12], "") << what;
        EXPECT_EQ(b[3], l.caption + "(＋)") << what;
    }
}

// The grade and its line are stored separately: a full block costs the line, not the result. No
// message is expected, and no existing line is pushed out to make room.
TEST(EntryRowsLower, WithEveryGeneralTestSlotTakenTheGradeIsStoredWithoutItsLine) {
    Registrable f;
    for (std::size_t k = 11; k <= 20; ++k) comment_b(f, k, "line " + std::to_string(k));
    Open o(f, 1);
    enter_row(o.s, 5, 22, "+");
    EXPECT_EQ(item(o, 156), "1");
    for (std::size_t k = 11; k <= 20; ++k) EXPECT_EQ(st(o).COMMENT_SLOTS_B[k], "line " + std::to_string(k));
}

TEST(EntryRowsLower, EmptyingTheSecondSaltRemovesItsLinesAndItsJudgement) {
    Registrable f;
    stored_salt(f, 2, "リン酸塩");
    stored_item(f, 155, "1");
    comment_b(f, 3, "塩類２／リン酸塩：(＋)");
    comment_b(f, 12, "塩類２／リン酸塩：(＋)");
    comment_b(f, 14, "塩類１／尿酸塩：(＋)");
    // The line names a salt other than the stored one and is removed as well, so the match is on
    // the caption of salt 2 and not on the salt's name.
    comment_b(f, 17, "塩類２／old：(－)");
    Open o(f, 1);
    // Typed text is refused: the salt goes, its line and judgement stay.
    o.s.d.expect_message("BAD DATA", kChooseFromList);
    enter_row(o.s, 5, 20, "x");
    EXPECT_EQ(st(o).VISIT_SALT[2][kCurrent], "");
    EXPECT_EQ(st(o).COMMENT_SLOTS_B[12], "塩類２／リン酸塩：(＋)");
    EXPECT_EQ(qv::trimmed(item(o, 155)), "1");
    EXPECT_TRUE(focused(o, 20));
    // The refusal has already emptied the salt, yet this empty entry still clears the lines and
    // item 155. The clean-up therefore does not depend on a salt being held.
    enter_row(o.s, 5, 20, "");
    const auto& b = st(o).COMMENT_SLOTS_B;
    EXPECT_EQ(b[3], "塩類２／リン酸塩：(＋)");
    EXPECT_EQ(b[12], "");
    EXPECT_EQ(b[14], "塩類１／尿酸塩：(＋)");
    EXPECT_EQ(b[17], "");
    EXPECT_EQ(item(o, 155), "");
    // EDIT267 is the box of row 21, where the judgement is shown. The commit does not redraw the
    // page, so it has to blank this box itself.
    EXPECT_EQ(o.s.d.text("EDIT267"), "");
    EXPECT_TRUE(focused(o, 21));
    EXPECT_EQ(o.s.d.text(flag_cell(20)), "") << "no redraw";
}

// The lines of this finding have no caption to search for, so a line is removed when the whole of
// it, trimmed, equals an entry in the seventh column of IRAI.DA. Slot 13 goes in spite of its
// blanks. Slots 12 and 16 merely contain an entry and stay.
TEST(EntryRowsLower, EmptyingTheOtherFindingRemovesOnlyTheLinesThatAreAnEntryOfItsList) {
    Registrable f;
    std::vector<qv::MasterLine> irai(3, qv::MasterLine(11));
    irai[0][1] = "内科";
    irai[0][6] = "脂肪球";  // the seventh column
    irai[1][6] = "リン酸塩";
    irai[2][6] = "精子";
    f.master("IRAI.DA", irai);
    stored_item(f, 158, "2");
    comment_b(f, 4, "精子");
    comment_b(f, 12, "塩類１／リン酸塩：(＋)");
    comment_b(f, 13, " 脂肪球 ");
    comment_b(f, 15, "精子");
    comment_b(f, 16, "an own line about 精子");
    Open o(f, 1);
    const auto& b = st(o).COMMENT_SLOTS_B;
    o.s.d.expect_message("BAD DATA", kChooseFromList);
    enter_row(o.s, 5, 24, "x");
    EXPECT_EQ(item(o, 158), "");
    EXPECT_EQ(b[15], "精子") << "a refusal leaves the line";
    enter_row(o.s, 5, 24, "");
    EXPECT_EQ(b[4], "精子") << "slots 1 to 10 are not the grid's";
    EXPECT_EQ(b[12], "塩類１／リン酸塩：(＋)") << "the salt's line only holds an entry";
    EXPECT_EQ(b[13], "");
    EXPECT_EQ(b[15], "");
    EXPECT_EQ(b[16], "an own line about 精子");
    EXPECT_EQ(item(o, 158), "");
    EXPECT_EQ(o.s.d.text("EDIT270"), "");
    EXPECT_TRUE(focused(o, 25));
    EXPECT_EQ(st(o).GRID_PAGE, 5);
    // A list that begins with an empty entry clears nothing.
    Registrable g;
    std::vector<qv::MasterLine> gaps(2, qv::MasterLine(11));
    // The first line has text in another column but none in the seventh, so the list starts with
    // an empty entry. The matching text on the second line is then not reached, and slot 15 keeps
    // its line.
    gaps[0][1] = "内科";
    gaps[1][6] = "精子";
    g.master("IRAI.DA", gaps);
    comment_b(g, 15, "精子");
    Open o2(g, 1);
    enter_row(o2.s, 5, 24, "");
    EXPECT_EQ(st(o2).COMMENT_SLOTS_B[15], "精子");
}

// Any line with the material's caption goes, whichever material it names: slot 11 has one, slot 18
// another. Slot 14 is about a stain result and stays, and slot 2 lies outside slots 11 to 20.
TEST(EntryRowsLower, EmptyingTheGramMaterialRemovesItsLinesAndTurnsToPage6) {
    Registrable f;
    stored_item(f, 159, "2");
    comment_b(f, 2, "GRAM染色_材料：喀痰");
    comment_b(f, 11, "GRAM染色_材料：喀痰");
    comment_b(f, 14, "GRAM染色１／GPC：(＋)");
    comment_b(f, 18, "GRAM染色_材料：尿");
    Open o(f, 1);
    const auto& b = st(o).COMMENT_SLOTS_B;
    o.s.d.expect_message("BAD DATA", kChooseFromList);
    enter_row(o.s, 5, 25, "x");
    EXPECT_EQ(item(o, 159), "");
    EXPECT_EQ(b[11], "GRAM染色_材料：喀痰") << "a refusal leaves the lines";
    EXPECT_EQ(st(o).GRID_PAGE, 5);
    EXPECT_TRUE(focused(o, 25));
    // The refusal above kept page 5 and the focus. This accepted empty entry is what turns the
    // grid to page 6.
    enter_row(o.s, 5, 25, "");
    EXPECT_EQ(b[2], "GRAM染色_材料：喀痰");
    EXPECT_EQ(b[11], "");
    EXPECT_EQ(b[14], "GRAM染色１／GPC：(＋)");
    EXPECT_EQ(b[18], "");
    EXPECT_EQ(st(o).GRID_PAGE, 6);
    EXPECT_TRUE(focused(o, 1));
}

// ---- page 11: the computed rows ----------------------------------------------------------------

// A visit whose spot urine and body measures give the salt intake, the Na/K ratio and the potassium
// excretion when page 11 is drawn.
struct BodyVisit : Registrable {
    // Writes the four fields into DATA, so they are in place when the visit is opened. An empty
    // string stands for a measure the visit does not have.
    BodyVisit(const std::string& sex, const std::string& age, const std::string& height, const std::string& weight) {
        data(1, qv::data_file::SEX, sex);
        data(1, qv::data_file::AGE, age);
        data(1, qv::data_file::HEIGHT, height);
        data(1, qv::data_file::WEIGHT, weight);
    }
    // The arguments come in the order Na, creatinine, K, which is not the order of their item
    // numbers. With 120, 100 and 50 the Na/K ratio in item 293 is 120 / 50 = 2.4.
    void urine(const std::string& na, const std::string& cr, const std::string& k) {
        stored_item(*this, 227, na);
        stored_item(*this, 226, cr);
        stored_item(*this, 231, k);
    }
};

TEST(EntryRowsLower, TheComputedRowsOfPage11RefuseTheFocusAndKeepTheFigure) {
    const struct {
        int row, item;
        const char* name;
    } rows[] = {{20, 292, "塩分摂取量(田中式)"}, {21, 293, "Ｎａ/Ｋ比"}, {22, 294, "推定K排泄量"}};
    for (const auto& r : rows) {
        BodyVisit f("1", "60", "170", "65");
        f.urine("120", "100", "50");
        Open o(f, 1);
        o.s.d.scroll_to("VSCROLL1", 110);
        // Read after the scroll, because drawing page 11 computes the figure. The check below for
        // a blank keeps the test from comparing nothing with nothing.
        const std::string figure = item(o, r.item);
        ASSERT_FALSE(qv::is_blank(figure)) << "page 11 computes row " << r.row;
        o.s.d.expect_message(r.name, qv::piece("自動計算項目なので入力できません。"));
        // Focusing the box is enough to bring up the message. The focus then goes to the form, so
        // no keystroke can reach the stored figure.
        o.s.d.focus(row_box(r.row));
        EXPECT_EQ(item(o, r.item), figure) << "row " << r.row << ": the figure that registration stores";
        EXPECT_EQ(o.s.d.form("FORM4").focused(), nullptr) << "row " << r.row << ": nothing can be typed over it";
    }
}

// ---- page 6: height, weight and the results that follow from them ------------------------------

constexpr int kBodyItems[] = {228, 292, 293, 294, 288};
// Returns the results in the order of kBodyItems: 228, 292, 293, 294, 288. The expected lists have
// to keep that order. Values are trimmed, so "" in a list matches a cleared item and one of ten
// blanks alike.
std::vector<std::string> body_results(const Open& o) {
    std::vector<std::string> out;
    for (int n : kBodyItems) out.push_back(qv::trimmed(item(o, n)));
    return out;
}
using Texts = std::vector<std::string>;

// For 170 cm the standard weight is 22 × 1.7² = 63.58, shown as 63.6, and the BMI of 60 kg is 60 /
// 2.89 = 20.8. For 160 cm they are 56.3 and 23.4. The standard weight line goes into both comment
// blocks.
TEST(EntryRowsLower, AHeightGivesTheStandardWeightTheBmiAndTheResultsThatFollowFromIt) {
    BodyVisit f("1", "50", "", "60");
    bmi_range(f, "18.5", "25", "18.5", "25");
    comment_a(f, 1, "mine");
    comment_b(f, 1, "* 標準体重：old (kg)");
    Open o(f, 1);
    o.s.d.scroll_to("VSCROLL1", 60);
    // Row 23 of this page shows the BMI, with box EDIT269 and flag cell EDIT299. The " H" set here
    // has to give way to three blanks, because 20.8 lies within 18.5 to 25.
    o.s.d.control(flag_cell(23)).set_text(" H");
    enter_row(o.s, 6, 21, "170");
    EXPECT_EQ(current(o, &EntryState::VISIT_HEIGHT), "       170");
    EXPECT_EQ(st(o).COMMENT_SLOTS_B[1], "* 標準体重：63.6 (kg)");
    EXPECT_EQ(st(o).COMMENT_SLOTS_A[1], "mine");
    EXPECT_EQ(line_of(st(o).COMMENT_SLOTS_A, "* 標準体重"), "* 標準体重：63.6 (kg)");
    EXPECT_EQ(current(o, &EntryState::VISIT_BMI), "      20.8");
    EXPECT_EQ(o.s.d.text("EDIT269"), "        20.8");
    EXPECT_EQ(o.s.d.text("EDIT299"), "   ");
    // The visit has no urine values, so the estimates are tried and come out as ten blanks.
    for (int n : {228, 292, 293, 294}) EXPECT_EQ(item(o, n), kTenBlanks) << n;
    EXPECT_TRUE(focused(o, 22));
    EXPECT_EQ(o.s.d.text(flag_cell(21)), "") << "no redraw";
    // A second commit replaces the lines.
    enter_row(o.s, 6, 21, "160");
    EXPECT_EQ(st(o).COMMENT_SLOTS_B[1], "* 標準体重：56.3 (kg)");
    // A second standard weight line here would mean that the old one was left in place and the new
    // one added after it.
    EXPECT_EQ(st(o).COMMENT_SLOTS_B[2], "");
    EXPECT_EQ(current(o, &EntryState::VISIT_BMI), "      23.4");
    // Typing without Enter blanks the BMI's flag as well as the row's own.
    o.s.d.type("EDIT267", "1");
    EXPECT_EQ(o.s.d.text("EDIT299"), "");
}

TEST(EntryRowsLower, TheHeightsWorkedExamplesOfTheUrineEstimatesAndTheEgfr) {
    struct Case {
        std::string sex, height;
        Texts results;  // items 228, 292, 293, 294, 288
    };
    // At 90 cm the Tanaka creatinine excretion is −2.04 × 50 + 14.89 × 60 + 16.14 × 90 − 2244.45 =
    // −0.45, so items 292 and 294 stay blank. The ratio 100 / 40 = 2.5 does not depend on sex or
    // height.
    const Case cases[] = {
        {"1", "170", {"11.6", "8.7", "2.5", "1620", "78.9"}},
        {"2", "170", {"9.9", "8.7", "2.5", "1620", "58.3"}},
        // 90 cm itself gives the salt figures but not the eGFR in ml/min, which keeps what it held; the
        // Tanaka figures need a creatinine excretion above 0.
        {"1", "90", {"8.9", "", "2.5", "", "50.0"}},
        // Neither 1 nor 2: no Kawasaki figure and no eGFR, never 0.0.
        {"", "170", {"", "8.7", "2.5", "1620", ""}},
    };
    for (const Case& c : cases) {
        BodyVisit f(c.sex, "50", "", "60");
        f.urine("100", "100", "40");
        stored_item(f, 20, "0.8");
        // The value differs from every eGFR in the table. In the results, 50.0 therefore means the
        // item was kept, "" that it was cleared, and anything else that it was computed.
        stored_item(f, 288, "50.0");
        Open o(f, 1);
        enter_row(o.s, 6, 21, c.height);
        EXPECT_EQ(body_results(o), c.results) << "sex \"" << c.sex << "\", " << c.height << " cm";
        EXPECT_EQ(current(o, &EntryState::VISIT_BMI), c.height == "90" ? "      74.1" : "      20.8");
    }
}

TEST(EntryRowsLower, ASmallHeightIsRefusedWithEverythingItGaveAndAnEmptyOneSilently) {
    // 89 lies just under the lowest accepted height of 90, and "abc" is no number. Both bring the
    // caution, while "" clears the same things without one.
    for (const std::string typed : {"89", "abc", ""}) {
        BodyVisit f("1", "50", "170", "60");
        f.urine("100", "100", "40");
        stored_item(f, 20, "0.8");
        stored_item(f, 288, "78.9");
        // The caption stands after other text here, so clearing has to find it anywhere in the
        // line and not just at its start.
        comment_a(f, 2, "x * 標準体重：63.6 (kg)");
        Open o(f, 1);
        // Opening the visit already places the line from the stored height. Checking that first
        // makes its absence after the commit a real removal.
        ASSERT_EQ(st(o).COMMENT_SLOTS_B[1], "* 標準体重：63.6 (kg)") << "placed by the loading";
        if (!typed.empty()) o.s.d.expect_message("CAUTION!", kCannotTake);
        enter_row(o.s, 6, 21, typed);
        EXPECT_EQ(current(o, &EntryState::VISIT_HEIGHT), "") << typed;
        EXPECT_EQ(current(o, &EntryState::VISIT_BMI), "") << typed;
        EXPECT_EQ(o.s.d.text("EDIT267"), "  ") << typed;
        EXPECT_EQ(o.s.d.text("EDIT269"), "  ") << typed;
        EXPECT_EQ(body_results(o), Texts(5, "")) << typed;
        for (const auto* slots : {&st(o).COMMENT_SLOTS_A, &st(o).COMMENT_SLOTS_B})
            for (const std::string& line : *slots) EXPECT_EQ(line.find("標準体重"), std::string::npos) << typed;
        EXPECT_TRUE(focused(o, 22)) << typed;
    }
}

TEST(EntryRowsLower, TheBmiIsFlaggedAgainstItsRangeByTheExamineesSex) {
    struct Case {
        std::string sex, weight, flag;
    };
    // At 155 cm the weight is divided by 2.4025. 60 kg gives 25.0, which is under the men's limit
    // of 26 and over the women's 24.1, so the same weight shows which limits were taken. 58 kg
    // gives 24.14 and is compared as the rounded 24.1, which equals the limit.
    const Case cases[] = {
        {"1", "60", "   "},
        {"1", "40", " L"},
        {"1", "75", " H"},
        {"2", "60", " H"},
        // 24.2 stands on the women's upper limit: strict, no flag.
        {"2", "58", "   "},
        // Any code but 1 takes the women's limits.
        {"", "60", " H"},
    };
    for (const Case& c : cases) {
        BodyVisit f(c.sex, "50", "155", "");
        bmi_range(f, "18.5", "26", "18.5", "24.1");
        Open o(f, 1);
        enter_row(o.s, 6, 22, c.weight);
        EXPECT_EQ(o.s.d.text("EDIT299"), c.flag) << "sex \"" << c.sex << "\", " << c.weight << " kg";
    }
}

TEST(EntryRowsLower, AWeightGivesTheBmiItsLineAndTheResultsOfTheWorkedExamples) {
    struct Case {
        std::string sex, height, weight, bmi;
        Texts results;  // items 228, 292, 293, 294, 288
    };
    // The BMI of the first case is 65 / 1.7² = 22.49, shown as 22.5. The stored 33.3 comes back in
    // the last case because a weight of exactly 20 leaves item 288 as it was.
    const Case cases[] = {
        {"1", "170", "65", "22.5", {"12.5", "9.5", "2.4", "1815", "77.5"}},
        {"2", "158", "52", "20.8", {"10.0", "8.3", "2.4", "1568", "49.4"}},
        // 20 kg itself gives the salt figures but not the eGFR in ml/min.
        {"1", "170", "20", "6.9", {"8.9", "7.2", "2.4", "1349", "33.3"}},
    };
    for (const Case& c : cases) {
        BodyVisit f(c.sex, "60", c.height, "");
        f.urine("120", "100", "50");
        stored_item(f, 20, "0.8");
        stored_item(f, 288, "33.3");
        Open o(f, 1);
        enter_row(o.s, 6, 22, c.weight);
        const std::string what = c.weight + " kg";
        EXPECT_EQ(current(o, &EntryState::VISIT_WEIGHT), qv::right_align(c.weight, 10)) << what;
        EXPECT_EQ(current(o, &EntryState::VISIT_BMI), qv::right_align(c.bmi, 10)) << what;
        EXPECT_EQ(o.s.d.text("EDIT269"), "  " + qv::right_align(c.bmi, 10)) << what;
        EXPECT_EQ(body_results(o), c.results) << what;
        EXPECT_EQ(line_of(st(o).COMMENT_SLOTS_A, "* 体重"), "* 体重：" + c.weight + " (kg)") << what;
        // Row 23 holds the computed BMI, so the focus goes from row 22 straight to row 24.
        EXPECT_TRUE(focused(o, 24)) << what << ": the focus skips the BMI";
        EXPECT_EQ(o.s.d.text(flag_cell(22)), "") << what << ": no redraw";
    }
}

TEST(EntryRowsLower, AWeightIsStoredAsTypedAndWithoutAHeightGivesNoBmi) {
    BodyVisit f("1", "60", "", "");
    f.urine("120", "100", "50");
    stored_item(f, 288, "77.5");
    stored_item(f, 20, "0.8");
    f.data(1, qv::data_file::BMI, "22.5");
    Open o(f, 1);
    // The unit typed with the number does not make the entry fail. The text is stored as it
    // stands, so the comment line shows the unit twice.
    enter_row(o.s, 6, 22, "65kg");
    EXPECT_EQ(current(o, &EntryState::VISIT_WEIGHT), "      65kg");
    EXPECT_EQ(line_of(st(o).COMMENT_SLOTS_A, "* 体重"), "* 体重：65kg (kg)");
    EXPECT_EQ(qv::trimmed(current(o, &EntryState::VISIT_BMI)), "22.5") << "the BMI keeps what it held";
    EXPECT_EQ(o.s.d.text("EDIT299"), "");
    // Without a height even the Na/K ratio stays blank, although it needs no body measure, while
    // item 288 keeps its value. The parentheses around Texts stop the macro from splitting the
    // list at its commas.
    EXPECT_EQ(body_results(o), (Texts{"", "", "", "", "77.5"}));
    EXPECT_EQ(item(o, 228), kTenBlanks);
}

TEST(EntryRowsLower, ASmallWeightIsRefusedWithEverythingItGaveAndAnEmptyOneSilently) {
    // 19.9 lies just under the lowest accepted weight of 20.
    for (const std::string typed : {"19.9", "abc", ""}) {
        BodyVisit f("1", "60", "170", "65");
        f.urine("120", "100", "50");
        stored_item(f, 20, "0.8");
        Open o(f, 1);
        ASSERT_EQ(line_of(st(o).COMMENT_SLOTS_A, "* 体重"), "* 体重：65 (kg)") << "placed by the loading";
        if (!typed.empty()) o.s.d.expect_message("CAUTION!", kCannotTake);
        enter_row(o.s, 6, 22, typed);
        EXPECT_EQ(current(o, &EntryState::VISIT_WEIGHT), "") << typed;
        EXPECT_EQ(current(o, &EntryState::VISIT_BMI), "") << typed;
        EXPECT_EQ(o.s.d.text("EDIT268"), "  ") << typed;
        EXPECT_EQ(o.s.d.text("EDIT269"), "  ") << typed;
        // The Na/K ratio goes as well, though both urine values are still stored.
        EXPECT_EQ(body_results(o), Texts(5, "")) << typed;
        EXPECT_EQ(line_of(st(o).COMMENT_SLOTS_A, "* 体重"), "") << typed;
        EXPECT_NE(line_of(st(o).COMMENT_SLOTS_A, "* 標準体重"), "") << typed << ": the height's line stays";
        EXPECT_TRUE(focused(o, 24)) << typed;
    }
}

// A keystroke in the weight row runs the line and the estimates again from the stored 65, not from
// the text in the box. Repeating it must neither store the typed text nor leave a second line
// behind.
TEST(EntryRowsLower, TypingInTheWeightRowRebuildsItsLineAndResultsFromTheWeightStored) {
    BodyVisit f("1", "60", "170", "");
    f.urine("120", "100", "50");
    Open o(f, 1);
    enter_row(o.s, 6, 22, "65");
    EntryState& e = writable(o);
    // The line moves up into a slot that became free; a result cleared elsewhere comes back.
    e.COMMENT_SLOTS_A[1] = "";
    // Moving the line to slot 4 with slot 1 free shows the order of the rebuild: the old line is
    // removed, then the first free slot is taken.
    e.COMMENT_SLOTS_A[4] = "* 体重：65 (kg)";
    e.RESULTS[kCurrent][228] = "";
    o.s.d.control(flag_cell(22)).set_text(" H");
    o.s.d.control(flag_cell(23)).set_text(" H");
    o.s.d.type("EDIT268", "7");
    EXPECT_EQ(e.COMMENT_SLOTS_A[1], "* 体重：65 (kg)");
    EXPECT_EQ(e.COMMENT_SLOTS_A[4], "");
    EXPECT_EQ(qv::trimmed(item(o, 228)), "12.5");
    EXPECT_EQ(current(o, &EntryState::VISIT_WEIGHT), "        65") << "nothing committed";
    EXPECT_EQ(o.s.d.text(flag_cell(22)), "");
    EXPECT_EQ(o.s.d.text(flag_cell(23)), "");
    // With every biochemistry slot taken the weight is kept without its line.
    for (std::size_t slot : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13}) e.COMMENT_SLOTS_A[slot] = "own";
    enter_row(o.s, 6, 22, "66");
    EXPECT_EQ(current(o, &EntryState::VISIT_WEIGHT), "        66");
    for (std::size_t slot : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13}) EXPECT_EQ(e.COMMENT_SLOTS_A[slot], "own");
}

// ---- page 0: the serum creatinine and both eGFRs -----------------------------------------------

TEST(EntryRowsLower, ACreatinineGivesBothEgfrsOfTheWorkedExamples) {
    struct Case {
        std::string sex, age, height, weight, typed;
        std::string egfr, egfr_ml_min;  // items 249 and 288 afterwards, trimmed
    };
    // Item 249 needs sex, age and creatinine. Item 288 also scales by the body surface, 77.5 to
    // 76.5 in the first case, and so needs height and weight too. Both limits are strict here: a
    // height of exactly 90 or a weight of exactly 20 leaves item 288 alone.
    const Case cases[] = {
        {"1", "60", "170", "65", "0.8", "76.5", "77.5"},
        {"2", "60", "170", "65", "0.8", "56.5", "57.3"},
        // Under 18, or no age: both keep what they held.
        {"1", "17", "170", "65", "0.8", "old", "old"},
        {"1", "", "170", "65", "0.8", "old", "old"},
        // A weight of 20 or a height of 90 gives the eGFR per 1.73 m² alone.
        {"1", "60", "170", "20", "0.8", "76.5", "old"},
        {"1", "60", "90", "65", "0.8", "76.5", "old"},
        // A creatinine of 0 or no number computes nothing.
        {"1", "60", "170", "65", "0", "old", "old"},
        {"1", "60", "170", "65", "abc", "old", "old"},
        // Neither 1 nor 2: no value, never 0.0.
        {"", "60", "170", "65", "0.8", "", ""},
        // An estimate too wide for its picture is no value, never a cut number.
        {"1", "60", "170", "65", "1E-7", "", ""},
    };
    for (const Case& c : cases) {
        BodyVisit f(c.sex, c.age, c.height, c.weight);
        // A text that no calculation can produce: finding "old" afterwards means the item was not
        // touched, and "" means that it was cleared.
        stored_item(f, 249, "old");
        stored_item(f, 288, "old");
        Open o(f, 1);
        enter_row(o.s, 0, 23, c.typed);
        const std::string what = "sex \"" + c.sex + "\", age \"" + c.age + "\", " + c.height + " cm, " + c.weight +
                                 " kg, creatinine " + c.typed;
        // The creatinine itself is stored in every case, including 0 and "abc", which compute
        // nothing.
        EXPECT_EQ(item(o, 20), qv::right_align(c.typed, 10)) << what;
        EXPECT_EQ(qv::trimmed(item(o, 249)), c.egfr) << what;
        EXPECT_EQ(qv::trimmed(item(o, 288)), c.egfr_ml_min) << what;
        if (!c.egfr.empty() && c.egfr != "old") {
            EXPECT_EQ(item(o, 249), qv::right_align(c.egfr, 10)) << what;
        }
        EXPECT_TRUE(focused(o, 24)) << what;
        EXPECT_NE(o.s.d.text(flag_cell(23)), "") << what << ": page 0 redrawn";
    }
}

TEST(EntryRowsLower, AnEmptiedCreatinineTakesBothEgfrsAwayWithoutARedraw) {
    BodyVisit f("1", "60", "170", "65");
    stored_item(f, 20, "0.8");
    stored_item(f, 249, "76.5");
    stored_item(f, 288, "77.5");
    Open o(f, 1);
    enter_row(o.s, 0, 23, "");
    for (int n : {20, 249, 288}) EXPECT_EQ(item(o, n), "") << n;
    EXPECT_TRUE(focused(o, 24));
    EXPECT_EQ(o.s.d.text(flag_cell(23)), "") << "the page stands as it was";
    // EDIT269 is the creatinine's own box on page 0. With no redraw to write it, the commit has to
    // show the emptied value itself.
    EXPECT_EQ(o.s.d.text("EDIT269"), kTwelveBlanks);
}

TEST(EntryRowsLower, ANegativeKawasakiBracketGivesNoFigure) {
    // A man of 80 at 90 cm and 20 kg: the bracket under the root is below 0, and so is the Tanaka excretion.
    BodyVisit f("1", "80", "90", "");
    f.urine("120", "100", "50");
    Open o(f, 1);
    // The weight completes the measures and starts the calculation. The Kawasaki bracket is 15.12
    // × 20 + 7.39 × 90 − 12.63 × 80 − 79.9 = −122.8, which has no real root, so the item has to
    // stay blank.
    enter_row(o.s, 6, 22, "20");
    EXPECT_EQ(item(o, 228), kTenBlanks);
    EXPECT_EQ(item(o, 292), kTenBlanks);
    EXPECT_EQ(qv::trimmed(item(o, 293)), "2.4");
}

// Enters values of different kinds on several pages, registers them and opens the visit again, so
// the second half checks what the files gave back. The inner block closes the first form before
// the second one is opened.
TEST(EntryRowsLower, ValuesTypedIntoTheLowerRowsAreRegisteredAndReadBack) {
    BodyVisit f("1", "60", "", "");
    {
        Open o(f, 1);
        enter_row(o.s, 0, 19, "4.2");
        enter_row(o.s, 0, 23, "0.8");
        enter_row(o.s, 5, 22, "+");
        enter_row(o.s, 6, 21, "170");
        enter_row(o.s, 6, 22, "65");
        enter_row(o.s, 7, 24, "午後1時");
        enter_row(o.s, 10, 19, "12");
        enter_row(o.s, 8, 25, "5");
        EXPECT_EQ(st(o).GRID_PAGE, 9);
        // With CHECK2 set, registering asks no question, so no message has to be expected.
        o.s.d.control("CHECK2").set_value(1);
        o.s.d.click("BUTTON15");
    }
    Open o(f, 1);
    // The comparisons are trimmed because the padding a value had in the form need not survive its
    // field in the file.
    EXPECT_EQ(qv::trimmed(item(o, 16)), "4.2");
    EXPECT_EQ(qv::trimmed(item(o, 20)), "0.8");
    EXPECT_EQ(qv::trimmed(item(o, 249)), "76.5");
    EXPECT_EQ(qv::trimmed(item(o, 156)), "1");
    EXPECT_EQ(qv::trimmed(item(o, 189)), "午後1時");
    EXPECT_EQ(qv::trimmed(item(o, 218)), "5");
    EXPECT_EQ(qv::trimmed(st(o).EXTRA_ITEM[3][kCurrent]), "12");
    EXPECT_EQ(qv::trimmed(current(o, &EntryState::VISIT_HEIGHT)), "170");
    EXPECT_EQ(qv::trimmed(current(o, &EntryState::VISIT_WEIGHT)), "65");
    // The BMI was not typed: it follows from the height and weight entered above, 65 / 1.7² =
    // 22.5, and has to be registered with them.
    EXPECT_EQ(qv::trimmed(current(o, &EntryState::VISIT_BMI)), "22.5");
    EXPECT_EQ(line_of(st(o).COMMENT_SLOTS_B, "trichomonas"), "trichomonas：(＋)");
    EXPECT_EQ(line_of(st(o).COMMENT_SLOTS_A, "* 体重"), "* 体重：65 (kg)");
    EXPECT_EQ(line_of(st(o).COMMENT_SLOTS_B, "* 標準体重"), "* 標準体重：63.6 (kg)");
}

}  // namespace
}  // namespace labedit_test
