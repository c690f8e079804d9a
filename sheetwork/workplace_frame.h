#pragma once
// The workplace sheet's fixed drawings: B4 landscape in thousandths of an inch from the printable area,
// fixed texts in mid-grey, values in black.
#include "runtime/colour.h"
#include "runtime/page_items.h"

#include <span>

namespace qv::sheetwork {

inline constexpr Rgb kSheetGrey = rgb(128, 128, 128);
inline constexpr const char* kSheetGothic = "ＭＳ ゴシック";
inline constexpr const char* kSheetMincho = "ＭＳ 明朝";

// The left half of every sheet: the header labels, the past-history and symptom boxes, the lifestyle
// box and the result table with its item names, all that does not depend on the examinee.
std::span<const PageItem> left_half_frame();

// Draws it and leaves the printer in the labels' look (Gothic 9 point, grey).
void draw_left_half(Printer& printer);

}  // namespace qv::sheetwork
