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
constexpr Section num() { return {.kind = Kind::Num}; }
constexpr Section num_quiet() { return {.kind = Kind::Num, .redraw = Redraw::None}; }
constexpr Section text() { return {.kind = Kind::Text, .redraw = Redraw::None}; }
constexpr Section qual() { return {.kind = Kind::Qual}; }
constexpr Section ecg() { return {.kind = Kind::Ecg, .redraw = Redraw::None}; }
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
constexpr Section picked_item(std::int16_t EntryState::*flag) {
    return {.kind = Kind::Pick, .redraw = Redraw::None, .pick_flag = flag};
}
constexpr Section blanks_kept() { return {.kind = Kind::Num, .empty = EmptyNum::KeepsBlanks}; }
// A urine sediment result of page 4, held in two items that the pick list fills.
constexpr Section sediment(int rest, std::int16_t EntryState::*flag) {
    Section s = picked_item(flag);
    s.rest = result(rest);
    return s;
}

// The sections of the rows from `first_row` on, each storing into what the grid's item map gives its row
// on its page; a section that keeps its value in a per-visit array of its own (`visit`) keeps that.
template <std::size_t N>
std::array<RowSections, N> on_grid_rows(int first_row, std::array<RowSections, N> rows) {
    for (std::size_t r = 0; r < N; ++r) {
        for (int page = 0; page < grid::kPages; ++page) {
            Section& s = rows[r][static_cast<std::size_t>(page)];
            if (s.kind != Kind::None && s.visit == nullptr)
                s.target = grid::source_of(page, first_row + static_cast<int>(r));
        }
    }
    return rows;
}

// The sections of rows 19 to 25 (entry_row_table_19_25.cpp); a section of kind None outside them.
const Section& lower_section(int row, int page);

}  // namespace qv::labedit::rows
