#pragma once
// The page model every report and sheet is drawn on.
//
// Coordinates are in the document's unit (DocumentSetup::unit) from its origin, x to the right and
// y downward. Font sizes are in points. State (font, colours, line width and style, current
// position) stays in force until changed, from one page to the next. Text is placed by the
// top-left corner of its character cell, on a transparent background. Drawing is opaque in drawing
// order, so a later shaded box covers what lies under it and a white line erases.
#include "runtime/print_bitmap.h"
#include "runtime/print_types.h"

#include <string>
#include <string_view>

namespace qv {

class Printer {
public:
    virtual ~Printer() = default;

    // Document and pages. Drawing with no page open opens one, so a run that starts its document
    // "with the first page" and one that starts every page itself both print no blank page.
    virtual void begin_document(const DocumentSetup& setup) = 0;
    virtual void new_page() = 0;        // ends the open page, if any, and opens the next
    virtual void end_page() = 0;        // ends the open page; nothing when none is open
    virtual void end_document() = 0;    // ends the open page and delivers the document
    virtual void abort_document() = 0;  // drops the document; nothing is delivered
    virtual bool in_document() const = 0;
    virtual int page_count() const = 0;  // pages opened in the current document
    virtual const DocumentSetup& setup() const = 0;

    // Font. Faces are asked for by the names the reports use ("ＭＳ 明朝", "ＭＳ ゴシック", ...).
    virtual void set_font_name(std::string_view face) = 0;
    virtual void set_font_size(double points) = 0;
    virtual void set_bold(bool on) = 0;
    virtual void set_italic(bool on) = 0;
    virtual void set_underline(bool on) = 0;
    // Quarter turns counter-clockwise as the reader sees the page: 0 normal, 3 runs down the page
    // with the tops of the characters toward larger x, 2 upside down. Other values are taken mod 4.
    virtual void set_text_direction(int quarter_turns) = 0;

    // Colours. The text colour prints texts; the line colour draws lines and box outlines; the
    // fill colour fills boxes. Colour numbers go through device_colour: a number alone keeps the
    // intensity attribute in force (initially 4, bright).
    virtual void set_text_colour(Rgb colour) = 0;
    virtual void set_text_colour_number(int number) = 0;
    virtual void set_text_colour_number(int number, int attribute) = 0;
    virtual void set_text_colour_attribute(int attribute) = 0;
    virtual void set_line_colour(Rgb colour) = 0;
    virtual void set_fill_colour(Rgb colour) = 0;
    // For the runtimes whose one "fore colour" serves texts and lines alike.
    virtual void set_fore_colour(Rgb colour) = 0;

    // Lines: width in page units, 0 the thinnest line the device draws.
    virtual void set_line_width(double width) = 0;
    virtual void set_line_style(LineStyle style) = 0;

    // Current position. A new page puts it back at (0, 0).
    virtual void move_to(double x, double y) = 0;
    virtual double current_x() const = 0;
    virtual double current_y() const = 0;

    // Prints at the current position. LineEnd::Keep leaves the position right after the text (along
    // its direction), so that the next print continues it; NewLine goes to the start of the next
    // line (x 0, one line height further).
    virtual void print(std::string_view text, LineEnd end = LineEnd::NewLine) = 0;
    virtual void print_at(double x, double y, std::string_view text, LineEnd end = LineEnd::NewLine) = 0;
    // Width and line height of a text in the current font, in page units.
    virtual double text_width(std::string_view text) const = 0;
    virtual double text_height() const = 0;

    // Lines and boxes between two corners, in the line colour (or the colour given). Each leaves
    // the current position at its second point.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void box(double x1, double y1, double x2, double y2) = 0;
    virtual void box(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Filled with the fill colour and outlined in the line colour (or the colours given).
    virtual void filled_box(double x1, double y1, double x2, double y2) = 0;
    virtual void filled_box(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) = 0;

    // Draws the source rectangle of the bitmap (pixels) stretched over the page rectangle.
    virtual void draw_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                             double height) = 0;
};

}  // namespace qv
