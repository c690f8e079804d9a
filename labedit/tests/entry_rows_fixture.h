#pragma once
// Typing into the grid rows of an open visit as a person does, and reading what the visit then holds.
#include "entry_fixture.h"
#include "labedit/entry_focus.h"

#include <string>

namespace labedit_test {

inline std::string row_box(int row) { return "EDIT" + std::to_string(246 + row); }
inline std::string flag_cell(int row) { return "EDIT" + std::to_string(276 + row); }

// Item n of visit 1, stored before the visit is opened.
inline void stored_item(EntryFolder& f, int item, const std::string& value) {
    const auto n = static_cast<std::size_t>(item);
    if (item <= 100) f.data(1, qv::data_file::ITEM_VALUE, value, n);
    else
        f.set(item <= 200 ? qv::tuketa::LAYOUT : qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, value,
              (n - 1) % 100 + 1);
}

// Slot n of visit 1's second block of report comment lines.
inline void comment_b(EntryFolder& f, std::size_t slot, const std::string& line) {
    f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, line, slot);
}

// A typed entry on a page: the page is scrolled to, the box emptied, the text typed and Enter pressed.
inline void enter_row(Session& s, int page, int row, const std::string& typed) {
    s.d.scroll_to("VSCROLL1", 10 * page);
    s.d.control(row_box(row)).set_text("");
    if (!typed.empty()) s.d.type(row_box(row), typed);
    s.d.enter(row_box(row));
}

inline const qv::labedit::EntryState& st(const Open& o) { return entry(o.m); }
inline std::string item(const Open& o, int n) {
    return st(o).RESULTS[qv::labedit::kCurrent][static_cast<std::size_t>(n)];
}

// A box whose text the redraw that ends the commit writes: not compared.
inline constexpr const char* kRedrawOwnsTheBox = nullptr;
// The focus row of a commit after which no box has the focus.
inline constexpr int kTheForm = 0;

inline std::string typed_on(int page, int row, const std::string& typed) {
    return "page " + std::to_string(page) + " row " + std::to_string(row) + " \"" + typed + "\"";
}

// What a commit shows besides the value it stores: the row's box, where the focus went, whether the page
// was drawn again (the flag cell written), the page on view, and the pick list of the row the focus
// moved to.
struct CommitShows {
    int page, row;
    const char* box;
    int focus_row;
    bool redraw;
};

inline void expect_commit_shows(Open& o, const CommitShows& c, const std::string& what) {
    if (c.box != nullptr) {
        EXPECT_EQ(o.s.d.text(row_box(c.row)), c.box) << what;
    }
    if (c.focus_row == kTheForm) {
        EXPECT_EQ(o.s.d.form("FORM4").focused(), nullptr) << what << ": the focus on the form";
    } else {
        EXPECT_TRUE(o.s.d.control(row_box(c.focus_row)).has_focus()) << what << ": the focus on row " << c.focus_row;
    }
    EXPECT_EQ(o.s.d.text(flag_cell(c.row)).empty(), !c.redraw) << what << ": redraw";
    EXPECT_EQ(st(o).GRID_PAGE, c.page) << what;
    EXPECT_EQ(o.s.d.control("COMBO3").visible(),
              c.focus_row != kTheForm && qv::labedit::focus::cell(c.focus_row, c.page).pick != nullptr)
        << what;
}

}  // namespace labedit_test
