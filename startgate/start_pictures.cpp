#include "startgate/start_pictures.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

// The wash runs from the window's background colour at the top to a deep blue at the bottom.
Rgb wash(double t) {
    return rgb(static_cast<int>(241 - 180 * t), static_cast<int>(245 - 170 * t), static_cast<int>(250 - 90 * t));
}

// Rings of the emblem, outermost first: radius in hundredths of the picture's smaller side.
struct Ring {
    int radius;
    Rgb colour;
};
constexpr std::array<Ring, 6> kEmblem = {
    {{30, kNavy}, {28, kWhite}, {23, kSilver}, {21, kNavy}, {8, kSilver}, {6, kWhite}}};
// The badge carries a small copy of it.
constexpr std::array<Ring, 3> kBadgeEmblem = {{{30, kSilver}, {25, kNavy}, {10, kWhite}}};

}  // namespace

void draw_start_picture(Surface& s, int x, int y, int width, int height) {
    constexpr int kBands = 32;
    for (int i = 0; i < kBands; ++i) {
        const int top = y + height * i / kBands;
        const int bottom = y + height * (i + 1) / kBands - 1;
        s.filled_box(x, top, x + width - 1, bottom, wash(i / double(kBands - 1)));
    }
    const int side = std::min(width, height);
    // Below the title lines that are drawn over the picture.
    const int cx = x + width / 2, cy = y + height * 65 / 100;
    for (const Ring& ring : kEmblem) s.disc(cx, cy, side * ring.radius / 100, ring.colour);
}

void draw_start_badge(Surface& s, int x, int y, int width, int height) {
    s.filled_box(x + 6, y + 6, x + width - 7, y + height - 7, kNavy);
    s.box(x + 14, y + 14, x + width - 15, y + height - 15, kSilver);
    const int side = std::min(width, height);
    for (const Ring& ring : kBadgeEmblem) s.disc(x + width / 2, y + height / 2, side * ring.radius / 100, ring.colour);
}

}  // namespace qv
