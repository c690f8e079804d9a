#pragma once
// The rows of the B4 sheet's panels: a row table's entry (its rules and where its caption and unit go)
// and a panel's places for the row cells, shared by the biochemistry and the blood panels.
#include "programbase/report_row_placement.h"
#include "programbase/report_rows.h"

namespace qv::reportwide {

// Where a row puts its unit.
enum class UnitPlace { Usual, Small, Raised };

// A row of a panel: its rules, its caption's x (nominal) and where its unit goes.
struct PanelRow {
    ResultRow rule;
    double caption_x;
    UnitPlace unit = UnitPlace::Usual;
};

constexpr ResultRow numeric(const char* name, int item, int range, int mark, double points = 10, double dy = 0) {
    return {.name = name,
            .item = item,
            .range = range,
            .unit_range = range,
            .kind = RowKind::Numeric,
            .mark = mark,
            .name_points = points,
            .name_dy = dy};
}
constexpr ResultRow of_kind(ResultRow row, RowKind kind) {
    row.kind = kind;
    return row;
}

// A panel's places of the row cells (nominal x) and its shift; a small unit sits lower in 6 point.
struct RowPanel {
    RowPlacement rows;
    CellPlace small_unit;
    double shift;
};

// The panel's places for a row, in printed x.
RowPlacement placement_of(const RowPanel& panel, const PanelRow& row);

}  // namespace qv::reportwide
