/*
 * Draws a scan's progress straight onto the window's surface: start() lays the caption and an
 * empty frame, show() replaces the count and paints the bar, and show_end() leaves the last count
 * with the Esc note beside it. No progress is kept between calls, so a bar can only be painted
 * longer until start() or erase() paints over it.
 */
#include "programbase/progress_strip.h"

#include "programbase/esc_stop.h"

#include <string>

namespace qv {

namespace {

constexpr int kTextInk = 0, kFrameInk = 1, kBarInk = 2, kHighlightInk = 15;
constexpr int kLeft = 450, kRight = 691, kCountX = 565;

}  // namespace

void ProgressStrip::erase() {
    s_.set_draw_colour(kWindowColour);
    s_.set_fill_colour(kWindowColour);
    s_.filled_box(399, place_.band_top, 1092, place_.band_bottom);
}

void ProgressStrip::start(std::string_view caption, int caption_y) {
    s_.set_font(Font{kGothic, 13});
    if (ink_ == StripInk::Black) s_.set_text_colour_number(kTextInk);
    s_.print_at(kLeft, caption_y, std::string(caption));
    const int top = place_.frame_top, bottom = top + 10;
    s_.set_draw_colour(kFrameInk);
    s_.set_fill_colour(kHighlightInk);
    s_.filled_box(kLeft, top, kRight, bottom);
    if (frame_ == StripFrame::OutlinedTwice) s_.box(kLeft, top, kRight, bottom, kFrameInk);
    // These two edges go over the outline just drawn, so they must come after both boxes.
    s_.line(kLeft, bottom, kRight, bottom, kHighlightInk);
    s_.line(kRight, top, kRight, bottom, kHighlightInk);
}

void ProgressStrip::clear_count() {
    s_.set_draw_colour(kWindowColour);
    s_.set_fill_colour(kWindowColour);
    s_.filled_box(kCountX, place_.count_y, 741, place_.count_y + 12);
}

// The bar is repainted from its left end at each call. With k = 50 and total = 200, 239 * 50 / 200
// gives 59, so it ends at 510. With StripInk::AsLeft the count relies on the font that start()
// set.
void ProgressStrip::show(long k, long total) {
    if (total <= 0) return;
    clear_count();
    if (ink_ == StripInk::Black) {
        s_.set_font(Font{kGothic, 13});
        s_.set_text_colour_number(kTextInk);
    }
    s_.print_at(kCountX, place_.count_y, " " + std::to_string(k) + "/" + std::to_string(total));
    // The fill runs inside the frame, from 451 (nothing scanned) to 690 (all scanned).
    s_.filled_box(kLeft + 1, place_.frame_top + 1, kLeft + 1 + static_cast<int>(239 * k / total), place_.frame_top + 9,
                  kBarInk);
}

void ProgressStrip::show_end(const ScanResult& result) {
    show(result.examined, result.total);
    note_esc_stop(result);
}

void ProgressStrip::note_esc_stop(const ScanResult& result) {
    if (result.cancelled) show_esc_stop(s_, 750, place_.count_y);
}

}  // namespace qv
