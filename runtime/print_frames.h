#pragma once
// The frame pictures and banners that the sheets, the guide and the start window draw. The
// originals were bitmap resources we do not have; these are drawn here, in the sizes, colours and
// layouts the programs cut from them.
#include "runtime/print_bitmap.h"

#include <optional>
#include <string_view>

namespace qv {

// A rounded rectangle on a white ground: the look of every frame picture.
struct FrameLook {
    int width = 0, height = 0;                     // the bitmap
    int left = 0, top = 0, right = 0, bottom = 0;  // the outline, inclusive pixel edges
    int radius = 6;
    int border = 1;  // outline thickness in pixels
    Rgb border_colour = kBlack;
    std::optional<Rgb> side_colour;  // left and right edges, when they differ
    Rgb fill = kWhite;
    std::optional<Rgb> band;             // a title band inside the outline ...
    int band_top = 0, band_bottom = -1;  // ... over these pixel rows
};

BitmapRef make_frame(const FrameLook& look);

// The picture of a resource name ("WTYUU", "waku6", "SAKURA", ...; case does not matter), or
// nullptr for a name no program draws. A picture is painted once and handed out again while anyone
// still holds it (the pages of a document in progress): a printer that stores a picture once stores
// it once for the whole run, and it is released with the last page that drew it.
BitmapRef frame_picture(std::string_view name);

}  // namespace qv
