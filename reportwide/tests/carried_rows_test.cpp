// The result rows of the data-entry window that the report programs carry, raised on a test window with
// the boxes they bind: what a row stores for the visit being entered and what its box shows.
#include "reportwide_fixture.h"

#include <string>

namespace reportwide_test {
namespace {

using K = qv::ControlKind;

// Checks how the grid's rows take a typed result: Enter turns the text of a box into the stored
// form, puts the display form back into the box and moves the focus to the next one. GRID_PAGE and
// the row number together decide which item or per-visit text is meant, so the page has to be set
// before anything is typed. Rows builds the test window and holds the session; its commit, item
// and shown helpers enter a value, read the stored one and read the box. The state behind them is
// the session's ReportState, shared with the main window.
std::string box(int row) { return "GRID.EDIT" + std::to_string(246 + row); }

// Writes the visit and the EKG_LONG master before the session starts, then loads a window named
// GRID. The master's fourth line has a blank code and ends the list: codes 12, 3 and 5 are found,
// while 7 after it is not.
struct Rows {
    Folder f;
    Session s;
    qv::Form* w = nullptr;

    Rows() {
        f.visits({Visit{}});
        f.master("EKG_LONG",
                 {{"12", "洞性徐脈"}, {"3", "左室肥大疑い左軸偏位"}, {"5", "正常"}, {" ", "end"}, {"7", "past"}});
        s.start(f);
        qv::FormSpec spec{.resource = "grid", .name = "GRID", .caption = "grid", .width = 600, .height = 500};
        // Eleven boxes serve ten rows, because Enter in row 10 moves the focus on to EDIT257.
        for (int r = 1; r <= 11; ++r) {
            const std::string name = "EDIT" + std::to_string(246 + r);
            // In a multi-line box Enter also puts a line break into the text, which the row's
            // handler has to take out again.
            qv::ControlSpec c = qv::control_spec(
                {K::Edit, name.c_str(), 8, 8 + 30 * r, 200, 24, "", nullptr, 0, qv::control_flag::multi_line});
            spec.controls.push_back(c);
        }
        // COMBO3 has a namesake on the main window, which lets a test tell whether a handler acts
        // on the right one. EDIT338 repeats the mark of page 3 row 10, and BUTTON60 closes the
        // window.
        for (const qv::ControlRow& row :
             {qv::ControlRow{K::Combo, "COMBO3", 300, 8, 150, 200}, qv::ControlRow{K::Edit, "EDIT338", 300, 60, 80, 24},
              qv::ControlRow{K::Button, "BUTTON60", 300, 100, 80, 24}})
            spec.controls.push_back(qv::control_spec(row));
        s.d.rt().resources().add(std::move(spec));
        w = &s.d.rt().load_form("grid");
        w->show();
    }
    qv::ReportState& st() { return s.module->s(); }
    // The first index of RESULTS is the visit column, and 4 is the visit being entered. The
    // per-visit text arrays have it the other way round, with the visit last.
    std::string& item(int n) { return st().ENTRY_VISITS.RESULTS[4][static_cast<std::size_t>(n)]; }
    // The user types the text into the row's box on the page and presses Enter.
    void commit(int page, int row, const std::string& typed) {
        st().GRID_PAGE = page;
        // Emptied first so that the box holds only the new text; an empty `typed` then stands for
        // Enter in a blank box.
        w->control("EDIT" + std::to_string(246 + row)).set_text("");
        if (!typed.empty()) s.d.type(box(row), typed);
        s.d.enter(box(row));
    }
    std::string shown(int row) { return s.d.text(box(row)); }
};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(CarriedRows, EachKindStoresAndShowsItsForm) {
    struct Case {
        int page, row;
        const char* typed;
        int item;
        const char* stored;
        std::string shown;
    };
    // Numbers are kept right-aligned in 10 bytes, so 12345678901 loses its first digit. Marks are
    // stored as numbers, "+-" as 0.5, and shown as signs; page 3 row 2 keeps "7" and "pos" as
    // typed but shows blanks for them. Page 7 stores a code and shows its EKG_LONG text in 14
    // bytes, cutting a longer one after seven double-byte characters. Item numbers do not follow
    // from the row: page 0 row 10 is item 75.
    const Case cases[] = {
        {3, 1, "(＋)", 39, "1", blanks(8) + "(＋)"},
        {3, 1, "+-", 39, "0.5", blanks(8) + "(±)"},
        {3, 1, "-", 39, "-1", blanks(8) + "(－)"},
        {3, 1, "3", 39, "3", blanks(8) + "(3+)"},
        {3, 2, "7", 40, "7", blanks(12)},
        {3, 2, "pos", 40, "pos", blanks(12)},
        {0, 1, "", 1, "", blanks(12)},
        {0, 10, "12345678901", 75, "2345678901", "  2345678901"},
        {1, 5, "4.5", 29, "       4.5", "         4.5"},
        {3, 8, "ＡＢ型Rh+です", 97, "ＡＢ型Rh+です", blanks(9) + "ＡＢ型Rh+です"},
        {4, 3, "12.5", 137, "      12.5", "      12.5"},
        {4, 4, "", 138, "", blanks(10)},
        {6, 9, "(5+)", 100, "5", blanks(8) + "(5+)"},
        {8, 2, " text ", 192, " text ", " text "},
        {7, 1, "12", 53, "        12", "洞性徐脈      "},
        {7, 6, "3", 58, "         3", "左室肥大疑い左"},
        {7, 7, "0", 179, "         0", blanks(8)},
        {7, 8, "", 180, "", blanks(8)},
        {7, 9, "99", 181, "        99", blanks(8)},
        {7, 10, "7", 182, "         7", blanks(8)},  // beyond the entries read
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture, so the loop over all 300 items can demand that nothing
        // but the case's own item was filled.
        Rows o;
        o.commit(c.page, c.row, c.typed);
        const std::string what = "page " + std::to_string(c.page) + " row " + std::to_string(c.row) + " " + c.typed;
        EXPECT_EQ(o.item(c.item), c.stored) << what;
        EXPECT_EQ(o.shown(c.row), c.shown) << what;
        EXPECT_TRUE(o.w->control("EDIT" + std::to_string(247 + c.row)).has_focus()) << what;
        EXPECT_FALSE(o.w->control("COMBO3").visible()) << what;
        for (int other = 1; other <= 300; ++other) {
            if (other == c.item) continue;
            EXPECT_EQ(o.item(other), "") << what << ": item " << other;
        }
    }
}

TEST(CarriedRows, PerVisitTextsAndTheRowsThatStoreNothing) {
    Rows o;
    const qv::VisitColumns& v = o.st().ENTRY_VISITS;
    o.commit(4, 5, "1.015");
    EXPECT_EQ(v.VISIT_URINE_SG[4], "     1.015");
    o.commit(5, 9, "シュウ酸カルシウム");
    EXPECT_EQ(v.VISIT_CRYSTAL[5][4], "シュウ酸カルシウム");
    o.commit(6, 3, "G+球菌");
    EXPECT_EQ(v.VISIT_GRAM[2][4], "G+球菌");
    EXPECT_EQ(o.shown(3), "G+球菌");
    for (int row : {7, 8}) {
        o.commit(6, row, "普通");
        EXPECT_EQ(o.shown(row), "普通");
        EXPECT_TRUE(o.w->control("EDIT" + std::to_string(247 + row)).has_focus());
    }
    // The texts above went to arrays of their own, or on page 6 rows 7 and 8 only to the box, so
    // no numbered item may have been touched.
    for (int item = 1; item <= 300; ++item) EXPECT_EQ(o.item(item), "") << item;
    EXPECT_EQ(v.VISIT_CRYSTAL[5][3], "") << "only the visit being entered";
}

TEST(CarriedRows, EnterJoinsTheFirstTwoLinesAndPage3Row10ShowsItsMark) {
    Rows o;
    o.s.d.type(box(1), "12345");
    // With the caret after "12", Enter splits the text into "12" and "345"; the handler must join
    // the two lines before it aligns the value.
    o.w->control("EDIT247").set_caret(2);
    o.s.d.enter(box(1));
    EXPECT_EQ(o.item(1), "     12345") << "Enter in the middle of a text";
    o.w->control("EDIT248").set_text("6\r\n7\r\n8");
    o.s.d.enter(box(2));
    EXPECT_EQ(o.item(2), "        67") << "lines after the second are dropped";

    o.commit(3, 10, "(2+)");
    EXPECT_EQ(o.item(101), "2");
    EXPECT_EQ(o.shown(10), blanks(8) + "(2+)");
    EXPECT_EQ(o.s.d.text("GRID.EDIT338"), "(2+)");
    EXPECT_TRUE(o.w->control("EDIT257").has_focus());
}

TEST(CarriedRows, TypingWithoutEnterOnlyClearsThePickFlags) {
    Rows o;
    qv::ReportState& st = o.st();
    // All four flags start at 1, so that each step shows which one it clears and which it leaves
    // set.
    st.CRYSTAL_ROW_FLAG = st.GRAM_ROW_FLAG = st.STOOL_STATE_ROW_FLAG = st.STOOL_COLOUR_ROW_FLAG = 1;
    const auto type_on = [&](int page, int row, const char* text) {
        st.GRID_PAGE = page;
        o.s.d.type(box(row), text);
    };
    type_on(5, 3, "x");
    EXPECT_EQ(st.CRYSTAL_ROW_FLAG, 0);
    EXPECT_EQ(st.GRAM_ROW_FLAG, 1);
    type_on(6, 5, "y");
    type_on(6, 7, "z");
    EXPECT_EQ(st.GRAM_ROW_FLAG, 0);
    EXPECT_EQ(st.STOOL_STATE_ROW_FLAG, 0);
    EXPECT_EQ(st.STOOL_COLOUR_ROW_FLAG, 1);
    type_on(6, 8, "w");
    EXPECT_EQ(st.STOOL_COLOUR_ROW_FLAG, 0);
    // Without Enter nothing is stored, the box keeps the raw text and COMBO3 stays visible.
    EXPECT_EQ(st.ENTRY_VISITS.VISIT_CRYSTAL[2][4], "");
    EXPECT_EQ(o.shown(3), "x");
    EXPECT_TRUE(o.w->control("COMBO3").visible());

    // Pages past 8 have no rows here: Enter changes nothing.
    for (int page : {9, 10, 11}) {
        // No handler removes the line break that Enter typed, so it remains in the box after the
        // 5.
        o.commit(page, 1, "5");
        EXPECT_EQ(o.shown(1), "5\r\n") << page;
        EXPECT_EQ(o.item(1), "") << page;
        EXPECT_TRUE(o.w->control("COMBO3").visible()) << page;
    }
}

TEST(CarriedRows, ACommitLeavesTheMainWindowsChoicesAlone) {
    Rows o;
    qv::Control& examiner = o.s.d.control("MAINFORM.COMBO3");
    ASSERT_TRUE(examiner.visible());
    o.commit(0, 1, "5");
    EXPECT_FALSE(o.w->control("COMBO3").visible());
    EXPECT_TRUE(examiner.visible()) << "the examiner choice of 血液･免疫 stays on the main window";

    // Text that the visit files cannot hold is refused where it is typed.
    o.s.d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    o.commit(3, 2, "😀");
    EXPECT_EQ(o.item(40), "");
    EXPECT_EQ(o.shown(2), "");

    // Closing the window turns the grid back to its first page.
    o.st().GRID_PAGE = 5;
    // The page was set to 5 beforehand, so the 0 can only come from the closing.
    o.s.d.click("GRID.BUTTON60");
    EXPECT_EQ(o.st().GRID_PAGE, 0);
}

}  // namespace
}  // namespace reportwide_test
