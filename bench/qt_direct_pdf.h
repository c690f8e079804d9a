#pragma once
// What a print-to-PDF benchmark compares its run with: Qt drawing the texts, lines and boxes of the run's
// recorded pages straight into a PDF with a QPainter, at the PDF printer's resolution and margin, as well
// as Qt can: each distinct text of a font shaped once into glyph runs and drawn from them at every drawing
// (a text its glyphs alone would not draw, an underlined one, through drawText), each picture part cut once.
#include "runtime/print_fonts.h"
#include "runtime/qt/glyph_runs.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/qt/print_painter.h"
#include "runtime/recording_printer.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <variant>

namespace bench_support {

// `units_per_inch`: the recorded document's unit (100 for hundredths, 1000 for thousandths of an inch,
// 254 for tenths of a millimetre); `from_page_edge`: its origin is the page's corner, not the printable
// area's.
enum class Origin { PrintableArea, PageEdge };
inline void draw_direct_pdf(const qv::RecordedDocument& document, const std::filesystem::path& file,
                            QPageSize::PageSizeId size, QPageLayout::Orientation orientation, double units_per_inch,
                            Origin origin = Origin::PrintableArea) {
    constexpr double kDpi = qv::PdfPrinter::kResolution;
    const double margin = origin == Origin::PageEdge ? 0.0 : qv::PdfPrinter::kPrintableMarginMm / 25.4 * kDpi;
    const auto at = [&](double units) { return margin + units / units_per_inch * kDpi; };
    const auto colour = [](qv::Rgb c) { return QColor(c.r, c.g, c.b); };
    const auto pen = [&](qv::Rgb c, double width, qv::LineStyle style) {
        QPen out(colour(c));
        out.setWidthF(width * kDpi / units_per_inch);
        if (style == qv::LineStyle::Dotted) out.setDashPattern({kDpi / 150, kDpi / 150});
        return out;
    };
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setPageLayout(QPageLayout(QPageSize(size), orientation, QMarginsF()));
    writer.setResolution(static_cast<int>(kDpi));
    QPainter painter(&writer);
    // A font with its ascent and the texts drawn in it, each shaped at its first drawing.
    struct Shaped {
        QString text;
        bool glyphs;
        QList<QGlyphRun> runs;
    };
    struct Font {
        QFont font;
        double ascent;
        std::unordered_map<std::string, Shaped> texts;
    };
    std::map<std::tuple<std::string, double, bool, bool, bool>, Font> fonts;
    std::map<std::tuple<const qv::Bitmap*, int, int, int, int>, QImage> images;
    Font* font_set = nullptr;
    const qv::RecordedText* look = nullptr;  // the text that font_set was found for
    const auto draw_text = [&](QPointF baseline, const std::string& text) {
        auto [found, added] = font_set->texts.try_emplace(text);
        Shaped& shaped = found->second;
        if (added) {
            shaped.text = QString::fromStdString(text);
            shaped.glyphs = qv::draws_as_glyphs(shaped.text, font_set->font);
            if (shaped.glyphs) shaped.runs = qv::shape_line(shaped.text, font_set->font, &writer);
        }
        if (!shaped.glyphs) {
            painter.drawText(baseline, shaped.text);
            return;
        }
        for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun(baseline, run);
    };
    bool first = true;
    for (const qv::RecordedPage& page : document.pages) {
        if (!first) writer.newPage();
        first = false;
        for (const qv::RecordedOp& op : page.ops) {
            if (const auto* t = std::get_if<qv::RecordedText>(&op)) {
                // A text in the look of the one before keeps its font without a look-up.
                const bool same_look = look && t->face == look->face && t->points == look->points &&
                                       t->bold == look->bold && t->italic == look->italic &&
                                       t->underline == look->underline;
                if (!same_look) {
                    look = t;
                    const auto key = std::make_tuple(t->face, t->points, t->bold, t->italic, t->underline);
                    auto found = fonts.find(key);
                    if (found == fonts.end()) {
                        QFont font(QString::fromStdString(qv::font_face(t->face).family));
                        font.setPointSizeF(t->points);
                        font.setBold(t->bold);
                        font.setItalic(t->italic);
                        font.setUnderline(t->underline);
                        font.setKerning(false);
                        font.setHintingPreference(QFont::PreferNoHinting);
                        found = fonts.emplace(key, Font{font, QFontMetricsF(font, &writer).ascent(), {}}).first;
                    }
                    if (font_set != &found->second) {
                        font_set = &found->second;
                        painter.setFont(font_set->font);
                    }
                }
                painter.setPen(colour(t->colour));
                if (t->direction == 0) {
                    draw_text(QPointF(at(t->x), at(t->y) + font_set->ascent), t->text);
                } else {
                    painter.save();
                    painter.translate(at(t->x), at(t->y));
                    painter.rotate(-90.0 * t->direction);
                    draw_text(QPointF(0, font_set->ascent), t->text);
                    painter.restore();
                }
            } else if (const auto* l = std::get_if<qv::RecordedLine>(&op)) {
                painter.setPen(pen(l->colour, l->width, l->style));
                painter.drawLine(QPointF(at(l->x1), at(l->y1)), QPointF(at(l->x2), at(l->y2)));
            } else if (const auto* m = std::get_if<qv::RecordedBitmap>(&op)) {
                // The frame pictures, each part cut once.
                const auto key =
                    std::make_tuple(m->bitmap.get(), m->source.x, m->source.y, m->source.width, m->source.height);
                auto found = images.find(key);
                if (found == images.end()) {
                    const qv::Bitmap& b = *m->bitmap;
                    const QImage whole(b.data(), b.width(), b.height(), b.stride(), QImage::Format_RGB888);
                    found = images
                                .emplace(key,
                                         whole.copy(QRect(m->source.x, m->source.y, m->source.width, m->source.height)))
                                .first;
                }
                painter.drawImage(
                    QRectF(QPointF(at(m->x), at(m->y)), QPointF(at(m->x + m->width), at(m->y + m->height))),
                    found->second);
            } else if (const auto* b = std::get_if<qv::RecordedBox>(&op)) {
                const QRectF rect(QPointF(at(b->x1), at(b->y1)), QPointF(at(b->x2), at(b->y2)));
                if (b->fill) painter.fillRect(rect, colour(*b->fill));
                if (b->outline) {
                    painter.setPen(pen(*b->outline, b->width, b->style));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(rect);
                }
            }
        }
    }
    painter.end();
}

}  // namespace bench_support
