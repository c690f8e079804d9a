/*
 * Turns calls in page units into device primitives and holds the state they share: font, colours,
 * pen, direction and current position. begin_document has to come first, since scale and offsets
 * derive from the geometry the device returns. Each drawing call then passes through ensure_page,
 * which opens a page on demand or throws outside a document, converts its coordinates and calls a
 * device hook. Font, colours and line settings carry over to new pages and documents, while the
 * position returns to (0, 0).
 */
#include "runtime/page_model_base.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "runtime/colour.h"
#include "runtime/font.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double kPointsPerInch = 72.0;

// Unit vectors along a text's run and from its top to its bottom, for quarter turns
// counter-clockwise as the reader sees the page (y grows downward).
struct Axes {
    double run_x, run_y, down_x, down_y;
};

// Indexed by direction_, which its setter keeps within 0 to 3. Row 1 runs up the page, with the
// next line toward larger x.
constexpr Axes kAxes[4] = {
    {1, 0, 0, 1},
    {0, -1, 1, 0},
    {-1, 0, 0, -1},
    {0, 1, -1, 0},
};

}  // namespace

PrinterBase::PrinterBase() {
    font_.face = kGothic;
    font_.font = font_face(font_.face);
    // Until a document begins, the default geometry applies: 10 points at 100 dpi give an em of
    // about 13.9.
    refresh_font_em();
}

void PrinterBase::require_document() const {
    if (!in_document_) {
        throw RuntimeError(err::illegal_call, "printing outside a print document");
    }
}

void PrinterBase::begin_document(const DocumentSetup& setup) {
    if (in_document_) {
        throw RuntimeError(err::illegal_call, "print document already started");
    }
    // Comes before any state changes, so if the device throws, no document counts as started.
    geometry_ = device_begin(setup);
    setup_ = setup;
    // Device units per page unit: at 600 dpi, a unit that goes 25.4 to the inch gives about 23.6.
    scale_ = geometry_.dpi / units_per_inch(setup.unit);
    const bool printable = setup.origin == PageOrigin::PrintableArea;
    offset_x_ = printable ? geometry_.printable_left : 0.0;
    offset_y_ = printable ? geometry_.printable_top : 0.0;
    in_document_ = true;
    page_open_ = false;
    page_count_ = 0;
    x_ = y_ = 0.0;
    // The em depends on the dpi just received; without this, text would keep the size worked out
    // for the previous device.
    refresh_font_em();
}

void PrinterBase::ensure_page() {
    require_document();
    if (!page_open_) {
        device_start_page();
        page_open_ = true;
        ++page_count_;
    }
}

void PrinterBase::new_page() {
    require_document();
    if (page_open_) {
        device_end_page();
        page_open_ = false;
    }
    // Every call leaves a fresh page open, so two calls in a row leave the first page empty.
    x_ = y_ = 0.0;
    ensure_page();
}

void PrinterBase::end_page() {
    if (in_document_ && page_open_) {
        device_end_page();
        page_open_ = false;
    }
    x_ = y_ = 0.0;
}

void PrinterBase::end_document() {
    if (!in_document_) {
        return;
    }
    end_page();
    // Cleared before device_end, so a new document can begin even if delivery throws.
    in_document_ = false;
    device_end();
}

void PrinterBase::abort_document() {
    if (!in_document_) {
        return;
    }
    // The open page is dropped without device_end_page, so device_abort must cope with a page
    // still under way.
    in_document_ = false;
    page_open_ = false;
    device_abort();
}

void PrinterBase::set_font_name(std::string_view face) {
    if (face == font_.face) return;  // the face in force already
    font_.face = std::string(face);
    font_.font = font_face(face);
}

void PrinterBase::set_font_size(double points) {
    if (points <= 0) {
        throw RuntimeError(err::illegal_call, "font size must be above 0");
    }
    points_ = points;
    refresh_font_em();
}

// A point is 1/72 inch, so 12 points at 600 dpi make 100 device units. It must run again whenever
// points_ or the dpi changes.
void PrinterBase::refresh_font_em() { font_.em = points_ * geometry_.dpi / kPointsPerInch; }

void PrinterBase::set_text_colour_number(int number) { set_text_colour_number(number, colour_attribute_); }

void PrinterBase::set_text_colour_number(int number, int attribute) {
    // Number and attribute are both remembered, so that either can later be changed alone.
    text_colour_ = device_colour(number, attribute);
    colour_number_ = number;
    colour_attribute_ = attribute;
}

void PrinterBase::set_text_colour_attribute(int attribute) { set_text_colour_number(colour_number_, attribute); }

void PrinterBase::move_to(double x, double y) {
    x_ = x;
    y_ = y;
}

double PrinterBase::text_width(std::string_view text) const { return device_text_advance(text, font_) / scale_; }

double PrinterBase::text_height() const { return font_.em / scale_; }

double PrinterBase::device_text_advance(std::string_view text, const DeviceFont& font) const {
    // A text of 10 bytes at an em of 100 advances 500 device units.
    return sjis_width(text) * font.em / 2.0;  // half an em a CP932 byte
}

void PrinterBase::print(std::string_view text, LineEnd end) {
    ensure_page();
    // The width moves the position only for a text that keeps the line; a device that draws the text
    // itself does not need it otherwise.
    const bool keep = end == LineEnd::Keep;
    const double advance = keep || device_takes_advance() ? device_text_advance(text, font_) : 0.0;
    // An empty text draws nothing, but it has already opened the page and still moves to the next
    // line with NewLine.
    if (!text.empty()) {
        DeviceText out;
        out.x = device_x(x_);
        out.y = device_y(y_);
        out.text = text;
        // Points at the live font state, and the text is a view too, so a backend that keeps
        // either beyond the call must copy it.
        out.font = &font_;
        out.direction = direction_;
        out.colour = text_colour_;
        out.advance = advance;
        device_text(out);
    }
    const Axes& axes = kAxes[direction_];
    if (keep) {
        x_ += axes.run_x * advance / scale_;
        y_ += axes.run_y * advance / scale_;
        return;
    }
    // The next line starts at the origin's end of the run axis, one line height further down.
    const double height = text_height();
    // With a line height of 12, a print at (50, 30) ends at (0, 42) in direction 0, at (62, 0) in
    // direction 1 and at (38, 0) in direction 3.
    if (axes.run_x != 0) {
        x_ = 0.0;
        y_ += axes.down_y * height;
    } else {
        y_ = 0.0;
        x_ += axes.down_x * height;
    }
}

void PrinterBase::print_at(double x, double y, std::string_view text, LineEnd end) {
    move_to(x, y);
    print(text, end);
}

// A width of 0 stays 0 under any scale, so it still means the thinnest line.
DevicePen PrinterBase::pen(Rgb colour) const { return DevicePen{colour, line_width_ * scale_, line_style_}; }

void PrinterBase::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, line_colour_); }

void PrinterBase::line(double x1, double y1, double x2, double y2, Rgb colour) {
    ensure_page();
    device_line(device_x(x1), device_y(y1), device_x(x2), device_y(y2), pen(colour));
    move_to(x2, y2);
}

void PrinterBase::box(double x1, double y1, double x2, double y2) { box(x1, y1, x2, y2, line_colour_); }

void PrinterBase::box(double x1, double y1, double x2, double y2, Rgb colour) {
    ensure_page();
    const DevicePen outline = pen(colour);
    // The null fill asks for the outline alone.
    device_rect(device_x(x1), device_y(y1), device_x(x2), device_y(y2), &outline, nullptr);
    move_to(x2, y2);
}

void PrinterBase::filled_box(double x1, double y1, double x2, double y2) {
    filled_box(x1, y1, x2, y2, fill_colour_, line_colour_);
}

void PrinterBase::filled_box(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) {
    ensure_page();
    const DevicePen outline_pen = pen(outline);
    // The colours given serve this box only; those in force stay as they are.
    device_rect(device_x(x1), device_y(y1), device_x(x2), device_y(y2), &outline_pen, &fill);
    move_to(x2, y2);
}

void PrinterBase::draw_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                              double height) {
    ensure_page();
    if (!bitmap) {
        throw RuntimeError(err::illegal_call, "no picture loaded");
    }
    // The corner takes scale and offset, but width and height are lengths and are only scaled. The
    // current position stays put, unlike after a line or box.
    device_bitmap(bitmap, source, device_x(x), device_y(y), width * scale_, height * scale_);
}

}  // namespace qv
