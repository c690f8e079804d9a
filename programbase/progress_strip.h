#pragma once
// The progress strip of a list window: the caption of a running scan, a bar that fills from left to
// right and the count of records scanned out of the total, in a band above the list that the window
// paints over when a list starts or finds nothing. Every list window draws it alike; the windows differ
// only in the band's height on screen and in two details of the drawing, given by name.
#include "common/visit_scan.h"
#include "runtime/surface.h"

#include <string_view>

namespace qv {

// Where the strip lies: the count's line, the top of the bar's frame (450, frame_top)-(691, frame_top
// + 10), and the band (399, band_top)-(1092, band_bottom) that clears it.
struct ProgressStripPlace {
    int count_y;
    int frame_top;
    int band_top, band_bottom;
};
// Under the report programs' title row, and ten units lower (the sheets' window, the examinee list).
inline constexpr ProgressStripPlace kStripAtLine30{30, 47, 27, 61};
inline constexpr ProgressStripPlace kStripAtLine40{40, 57, 37, 67};

// The bar's frame: outlined by its fill, or outlined once more over it.
enum class StripFrame { Outlined, OutlinedTwice };
// The caption and the count: printed black, each in the strip's face; or in the window's text colour as
// it was left, with the face set once by the caption.
enum class StripInk { Black, AsLeft };

class ProgressStrip {
public:
    ProgressStrip(Surface& surface, ProgressStripPlace place, StripFrame frame = StripFrame::Outlined,
                  StripInk ink = StripInk::Black)
        : s_(surface), place_(place), frame_(frame), ink_(ink) {}

    // Paints the band in the window colour, which then stays the drawing and fill colour.
    void erase();
    // The caption at (450, caption_y) and the empty bar.
    void start(std::string_view caption, int caption_y);
    // The count k / total and the bar filled to it (nothing for an empty file).
    void show(long k, long total);
    // Paints over the count.
    void clear_count();
    // The count where a scan ended, and the note when Esc ended it.
    void show_end(const ScanResult& result);
    void note_esc_stop(const ScanResult& result);

private:
    Surface& s_;
    ProgressStripPlace place_;
    StripFrame frame_;
    StripInk ink_;
};

}  // namespace qv
