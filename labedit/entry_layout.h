#pragma once
// The data-entry form's layout: its resource, and the control names of the result grid and the comment
// block, which every part of the form addresses by row and column.
#include "programbase/entry_grid.h"
#include "runtime/colour.h"
#include "runtime/form_resource.h"
#include "runtime/surface.h"

#include <array>
#include <string>

namespace qv::labedit {

inline constexpr Rgb kFormBack = rgb(236, 233, 216);

// The input hint area, where the hints are drawn and the pick list stands.
inline constexpr int kHintX1 = 927, kHintY1 = 645, kHintX2 = 1207, kHintY2 = 676;

// The hint area erased: line and fill in the form's colour, then the area's box.
inline void erase_hint_area(Surface& s) {
    s.set_draw_colour(kFormBack);
    s.set_fill_colour(kFormBack);
    s.filled_box(kHintX1, kHintY1, kHintX2, kHintY2);
}

// The grid's rows and cells are named as programbase/entry_grid.h says.
constexpr int grid_row_y(int row) { return 64 + 24 * row; }

// The comment block: line 1 to 6 of visit column 1 to 4.
inline constexpr int kCommentLines = 6;
const char* comment_cell(int line, int column);

FormSpec form4_spec();

}  // namespace qv::labedit
