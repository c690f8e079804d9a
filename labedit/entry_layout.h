#pragma once
// The data-entry form's layout: its resource, and the control names of the result grid and the comment
// block, which every part of the form addresses by row and column.
#include "programbase/entry_grid.h"
#include "runtime/colour.h"
#include "runtime/form_resource.h"

#include <array>
#include <string>

namespace qv::labedit {

inline constexpr Rgb kFormBack = kWindowColour;

// The grid's rows and cells are named as programbase/entry_grid.h says.
constexpr int grid_row_y(int row) { return 64 + 24 * row; }

// The comment block: line 1 to 6 of visit column 1 to 4.
inline constexpr int kCommentLines = 6;
const char* comment_cell(int line, int column);

FormSpec form4_spec();

}  // namespace qv::labedit
