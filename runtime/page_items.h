#pragma once
// Pages as data: the fixed drawings of a page or a form (texts, lines, boxes, shaded cells, frame
// pictures) written as tables and drawn in table order by one routine, on a printer page or on a
// form's surface. A table names every look it draws with, so it leaves the drawing state of the last
// item it drew in force, as a run of the same calls would.
#include "runtime/colour.h"
#include "runtime/print_types.h"
#include "runtime/surface.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace qv {

class Printer;
class Surface;

struct TextLook {
    std::string_view face;
    double points = 10;
    Rgb ink = kBlack;
    bool bold = false;
    int direction = 0;  // quarter turns counter-clockwise, as Printer::set_text_direction
};

struct LineLook {
    Rgb ink = kBlack;
    double width = 0;  // page units; 0 the thinnest line the device draws
    LineStyle style = LineStyle::Solid;
};

// An item drawn `count` times in all, each one moved by (dx, dy) from the one before: the rules of a
// table's rows, the shaded bands of every third row.
struct Repeat {
    int count = 1;
    double dx = 0;
    double dy = 0;
};

// A text by the top-left corner of its first character cell.
struct PageText {
    double x = 0, y = 0;
    std::string_view text;
    TextLook look;
};

struct PageLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LineLook look;
    Repeat repeat;
};

// An outline between two corners, both included.
struct PageBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LineLook look;
    Repeat repeat;
};

// A box filled with `fill` and outlined with `outline` (a shaded cell outlines in its own fill).
struct PageFill {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb fill = kWhite;
    LineLook outline;
    Repeat repeat;
};

// A frame picture (runtime/print_frames.h, by name): its source rectangle stretched over the
// rectangle at (x, y) of the size given.
struct PageFrame {
    std::string_view picture;
    PixelRect source;
    double x = 0, y = 0, width = 0, height = 0;
};

using PageItem = std::variant<PageText, PageLine, PageBox, PageFill, PageFrame>;

// A shaded cell: filled and outlined in one colour, so that it shows no border of its own.
constexpr PageFill shaded_cell(double x1, double y1, double x2, double y2, Rgb shade) {
    return PageFill{x1, y1, x2, y2, shade, LineLook{shade}};
}

// Where a table lands: every item moved by (dx, dy), as a panel drawn at its own shift.
struct PageOffset {
    double dx = 0;
    double dy = 0;
};

// Draws the items in order on the printer's current page. A frame picture that no program draws is a
// RuntimeError (illegal call).
void draw_page_items(Printer& printer, std::span<const PageItem> items, PageOffset offset = {});
// The same on a form's surface, in its pixels: texts upright, lines solid and thin, as a form draws.
void draw_page_items(Surface& surface, std::span<const PageItem> items, PageOffset offset = {});

// A fixed table that a form draws on its surface again and again (its frame at every opening): the
// entries it draws are worked out once, and each draw lays them down and leaves the drawing state as
// draw_page_items does.
class SurfaceDrawing {
public:
    explicit SurfaceDrawing(std::span<const PageItem> items, PageOffset offset = {});
    void draw(Surface& surface) const;

private:
    Surface recorded_;
    std::optional<TextLook> last_text_;
    std::optional<PageFill> last_fill_;
    bool moves_ = false;  // whether some entry moves the current position
};

namespace page_items_detail {
template <typename T>
struct Count {
    static constexpr std::size_t value = 1;
};
template <std::size_t N>
struct Count<std::array<PageItem, N>> {
    static constexpr std::size_t value = N;
};
}  // namespace page_items_detail

// One table of items and of groups of items (the std::array a shape helper returns), in order.
template <typename... Parts>
constexpr auto page_table(const Parts&... parts) {
    std::array<PageItem, (page_items_detail::Count<Parts>::value + ... + 0)> table{};
    std::size_t n = 0;
    const auto put = [&](const auto& part) {
        if constexpr (requires { part.size(); }) {
            for (const PageItem& item : part) table[n++] = item;
        } else {
            table[n++] = PageItem{part};
        }
    };
    (put(parts), ...);
    return table;
}

}  // namespace qv
