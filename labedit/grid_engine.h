#pragma once
// The result grid of the data-entry form: twelve pages of 25 rows, each page a table that one renderer
// draws. A row says where its value comes from, how its cells show it and which rule marks it; the
// renderer writes the captions, the three earlier visits (column 1, 2, 3, rows 1 to 25 each), the
// current values and then the current flags, so that every cell of the grid is written once per redraw.
#include "common/derived_results.h"
#include "common/result_marks.h"
#include "labedit/entry_state.h"
#include "labedit/labedit_state.h"
#include "programbase/entry_grid.h"
#include "runtime/colour.h"
#include "runtime/control.h"
#include "runtime/form.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {
class Runtime;
}

namespace qv::labedit::grid {

inline constexpr int kRows = kGridRows;
inline constexpr int kPages = kGridPages;

// The ALP note that the form loading prints below the grid, at (15, 930) in 14 points: it runs past the
// note strip that a redraw erases, so the strip is widened to take it whole.
inline constexpr const char* kLoadAlpNote =
    "※｢＊｣が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査結果値"
    "のため基準値が異なります(JSCC法基準値:106～322)";
inline constexpr int kLoadAlpNoteX = 15, kLoadAlpNoteY = 930, kLoadAlpNoteSize = 14;

// Where a row's value of a visit column comes from.
struct Source {
    enum class From { Nothing, Result, Added, Visit, VisitText };
    From from = From::Nothing;
    int item = 0;                           // the RESULTS item, the added item 1 to 7, or TEXT_1 to TEXT_5
    PerVisit EntryState::*array = nullptr;  // a per-visit array
    int file = 0;                           // the companion file of a visit text: 1 TUKETA, 2 TUKETA_2
};
constexpr Source result(int item) { return {Source::From::Result, item, nullptr}; }
constexpr Source added(int k) { return {Source::From::Added, k, nullptr}; }
constexpr Source per_visit(PerVisit EntryState::*array) { return {Source::From::Visit, 0, array}; }
// TEXT_k of the visit's TUKETA (file 1: the urine crystals) or TUKETA_2 (file 2: the urine salts, then
// the Gram stains).
constexpr Source visit_text(int file, int k) { return {Source::From::VisitText, k, nullptr, file}; }

// Where the value of what a grid row holds (programbase/entry_grid.h) is kept.
constexpr Source source_of(GridItem item) {
    using H = GridItem::Holds;
    switch (item.holds) {
    case H::Nothing: return {};
    case H::Result: return result(item.n);
    case H::Added: return added(item.n);
    case H::Crystal: return visit_text(1, item.n);
    case H::Salt: return visit_text(2, item.n);
    case H::Gram: return visit_text(2, item.n + 2);
    case H::UrineSg: return per_visit(&EntryState::VISIT_URINE_SG);
    case H::Height: return per_visit(&EntryState::VISIT_HEIGHT);
    case H::Weight: return per_visit(&EntryState::VISIT_WEIGHT);
    case H::Bmi: return per_visit(&EntryState::VISIT_BMI);
    case H::EcgGrade: return per_visit(&EntryState::VISIT_ECG_GRADE);
    }
    return {};
}
constexpr Source source_of(int page, int row) { return source_of(grid_item(page, row)); }

// How the value cells show a row's value: the earlier-visit cell (columns 1 to 3, followed by the row's
// mark) and the current value cell (column 4; its mark goes to the flag cell).
enum class Kind {
    Ranged,        // the value as held; current: two blanks and the value
    Graded,        // six blanks and the grade mark; current: eight blanks and the grade mark
    Text,          // the value without its blanks; current: the same alone
    Plain,         // the value as held; current: the value as held alone
    PlainTrimmed,  // the value as held; current: the value without its blanks alone
    Coded,         // the entry of the row's request-master list at the code's nearest whole number
    Aligned,       // the value without its blanks right-aligned in 10; current: two blanks and that
    EcgFinding,    // the finding text of the ECG code, alone in every column
    EcgJudgement,  // six blanks, the judgement letter and two blanks; current: two blanks before that
    HcvRna,        // the value, "-1" replaced in the result table by "検出せず" right-aligned in 10
    HcvJudgement,  // the judgement text of the code
    HcvGrounds,    // the grounds text of the code
    Indented,      // seven blanks and the value without its blanks; current: two blanks before that
    Joined,        // the value and then the value of the row's `next` source, both as held; current: the same
    Empty,         // a row without an item: empty earlier cells, blank value and flag cells
};

// The rule that marks a row's value.
enum class Mark {
    None,          // never marked
    Range,         // low or high against the row's reference range (by sex, and age where banded)
    RangeOrBlank,  // as Range, but no mark where the limits of the visit's sex (1 or 2) are both blank
    SingleRange,   // low or high against the added item's own limits, the same for both sexes
    AlpDate,       // as Range, then a star for a result above 0 of a visit examined before 2021-04-01
    Positive,      // a star for a result above 0
    Negative,      // a star for a result below 0
    Above1,        // a star for a result above 1
    Above1_5,      // a star for a result above 1.5
    HighAbove0,    // high for a result above 0, blank or not
    HcvRna,        // a star for any result other than "検出せず"
    HcvJudgement,  // a star for a code above 1
    HcvGrounds,    // a star for a code from 1 to below 3
};

// How the earlier-visit columns write a mark: "  L" (long) or " L" (short); the star of the HCV grounds
// row stands behind three blanks.
enum class Style { Long, Short, WideStar };

// A reference range number, switched by the visit's age where the row has bands: the first band whose
// age the visit is below gives its range; past the bands, `number`. Bands for male visits only apply
// to visits whose sex code reads as 1; the others always use `number`.
struct Range {
    struct Band {
        double below_age = 0;
        int number = 0;
    };
    enum class BandsFor { Everyone, Males };
    int number = 0;
    std::array<Band, 2> bands{};
    BandsFor bands_for = BandsFor::Everyone;
};

struct Redraw;
using RowHook = void (*)(Redraw& redraw, int column);
using PageHook = void (*)(Redraw& redraw);

struct Row {
    Source source;
    Kind kind = Kind::Ranged;
    Mark mark = Mark::Range;
    Range range;
    Style style = Style::Long;
    // What an unmarked row shows: after an earlier visit's value, and in the flag cell.
    std::string_view no_mark = "   ";
    std::string_view no_flag = "   ";
    // What follows the current value cell's text (three blanks after the grades of the last page).
    std::string_view current_tail = "";
    // Runs before the row's cell of each column (1 to 4), before its value is read: a derived value is
    // computed and stored here.
    RowHook before = nullptr;
    Source next;  // Joined: the continuation
    // A coded row's list: the column of the request master (MASTER_COL5, 7, 8, 10 or 11).
    int list = 0;
};

// A note printed on the form in the note area: its lines, each at its point and in its colour, at one
// size of the form's print font.
struct NoteLine {
    int x = 0, y = 0;
    Rgb colour{};
    const char* text = nullptr;
};
struct Note {
    double size = 0;
    std::array<NoteLine, 4> lines{};
};

struct Page {
    std::array<std::string_view, kRows> captions;
    // What each row shows; its source is what the grid's item map gives the row on its page.
    std::array<Row, kRows> rows;
    PageHook setup = nullptr;   // after the captions and the note: the page's notice
    PageHook finish = nullptr;  // after the flag cells
    Note note{};                // printed after the captions, before the set-up
};

// Page `page` with each row's source taken from the grid's item map.
Page on_grid(int page, Page rows);

// A value as a redraw last read it: its text, its number and whether it is blank. A cell whose value has
// not changed since the last redraw is not parsed again.
struct ReadValue {
    std::string text;
    double number = 0;
    bool blank = true;
};

// A derived result as a redraw last computed it for a visit column: the same inputs and the same text
// before give the same text after.
struct DerivedCell {
    DerivedItem (*compute)(const VisitInputs&) = nullptr;
    int column = 0;
    VisitInputs inputs;
    std::string before, after;
    bool computed = false;
};

// The 154 controls that the redraw writes, looked up once per form.
struct Controls {
    const Form* form = nullptr;
    std::array<Control*, kRows + 1> caption{}, flag{};
    std::array<std::array<Control*, kRows + 1>, kColumns + 1> cell{};  // cell[column][row]
    Control* notice = nullptr;                                         // EDIT272
    Control* scroll = nullptr;                                         // VSCROLL1
    Control* pick_list = nullptr;                                      // COMBO3
    Control* pick_caption = nullptr;                                   // EDIT317
    void bind(Form& form);                                             // once a form
    // The values last read, by cell (read[column][row]), and the added items' limits (1 to 7).
    std::array<std::array<ReadValue, kRows + 1>, kColumns + 1> read{};
    std::array<ReadValue, 8> extra_low{}, extra_high{};
    // The ECG finding texts as the cells show them.
    EcgFindingTexts ecg_texts;
    // The derived results of the pages that show them, by result and column.
    std::array<DerivedCell, 12> derived{};
    // A redraw is running; another was asked for while it let pending events run.
    bool running = false;
    bool asked_again = false;
};

// One run of the redraw: what a hook may read and write.
struct Redraw {
    LabeditState& s;
    EntryState& e;
    Form& form;
    Runtime& rt;
    Controls& controls;
    int page = 0;
};

// The value of a row in visit column c, as the result table (or the per-visit array) holds it.
std::string& value_of(EntryState& e, const Source& source, int c);

// The mark of a row's value in visit column c: 0 for none, else 'L', 'H' or '*'. Sets ALP_NOTE_FLAG for
// the ALP star.
char mark_of(const LabeditState& s, EntryState& e, const Row& row, int c);

// The entry of a coded row's list (a column of the request master) at the nearest whole number of a stored
// code, as the row shows it; none for a code outside the list.
std::string_view coded_entry(const LabeditState& s, int list, const std::string& code);

// The reference range number that a row uses for visit column c.
int range_for(const EntryState& e, const Range& range, int c);

// The range number of a row's range at an age, whatever the sex: the first band whose age it is below.
int range_at_age(const Range& range, double age);

// The four limits of reference range n as the reference tables hold them; blank outside the tables.
LimitTexts limits(const ReferenceMaster& ref, int n);

// The table of page 0 to 11.
const Page& page(int number);

// The redraw of the grid (VSCROLL1_CHANGE): its opening, then the page block of the scroll bar's page.
// A redraw asked for while one runs (by a handler that ran while page 1 let pending events run) is not
// started inside it: it runs once the running one is done.
void redraw(LabeditState& s, Form& form4, Runtime& rt, Controls& controls);

// A page block: the pick list hidden, the note area blanked, the captions, the page's note and set-up,
// then its cells and its finish.
void draw_page(Redraw& r, const Page& page);

// A page's value and flag cells alone, in the block's order (the form's loading draws page 0 with it).
void draw_cells(Redraw& r, const Page& page);

// Page-position rounding of a scroll value: 0 to 4 give 0, 5 to 14 give 10, ..., 105 to 110 give 110.
int page_position(int value);

}  // namespace qv::labedit::grid
