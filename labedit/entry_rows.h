#pragma once
// Typing results into the rows of the result grid. Every row box commits on Enter the item that its row
// shows on the page on view; what differs between rows and pages is one table of sections, (row, page)
// → target, kind, next box, redraw and the hooks of the sections that do more than store.
#include "labedit/entry_state.h"
#include "labedit/grid_engine.h"
#include "labedit/labedit_state.h"
#include "runtime/control.h"
#include "runtime/form.h"

#include <cstdint>
#include <string>

namespace qv {
class Runtime;
}

namespace qv::labedit::rows {

// How a section takes its entry.
enum class Kind {
    None,     // the row has no entry on this page yet: a change only blanks the flag cell
    Num,      // stored right-aligned in 10, shown after two blanks
    Text,     // stored and shown as typed, trimmed
    Qual,     // a grade: stored as its code, shown as its mark after eight blanks
    Pick,     // set from the pick list only; typing is refused
    Ecg,      // an ECG finding code: stored right-aligned, shown as its finding text
    Derived,  // computed by the form: Enter drops the typed text and shows the value held
};

// After a commit: the page drawn again, left as it stands, or (the last row) the next page drawn.
enum class Redraw { Page, None, NextPage };
// What an empty entry leaves in a plain value: nothing, or the ten blanks of its aligned form.
enum class EmptyNum { Clears, KeepsBlanks };

struct Commit;
using Hook = void (*)(Commit& commit);

struct Section {
    grid::Source target;
    // A per-visit array that holds the value instead (the crystals and Gram stains).
    PerVisit& (*visit)(EntryState& e) = nullptr;
    // The item that holds the rest of a value too long for one (the urine sediment), cleared with it.
    grid::Source rest{};
    Kind kind = Kind::None;
    Redraw redraw = Redraw::Page;
    int next_row = 0;  // 0: the row below
    EmptyNum empty = EmptyNum::Clears;
    // The pick-target flag that any change of the row's text clears.
    std::int16_t EntryState::*pick_flag = nullptr;
    // Runs at every change of the row's text on the page, Enter or not, before the Enter test.
    Hook before = nullptr;
    // Runs once the entry is read: may replace the entry, or refuse it (`refused`).
    Hook check = nullptr;
    // Runs once the value is stored and the aids hidden, before the redraw.
    Hook after = nullptr;
    // Runs at every change of the row's text on the page, Enter or not, after the commit.
    Hook every_change = nullptr;
    // A box outside the grid that shows the grade's mark as well.
    const char* mark_box = nullptr;
};

// One commit: what a hook reads and writes.
struct Commit {
    LabeditState& s;
    EntryState& e;
    Form& form;
    Runtime& rt;
    const Section& section;
    int row = 0;
    int page = 0;
    Control& box;
    Control& next;
    std::string entry;         // the typed text without its Enter mark, trimmed
    std::string mark;          // the grade's mark (Qual)
    bool entered = false;      // the change carried the Enter mark
    bool refused = false;      // the entry was refused: nothing more runs
    bool withheld = false;     // a derived step withheld its figure
    Control* focus = nullptr;  // where the commit moves the focus
    // What follows the commit: the section's redraw, unless a hook leaves the page as it stands.
    Redraw redraw = Redraw::Page;
    // The value that the section commits, in the visit being entered.
    std::string& value() const;
};

inline constexpr int kFirstRow = 1;

// The section of a row (1 to 25) on a page (0 to 11); a section of kind None outside them.
const Section& section(int row, int page);

// The pick list and its caption hidden, as every commit leaves them.
void hide_aids(Form& form);

// The grade mark of a code, cautioning against a grade it does not know (ROW_QUAL_MARK).
std::string ROW_QUAL_MARK(Runtime& rt, double code);
// The mark of a stored grade without its padding: "" for a blank grade or one without a mark.
std::string stored_grade_mark(const std::string& grade);

// Result items that the hooks write.
inline constexpr int kFib4Item = 290;

}  // namespace qv::labedit::rows
