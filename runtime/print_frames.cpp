#include "runtime/print_frames.h"

#include "runtime/names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace qv {

namespace {

// Distance of a pixel centre outside (> 0) or inside (< 0) a rounded rectangle. Beside a corner one of
// ox, oy is 0, where the hypotenuse is the other exactly.
double rounded_distance(double x, double y, const FrameLook& f) {
    const double cx = (f.left + f.right) / 2.0, cy = (f.top + f.bottom) / 2.0;
    const double hx = (f.right - f.left) / 2.0 + 0.5, hy = (f.bottom - f.top) / 2.0 + 0.5;
    const double r = std::min<double>({static_cast<double>(f.radius), hx, hy});
    const double qx = std::abs(x - cx) - (hx - r), qy = std::abs(y - cy) - (hy - r);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    const double outside = ox > 0 && oy > 0 ? std::hypot(ox, oy) : ox + oy;
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

void paint_frame(Bitmap& bitmap, const FrameLook& f) {
    const int left = std::max(f.left, 0), right = std::min(f.right, bitmap.width() - 1);
    for (int y = std::max(f.top, 0); y <= std::min(f.bottom, bitmap.height() - 1); ++y) {
        const bool side = f.side_colour && y > f.top + f.radius && y < f.bottom - f.radius;
        const Rgb edge = side ? *f.side_colour : f.border_colour;
        const Rgb inside = f.band && y >= f.band_top && y <= f.band_bottom ? *f.band : f.fill;
        // Within the outline (true), on it (painted here) or outside it (left as it is).
        const auto within = [&](int x) {
            const double d = rounded_distance(x, y, f);
            if (d > 0 || d <= -f.border) return d <= -f.border;
            bitmap.set_pixel(x, y, edge);
            return false;
        };
        // The distance only falls from either end of the row towards its middle: from each end inwards
        // to the first pixel within, and all between is within too.
        int from = left, to = right;
        while (from <= right && !within(from)) ++from;
        while (to > from && !within(to)) --to;
        if (from <= to) bitmap.fill_rect(from, y, to - from + 1, 1, inside);
    }
}

void line_h(Bitmap& b, int x0, int x1, int y, Rgb c) { b.fill_rect(x0, y, x1 - x0 + 1, 1, c); }
void line_v(Bitmap& b, int x, int y0, int y1, Rgb c) { b.fill_rect(x, y0, 1, y1 - y0 + 1, c); }

// A frame outlined in one colour with corners of 7 pixels, as the comprehensive sheet's panels.
FrameLook panel(int w, int h, int right, int bottom, Rgb border, Rgb fill, Rgb band, int band_top, int band_bottom) {
    FrameLook f;
    f.width = w;
    f.height = h;
    f.left = 1;
    f.top = band_top - 1;
    f.right = right;
    f.bottom = bottom;
    f.radius = 7;
    f.border_colour = border;
    f.fill = fill;
    f.band = band;
    f.band_top = band_top;
    f.band_bottom = band_bottom;
    return f;
}

FrameLook outline_frame(int w, int h, int left, int top, int right, int bottom) {
    FrameLook f;
    f.width = w;
    f.height = h;
    f.left = left;
    f.top = top;
    f.right = right;
    f.bottom = bottom;
    return f;
}

BitmapRef results_table_frame() {
    // Outline, header band closed by a rule, a divider column and a coloured strip at the right.
    const Rgb edge{128, 128, 255};
    FrameLook f = outline_frame(971, 767, 7, 6, 958, 732);
    f.radius = 7;
    f.border_colour = edge;
    auto bitmap = std::make_shared<Bitmap>(f.width, f.height);
    paint_frame(*bitmap, f);
    bitmap->fill_rect(8, 7, 876, 136, Rgb{238, 240, 253});
    line_h(*bitmap, 8, 883, 143, edge);
    line_v(*bitmap, 283, 7, 731, edge);  // left of the last item row's values
    bitmap->fill_rect(885, 7, 73, 725, Rgb{169, 169, 250});
    line_v(*bitmap, 884, 7, 731, edge);
    // The strip's own rule stops short of the unit heading that runs down across the header's foot.
    line_h(*bitmap, 928, 957, 143, kWhite);
    return bitmap;
}

BitmapRef stacked_boxes() {
    // Four small grey rounded boxes one above the other, each around one line of 10 points as the
    // specific sheet stacks its risk factors, 175 units apart, into them.
    constexpr std::array<std::pair<int, int>, 4> kRows = {{{6, 32}, {35, 60}, {64, 89}, {92, 117}}};
    auto bitmap = std::make_shared<Bitmap>(104, 125);
    for (const auto& [top, bottom] : kRows) {
        FrameLook f = outline_frame(104, 125, 4, top, 96, bottom);
        f.border_colour = kGrey;
        f.fill = Rgb{224, 224, 224};
        f.radius = 5;
        paint_frame(*bitmap, f);
    }
    return bitmap;
}

// Five-petalled blossom outline with its centre at (cx, cy).
void blossom(Bitmap& b, double cx, double cy, double size) {
    constexpr double kPi = 3.14159265358979;
    for (int y = static_cast<int>(cy - size * 1.2); y <= cy + size * 1.2; ++y) {
        for (int x = static_cast<int>(cx - size * 1.2); x <= cx + size * 1.2; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
            // A petal's edge, notched at its tip like a cherry petal.
            const double petal = std::abs(std::cos(2.5 * a - kPi / 2));
            const double edge = size * (0.55 + 0.45 * std::pow(petal, 0.6)) * (1 - 0.12 * std::pow(petal, 40));
            if (std::abs(r - edge) < 1.1 || std::abs(r - size * 0.18) < 0.8) {
                b.set_pixel(x, y, kBlack);
            }
        }
    }
}

BitmapRef blossom_banner() {
    // A white strip with five identical sprigs of cherry blossom side by side.
    auto bitmap = std::make_shared<Bitmap>(971, 184);
    for (int k = 0; k < 5; ++k) {
        const double x0 = 20 + 194.0 * k;
        for (int x = 0; x < 150; ++x) {  // the twig, a gentle curve
            const double y = 150 - 0.004 * (x - 75) * (x - 75) - 0.3 * x;
            bitmap->fill_rect(static_cast<int>(x0 + x), static_cast<int>(y), 1, 3, kBlack);
        }
        blossom(*bitmap, x0 + 45, 85, 34);
        blossom(*bitmap, x0 + 115, 60, 28);
        blossom(*bitmap, x0 + 150, 120, 20);
    }
    return bitmap;
}

BitmapRef start_picture() {
    // The start window's picture: a pale sky-to-navy wash with concentric rings.
    auto bitmap = std::make_shared<Bitmap>(286, 308);
    for (int y = 0; y < 308; ++y) {
        for (int x = 0; x < 286; ++x) {
            const double t = y / 307.0;
            Rgb c{static_cast<int>(241 - 180 * t), static_cast<int>(245 - 170 * t), static_cast<int>(250 - 90 * t)};
            const double r = std::hypot(x - 143.0, y - 140.0);
            if (std::fmod(r, 24.0) < 1.5 && r < 130) {
                c = kWhite;
            }
            bitmap->set_pixel(x, y, c);
        }
    }
    return bitmap;
}

BitmapRef start_badge() {
    // A navy rounded badge on the start window's background, with a lighter inner outline.
    const Rgb background{241, 245, 250};
    auto bitmap = std::make_shared<Bitmap>(250, 115, background);
    FrameLook outer = outline_frame(250, 115, 6, 6, 143, 108);
    outer.radius = 16;
    outer.border_colour = kNavy;
    outer.fill = kNavy;
    paint_frame(*bitmap, outer);
    FrameLook inner = outline_frame(250, 115, 14, 14, 135, 100);
    inner.radius = 10;
    inner.border_colour = kSilver;
    inner.fill = kNavy;
    paint_frame(*bitmap, inner);
    return bitmap;
}

struct NamedPicture {
    std::string_view name;
    std::function<BitmapRef()> make;
};

BitmapRef frame_of(FrameLook look) { return make_frame(look); }

constexpr std::size_t kPictures = 20;

const std::array<NamedPicture, kPictures>& pictures() {
    const Rgb lilac{154, 157, 220};
    const Rgb pale{240, 253, 255};
    const Rgb blue_band{128, 128, 255};
    static const std::array<NamedPicture, kPictures> table{{
        // Workplace and specific sheets: thin black rounded outlines lying just inside the part the
        // sheets cut out, so that the outline falls just inside the page rectangle.
        {"WTYUU", [] { return frame_of(outline_frame(753, 125, 6, 7, 747, 120)); }},
        {"WYOKODAI", [] { return frame_of(outline_frame(1058, 190, 8, 11, 1048, 188)); }},
        // WDAI's foot lies between the foot of the tables' rules and the legend below them.
        {"WDAI", [] { return frame_of(outline_frame(1076, 555, 8, 11, 1048, 519)); }},
        {"WDYOKO", [] { return frame_of(outline_frame(1058, 145, 8, 8, 1051, 144)); }},
        {"WHUTO",
         [] {
             FrameLook f = outline_frame(972, 205, 12, 11, 967, 201);
             f.border = 4;
             f.radius = 10;
             return frame_of(f);
         }},
        {"WKO", stacked_boxes},
        // Comprehensive sheet.
        {"waku6",
         [lilac] {
             FrameLook f = outline_frame(131, 731, 3, 2, 117, 727);
             f.radius = 7;
             f.border_colour = lilac;
             f.fill = lilac;
             return frame_of(f);
         }},
        {"waku8",
         [] {
             FrameLook f = outline_frame(131, 731, 4, 6, 124, 725);
             f.radius = 7;
             f.border_colour = Rgb{205, 164, 242};
             return frame_of(f);
         }},
        {"waku9",
         [lilac] {
             return frame_of(panel(1064, 956, 1051, 943, lilac, {233, 250, 254}, {170, 183, 234}, 1, 37));
         }},
        {"waku99",
         [lilac] {
             return frame_of(panel(1064, 956, 1051, 943, lilac, {233, 250, 254}, {170, 183, 234}, 1, 77));
         }},
        {"waku888",
         [pale] {
             const Rgb violet{186, 176, 249};
             return frame_of(panel(254, 646, 242, 626, violet, pale, violet, 4, 125));
         }},
        {"waku555",
         [pale, blue_band] { return frame_of(panel(254, 646, 245, 629, blue_band, pale, blue_band, 4, 210)); }},
        {"waku50",
         [pale, blue_band] { return frame_of(panel(507, 646, 484, 624, blue_band, pale, blue_band, 4, 76)); }},
        {"waku550",
         [pale, blue_band] { return frame_of(panel(254, 646, 246, 626, blue_band, pale, blue_band, 4, 76)); }},
        {"waku100",
         [lilac] {
             FrameLook f = panel(210, 956, 204, 949, lilac, {255, 255, 240}, {217, 142, 174}, 1, 124);
             f.side_colour = Rgb{128, 128, 255};
             return frame_of(f);
         }},
        {"waku10",
         [lilac] {
             FrameLook f = panel(1064, 956, 1050, 950, lilac, {253, 254, 239}, {217, 142, 174}, 1, 124);
             f.side_colour = Rgb{113, 180, 240};
             return frame_of(f);
         }},
        {"waku13", results_table_frame},
        // The check-up result guide's banner and the start window's pictures.
        {"SAKURA", blossom_banner},
        {"TOTO", start_picture},
        {"SOZA05_2", start_badge},
    }};
    return table;
}

}  // namespace

BitmapRef make_frame(const FrameLook& look) {
    auto bitmap = std::make_shared<Bitmap>(look.width, look.height);
    paint_frame(*bitmap, look);
    return bitmap;
}

BitmapRef frame_picture(std::string_view name) {
    static std::mutex guard;
    static std::array<std::weak_ptr<const Bitmap>, kPictures> held;
    const auto& table = pictures();
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (!same_name(table[k].name, name)) {
            continue;
        }
        const std::lock_guard lock(guard);
        BitmapRef picture = held[k].lock();
        if (!picture) {
            picture = table[k].make();
            held[k] = picture;
        }
        return picture;
    }
    return nullptr;
}

}  // namespace qv
