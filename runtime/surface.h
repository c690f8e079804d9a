#pragma once
// The drawing surface of a form: what the program drew stays, as a display list, until it is cleared
// or drawn over. Drawing state (colours, fill, font, current position) persists between calls.
// Text is placed by the top-left corner of its cell and drawn on a transparent background.
#include "runtime/colour.h"
#include "runtime/font.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

enum class DrawKind { Clear, Text, Line, Box, FilledBox, Disc, Bitmap };

struct DrawOp {
    DrawKind kind = DrawKind::Clear;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;              // text: its point; box: the two corners (both included);
                                                     // disc: centre (x1, y1) and radius x2
    Rgb colour;                                      // text, line and outline colour; the clear colour
    Rgb fill;                                        // filled boxes and discs
    std::string text;                                // text; bitmap: the image name
    Font font{.face = {}};                           // text (no face for the other drawings)
    int src_x = 0, src_y = 0, src_w = 0, src_h = 0;  // bitmap: source rectangle (0 width = whole)
    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

class Surface {
public:
    explicit Surface(Rgb back = kWindowColour);

    // The palette that colour numbers go through (the standard one unless the form says otherwise).
    void set_palette(const Palette& palette) { palette_ = &palette; }
    const Palette& palette() const { return *palette_; }

    Rgb back_colour() const { return back_; }
    void set_back_colour(Rgb colour);  // takes effect at the next clear, as on the original
    void clear();                      // the whole surface in the back colour; forgets drawings

    // Drawing state.
    Rgb draw_colour() const { return draw_; }
    void set_draw_colour(Rgb colour) { draw_ = colour; }
    void set_draw_colour(int number) { draw_ = palette_colour(*palette_, number); }
    Rgb fill_colour() const { return fill_; }
    void set_fill_colour(Rgb colour) { fill_ = colour; }
    void set_fill_colour(int number) { fill_ = palette_colour(*palette_, number); }
    Rgb text_colour() const { return text_; }
    void set_text_colour(Rgb colour) { text_ = colour; }
    void set_text_colour(int code, bool bright) { text_ = qv::text_colour(code, bright); }
    void set_text_colour_number(int number) { text_ = palette_colour(*palette_, number); }

    const Font& font() const { return font_; }
    void set_font(const Font& font) { font_ = font; }
    void set_font_face(const std::string& face) { font_.face = face; }
    void set_font_size(double size) { font_.size = size; }
    void set_bold(bool on) { font_.bold = on; }
    void set_italic(bool on) { font_.italic = on; }
    void set_underline(bool on) { font_.underline = on; }

    int current_x() const { return cur_x_; }
    int current_y() const { return cur_y_; }
    void move_to(int x, int y) {
        cur_x_ = x;
        cur_y_ = y;
    }

    // Text at the current position. keep_line: the next text continues right after this one;
    // otherwise the position goes to the start of the next line (x 0, y + one line height).
    void print(std::string text, bool keep_line = false);
    void print_at(int x, int y, std::string text, bool keep_line = false);
    // Width and height of a text in the current font: half-width characters are half the font
    // size wide, full-width ones the full size (the fixed-pitch faces the suite uses).
    int text_width(const std::string& text) const;
    int text_height() const;

    // Lines, boxes and discs; the overloads without a colour use the drawing colour.
    void line(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2, Rgb colour);
    void line(int x1, int y1, int x2, int y2, int colour_number);
    void box(int x1, int y1, int x2, int y2);  // outline
    void box(int x1, int y1, int x2, int y2, Rgb colour);
    void box(int x1, int y1, int x2, int y2, int colour_number);
    void filled_box(int x1, int y1, int x2, int y2);              // outline in draw, inside in fill
    void filled_box(int x1, int y1, int x2, int y2, Rgb colour);  // outline and inside in one colour
    void filled_box(int x1, int y1, int x2, int y2, int colour_number);
    void disc(int cx, int cy, int radius);  // outline in draw, inside in fill
    void disc(int cx, int cy, int radius, Rgb colour);
    // A bitmap (by image name) stretched into the box (x, y, w, h) from a source rectangle.
    void bitmap(const std::string& image, int x, int y, int w, int h, int src_x = 0, int src_y = 0, int src_w = 0,
                int src_h = 0);

    // Draws again what `recorded` holds since its clear, entry by entry, as if drawn here (each text in
    // this surface's italic and underline): a fixed drawing is worked out once and laid down many times.
    // The drawing state is the caller's to set.
    void replay(const Surface& recorded);

    // The display list since the last clear (the first entry is that clear), less what a filled box drawn
    // later hides wholly.
    const std::vector<DrawOp>& ops() const {
        forget_hidden();
        return ops_;
    }
    // Texts drawn, in order; the last text drawn at a point; whether some text contains a piece.
    std::vector<const DrawOp*> texts() const;
    const DrawOp* text_at(int x, int y) const;
    const DrawOp* find_text(const std::string& piece) const;  // last text containing `piece`

    // Called after every change with the entry drawn (the form reports it to the runtime's observer).
    void set_on_change(std::function<void(const DrawOp&)> on_change) { on_change_ = std::move(on_change); }

private:
    struct Extent;
    void add(DrawOp op);
    void add(DrawOp op, const Extent& extent);
    // Takes the entries that boxes hid out of the list: done when the list is read, or once enough of
    // them have gathered, rather than at every box.
    void forget_hidden() const;

    // What each entry of the display list covers (its figure with a margin), kept beside it.
    struct Extent {
        int left, top, right, bottom;
        bool within(const Extent& box) const {
            return left >= box.left && top >= box.top && right <= box.right && bottom <= box.bottom;
        }
        bool operator==(const Extent&) const = default;
    };
    Extent extent(const DrawOp& op);
    // The CP932 width of a long text: a form prints the same notes at every redraw, so the widths of the
    // last few are kept.
    int long_text_width(const std::string& text);

    const Palette* palette_;
    Rgb back_;
    Rgb draw_ = kBlack;
    Rgb fill_ = kBlack;
    Rgb text_ = kBlack;
    Font font_;
    int cur_x_ = 0, cur_y_ = 0;
    mutable std::vector<DrawOp> ops_;
    mutable std::vector<Extent> extents_;
    mutable std::vector<char> hidden_;  // 1: a later box hides the entry
    mutable std::size_t hidden_count_ = 0;
    // Each entry's number in the order of drawing, and the last few filled boxes with theirs: an entry
    // drawn before a box of the same extent was not beneath it then and is not now, so a box drawn again
    // (a form that erases the same areas at every redraw) looks only at what was drawn since.
    mutable std::vector<std::uint64_t> drawn_;
    std::uint64_t next_drawn_ = 0;
    struct BoxDrawn {
        Extent box{};
        std::uint64_t drawn = 0;
        bool seen = false;
    };
    std::array<BoxDrawn, 8> boxes_{};
    std::size_t next_box_ = 0;
    // The lines and outlines since the clear, by where they lie and their colour, with the number of the
    // last one drawn: one drawn again paints its own pixels once more, and the earlier entry goes (a
    // form that draws its rules at every redraw keeps one of each).
    struct Figure {
        DrawKind kind;
        int x1, y1, x2, y2;
        Rgb colour;
        bool operator==(const Figure&) const = default;
    };
    struct FigureHash {
        std::size_t operator()(const Figure& f) const noexcept;
    };
    std::unordered_map<Figure, std::uint64_t, FigureHash> figures_;
    void hide_same_figure(const DrawOp& op);
    std::array<std::pair<std::string, int>, 8> widths_;
    std::size_t next_width_ = 0;
    std::function<void(const DrawOp&)> on_change_;
};

}  // namespace qv
