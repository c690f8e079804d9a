#pragma once
// Colours of forms, drawings and printed pages: the one RGB type, and the 16-colour palettes that the
// programs and reports name by number, each defined once.
#include <array>

namespace qv {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgb(int r, int g, int b) { return Rgb{r, g, b}; }

// The basic inks of windows and pages, the face colour of the windows and that of their buttons.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kWindowColour{236, 233, 216};
inline constexpr Rgb kButtonFace = kSilver;

using Palette = std::array<Rgb, 16>;

// The usual 16-colour palette of the windows: 0 black, 1 dark blue, 2 dark green, ... 7 light grey,
// 8 grey, ... 14 yellow, 15 white. Colour numbers of drawings go through it unless a form says otherwise.
const Palette& standard_palette();

// The line palette of the data-entry form and of the printer: 0 black, 1 grey, 2 navy, 3 blue,
// 4 maroon, 5 red, 6 purple, 7 magenta, 8 green, 9 lime, 10 teal, 11 cyan, 12 olive, 13 yellow,
// 14 silver, 15 white.
const Palette& form_line_palette();

// Text colours chosen by a code 0..7 and a brightness: normal takes entry c, bright entry c + 8 of
// this palette (0 grey, 1 navy, ... 7 silver, then 8 black, 9 blue, ... 15 white), for the form
// surfaces and the print device alike. Code 0 without brightness is grey.
const Palette& text_palette();
Rgb text_colour(int code, bool bright);

// Entry n (taken modulo 16, as the original runtime did for out-of-range numbers) of a palette.
Rgb palette_colour(const Palette& palette, int n);

// The printer's line colour number: entry of form_line_palette. Throws RuntimeError (illegal call)
// for a number outside 0..15.
Rgb print_palette(int number);

// The print device's colour setting: colour number 0..7 and the intensity attribute, 4 bright or
// 0 normal (text_palette). Throws RuntimeError (illegal call) for a number outside 0..7; an
// attribute counts as bright when it has bit 2 set, as the device tests it.
Rgb device_colour(int number, int attribute);

}  // namespace qv
