#pragma once
// The page model's semantics, kept once: state, units, current position, text placement. Backends
// (the recording printer, PDF, the system printer) get device-level primitives in device units
// measured from the paper's top-left corner, so every backend prints the same page.
#include "runtime/page_model.h"
#include "runtime/print_fonts.h"

#include <string>
#include <string_view>

namespace qv {

// What a backend tells the model about its device for one document.
struct DeviceGeometry {
    double dpi = 100.0;           // device units in one inch
    double printable_left = 0.0;  // the printable area's corner, in device units from the paper's edge
    double printable_top = 0.0;
};

struct DeviceFont {
    std::string face;  // the name the report asked for
    FontFace font;
    double em = 0.0;  // font size in device units
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct DeviceText {
    double x = 0.0;  // top-left corner of the first character cell, before turning
    double y = 0.0;
    std::string_view text;
    const DeviceFont* font = nullptr;
    int direction = 0;  // quarter turns counter-clockwise, 0..3, about (x, y)
    Rgb colour;
    double advance = 0.0;  // the text's width along its direction
};

struct DevicePen {
    Rgb colour;
    double width = 0.0;  // 0: the thinnest line the device draws
    LineStyle style = LineStyle::Solid;
};

class PrinterBase : public Printer {
public:
    void begin_document(const DocumentSetup& setup) override;
    void new_page() override;
    void end_page() override;
    void end_document() override;
    void abort_document() override;
    bool in_document() const override { return in_document_; }
    int page_count() const override { return page_count_; }
    const DocumentSetup& setup() const override { return setup_; }

    void set_font_name(std::string_view face) override;
    void set_font_size(double points) override;
    void set_bold(bool on) override { font_.bold = on; }
    void set_italic(bool on) override { font_.italic = on; }
    void set_underline(bool on) override { font_.underline = on; }
    void set_text_direction(int quarter_turns) override { direction_ = ((quarter_turns % 4) + 4) % 4; }

    void set_text_colour(Rgb colour) override { text_colour_ = colour; }
    void set_text_colour_number(int number) override;
    void set_text_colour_number(int number, int attribute) override;
    void set_text_colour_attribute(int attribute) override;
    void set_line_colour(Rgb colour) override { line_colour_ = colour; }
    void set_fill_colour(Rgb colour) override { fill_colour_ = colour; }
    void set_fore_colour(Rgb colour) override { text_colour_ = line_colour_ = colour; }

    void set_line_width(double width) override { line_width_ = width < 0 ? 0 : width; }
    void set_line_style(LineStyle style) override { line_style_ = style; }

    void move_to(double x, double y) override;
    double current_x() const override { return x_; }
    double current_y() const override { return y_; }

    void print(std::string_view text, LineEnd end = LineEnd::NewLine) override;
    void print_at(double x, double y, std::string_view text, LineEnd end = LineEnd::NewLine) override;
    double text_width(std::string_view text) const override;
    double text_height() const override;

    void line(double x1, double y1, double x2, double y2) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void box(double x1, double y1, double x2, double y2) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour) override;
    void filled_box(double x1, double y1, double x2, double y2) override;
    void filled_box(double x1, double y1, double x2, double y2, Rgb fill, Rgb outline) override;

    void draw_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                     double height) override;

protected:
    PrinterBase();

    // Device units of the current document (valid between begin and end).
    const DeviceGeometry& geometry() const { return geometry_; }
    double device_scale() const { return scale_; }
    double device_x(double page_x) const { return page_x * scale_ + offset_x_; }
    double device_y(double page_y) const { return page_y * scale_ + offset_y_; }
    double page_x(double device_x) const { return (device_x - offset_x_) / scale_; }
    double page_y(double device_y) const { return (device_y - offset_y_) / scale_; }

    virtual DeviceGeometry device_begin(const DocumentSetup& setup) = 0;
    virtual void device_start_page() = 0;
    virtual void device_end_page() = 0;
    virtual void device_end() = 0;
    virtual void device_abort() = 0;
    virtual void device_text(const DeviceText& text) = 0;
    virtual void device_line(double x1, double y1, double x2, double y2, const DevicePen& pen) = 0;
    // Either of outline and fill may be missing.
    virtual void device_rect(double x1, double y1, double x2, double y2, const DevicePen* outline, const Rgb* fill) = 0;
    virtual void device_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                               double height) = 0;
    // Advance of a text in device units. The fixed-pitch model (half an em a Shift-JIS byte) unless a
    // backend measures proportional faces itself.
    virtual double device_text_advance(std::string_view text, const DeviceFont& font) const;
    // Whether device_text reads DeviceText::advance; where not, a text that does not keep the line is
    // not measured.
    virtual bool device_takes_advance() const { return true; }

private:
    void require_document() const;
    void ensure_page();
    DevicePen pen(Rgb colour) const;
    void refresh_font_em();

    DocumentSetup setup_;
    DeviceGeometry geometry_;
    double scale_ = 1.0;
    double offset_x_ = 0.0;
    double offset_y_ = 0.0;
    bool in_document_ = false;
    bool page_open_ = false;
    int page_count_ = 0;

    DeviceFont font_;
    double points_ = 10.0;
    int direction_ = 0;
    Rgb text_colour_ = kBlack;
    int colour_number_ = 0;
    int colour_attribute_ = 4;
    Rgb line_colour_ = kBlack;
    Rgb fill_colour_ = kWhite;
    double line_width_ = 0.0;
    LineStyle line_style_ = LineStyle::Solid;
    double x_ = 0.0;
    double y_ = 0.0;
};

}  // namespace qv
