// The sections of grid rows 19 to 25: for each row in screen order, what it takes on each of the twelve
// pages.
#include "labedit/entry_row_sections.h"

namespace qv::labedit::rows {

namespace {

constexpr int kFirstLowerRow = 19;

// clang-format off
const std::array<RowSections, 7> kLowerRows = {{
    // row 19
    {none, none, none, none, none, none, none, none, none, none, none, none},
    // row 20
    {none, none, none, none, none, none, none, none, none, none, none, none},
    // row 21
    {none, none, none, none, none, none, none, none, none, none, none, none},
    // row 22
    {none, none, none, none, none, none, none, none, none, none, none, none},
    // row 23
    {none, none, none, none, none, none, none, none, none, none, none, none},
    // row 24
    {none, none, none, none, none, none, none, none, none, none, none, none},
    // row 25
    {none, none, none, none, none, none, none, none, none, none, none, none},
}};
// clang-format on

}  // namespace

const Section& lower_section(int row, int page) {
    const int k = row - kFirstLowerRow;
    if (k < 0 || k >= static_cast<int>(kLowerRows.size()) || page < 0 || page >= grid::kPages) return none;
    return kLowerRows[static_cast<std::size_t>(k)][static_cast<std::size_t>(page)];
}

}  // namespace qv::labedit::rows
