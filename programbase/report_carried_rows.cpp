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

// Where a row stores: an item of RESULTS, or a per-visit text.
enum class Where { Item, UrineSg, Crystal, Gram, Nowhere };

struct Cell {
    Kind kind;
    Where where;
    int n;                   // the item, or the text's number (crystal 1 to 5, Gram stain 1 to 3)
    int ReportState::*flag;  // the row's pick flag, cleared at every change of the row
};

constexpr Cell N(int item) { return {Kind::Number, Where::Item, item, nullptr}; }
constexpr Cell R(int item) { return {Kind::Right, Where::Item, item, nullptr}; }
constexpr Cell A(int item) { return {Kind::BloodGroup, Where::Item, item, nullptr}; }
constexpr Cell T(int item) { return {Kind::Text, Where::Item, item, nullptr}; }
constexpr Cell Q(int item) { return {Kind::Grade, Where::Item, item, nullptr}; }
constexpr Cell QM(int item) { return {Kind::GradeMarked, Where::Item, item, nullptr}; }
constexpr Cell E(int item) { return {Kind::Ecg, Where::Item, item, nullptr}; }
constexpr Cell SG{Kind::Number, Where::UrineSg, 0, nullptr};
constexpr Cell crystal(int k) { return {Kind::Text, Where::Crystal, k, &ReportState::CRYSTAL_ROW_FLAG}; }
constexpr Cell gram(int k) { return {Kind::Text, Where::Gram, k, &ReportState::GRAM_ROW_FLAG}; }
constexpr Cell STOOL_STATE{Kind::Shown, Where::Nowhere, 0, &ReportState::STOOL_STATE_ROW_FLAG};
constexpr Cell STOOL_COLOUR{Kind::Shown, Where::Nowhere, 0, &ReportState::STOOL_COLOUR_ROW_FLAG};

// The row's cell on each page, in screen order.
// clang-format off
constexpr Cell kCells[kRows][kPages] = {
    //  page 0  page 1  page 2   page 3   page 4   page 5      page 6        page 7  page 8
    {N(1),  N(23), N(37),  Q(39),  Q(136), crystal(1), gram(1),      E(53),  Q(191)},
    {N(2),  N(24), N(106), Q(40),  Q(99),  Q(143),     Q(161),       E(54),  T(192)},
    {N(3),  N(25), N(107), Q(95),  R(137), crystal(2), gram(2),      E(55),  N(193)},
    {N(4),  N(26), N(108), Q(96),  R(138), Q(144),     Q(163),       E(56),  Q(194)},
    {N(5),  N(29), N(109), N(92),  SG,     crystal(3), gram(3),      E(57),  T(195)},
    {N(6),  N(27), N(110), N(93),  N(48),  Q(145),     Q(165),       E(58),  N(196)},
    {N(7),  N(28), N(111), N(94),  Q(49),  crystal(4), STOOL_STATE,  E(179), Q(197)},
    {N(8),  N(78), N(112), A(97),  Q(50),  Q(146),     STOOL_COLOUR, E(180), T(201)},
    {N(9),  N(79), N(113), Q(98),  Q(51),  crystal(5), Q(100),       E(181), N(202)},
    {N(75), N(84), N(114), QM(101), Q(52), Q(147),     Q(168),       E(182), Q(203)},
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

std::string* target_of(VisitColumns& v, const Cell& cell) {
    switch (cell.where) {
    case Where::Item: return &v.RESULTS[kVisitColumns][static_cast<std::size_t>(cell.n)];
    case Where::UrineSg: return &v.VISIT_URINE_SG[kVisitColumns];
    case Where::Crystal: return &v.VISIT_CRYSTAL[static_cast<std::size_t>(cell.n)][kVisitColumns];
    case Where::Gram: return &v.VISIT_GRAM[static_cast<std::size_t>(cell.n)][kVisitColumns];
    case Where::Nowhere: return nullptr;
    }
    return nullptr;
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
        const std::string mark = qualitative_mark(code_number(stored), kHighestGrade);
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
    if (std::string* target = target_of(s.ENTRY_VISITS, cell); target != nullptr) *target = stored;
    // The pick list of the window is shown and put away again, as after every commit.
    Control& pick = window.control("COMBO3");
    pick.set_visible(true);
    pick.set_visible(false);
    next.set_focus();
}

}  // namespace qv
