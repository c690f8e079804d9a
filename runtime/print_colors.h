#pragma once
// The colour numbers that the reports give instead of RGB values.
#include "runtime/print_types.h"

namespace qv {

// The printer's 16-colour palette (0 black, 1 grey, 2 navy, 3 blue, 4 maroon, 5 red, 6 purple,
// 7 magenta, 8 green, 9 lime, 10 teal, 11 cyan, 12 olive, 13 yellow, 14 silver, 15 white).
// Throws RuntimeError (illegal call) for a number outside 0..15.
Rgb print_palette(int number);

// The print device's colour setting: colour number 0..7 (bit 0 blue, bit 1 red, bit 2 green) and
// the intensity attribute, 4 bright or 0 normal. Normal black is grey and normal white is silver.
// Throws RuntimeError (illegal call) for a number outside 0..7; an attribute other than 0 counts as
// bright only when it has bit 2 set, as the device tests it.
Rgb device_color(int number, int attribute);

}  // namespace qv
