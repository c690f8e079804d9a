#pragma once
// The look of the B4 landscape check-up sheets (the workplace and the specific sheet): thousandths of an
// inch from the printable area, fixed texts in mid-grey, values in black, Gothic labels, Mincho values.
#include "runtime/colour.h"

namespace qv::sheet {

inline constexpr Rgb kSheetGrey = kGrey;

}  // namespace qv::sheet
