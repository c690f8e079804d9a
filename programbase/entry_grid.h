#pragma once
// The result grid of the data-entry windows as their controls are named: 25 rows; the cell of row r in
// a cell column is EDIT(base + r), row 0 being the head.
#include "common/visit_columns.h"

#include <array>
#include <string>

namespace qv {

inline constexpr int kGridRows = 25;
// Visit columns 1 to 4 (4: the visit being entered); entry 0 unused.
inline constexpr std::array<int, kVisitColumns + 1> kColumnBase = {0, 153, 184, 215, 246};
inline constexpr int kCaptionBase = 122;
inline constexpr int kFlagBase = 276;
inline std::string grid_cell(int base, int row) { return "EDIT" + std::to_string(base + row); }

}  // namespace qv
