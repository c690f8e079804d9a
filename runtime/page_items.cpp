/*
 * Draws tables of page items by visiting each variant with a functor for the target: OnPrinter
 * hands page coordinates to a Printer, OnSurface rounds them to pixels for a Surface. Both follow
 * table order, so later items cover earlier ones and the last look set stays in force.
 * SurfaceDrawing runs the surface path once into its own recording, then replays it and sets again
 * the state those items leave behind.
 */
#include "runtime/page_items.h"

#include "common/runtime_error.h"
#include "runtime/page_model.h"
#include "runtime/print_frames.h"
#include "runtime/surface.h"

#include <cmath>
#include <string>

namespace qv {

namespace {

template <typename Draw>
void repeated(const Repeat& repeat, Draw&& draw) {
    // Each shift is k times the step, not a running sum, so rounding errors do not build up: count
    // 3 with dy 20 gives 0, 20 and 40. A count of 0 or less draws nothing.
    for (int k = 0; k < repeat.count; ++k) draw(k * repeat.dx, k * repeat.dy);
}

// A frame picture by name, made once for the items of one table that draw it one after another.
class Pictures {
public:
    // Holds one picture at a time, so names in the order A, B, A are looked up three times. The
    // reference returned shows the new picture after a get with another name. After a failed
    // lookup bitmap_ is empty, so the same name is tried again.
    const BitmapRef& get(std::string_view name) {
        if (!bitmap_ || name != name_) {
            bitmap_ = frame_picture(name);
            name_ = name;
            if (!bitmap_) throw RuntimeError(err::illegal_call, "no frame picture " + std::string(name));
        }
        return bitmap_;
    }

private:
    // Only a view of the item's name, so the table's strings must outlive this object.
    std::string_view name_;
    BitmapRef bitmap_;
};

struct OnPrinter {
    Printer& p;
    PageOffset at;
    Pictures pictures;

    void line_look(const LineLook& look) {
        p.set_line_width(look.width);
        p.set_line_style(look.style);
    }
    void operator()(const PageText& t) {
        p.set_font_name(t.look.face);
        p.set_font_size(t.look.points);
        p.set_bold(t.look.bold);
        p.set_text_direction(t.look.direction);
        p.set_text_colour(t.look.ink);
        p.print_at(t.x + at.dx, t.y + at.dy, t.text);
    }
    void operator()(const PageLine& l) {
        line_look(l.look);
        repeated(l.repeat, [&](double dx, double dy) {
            p.line(l.x1 + at.dx + dx, l.y1 + at.dy + dy, l.x2 + at.dx + dx, l.y2 + at.dy + dy, l.look.ink);
        });
    }
    void operator()(const PageBox& b) {
        line_look(b.look);
        repeated(b.repeat, [&](double dx, double dy) {
            p.box(b.x1 + at.dx + dx, b.y1 + at.dy + dy, b.x2 + at.dx + dx, b.y2 + at.dy + dy, b.look.ink);
        });
    }
    void operator()(const PageFill& f) {
        line_look(f.outline);
        repeated(f.repeat, [&](double dx, double dy) {
            p.filled_box(f.x1 + at.dx + dx, f.y1 + at.dy + dy, f.x2 + at.dx + dx, f.y2 + at.dy + dy, f.fill,
                         f.outline.ink);
        });
    }
    void operator()(const PageFrame& f) {
        p.draw_bitmap(pictures.get(f.picture), f.source, f.x + at.dx, f.y + at.dy, f.width, f.height);
    }
};

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int pixel(double v) { return static_cast<int>(std::lround(v)); }

struct OnSurface {
    Surface& s;
    PageOffset at;

    // Offset and repeat shift are added before rounding, so copies keep to their exact places: a
    // step of 10.4 from 0 gives 0, 10, 21, 31, not 0, 10, 20, 30.
    int x(double v, double d = 0) const { return pixel(v + at.dx + d); }
    int y(double v, double d = 0) const { return pixel(v + at.dy + d); }

    void operator()(const PageText& t) {
        s.set_font_face(std::string(t.look.face));
        s.set_font_size(t.look.points);
        s.set_bold(t.look.bold);
        s.set_text_colour(t.look.ink);
        s.print_at(x(t.x), y(t.y), std::string(t.text));
    }
    void operator()(const PageLine& l) {
        repeated(l.repeat,
                 [&](double dx, double dy) { s.line(x(l.x1, dx), y(l.y1, dy), x(l.x2, dx), y(l.y2, dy), l.look.ink); });
    }
    void operator()(const PageBox& b) {
        repeated(b.repeat,
                 [&](double dx, double dy) { s.box(x(b.x1, dx), y(b.y1, dy), x(b.x2, dx), y(b.y2, dy), b.look.ink); });
    }
    void operator()(const PageFill& f) {
        s.set_draw_colour(f.outline.ink);
        s.set_fill_colour(f.fill);
        repeated(f.repeat,
                 [&](double dx, double dy) { s.filled_box(x(f.x1, dx), y(f.y1, dy), x(f.x2, dx), y(f.y2, dy)); });
    }
    void operator()(const PageFrame& f) {
        s.bitmap(std::string(f.picture), x(f.x), y(f.y), pixel(f.width), pixel(f.height), f.source.x, f.source.y,
                 f.source.width, f.source.height);
    }
};

}  // namespace

void draw_page_items(Printer& printer, std::span<const PageItem> items, PageOffset offset) {
    OnPrinter draw{printer, offset, {}};
    // The visitor is passed as an lvalue, so its one picture is kept from item to item.
    for (const PageItem& item : items) std::visit(draw, item);
}

void draw_page_items(Surface& surface, std::span<const PageItem> items, PageOffset offset) {
    OnSurface draw{surface, offset};
    for (const PageItem& item : items) std::visit(draw, item);
}

SurfaceDrawing::SurfaceDrawing(std::span<const PageItem> items, PageOffset offset) {
    draw_page_items(recorded_, items, offset);
    for (const PageItem& item : items) {
        if (const auto* t = std::get_if<PageText>(&item)) {
            // This copies only a view of the face name, whose characters must stay alive as long
            // as draw may be called.
            last_text_ = t->look;
            moves_ = true;
        } else if (const auto* f = std::get_if<PageFill>(&item)) {
            // Kept even for a count of 0, because OnSurface sets both colours before its loop; the
            // position moves only when a copy is drawn.
            last_fill_ = *f;
            moves_ = moves_ || f->repeat.count > 0;
        } else if (const auto* l = std::get_if<PageLine>(&item)) {
            moves_ = moves_ || l->repeat.count > 0;
        } else if (const auto* b = std::get_if<PageBox>(&item)) {
            moves_ = moves_ || b->repeat.count > 0;
        }
    }
    recorded_.ops();  // settles the list, so that drawing never changes it
}

void SurfaceDrawing::draw(Surface& surface) const {
    surface.replay(recorded_);
    if (last_text_) {
        surface.set_font_face(std::string(last_text_->face));
        surface.set_font_size(last_text_->points);
        surface.set_bold(last_text_->bold);
        surface.set_text_colour(last_text_->ink);
    }
    if (last_fill_) {
        surface.set_draw_colour(last_fill_->outline.ink);
        surface.set_fill_colour(last_fill_->fill);
    }
    // The recorded position already includes the offset given to the constructor, so it is not
    // added again.
    if (moves_) surface.move_to(recorded_.current_x(), recorded_.current_y());
}

}  // namespace qv
