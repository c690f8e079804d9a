#include "testsupport/frame_crossings.h"

#include "common/sjis_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>

namespace qv::testsupport {

namespace {

constexpr int kStroke = 4;  // the thickest line of a frame picture, in pixels

// The stroke pixels of a picture: a pixel whose run of its own colour, down its column or along its
// row, is at most kStroke long and ends in another colour at both ends. Past the picture's edge lies
// white paper, so a white run that reaches the edge is paper, not a line.
class StrokeMask {
public:
    explicit StrokeMask(const Bitmap& b) : width_(b.width()), height_(b.height()) {
        mask_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), false);
        mark_runs(b, width_, height_, [](int line, int k) { return std::pair{k, line}; });  // along rows
        mark_runs(b, height_, width_, [](int line, int k) { return std::pair{line, k}; });  // down columns
    }

    bool stroke(int x, int y) const { return mask_[index(x, y)]; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    // Runs along `length` pixels of each of `lines` lines; `at(line, k)` is the pixel (x, y).
    template <typename At>
    void mark_runs(const Bitmap& b, int length, int lines, At at) {
        for (int line = 0; line < lines; ++line) {
            int start = 0;
            while (start < length) {
                const auto [x0, y0] = at(line, start);
                const Rgb colour = b.pixel(x0, y0);
                int end = start + 1;
                while (end < length) {
                    const auto [x, y] = at(line, end);
                    if (b.pixel(x, y) != colour) break;
                    ++end;
                }
                const bool paper = colour == kWhite && (start == 0 || end == length);
                if (!paper && end - start <= kStroke) {
                    for (int k = start; k < end; ++k) {
                        const auto [x, y] = at(line, k);
                        mask_[index(x, y)] = true;
                    }
                }
                start = end;
            }
        }
    }

    int width_, height_;
    std::vector<bool> mask_;
};

struct Box {
    double x0, y0, x1, y1;
};

bool blank(std::string_view c) { return c == " " || c == "　"; }

// The printed part of a text, its blanks at both ends left out, as CP932 byte offsets from its start.
std::pair<int, int> printed_span(std::string_view text) {
    int offset = 0, first = -1, last = 0;
    for (std::size_t k = 0; k < text.size();) {
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(text[k]);
        if (lead >= 0xF0) {
            n = 4;
        } else if (lead >= 0xE0) {
            n = 3;
        } else if (lead >= 0xC0) {
            n = 2;
        }
        const std::string_view c = text.substr(k, n);
        const int width = sjis_width(c);
        if (!blank(c)) {
            if (first < 0) first = offset;
            last = offset + width;
        }
        offset += width;
        k += n;
    }
    return {first < 0 ? 0 : first, first < 0 ? 0 : last};
}

// Along the run and down the cell, as the page model turns a text (quarter turns counter-clockwise).
constexpr double kRun[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
constexpr double kDown[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

std::optional<Box> text_box(const RecordedText& t, const DocumentSetup& setup) {
    const auto [first, last] = printed_span(t.text);
    if (last <= first) return std::nullopt;
    const double em = t.points / 72.0 * units_per_inch(setup.unit);
    const int d = ((t.direction % 4) + 4) % 4;
    const double a = first * em / 2, b = last * em / 2;
    const double xs[] = {t.x + kRun[d][0] * a, t.x + kRun[d][0] * b, t.x + kRun[d][0] * a + kDown[d][0] * em};
    const double ys[] = {t.y + kRun[d][1] * a, t.y + kRun[d][1] * b, t.y + kRun[d][1] * a + kDown[d][1] * em};
    return Box{std::min({xs[0], xs[1], xs[2]}), std::min({ys[0], ys[1], ys[2]}), std::max({xs[0], xs[1], xs[2]}),
               std::max({ys[0], ys[1], ys[2]})};
}

// The first stroke pixel of the picture whose place on the page overlaps the box, as a page point.
std::optional<std::pair<double, double>> stroke_in(const RecordedBitmap& picture, const StrokeMask& mask,
                                                   const Box& box) {
    const PixelRect& s = picture.source;
    if (s.width <= 0 || s.height <= 0 || picture.width <= 0 || picture.height <= 0) return std::nullopt;
    const double sx = picture.width / s.width, sy = picture.height / s.height;  // page units a pixel
    constexpr double kTouch = 1e-6;                                             // boxes that only touch do not cross
    const int px0 = std::max(s.x, s.x + static_cast<int>(std::floor((box.x0 + kTouch - picture.x) / sx)));
    const int px1 = std::min(s.x + s.width - 1, s.x + static_cast<int>(std::floor((box.x1 - kTouch - picture.x) / sx)));
    const int py0 = std::max(s.y, s.y + static_cast<int>(std::floor((box.y0 + kTouch - picture.y) / sy)));
    const int py1 =
        std::min(s.y + s.height - 1, s.y + static_cast<int>(std::floor((box.y1 - kTouch - picture.y) / sy)));
    for (int y = py0; y <= py1; ++y) {
        for (int x = px0; x <= px1; ++x) {
            if (x < 0 || y < 0 || x >= picture.bitmap->width() || y >= picture.bitmap->height()) continue;
            if (mask.stroke(x, y)) return std::pair{picture.x + (x - s.x + 0.5) * sx, picture.y + (y - s.y + 0.5) * sy};
        }
    }
    return std::nullopt;
}

// The stroke masks of the pictures met so far: a document draws the same few pictures on every page.
using Masks = std::map<const Bitmap*, StrokeMask>;

std::vector<FrameCrossing> crossings(const RecordedPage& page, const DocumentSetup& setup, Masks& masks) {
    std::vector<const RecordedBitmap*> pictures;
    for (const RecordedOp& op : page.ops) {
        if (const auto* picture = std::get_if<RecordedBitmap>(&op); picture && picture->bitmap) {
            pictures.push_back(picture);
            masks.try_emplace(picture->bitmap.get(), *picture->bitmap);
        }
    }
    std::vector<FrameCrossing> out;
    for (const RecordedOp& op : page.ops) {
        const auto* text = std::get_if<RecordedText>(&op);
        if (!text) continue;
        const std::optional<Box> box = text_box(*text, setup);
        if (!box) continue;
        for (const RecordedBitmap* picture : pictures) {
            const auto at = stroke_in(*picture, masks.at(picture->bitmap.get()), *box);
            if (!at) continue;
            out.push_back({text->text, text->x, text->y, picture->x, picture->y, at->first, at->second});
            break;
        }
    }
    return out;
}

}  // namespace

std::vector<FrameCrossing> frame_crossings(const RecordedPage& page, const DocumentSetup& setup) {
    Masks masks;
    return crossings(page, setup, masks);
}

::testing::AssertionResult no_frame_line_crosses_a_text(const RecordedDocument& document) {
    std::ostringstream failures;
    Masks masks;
    for (std::size_t k = 0; k < document.pages.size(); ++k) {
        for (const FrameCrossing& c : crossings(document.pages[k], document.setup, masks)) {
            failures << "\n  page " << k + 1 << ": \"" << c.text << "\" at (" << c.text_x << ", " << c.text_y
                     << ") is crossed at (" << c.line_x << ", " << c.line_y << ") by the frame picture at ("
                     << c.picture_x << ", " << c.picture_y << ")";
        }
    }
    if (failures.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "frame picture lines cross texts:" << failures.str();
}

}  // namespace qv::testsupport
