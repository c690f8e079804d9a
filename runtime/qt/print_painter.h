#pragma once
// The page model drawn with QPainter on a paged device (a PDF file or a system printer). The
// subclass opens the device for each document; this class paints the device-level primitives.
#include "runtime/page_model_base.h"
#include "runtime/print_failure.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace qv {

class PainterPrinter : public PrinterBase {
public:
    // The texts shaped into glyphs for the current or last document: each distinct text of a font once,
    // however often it is drawn (while the document's kept shapings are within their bound).
    std::size_t texts_shaped() const { return texts_shaped_; }

protected:
    // The device of the open document; painting on it begins with the first page.
    virtual QPagedPaintDevice* paint_device() const = 0;
    // Ends painting; true when anything was painted.
    bool finish_painting();
    // False when the painter could not end its document cleanly (the device failed while painting).
    bool painter_ended_cleanly() const { return ended_cleanly_; }
    // What the device throws when it refuses the document (at its first page, or at its end).
    virtual PrintFailure device_refused() const = 0;

    void device_start_page() override;
    void device_end_page() override {}
    void device_text(const DeviceText& text) override;
    void device_line(double x1, double y1, double x2, double y2, const DevicePen& pen) override;
    void device_rect(double x1, double y1, double x2, double y2, const DevicePen* outline, const Rgb* fill) override;
    void device_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                       double height) override;
    double device_text_advance(std::string_view text, const DeviceFont& font) const override;
    bool device_takes_advance() const override { return false; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // A text as Qt shapes it in one font, its glyphs placed from the start of its baseline: kept from its
    // first drawing (a sheet's headings, labels and common values recur on every page), so that it is
    // shaped once, not at every drawing.
    struct Shaped {
        bool glyphs = false;  // false: a text its glyphs alone would not draw, drawn by the painter
        QList<QGlyphRun> runs;
        QString text;  // where not drawn from its glyphs
    };
    struct PaintFont {
        QFont font;
        double ascent;
        std::unordered_map<std::string, Shaped, TextHash, std::equal_to<>> shaped;
    };
    PaintFont& paint_font(const DeviceFont& font) const;
    // Draws the text with its baseline starting at `at`, from its kept shaping where it has one.
    void draw_text(PaintFont& paint, QPointF at, std::string_view text);
    QPen make_pen(const DevicePen& pen) const;
    const QImage& image_part(const BitmapRef& bitmap, PixelRect source);

    QPainter painter_;
    bool ended_cleanly_ = true;
    bool painting_ = false;
    using FontKey = std::tuple<std::string, double, bool, bool, bool>;
    mutable std::map<FontKey, PaintFont> fonts_;
    PaintFont* font_set_ = nullptr;  // the painter's font, one of fonts_
    std::size_t shaped_count_ = 0;   // texts kept in the fonts' shaped maps
    std::size_t texts_shaped_ = 0;
    DeviceFont set_look_;  // the look that font_set_ was found for
    // Parts of pictures as drawn, kept with their picture so that a part drawn again is the same
    // image (a PDF stores it once).
    using ImageKey = std::tuple<const Bitmap*, int, int, int, int>;
    std::map<ImageKey, std::pair<BitmapRef, QImage>> images_;
};

}  // namespace qv
