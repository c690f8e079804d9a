#pragma once
// What the progress strip says when a scan or a print run was stopped with Esc, so that a person
// who pressed it sees that the list or the print is not the whole of it.
#include "runtime/surface.h"

namespace qv {

inline constexpr const char* kEscStopText = "ESCキーで中止しました";

// Writes the note into the strip at (x, y), in the strip's own face.
void show_esc_stop(Surface& surface, int x, int y);

}  // namespace qv
