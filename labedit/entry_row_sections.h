#pragma once
// What the tables of grid-row sections share: the builders of the common sections and the hooks that
// sections of every row use.
#include "labedit/entry_form.h"
#include "labedit/entry_layout.h"
#include "labedit/entry_rows.h"

#include <array>

namespace qv::labedit::rows {

using grid::result;
using RowSections = std::array<Section, grid::kPages>;

inline std::string& current(EntryState& e, int item) { return e.RESULTS[kCurrent][static_cast<std::size_t>(item)]; }

inline void hide_aids(Commit& c) { rows::hide_aids(c.form); }

inline void clear_hint(Commit& c) { erase_hint_area(c.form.surface()); }

inline constexpr Section none{};
constexpr Section num(int item) { return {.target = result(item), .kind = Kind::Num}; }
constexpr Section num_quiet(int item) { return {.target = result(item), .kind = Kind::Num, .redraw = Redraw::None}; }
constexpr Section text(int item) { return {.target = result(item), .kind = Kind::Text, .redraw = Redraw::None}; }
constexpr Section qual(int item) { return {.target = result(item), .kind = Kind::Qual}; }
constexpr Section ecg(int item) { return {.target = result(item), .kind = Kind::Ecg, .redraw = Redraw::None}; }
constexpr Section with_after(Section s, Hook after) {
    s.after = after;
    return s;
}
constexpr Section marked_in(Section s, const char* box) {
    s.mark_box = box;
    return s;
}
constexpr Section crystal_row(PerVisit& (*visit)(EntryState&)) {
    return {.visit = visit, .kind = Kind::Pick, .redraw = Redraw::None, .pick_flag = &EntryState::PICK_CRYSTAL};
}
constexpr Section picked_item(int item, std::int16_t EntryState::*flag) {
    return {.target = result(item), .kind = Kind::Pick, .redraw = Redraw::None, .pick_flag = flag};
}
constexpr Section blanks_kept(int item) {
    return {.target = result(item), .kind = Kind::Num, .empty = EmptyNum::KeepsBlanks};
}
// A urine sediment result of page 4, held in two items that the pick list fills.
constexpr Section sediment(int item, int rest, std::int16_t EntryState::*flag) {
    Section s = picked_item(item, flag);
    s.rest = result(rest);
    return s;
}

// The sections of rows 19 to 25 (entry_row_table_19_25.cpp); a section of kind None outside them.
const Section& lower_section(int row, int page);

}  // namespace qv::labedit::rows
