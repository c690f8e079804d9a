#pragma once
// The look of the B4 landscape check-up sheets (the workplace and the specific sheet): thousandths of an
// inch from the printable area, fixed texts in mid-grey, values in black, Gothic labels, Mincho values.
#include "runtime/colour.h"

namespace qv::sheet {

inline constexpr Rgb kSheetGrey = rgb(128, 128, 128);
inline constexpr const char* kSheetGothic = "ＭＳ ゴシック";
inline constexpr const char* kSheetMincho = "ＭＳ 明朝";

}  // namespace qv::sheet
