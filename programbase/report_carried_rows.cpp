#include "programbase/report_carried_rows.h"

#include "common/result_marks.h"
#include "programbase/entry_grid.h"
#include "programbase/report_module.h"

#include <optional>
#include <string>

namespace qv {

namespace {

constexpr int kPages = 9;  // grid pages 0 to 8 have rows here; the later pages none
constexpr int kRows = 10;  // rows 1 to 10
constexpr const char* kLineBreak = "\r\n";

// How a row takes its entry.
enum class Kind {
    Number,       // stored as value10 (empty for no text), shown after two blanks
    Right,        // as Number, shown without the two blanks
    BloodGroup,   // stored as typed, shown after nine blanks
    Text,         // stored and shown as typed
    Grade,        // stored as its code, shown as its mark after eight blanks
    GradeMarked,  // as Grade, the mark shown alone in EDIT338 as well
    Ecg,          // stored as Number, shown as its finding text
    Shown,        // shown as typed, stored nowhere
};

struct Cell {
    Kind kind;
    int ReportState::*flag;  // the row's pick flag, cleared at every change of the row
};

constexpr Cell N{Kind::Number, nullptr};
constexpr Cell R{Kind::Right, nullptr};
constexpr Cell A{Kind::BloodGroup, nullptr};
constexpr Cell T{Kind::Text, nullptr};
constexpr Cell Q{Kind::Grade, nullptr};
constexpr Cell QM{Kind::GradeMarked, nullptr};
constexpr Cell E{Kind::Ecg, nullptr};
constexpr Cell CRYSTAL{Kind::Text, &ReportState::CRYSTAL_ROW_FLAG};
constexpr Cell GRAM{Kind::Text, &ReportState::GRAM_ROW_FLAG};
constexpr Cell STOOL_STATE{Kind::Shown, &ReportState::STOOL_STATE_ROW_FLAG};
constexpr Cell STOOL_COLOUR{Kind::Shown, &ReportState::STOOL_COLOUR_ROW_FLAG};

// How each row takes its entry on each page, in screen order; what it stores into is the grid's item
// map's.
// clang-format off
constexpr Cell kCells[kRows][kPages] = {
    // page 0 1  2  3   4  5        6             7  8
    {N, N, N, Q,  Q, CRYSTAL, GRAM,         E, Q},
    {N, N, N, Q,  Q, Q,       Q,            E, T},
    {N, N, N, Q,  R, CRYSTAL, GRAM,         E, N},
    {N, N, N, Q,  R, Q,       Q,            E, Q},
    {N, N, N, N,  N, CRYSTAL, GRAM,         E, T},
    {N, N, N, N,  N, Q,       Q,            E, N},
    {N, N, N, N,  Q, CRYSTAL, STOOL_STATE,  E, Q},
    {N, N, N, A,  Q, Q,       STOOL_COLOUR, E, T},
    {N, N, N, Q,  Q, CRYSTAL, Q,            E, N},
    {N, N, N, QM, Q, Q,       Q,            E, Q},
};
// clang-format on

std::string row_box(int row) { return grid_cell(kColumnBase[kVisitColumns], row); }

// Lines 1 and 2 of a multi-line box joined, once Enter has given it a second line; the lines after them
// are dropped. Nothing while the box holds one line.
std::optional<std::string> committed_text(const std::string& text) {
    const std::size_t first = text.find(kLineBreak);
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = text.find(kLineBreak, first + 2);
    const std::size_t end = second == std::string::npos ? text.size() : second;
    return text.substr(0, first) + text.substr(first + 2, end - first - 2);
}

// What a row stores into on the page: what the grid's item map gives it, unless it only shows its entry.
std::string* target_of(VisitColumns& v, const Cell& cell, GridItem item) {
    if (cell.kind == Kind::Shown) return nullptr;
    const auto n = static_cast<std::size_t>(item.n);
    switch (item.holds) {
    case GridItem::Holds::Result: return &v.RESULTS[kVisitColumns][n];
    case GridItem::Holds::UrineSg: return &v.VISIT_URINE_SG[kVisitColumns];
    case GridItem::Holds::Crystal: return &v.VISIT_CRYSTAL[n][kVisitColumns];
    case GridItem::Holds::Gram: return &v.VISIT_GRAM[n][kVisitColumns];
    default: return nullptr;
    }
}

// The code numbers of grades and ECG findings are kept in single precision.
float code_number(const std::string& text) { return static_cast<float>(val_unbounded(text)); }

}  // namespace

ReportCarriedRows::ReportCarriedRows(ReportModule& m) : m_(m) {
    using C = ReportCarriedRows;
    m.bind(*this, {{"EDIT247_CHANGE", &C::EDIT_CHANGE<1>},
                   {"EDIT248_CHANGE", &C::EDIT_CHANGE<2>},
                   {"EDIT249_CHANGE", &C::EDIT_CHANGE<3>},
                   {"EDIT250_CHANGE", &C::EDIT_CHANGE<4>},
                   {"EDIT251_CHANGE", &C::EDIT_CHANGE<5>},
                   {"EDIT252_CHANGE", &C::EDIT_CHANGE<6>},
                   {"EDIT253_CHANGE", &C::EDIT_CHANGE<7>},
                   {"EDIT254_CHANGE", &C::EDIT_CHANGE<8>},
                   {"EDIT255_CHANGE", &C::EDIT_CHANGE<9>},
                   {"EDIT256_CHANGE", &C::EDIT_CHANGE<10>}});
}

void ReportCarriedRows::row_change(Event& event, int row) {
    Form& window = *event.form;
    Control& box = window.control(row_box(row));
    Control& next = window.control(row_box(row + 1));
    ReportState& s = m_.s();
    if (s.GRID_PAGE < 0 || s.GRID_PAGE >= kPages) return;
    const Cell& cell = kCells[row - 1][s.GRID_PAGE];
    if (cell.flag != nullptr) s.*cell.flag = 0;
    Control* mark_box = cell.kind == Kind::GradeMarked ? &window.control("EDIT338") : nullptr;

    const std::optional<std::string> entry = committed_text(box.text());
    if (!entry) return;
    // Text that the Shift-JIS files cannot hold is refused where it is typed.
    if (!m_.storable(box)) return;
    const std::string& text = *entry;
    const std::string number = text.empty() ? std::string() : value10(text);
    std::string shown = text;
    std::string stored = text;
    switch (cell.kind) {
    case Kind::Number:
        shown = numeric_display(text);
        stored = number;
        break;
    case Kind::Right:
        shown = value10(text);
        stored = number;
        break;
    case Kind::BloodGroup: shown = "         " + text; break;
    case Kind::Grade:
    case Kind::GradeMarked: {
        stored = grade_code(text);
        const std::string mark = qualitative_mark(code_number(stored));
        shown = qualitative_display(mark);
        if (mark_box != nullptr) mark_box->set_text(mark);
        break;
    }
    case Kind::Ecg:
        stored = number;
        shown = ecg_finding_text(s.ECG_CODES.data(), s.ECG_TEXTS.data(), s.ECG_CODES.size(), s.ECG_COUNT,
                                 code_number(text), UnknownEcgCode::ShowsBlank);
        break;
    case Kind::Text:
    case Kind::Shown: break;
    }
    box.set_text(shown);
    if (std::string* target = target_of(s.ENTRY_VISITS, cell, grid_item(s.GRID_PAGE, row)); target != nullptr)
        *target = stored;
    // The pick list of the window is shown and put away again, as after every commit.
    Control& pick = window.control("COMBO3");
    pick.set_visible(true);
    pick.set_visible(false);
    next.set_focus();
}

}  // namespace qv
