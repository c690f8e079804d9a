#pragma once
// The start window's two pictures. The original bitmaps are not available; these are drawn with the
// surface's own primitives into the places the originals took.
#include "runtime/surface.h"

namespace qv {

// The large picture, filling the box (x, y)-(x + width - 1, y + height - 1): a pale-to-navy wash
// with a lens-like emblem.
void draw_start_picture(Surface& s, int x, int y, int width, int height);

// The badge at the upper right, filling (x, y)-(x + width - 1, y + height - 1).
void draw_start_badge(Surface& s, int x, int y, int width, int height);

}  // namespace qv
