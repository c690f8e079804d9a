#include "runtime/qt/qt_surface_painter.h"

#include "runtime/qt/qt_style.h"

#include <QFontMetrics>
#include <QPainter>

namespace qv {

namespace {
QRect box_rect(const DrawOp& op) {
    // Both corners belong to the box, in whichever order they were given.
    return QRect(QPoint(std::min(op.x1, op.x2), std::min(op.y1, op.y2)),
                 QPoint(std::max(op.x1, op.x2), std::max(op.y1, op.y2)));
}
}  // namespace

const QImage& SurfacePainter::image(const std::string& name) {
    auto it = images_.find(name);
    if (it == images_.end()) {
        std::string path = name;
        if (!path.empty() && path[0] != '/' && !folder_.empty()) path = folder_ + "/" + path;
        it = images_.emplace(name, QImage(qtext(path))).first;
    }
    return it->second;
}

void SurfacePainter::paint(QPainter& p, const Surface& surface) {
    p.save();
    for (const DrawOp& op : surface.ops()) {
        switch (op.kind) {
        case DrawKind::Clear: p.fillRect(p.window(), qcolor(op.colour)); break;
        case DrawKind::Text: {
            QFont font = surface_font(op.font);
            p.setFont(font);
            p.setPen(qcolor(op.colour));
            // Placed by the top-left corner of the character cell; the background stays.
            p.drawText(QPointF(op.x1, op.y1 + QFontMetrics(font).ascent()), qtext(op.text));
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
