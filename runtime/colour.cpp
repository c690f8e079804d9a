#include "runtime/colour.h"

#include "runtime/print_colors.h"

namespace qv {

const Palette& standard_palette() {
    static const Palette p{rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
                           rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
                           rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
                           rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    return p;
}

// The form surfaces of the data-entry form draw with the same palettes as the printer.
const Palette& form_line_palette() {
    static const Palette p = [] {
        Palette out;
        for (int i = 0; i < 16; ++i) out[static_cast<unsigned>(i)] = print_palette(i);
        return out;
    }();
    return p;
}

const Palette& text_palette() {
    static const Palette p = [] {
        Palette out;
        for (int i = 0; i < 16; ++i) out[static_cast<unsigned>(i)] = device_color(i & 7, i >= 8 ? 4 : 0);
        return out;
    }();
    return p;
}

Rgb palette_colour(const Palette& palette, int n) {
    return palette[static_cast<unsigned>(((n % 16) + 16) % 16)];
}

Rgb text_colour(int code, bool bright) {
    return palette_colour(text_palette(), (code & 7) + (bright ? 8 : 0));
}

}  // namespace qv
