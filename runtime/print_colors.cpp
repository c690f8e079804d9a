/*
 * Turns colour numbers into RGB values, either by a table lookup or from the bits of the number.
 * Both ways check the range first and throw, so the table is never indexed past its ends.
 */
#include "runtime/print_colors.h"

#include "common/runtime_error.h"

#include <array>
#include <string>

namespace qv {

namespace {

constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0}, {128, 128, 128}, {0, 0, 128}, {0, 0, 255}, {128, 0, 0}, {255, 0, 0}, {128, 0, 128},
    {255, 0, 255}, {0, 128, 0}, {0, 255, 0}, {0, 128, 128}, {0, 255, 255}, {128, 128, 0},
    {255, 255, 0}, {192, 192, 192}, {255, 255, 255},
}};

}  // namespace

Rgb print_palette(int number) {
    if (number < 0 || number >= static_cast<int>(kPalette.size())) {
        throw RuntimeError(err::illegal_call, "print palette colour " + std::to_string(number));
    }
    return kPalette[static_cast<size_t>(number)];
}

Rgb device_color(int number, int attribute) {
    if (number < 0 || number > 7) {
        throw RuntimeError(err::illegal_call, "print colour number " + std::to_string(number));
    }
    const bool bright = (attribute & 4) != 0;
    // Black and white are set apart because the bits alone would give black at both intensities
    // and make normal white the same grey as normal black.
    if (number == 0) {
        return bright ? Rgb{0, 0, 0} : Rgb{128, 128, 128};
    }
    if (number == 7) {
        return bright ? Rgb{255, 255, 255} : Rgb{192, 192, 192};
    }
    const int level = bright ? 255 : 128;
    // Number 3 with attribute 0 has bits 0 and 1 set and gives {128, 0, 128}.
    return Rgb{(number & 2) ? level : 0, (number & 4) ? level : 0, (number & 1) ? level : 0};
}

}  // namespace qv
