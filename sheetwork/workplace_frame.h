#pragma once
// The workplace sheet's fixed drawings: B4 landscape in thousandths of an inch from the printable area,
// fixed texts in mid-grey, values in black.
#include "programbase/sheet_look.h"
#include "runtime/page_items.h"

namespace qv::sheetwork {

using sheet::kSheetGrey;

// The left half of every sheet: the header labels, the past-history and symptom boxes, the lifestyle
// box and the result table with its item names, all that does not depend on the examinee. Draws it and
// leaves the printer in the labels' look (Gothic 9 point, grey).
void draw_left_half(Printer& printer);

}  // namespace qv::sheetwork
