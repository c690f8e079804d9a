/*
 * Keeps a form's drawings as a list of entries and drops those that later drawings cover. The
 * drawing calls build a DrawOp from the current state and pass it to add(), which marks what the
 * new entry hides, appends it and reports it. Four vectors run side by side, one slot per entry:
 * the drawing, its extent, its drawing number and its hidden mark. Numbers only grow and
 * compaction keeps the order, so drawn_ stays sorted and can be searched by halves. Hidden entries
 * stay in place until forget_hidden() takes them out, which readers cause through ops().
 */
#include "runtime/surface.h"

#include "common/sjis_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qv {

Surface::Surface(Rgb back) : palette_(&standard_palette()), back_(back) {
    add(DrawOp{.kind = DrawKind::Clear, .colour = back_});
}

// A margin for what a painter may draw beyond the model's figures (a glyph's overhang, an anti-aliased
// edge).
Surface::Extent Surface::extent(const DrawOp& op) {
    switch (op.kind) {
    // The clear lies beneath everything and no box hides it: its extent is the whole plane.
    case DrawKind::Clear:
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                std::numeric_limits<int>::max()};
    // x2 is the radius: centre (50, 40) with radius 10 gives (39, 29) to (61, 51).
    case DrawKind::Disc: return {op.x1 - op.x2 - 1, op.y1 - op.x2 - 1, op.x1 + op.x2 + 1, op.y1 + op.x2 + 1};
    case DrawKind::Text: {
        const int margin = 1;
        // The measured width counts half-width cells, each half the font size: 10 cells at size 16
        // make 80 pixels.
        const int width = static_cast<int>(std::lround(long_text_width(op.text) * op.font.size / 2.0));
        const int height = static_cast<int>(std::lround(op.font.size));
        return {op.x1 - margin, op.y1 - margin, op.x1 + width + margin, op.y1 + height + margin};
    }
    case DrawKind::Line:
        return {std::min(op.x1, op.x2) - 1, std::min(op.y1, op.y2) - 1, std::max(op.x1, op.x2) + 1,
                std::max(op.y1, op.y2) + 1};
    default:  // boxes and bitmaps fill their rectangle exactly
        return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
    }
}

int Surface::long_text_width(const std::string& text) {
    constexpr std::size_t kLong = 32;  // bytes: shorter texts are measured at once
    if (text.size() < kLong) return sjis_width(text);
    // Unused slots hold an empty string, which no text of 32 bytes or more can equal.
    for (const auto& [known, width] : widths_) {
        if (known == text) return width;
    }
    const int width = sjis_width(text);
    // The slots are refilled in turn, so the oldest measurement goes first.
    widths_[next_width_] = {text, width};
    next_width_ = (next_width_ + 1) % widths_.size();
    return width;
}

void Surface::add(DrawOp op) {
    const Extent e = extent(op);
    add(std::move(op), e);
}

void Surface::replay(const Surface& recorded) {
    // Compacting first leaves no hidden entry to copy and keeps the indices steady during the
    // loop.
    recorded.forget_hidden();
    // Entry 0 is the recorded surface's own clear.
    for (std::size_t k = 1; k < recorded.ops_.size(); ++k) {
        DrawOp op = recorded.ops_[k];
        if (op.kind == DrawKind::Text) {
            op.font.italic = font_.italic;
            op.font.underline = font_.underline;
        }
        // The recorded extent still fits, as extent() looks at the font's size but not at italic
        // or underline; long texts need no second measuring.
        add(std::move(op), recorded.extents_[k]);
    }
}

void Surface::add(DrawOp op, const Extent& e) {
    // A filled box hides whatever lies wholly beneath it: the display list forgets it, so that a form
    // painted over again and again keeps a list of what shows, not of everything ever drawn.
    if (op.kind == DrawKind::FilledBox) {
        const Extent box{std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2),
                         std::max(op.y1, op.y2)};
        // Without a remembered box of this extent, the whole list is searched.
        std::size_t first = 0;
        BoxDrawn* same = nullptr;
        for (BoxDrawn& b : boxes_) {
            if (b.seen && b.box == box) same = &b;
        }
        if (same)
            first =
                static_cast<std::size_t>(std::lower_bound(drawn_.begin(), drawn_.end(), same->drawn) - drawn_.begin());
        // The new box is not in the list yet, so it cannot hide itself, but an earlier box of the
        // same extent is hidden here.
        for (std::size_t k = first; k < ops_.size(); ++k) {
            if (hidden_[k] == 0 && extents_[k].within(box)) {
                hidden_[k] = 1;
                ++hidden_count_;
            }
        }
        if (!same) {
            // The ring overwrites its oldest box. A box forgotten this way costs a full search
            // when drawn again and changes nothing in the result.
            same = &boxes_[next_box_];
            next_box_ = (next_box_ + 1) % boxes_.size();
        }
        *same = {box, next_drawn_, true};
    }
    // This must run before the append, since it records next_drawn_ as the number of the entry
    // about to be added.
    if (op.kind == DrawKind::Line || op.kind == DrawKind::Box) hide_same_figure(op);
    constexpr std::size_t kHiddenKept = 64;
    // The 65th mark triggers a compaction, so a surface that is drawn on but not read does not
    // pile up hidden entries.
    if (hidden_count_ > kHiddenKept) forget_hidden();
    extents_.push_back(e);
    ops_.push_back(std::move(op));
    drawn_.push_back(next_drawn_++);
    hidden_.push_back(0);
    // The reference points into ops_ and lasts only until the list next changes.
    if (on_change_) on_change_(ops_.back());
}

// Each step multiplies before mixing in the next value, so the order of the coordinates counts.
// Figures whose hashes collide are still told apart by Figure's equality.
std::size_t Surface::FigureHash::operator()(const Figure& f) const noexcept {
    std::size_t h = static_cast<std::size_t>(f.kind);
    for (int v : {f.x1, f.y1, f.x2, f.y2, f.colour.r, f.colour.g, f.colour.b})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return h;
}

// Corners are compared as given: a line from (0, 0) to (9, 0) and one from (9, 0) to (0, 0) are
// different figures and both stay.
void Surface::hide_same_figure(const DrawOp& op) {
    // Lines and outlines are drawn with a solid one-pixel pen, without blending: drawn twice, they show
    // as drawn once, last.
    auto [at, first] = figures_.try_emplace(Figure{op.kind, op.x1, op.y1, op.x2, op.y2, op.colour}, next_drawn_);
    if (first) return;
    const auto it = std::lower_bound(drawn_.begin(), drawn_.end(), at->second);
    const auto k = static_cast<std::size_t>(it - drawn_.begin());
    // The earlier entry may already be gone, hidden by a box and compacted away. The search then
    // lands on a newer entry or the end, so the number must match before anything is marked.
    if (it != drawn_.end() && *it == at->second && hidden_[k] == 0) {
        hidden_[k] = 1;
        ++hidden_count_;
    }
    at->second = next_drawn_;  // the number the new entry gets
}

// Moves the surviving entries forward in order: marks 0, 1, 0 put the third entry in the second
// slot and leave two. It can run from const readers because the list's vectors are mutable, and it
// moves entries, so pointers taken earlier may no longer hold.
void Surface::forget_hidden() const {
    if (hidden_count_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < ops_.size(); ++k) {
        if (hidden_[k] != 0) continue;
        if (kept != k) {
            ops_[kept] = std::move(ops_[k]);
            extents_[kept] = extents_[k];
            drawn_[kept] = drawn_[k];
        }
        hidden_[kept] = 0;
        ++kept;
    }
    ops_.resize(kept);
    extents_.resize(kept);
    drawn_.resize(kept);
    hidden_.resize(kept);
    hidden_count_ = 0;
}

void Surface::set_back_colour(Rgb colour) { back_ = colour; }

void Surface::clear() {
    ops_.clear();
    extents_.clear();
    drawn_.clear();
    hidden_.clear();
    hidden_count_ = 0;
    // Figures are forgotten with their entries, while boxes_ and next_drawn_ run on. New entries
    // thus number higher than any remembered box, whose search then starts at 0; restarting the
    // count would make it skip entries.
    figures_.clear();
    cur_x_ = cur_y_ = 0;
    add(DrawOp{.kind = DrawKind::Clear, .colour = back_});
}

int Surface::text_width(const std::string& text) const {
    return static_cast<int>(std::lround(sjis_width(text) * font_.size / 2.0));
}

int Surface::text_height() const { return static_cast<int>(std::lround(font_.size)); }

void Surface::print(std::string text, bool keep_line) {
    // Measured before the text is moved into the entry. At size 16, a text of 5 half-width cells
    // moves x on by 80 / 2 = 40.
    const int width = keep_line ? text_width(text) : 0;
    add(DrawOp{
        .kind = DrawKind::Text, .x1 = cur_x_, .y1 = cur_y_, .colour = text_, .text = std::move(text), .font = font_});
    if (keep_line) {
        cur_x_ += width;
    } else {
        cur_x_ = 0;
        cur_y_ += text_height();
    }
}

void Surface::print_at(int x, int y, std::string text, bool keep_line) {
    move_to(x, y);
    print(std::move(text), keep_line);
}

void Surface::line(int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2, draw_); }
void Surface::line(int x1, int y1, int x2, int y2, int number) {
    // The number becomes a colour now, so a later set_palette() leaves the entry as drawn.
    line(x1, y1, x2, y2, palette_colour(*palette_, number));
}
void Surface::line(int x1, int y1, int x2, int y2, Rgb colour) {
    add(DrawOp{.kind = DrawKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
    // The position moves to the second point, where a following print() starts.
    cur_x_ = x2;
    cur_y_ = y2;
}

void Surface::box(int x1, int y1, int x2, int y2) { box(x1, y1, x2, y2, draw_); }
void Surface::box(int x1, int y1, int x2, int y2, int number) {
    box(x1, y1, x2, y2, palette_colour(*palette_, number));
}
void Surface::box(int x1, int y1, int x2, int y2, Rgb colour) {
    add(DrawOp{.kind = DrawKind::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
    cur_x_ = x2;
    cur_y_ = y2;
}

void Surface::filled_box(int x1, int y1, int x2, int y2) {
    add(DrawOp{.kind = DrawKind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = draw_, .fill = fill_});
    cur_x_ = x2;
    cur_y_ = y2;
}
void Surface::filled_box(int x1, int y1, int x2, int y2, int number) {
    filled_box(x1, y1, x2, y2, palette_colour(*palette_, number));
}
void Surface::filled_box(int x1, int y1, int x2, int y2, Rgb colour) {
    add(DrawOp{.kind = DrawKind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .fill = colour});
    cur_x_ = x2;
    cur_y_ = y2;
}

void Surface::disc(int cx, int cy, int radius) {
    // Unlike lines and boxes, a disc leaves the current position alone.
    add(DrawOp{.kind = DrawKind::Disc, .x1 = cx, .y1 = cy, .x2 = radius, .colour = draw_, .fill = fill_});
}
void Surface::disc(int cx, int cy, int radius, Rgb colour) {
    add(DrawOp{.kind = DrawKind::Disc, .x1 = cx, .y1 = cy, .x2 = radius, .colour = colour, .fill = colour});
}

void Surface::bitmap(const std::string& image, int x, int y, int w, int h, int src_x, int src_y, int src_w, int src_h) {
    // The size is stored as a far corner: x 10 with w 20 gives x2 30.
    add(DrawOp{.kind = DrawKind::Bitmap,
               .x1 = x,
               .y1 = y,
               .x2 = x + w,
               .y2 = y + h,
               .text = image,
               .src_x = src_x,
               .src_y = src_y,
               .src_w = src_w,
               .src_h = src_h});
}

// The pointers lead into the display list and hold only until the next drawing or clear().
std::vector<const DrawOp*> Surface::texts() const {
    std::vector<const DrawOp*> out;
    for (const auto& op : ops())
        if (op.kind == DrawKind::Text) out.push_back(&op);
    return out;
}

const DrawOp* Surface::text_at(int x, int y) const {
    const auto& list = ops();
    // Searched from the back so that the latest text wins; the point must equal the text's own
    // corner, not merely lie inside it.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->kind == DrawKind::Text && it->x1 == x && it->y1 == y) return &*it;
    return nullptr;
}

const DrawOp* Surface::find_text(const std::string& piece) const {
    const auto& list = ops();
    // An empty piece is found in any text, so it yields the last one drawn.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->kind == DrawKind::Text && it->text.find(piece) != std::string::npos) return &*it;
    return nullptr;
}

}  // namespace qv
