/*
 * Prints the cells of one result row in their order, taking position, size, ink and face from the
 * sheet's placement unless the cell brings its own x or size, and leaves the row's size and ink
 * set for whatever prints next.
 */
#include "programbase/report_row_placement.h"

namespace qv {

namespace {

const CellPlace& place_of(const RowPlacement& r, CellSlot slot) {
    switch (slot) {
    case CellSlot::Name: return r.name;
    case CellSlot::Reference: return r.reference;
    case CellSlot::RaisedReference: return r.raised_reference;
    case CellSlot::UpperReference: return r.upper_reference;
    case CellSlot::LowerReference: return r.lower_reference;
    case CellSlot::Unit: return r.unit;
    case CellSlot::TwoLineUnit: return r.two_line_unit;
    case CellSlot::RowUnit: return r.row_unit;
    case CellSlot::PlainUnit: return r.plain_unit;
    case CellSlot::Value: return r.value;
    case CellSlot::RaisedValue: return r.raised_value;
    case CellSlot::Wide: return r.wide;
    case CellSlot::Sentence: return r.sentence;
    case CellSlot::Time: return r.time;
    case CellSlot::LateReference: return r.late_reference;
    case CellSlot::Retest: return r.retest;
    }
    return r.name;
}

}  // namespace

void place_row(Printer& p, const RowCells& cells, const RowPlacement& placement, double y) {
    for (std::size_t i = 0; i < cells.cells.size(); ++i) {
        const RowCell& cell = cells.cells[i];
        const CellPlace& place = place_of(placement, cell.slot);
        // A slot without a face prints in the one last set, even by an earlier cell; the face is
        // not put back after the row.
        if (place.face != nullptr) p.set_font_name(place.face);
        p.set_font_size(cell.points != 0 ? cell.points : place.points);
        p.set_text_colour(place.ink);
        if (cell.slot == CellSlot::Retest) {
            p.print(cell.text);  // right after the value cell, which kept the line
            continue;
        }
        // A cell's own x wins; otherwise column 2 takes x2, and column 1 and the row's own cells
        // (column 0) take x.
        double x = cell.x != 0 ? cell.x : cell.column == 2 ? place.x2 : place.x;
        if (cell.slot == CellSlot::Unit || cell.slot == CellSlot::TwoLineUnit)
            x += cell.micro ? placement.micro_shift : placement.plain_shift;
        // Looks one cell ahead, so a re-test text must directly follow its value cell to land on
        // the same line.
        const bool retest_follows = i + 1 < cells.cells.size() && cells.cells[i + 1].slot == CellSlot::Retest;
        p.print_at(x, y + place.dy + cell.dy, cell.text, retest_follows ? LineEnd::Keep : LineEnd::NewLine);
    }
    p.set_font_size(placement.row_points);
    p.set_text_colour(placement.row_ink);
}

}  // namespace qv
