#include "runtime/colour.h"

namespace qv {

const Palette& standard_palette() {
    static const Palette p{rgb(0, 0, 0),     rgb(0, 0, 128),   rgb(0, 128, 0),     rgb(0, 128, 128),
                           rgb(128, 0, 0),   rgb(128, 0, 128), rgb(128, 128, 0),   rgb(192, 192, 192),
                           rgb(128, 128, 128), rgb(0, 0, 255), rgb(0, 255, 0),     rgb(0, 255, 255),
                           rgb(255, 0, 0),   rgb(255, 0, 255), rgb(255, 255, 0),   rgb(255, 255, 255)};
    return p;
}

const Palette& form_line_palette() {
    static const Palette p{rgb(0, 0, 0),     rgb(128, 128, 128), rgb(0, 0, 128),   rgb(0, 0, 255),
                           rgb(128, 0, 0),   rgb(255, 0, 0),     rgb(128, 0, 128), rgb(255, 0, 255),
                           rgb(0, 128, 0),   rgb(0, 255, 0),     rgb(0, 128, 128), rgb(0, 255, 255),
                           rgb(128, 128, 0), rgb(255, 255, 0),   rgb(192, 192, 192), rgb(255, 255, 255)};
    return p;
}

const Palette& text_palette() {
    static const Palette p{rgb(128, 128, 128), rgb(0, 0, 128),   rgb(128, 0, 0),   rgb(128, 0, 128),
                           rgb(0, 128, 0),     rgb(0, 128, 128), rgb(128, 128, 0), rgb(192, 192, 192),
                           rgb(0, 0, 0),       rgb(0, 0, 255),   rgb(255, 0, 0),   rgb(255, 0, 255),
                           rgb(0, 255, 0),     rgb(0, 255, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    return p;
}

Rgb palette_colour(const Palette& palette, int n) {
    return palette[static_cast<unsigned>(((n % 16) + 16) % 16)];
}

Rgb text_colour(int code, bool bright) {
    return palette_colour(text_palette(), (code & 7) + (bright ? 8 : 0));
}

}  // namespace qv
