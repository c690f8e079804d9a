#pragma once
// Where a sheet puts the cells of its result rows: a place, size and ink for every cell slot, with the
// sheet's value columns and the shift of a unit that begins with "μ".
#include "programbase/report_rows.h"
#include "runtime/page_model.h"

namespace qv {

struct CellPlace {
    double x = 0;   // of a row cell, or of column 1's cell
    double x2 = 0;  // of column 2's cell
    double dy = 0;  // from the row's y
    double points = 10;
    Rgb ink = kBlack;
    const char* face = nullptr;  // nullptr: the face the page has
};

struct RowPlacement {
    CellPlace name, reference, raised_reference, upper_reference, lower_reference;
    CellPlace unit, two_line_unit, row_unit, plain_unit;
    double micro_shift = 0, plain_shift = 0;  // added to a master unit's x, by its first character
    CellPlace value, raised_value, wide, sentence, time, late_reference, retest;
    double row_points = 10;  // the size and ink a row leaves
    Rgb row_ink = kBlack;
};

// Draws a row's cells at the row's y; a re-test text follows its column's value cell on the line.
void place_row(Printer& p, const RowCells& cells, const RowPlacement& placement, double y);

}  // namespace qv
