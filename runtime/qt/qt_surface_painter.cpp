#include "runtime/qt/qt_surface_painter.h"

#include "runtime/qt/qt_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <string>

namespace qv {

namespace {
// A pen of one pixel, and antialiased or italic glyphs that reach past their advance: a margin.
constexpr int kMargin = 2;

QRect box_rect(const DrawOp& op) {
    // Both corners belong to the box, in whichever order they were given.
    return QRect(QPoint(std::min(op.x1, op.x2), std::min(op.y1, op.y2)),
                 QPoint(std::max(op.x1, op.x2), std::max(op.y1, op.y2)));
}
}  // namespace

SurfacePainter::FontInUse& SurfacePainter::in_use(const Font& font) const {
    if (last_font_ && last_font_->font == font) return *last_font_;
    for (FontInUse& f : fonts_) {
        if (f.font == font) return *(last_font_ = &f);
    }
    const QFont qt = surface_font(font);
    return *(last_font_ = &fonts_.emplace_back(FontInUse{font, qt, QFontMetrics(qt), {}}));
}

QRect SurfacePainter::text_area(const DrawOp& op) const {
    FontInUse& f = in_use(op.font);
    auto it = f.areas.find(op.text);
    if (it == f.areas.end()) {
        // The counts of many scans are let go now and then.
        constexpr std::size_t kKept = 1024;
        if (f.areas.size() >= kKept) f.areas.clear();
        const QString text = qtext(op.text);
        const QRect advance(0, 0, f.metrics.horizontalAdvance(text), f.metrics.height());
        it = f.areas.emplace(op.text, f.metrics.boundingRect(text).translated(0, f.metrics.ascent()) | advance).first;
    }
    return it->second.translated(op.x1, op.y1);
}

QRect SurfacePainter::area(const DrawOp& op, const QRect& whole) const {
    QRect covered;
    switch (op.kind) {
    case DrawKind::Clear: return whole;
    case DrawKind::Text: covered = text_area(op); break;
    case DrawKind::Line: covered = QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized(); break;
    case DrawKind::Box:
    case DrawKind::FilledBox: covered = box_rect(op); break;
    case DrawKind::Disc: covered = QRect(op.x1 - op.x2, op.y1 - op.x2, 2 * op.x2 + 1, 2 * op.x2 + 1); break;
    case DrawKind::Bitmap: covered = QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized(); break;
    }
    return covered.adjusted(-kMargin, -kMargin, kMargin, kMargin) & whole;
}

const QImage& SurfacePainter::image(const std::string& name) {
    auto it = images_.find(name);
    if (it == images_.end()) {
        std::string path = name;
        if (!path.empty() && path[0] != '/' && !folder_.empty()) path = folder_ + "/" + path;
        it = images_.emplace(name, QImage(qtext(path))).first;
    }
    return it->second;
}

void SurfacePainter::paint(QPainter& p, const Surface& surface, const QRect& exposed) {
    p.save();
    for (const DrawOp& op : surface.ops()) {
        // What lies wholly outside the part to paint is passed over: laying out a text costs as much as
        // painting it, and a scan's progress repaints a small part of a window full of texts.
        if (!area(op, exposed).intersects(exposed)) continue;
        switch (op.kind) {
        case DrawKind::Clear: p.fillRect(p.window(), qcolor(op.colour)); break;
        case DrawKind::Text: {
            const FontInUse& f = in_use(op.font);
            p.setFont(f.qt);
            p.setPen(qcolor(op.colour));
            // Placed by the top-left corner of the character cell; the background stays.
            p.drawText(QPointF(op.x1, op.y1 + f.metrics.ascent()), qtext(op.text));
            break;
        }
        case DrawKind::Line:
            p.setPen(qcolor(op.colour));
            p.drawLine(op.x1, op.y1, op.x2, op.y2);
            break;
        case DrawKind::Box:
            p.setPen(qcolor(op.colour));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box_rect(op).adjusted(0, 0, -1, -1));
            break;
        case DrawKind::FilledBox:
            p.fillRect(box_rect(op), qcolor(op.fill));
            p.setPen(qcolor(op.colour));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box_rect(op).adjusted(0, 0, -1, -1));
            break;
        case DrawKind::Disc:
            p.setPen(qcolor(op.colour));
            p.setBrush(qcolor(op.fill));
            p.drawEllipse(QPoint(op.x1, op.y1), op.x2, op.x2);
            break;
        case DrawKind::Bitmap: {
            const QImage& img = image(op.text);
            if (img.isNull()) break;
            QRect source = op.src_w > 0 && op.src_h > 0 ? QRect(op.src_x, op.src_y, op.src_w, op.src_h) : img.rect();
            p.drawImage(QRect(op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1), img, source);
            break;
        }
        }
    }
    p.restore();
}

}  // namespace qv
