/*
 * Keeps a picture as one byte buffer of three-byte pixels. The constructor sizes the buffer and
 * paints the background through fill_rect; later reads and writes find a pixel at y * stride + x *
 * 3, after its coordinates were checked or clipped against the size.
 */
#include "runtime/print_bitmap.h"

#include "common/runtime_error.h"

#include <algorithm>

namespace qv {

// Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets a stride of
// 16.
Bitmap::Bitmap(int width, int height, Rgb background)
    : width_(width), height_(height), stride_((width * 3 + 3) / 4 * 4) {
    if (width <= 0 || height <= 0) {
        throw RuntimeError(err::illegal_call, "bitmap of no size");
    }
    pixels_.resize(static_cast<size_t>(stride_) * static_cast<size_t>(height_));
    fill_rect(0, 0, width_, height_, background);
}

Rgb Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return kWhite;
    }
    const std::uint8_t* p = &pixels_[static_cast<size_t>(y) * stride_ + static_cast<size_t>(x) * 3];
    return Rgb{p[0], p[1], p[2]};
}

void Bitmap::set_pixel(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &pixels_[static_cast<size_t>(y) * stride_ + static_cast<size_t>(x) * 3];
    p[0] = static_cast<std::uint8_t>(colour.r);
    p[1] = static_cast<std::uint8_t>(colour.g);
    p[2] = static_cast<std::uint8_t>(colour.b);
}

void Bitmap::fill_rect(int x, int y, int width, int height, Rgb colour) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The right and bottom ends are exclusive: x -2 with width 5 gives x0 0 and x1 3, so three
    // columns are painted.
    const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    // The first row's part pixel by pixel, every further row a copy of it.
    const auto span = static_cast<size_t>(x1 - x0) * 3;
    std::uint8_t* first = &pixels_[static_cast<size_t>(y0) * stride_ + static_cast<size_t>(x0) * 3];
    for (size_t i = 0; i < span; i += 3) {
        first[i] = static_cast<std::uint8_t>(colour.r);
        first[i + 1] = static_cast<std::uint8_t>(colour.g);
        first[i + 2] = static_cast<std::uint8_t>(colour.b);
    }
    for (int row = y0 + 1; row < y1; ++row) {
        // The copy steps by the stride but covers only the span, so pixels beside the rectangle
        // keep their colour.
        std::copy_n(first, span, first + static_cast<size_t>(row - y0) * stride_);
    }
}

}  // namespace qv
