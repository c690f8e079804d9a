#pragma once
// A 24-bit picture in memory, drawn onto pages stretched from a source rectangle.
#include "runtime/print_types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

class Bitmap {
public:
    Bitmap(int width, int height, Rgb background = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels outside the bitmap read as white and are not written.
    Rgb pixel(int x, int y) const;
    void set_pixel(int x, int y, Rgb colour);
    void fill_rect(int x, int y, int width, int height, Rgb colour);

    // Rows of 3 bytes a pixel (red, green, blue), `stride()` bytes apart.
    const std::uint8_t* data() const { return pixels_.data(); }
    int stride() const { return stride_; }

private:
    int width_;
    int height_;
    int stride_;
    std::vector<std::uint8_t> pixels_;
};

using BitmapRef = std::shared_ptr<const Bitmap>;

}  // namespace qv
