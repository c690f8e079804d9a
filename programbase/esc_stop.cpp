/*
 * Prints the Esc stop note at the caller's position in colour 0.
 */
#include "programbase/esc_stop.h"

namespace qv {

void show_esc_stop(Surface& surface, int x, int y) {
    surface.set_font(Font{kGothic, 13});
    surface.set_text_colour_number(0);
    surface.print_at(x, y, kEscStopText);
}

}  // namespace qv
