// The tables of this file are laid out by hand, a row a line.
// clang-format off
#include "runtime/colour.h"

#include "common/runtime_error.h"

#include <string>

namespace qv {

namespace {

constexpr Palette kStandard{{
    {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128}, {128, 0, 0}, {128, 0, 128}, {128, 128, 0},
    {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 0},
    {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

// The same sixteen colours as the standard palette in another order, so a number must be looked up
// in the palette it was meant for.
constexpr Palette kLines{{
    {0, 0, 0}, {128, 128, 128}, {0, 0, 128}, {0, 0, 255}, {128, 0, 0}, {255, 0, 0}, {128, 0, 128},
    {255, 0, 255}, {0, 128, 0}, {0, 255, 0}, {0, 128, 128}, {0, 255, 255}, {128, 128, 0},
    {255, 255, 0}, {192, 192, 192}, {255, 255, 255},
}};

// Entries 1 to 7 have their brighter form eight places on, such as navy at 1 and blue at 9. Entry
// 0 is the exception: grey pairs with black.
constexpr Palette kTexts{{
    {128, 128, 128}, {0, 0, 128}, {128, 0, 0}, {128, 0, 128}, {0, 128, 0}, {0, 128, 128}, {128, 128, 0},
    {192, 192, 192}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {255, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 255, 0}, {255, 255, 255},
}};

}  // namespace

const Palette& standard_palette() { return kStandard; }
const Palette& form_line_palette() { return kLines; }
const Palette& text_palette() { return kTexts; }

Rgb palette_colour(const Palette& palette, int n) {
    // The remainder of a negative number is negative in C++, so 16 is added before the second
    // remainder: -1 gives 15, and 17 gives 1.
    return palette[static_cast<unsigned>(((n % 16) + 16) % 16)];
}

Rgb text_colour(int code, bool bright) {
    // Just the low three bits of the code count, so code 9 reads as 1, and bright then gives entry
    // 9.
    return palette_colour(kTexts, (code & 7) + (bright ? 8 : 0));
}

Rgb print_palette(int number) {
    // Unlike palette_colour, a number out of range is an error here and does not wrap around.
    if (number < 0 || number > 15) {
        throw RuntimeError(err::illegal_call, "print palette colour " + std::to_string(number));
    }
    return kLines[static_cast<unsigned>(number)];
}

Rgb device_colour(int number, int attribute) {
    if (number < 0 || number > 7) {
        throw RuntimeError(err::illegal_call, "print colour number " + std::to_string(number));
    }
    // The attribute is tested by its bit, so 5 counts as bright and 3 does not.
    return text_colour(number, (attribute & 4) != 0);
}

}  // namespace qv
// clang-format on
