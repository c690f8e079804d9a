#pragma once
// Colours of forms and drawings: RGB values and the 16-colour palettes that the programs name by number.
#include "runtime/print_types.h"  // Rgb: one colour type for forms and pages

#include <array>

namespace qv {

constexpr Rgb rgb(int r, int g, int b) { return Rgb{r, g, b}; }

using Palette = std::array<Rgb, 16>;

// The usual 16-colour palette of the windows: 0 black, 1 dark blue, 2 dark green, ... 7 light grey,
// 8 grey, ... 14 yellow, 15 white. Colour numbers of drawings go through it unless a form says otherwise.
const Palette& standard_palette();

// The line palette of the data-entry form: 0 black, 1 grey, 2 navy, 3 blue, ... 14 silver, 15 white
// (the printer's palette).
const Palette& form_line_palette();

// Text colours chosen by a code 0..7 and a brightness: normal takes entry c, bright entry c + 8 of
// this palette (0 grey .. 7 silver, then 8 black .. 15 white), as the print device's colour setting
// gives them. Code 0 without brightness is grey.
const Palette& text_palette();
Rgb text_colour(int code, bool bright);

// Entry n (taken modulo 16, as the original runtime did for out-of-range numbers) of a palette.
Rgb palette_colour(const Palette& palette, int n);

}  // namespace qv
