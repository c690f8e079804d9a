#include "runtime/qt/print_painter.h"

#include "runtime/qt/glyph_runs.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>

namespace qv {

namespace {

QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

QRectF corners(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

// The texts of one document whose shaping is kept, at most: past it the kept ones are dropped and kept
// anew, so that a long run of names and numbers never drawn twice does not grow without bound.
constexpr std::size_t kShapedTexts = 20000;

}  // namespace

bool PainterPrinter::finish_painting() {
    const bool painted = painting_;
    ended_cleanly_ = true;
    if (painting_) {
        ended_cleanly_ = painter_.end();
        painting_ = false;
    }
    font_set_ = nullptr;
    fonts_.clear();  // sizes, ascents and shapings belong to the device of one document
    shaped_count_ = 0;
    images_.clear();
    return painted;
}

void PainterPrinter::device_start_page() {
    if (!painting_) {
        if (!painter_.begin(paint_device())) throw device_refused();
        painter_.setBackgroundMode(Qt::TransparentMode);
        painting_ = true;
        texts_shaped_ = 0;
        font_set_ = nullptr;
    } else {
        paint_device()->newPage();
    }
}

PainterPrinter::PaintFont& PainterPrinter::paint_font(const DeviceFont& font) const {
    const FontKey key{font.font.family, font.em, font.bold, font.italic, font.underline};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second;
    }
    QFont qfont(QString::fromStdString(font.font.family));
    QPaintDevice* device = paint_device();
    // The em is in device units; QFont sizes in points of the device's resolution.
    qfont.setPointSizeF(font.em * 72.0 / device->logicalDpiY());
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    const double ascent = QFontMetricsF(qfont, device).ascent();
    return fonts_.emplace(key, PaintFont{qfont, ascent, {}}).first->second;
}

double PainterPrinter::device_text_advance(std::string_view text, const DeviceFont& font) const {
    if (font.font.fixed_pitch || !in_document()) {
        return PrinterBase::device_text_advance(text, font);
    }
    const PaintFont& paint = paint_font(font);
    QPaintDevice* device = paint_device();
    return QFontMetricsF(paint.font, device)
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PainterPrinter::device_text(const DeviceText& text) {
    // A text in the look of the one before finds its font without a look-up.
    const DeviceFont& font = *text.font;
    const bool same_look = font_set_ && font.em == set_look_.em && font.bold == set_look_.bold &&
                           font.italic == set_look_.italic && font.underline == set_look_.underline &&
                           font.font.family == set_look_.font.family;
    PaintFont& paint = same_look ? *font_set_ : paint_font(font);
    if (font_set_ != &paint) {
        set_look_ = font;
        painter_.setFont(paint.font);
        font_set_ = &paint;
    }
    painter_.setPen(qcolor(text.colour));
    if (text.direction == 0) {
        draw_text(paint, QPointF(text.x, text.y + paint.ascent), text.text);
        return;
    }
    // Turned about the top-left corner of the first cell; QPainter turns clockwise.
    painter_.save();
    painter_.translate(text.x, text.y);
    painter_.rotate(-90.0 * text.direction);
    draw_text(paint, QPointF(0, paint.ascent), text.text);
    painter_.restore();
}

void PainterPrinter::draw_text(PaintFont& paint, QPointF at, std::string_view text) {
    auto found = paint.shaped.find(text);
    if (found == paint.shaped.end()) {
        if (shaped_count_ >= kShapedTexts) {
            for (auto& [key, kept] : fonts_) kept.shaped.clear();
            shaped_count_ = 0;
        }
        // Shaped once, at its first drawing, and drawn from its glyphs from then on.
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        Shaped shaped;
        shaped.glyphs = draws_as_glyphs(string, paint.font);
        if (shaped.glyphs) {
            shaped.runs = shape_line(string, paint.font, paint_device());
            ++texts_shaped_;
        } else {
            shaped.text = string;
        }
        found = paint.shaped.emplace(std::string(text), std::move(shaped)).first;
        ++shaped_count_;
    }
    const Shaped& shaped = found->second;
    if (!shaped.glyphs) {
        painter_.drawText(at, shaped.text);
        return;
    }
    for (const QGlyphRun& run : shaped.runs) painter_.drawGlyphRun(at, run);
}

QPen PainterPrinter::make_pen(const DevicePen& pen) const {
    QPen out(qcolor(pen.colour));
    out.setWidthF(pen.width);  // 0: a cosmetic hairline, the thinnest line the device draws
    if (pen.style == LineStyle::Dotted) {
        // Dots and gaps of about 1/150 inch, whatever the device resolution; the pattern is in
        // multiples of the pen's width.
        const double dot = geometry().dpi / 150.0 / std::max(pen.width, 1.0);
        out.setDashPattern({dot, dot});
        out.setCapStyle(Qt::FlatCap);
    }
    return out;
}

void PainterPrinter::device_line(double x1, double y1, double x2, double y2, const DevicePen& pen) {
    painter_.setPen(make_pen(pen));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterPrinter::device_rect(double x1, double y1, double x2, double y2, const DevicePen* outline,
                                 const Rgb* fill) {
    const QRectF rect = corners(x1, y1, x2, y2);
    if (fill) {
        painter_.fillRect(rect, qcolor(*fill));
    }
    if (outline) {
        painter_.setPen(make_pen(*outline));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
    }
}

const QImage& PainterPrinter::image_part(const BitmapRef& bitmap, PixelRect source) {
    const ImageKey key{bitmap.get(), source.x, source.y, source.width, source.height};
    auto found = images_.find(key);
    if (found == images_.end()) {
        const QImage whole(bitmap->data(), bitmap->width(), bitmap->height(), bitmap->stride(), QImage::Format_RGB888);
        const QRect part = QRect(source.x, source.y, source.width, source.height).intersected(whole.rect());
        found = images_.emplace(key, std::make_pair(bitmap, whole.copy(part))).first;
    }
    return found->second.second;
}

void PainterPrinter::device_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                                   double height) {
    if (source.width <= 0 || source.height <= 0) {
        return;
    }
    const QImage& part = image_part(bitmap, source);
    if (part.isNull()) {
        return;
    }
    // A source rectangle reaching beyond the picture draws only the picture's part, in its place.
    const double sx = width / source.width, sy = height / source.height;
    const double left = std::max(source.x, 0), top = std::max(source.y, 0);
    const QRectF target(x + (left - source.x) * sx, y + (top - source.y) * sy, part.width() * sx, part.height() * sy);
    painter_.drawImage(target, part);
}

}  // namespace qv
