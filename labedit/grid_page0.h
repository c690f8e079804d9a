#pragma once
// Grid page 0 (chemistry): its rows' items and reference ranges, and the range flag of a stored value.
// The form's loading writes the page with it; the grid redraw uses the same table.
#include "labedit/entry_state.h"
#include "labedit/labedit_state.h"

#include <string>

namespace qv::labedit {

struct Page0Row {
    int item;
    int range;  // reference range number (the LDH row switches by age)
};

// Rows 1 to 25 in screen order.
const Page0Row& page0_row(int row);

// The three-character flag of row `row` for visit column `c`: "  L", "  H", "  *" (ALP of a visit
// examined before 2021-04-01) or three blanks. Sets ALP_NOTE_FLAG when it gives the ALP mark.
std::string page0_flag(const ReferenceMaster& ref, EntryState& st, int c, int row);

}  // namespace qv::labedit
