#pragma once
// Qt drawing a recorded document's texts, rules and boxes straight into a PDF with a QPainter: what a
// print run's PDF is timed beside.
#include "runtime/print_fonts.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"

#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <variant>

namespace bench_support {

inline void draw_direct_pdf(const qv::RecordedDocument& document, const std::filesystem::path& file) {
    constexpr double kDpi = qv::PdfPrinter::kResolution;
    const double margin = qv::PdfPrinter::kPrintableMarginMm / 25.4 * kDpi;
    const auto at = [&](double units) { return margin + units / 100.0 * kDpi; };
    const auto colour = [](qv::Rgb c) { return QColor(c.r, c.g, c.b); };
    const auto pen = [&](qv::Rgb c, double width, qv::LineStyle style) {
        QPen out(colour(c));
        out.setWidthF(width * kDpi / 100.0);
        if (style == qv::LineStyle::Dotted) out.setDashPattern({kDpi / 150, kDpi / 150});
        return out;
    };
    QPdfWriter writer(QString::fromStdString(file.string()));
    const bool b4 = document.setup.paper == qv::Paper::B4;
    const bool landscape = document.setup.orientation == qv::Orientation::Landscape;
    writer.setPageLayout(QPageLayout(QPageSize(b4 ? QPageSize::JisB4 : QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(static_cast<int>(kDpi));
    QPainter painter(&writer);
    std::map<std::tuple<std::string, double, bool>, std::pair<QFont, double>> fonts;  // and their ascents
    const std::pair<QFont, double>* font_set = nullptr;
    bool first = true;
    for (const qv::RecordedPage& page : document.pages) {
        if (!first) writer.newPage();
        first = false;
        for (const qv::RecordedOp& op : page.ops) {
            if (const auto* t = std::get_if<qv::RecordedText>(&op)) {
                auto found = fonts.find({t->face, t->points, t->bold});
                if (found == fonts.end()) {
                    QFont font(QString::fromStdString(qv::font_face(t->face).family));
                    font.setPointSizeF(t->points);
                    font.setBold(t->bold);
                    found = fonts
                                .emplace(std::make_tuple(t->face, t->points, t->bold),
                                         std::make_pair(font, QFontMetricsF(font, &writer).ascent()))
                                .first;
                }
                if (font_set != &found->second) {
                    font_set = &found->second;
                    painter.setFont(font_set->first);
                }
                painter.setPen(colour(t->colour));
                painter.drawText(QPointF(at(t->x), at(t->y) + font_set->second), QString::fromStdString(t->text));
            } else if (const auto* l = std::get_if<qv::RecordedLine>(&op)) {
                painter.setPen(pen(l->colour, l->width, l->style));
                painter.drawLine(QPointF(at(l->x1), at(l->y1)), QPointF(at(l->x2), at(l->y2)));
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
