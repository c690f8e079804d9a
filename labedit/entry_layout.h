#pragma once
// The data-entry form's layout: its resource, and the control names of the result grid and the comment
// block, which every part of the form addresses by row and column.
#include "runtime/colour.h"
#include "runtime/form_resource.h"

#include <array>
#include <string>

namespace qv::labedit {

inline constexpr Rgb kFormBack = rgb(236, 233, 216);

// The grid: 25 rows; the cell of row r in a cell column is EDIT(base + r), row 0 being the head.
inline constexpr int kGridRows = 25;
// Visit columns 1 to 4 (4: the visit being entered); entry 0 unused.
inline constexpr std::array<int, 5> kColumnBase = {0, 153, 184, 215, 246};
inline constexpr int kCaptionBase = 122;
inline constexpr int kFlagBase = 276;
constexpr int grid_row_y(int row) { return 64 + 24 * row; }
std::string grid_cell(int base, int row);

// The comment block: line 1 to 6 of visit column 1 to 4.
inline constexpr int kCommentLines = 6;
const char* comment_cell(int line, int column);

FormSpec form4_spec();

}  // namespace qv::labedit
