#pragma once
// The data-entry form's focus aids: what the form does when the focus enters a cell of the visit being
// entered (an input hint in the hint area, the input mode, a note in the hint row, the pick list COMBO3
// for a list-valued item, or the refusal of an item that the grid computes), and the focus handlers of
// the cells that are only read (the flag cells, the hint row, the age) and of the name fields.
//
// The 25 row handlers are one frame over a row x page table (entry_focus_table.cpp): what differs
// between rows and pages is only the values of a cell of that table.
#include "labedit/labedit_context.h"
#include "runtime/module.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv::labedit {

namespace focus {

inline constexpr int kPages = 12;
inline constexpr int kTargets = 21;

// The input mode a row asks the input method for; Unchanged leaves the previous focus's mode.
enum class Ime { Unchanged, Off, Hiragana };

// How a hint is drawn: its font size, the point of its first line (and of its second), and its colour
// as a text colour code. Each line is drawn twice, first in white one dot right of and below its point.
struct HintForm {
    double size = 12;
    int x = 937, y1 = 652, y2 = 0;
    int colour = 0;
    bool bright = false;
};
struct Hint {
    const HintForm* form = nullptr;
    const char* line1 = nullptr;
    const char* line2 = nullptr;
    // A line made from the masters when the hint is drawn, in place of line1.
    std::string (*compose)(const LabeditState&) = nullptr;
    // The text colour set back to black once the hint is drawn.
    bool then_black = false;
};

// Where the lines of a pick list come from.
enum class ListSource { Master, Sediment, HcvJudgement, HcvGrounds };

// A target of the pick list: the flag that names it to COMBO3_CHANGE, the title shown in EDIT317, and the
// list: its first (filler) line, then the source's entries.
struct PickTarget {
    std::int16_t EntryState::*flag = nullptr;
    const char* title = "";
    ListSource source = ListSource::Master;
    int column = 0;  // MASTER_COL<column> of a master list
    const char* filler = " ";
};

// An item that the grid computes: its hint, the message box's title and what must be entered instead.
struct Refusal {
    const Hint* hint = nullptr;
    const char* title = "";
    const char* reason = "";
};

// What the focus entering a row does on a page.
struct Cell {
    Ime ime = Ime::Off;
    const Hint* hint = nullptr;
    const char* note = nullptr;     // the hint row's text
    const char* printed = nullptr;  // the caption of an item that the B4 report prints in its comments
    const PickTarget* pick = nullptr;
    int value = 1;  // the pick flag's value: the row's place among the target's rows
    const Refusal* refusal = nullptr;
    bool to_form = false;  // the row holds no item: the focus goes to the form
};

// The cell of grid row 1 to 25 on page 0 to 11.
const Cell& cell(int row, int page);

// The 21 pick targets in the order in which COMBO3_CHANGE tries them.
const PickTarget& target(int k);  // k = 0 .. kTargets - 1

// The lines of a target's pick list as the focus handlers fill COMBO3: the filler line, then the entries.
std::vector<std::string> pick_lines(const LabeditState& s, const PickTarget& target);

}  // namespace focus

// Empties the hint row EDIT272 of the data-entry form: every focus on a row or a header field that prepares
// an entry does so first.
void FOCUS_OFF(Form& form4);

class EntryFocus {
public:
    EntryFocus(Module& module, LabeditContext& cx);

    // EDIT247_SETFOCUS .. EDIT271_SETFOCUS: the row by the cell.
    void ROW_SETFOCUS(Event& event);
    // EDIT275_SETFOCUS, EDIT276_SETFOCUS: no control bears these names, so nothing raises them.
    void UNRAISED_SETFOCUS();
    // EDIT272_SETFOCUS and EDIT277_SETFOCUS .. EDIT301_SETFOCUS: cells that are only read.
    void READ_ONLY_SETFOCUS();
    void EDIT324_SETFOCUS();
    void EDIT326_SETFOCUS();
    void EDIT334_SETFOCUS();
    void FORM4_CLICK();

private:
    Runtime& rt() const { return cx_.rt(); }
    Form& form() const { return rt().form("FORM4"); }
    Control& ctl(const std::string& name) const { return form().control(name); }
    void close_popup() const;
    void hide_pick_list() const;
    void erase_hint_area() const;
    void draw(const focus::Hint& hint) const;
    void open_pick_list(const focus::Cell& c, Control& row) const;
    void refuse(const focus::Refusal& r, Control& row) const;

    LabeditContext& cx_;
};

}  // namespace qv::labedit
