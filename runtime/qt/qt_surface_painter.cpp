#include "runtime/qt/qt_surface_painter.h"

#include "runtime/qt/glyph_runs.h"
#include "runtime/qt/qt_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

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
    FontInUse& added = fonts_.emplace_back(FontInUse{font, qt, QFontMetrics(qt), {}, {}, {}});
    find_cells(added);
    return *(last_font_ = &added);
}

void SurfacePainter::find_cells(FontInUse& f) {
    // Every ordered pair of the characters, shaped once: each character that keeps its glyph and its
    // advance beside every other one is a cell, and a text of cells alone is placed as Qt would shape it.
    // An underline is drawn by the painter over the text's width: no cells.
    static constexpr std::string_view kCounting = " ,-./0123456789:";
    if (!draws_as_glyphs(QString::fromLatin1(kCounting), f.qt)) return;
    QString pairs;
    for (char a : kCounting)
        for (char b : kCounting) pairs.append(QChar(a)).append(QChar(b));
    const QList<QGlyphRun> runs = shape_line(pairs, f.qt);
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != pairs.size()) return;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    std::array<std::optional<Cell>, kCellCodes> cells;
    std::array<bool, kCellCodes> placed_apart{};
    for (qsizetype i = 0; i + 1 < pairs.size(); ++i) {
        const char16_t code = pairs[i].unicode();
        const qreal advance = positions[i + 1].x() - positions[i].x();
        std::optional<Cell>& cell = cells[code];
        if (!cell) cell = Cell{glyphs[i], advance, f.metrics.boundingRect(pairs[i])};
        if (cell->glyph != glyphs[i] || cell->advance != advance || positions[i].y() != 0) placed_apart[code] = true;
    }
    for (std::size_t code = 0; code < kCellCodes; ++code)
        if (placed_apart[code]) cells[code].reset();
    f.cells = cells;
    f.cell_font = runs.front().rawFont();
}

bool SurfacePainter::in_cells(const FontInUse& f, const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < kCellCodes && f.cells[code];
    });
}

SurfacePainter::KeptText& SurfacePainter::kept(FontInUse& f, const std::string& text) const {
    auto it = f.texts.find(text);
    if (it != f.texts.end()) return it->second;
    // Texts that come and go (a list's notes, a scan's names) are let go now and then.
    constexpr std::size_t kKept = 1024;
    if (f.texts.size() >= kKept) f.texts.clear();
    const QString drawn = qtext(text);
    const QRect advance(0, 0, f.metrics.horizontalAdvance(drawn), f.metrics.height());
    const QRect ink = f.metrics.boundingRect(drawn).translated(0, f.metrics.ascent());
    ++texts_laid_out_;
    return f.texts.emplace(text, KeptText{ink, ink | advance}).first->second;
}

SurfacePainter::TextBox SurfacePainter::text_box(const DrawOp& op) const {
    FontInUse& f = in_use(op.font);
    const QPoint at(op.x1, op.y1);
    if (!in_cells(f, op.text)) {
        const KeptText& text = kept(f, op.text);
        return {text.ink.translated(at), text.extent.translated(at)};
    }
    QRect ink;
    qreal x = 0;
    for (char c : op.text) {
        const Cell& cell = *f.cells[static_cast<unsigned char>(c)];
        // A glyph that starts between pixels may touch the next one; a blank paints nothing.
        if (!cell.ink.isEmpty())
            ink |= cell.ink.translated(static_cast<int>(std::floor(x)), f.metrics.ascent()).adjusted(0, 0, 1, 0);
        x += cell.advance;
    }
    const QRect advance(0, 0, static_cast<int>(std::ceil(x)), f.metrics.height());
    return {ink.translated(at), (ink | advance).translated(at)};
}

QRect SurfacePainter::area(const DrawOp& op, const QRect& whole) const {
    QRect covered;
    switch (op.kind) {
    case DrawKind::Clear: return whole;
    case DrawKind::Text: covered = text_box(op).extent; break;
    case DrawKind::Line: covered = QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized(); break;
    case DrawKind::Box:
    case DrawKind::FilledBox: covered = box_rect(op); break;
    case DrawKind::Disc: covered = QRect(op.x1 - op.x2, op.y1 - op.x2, 2 * op.x2 + 1, 2 * op.x2 + 1); break;
    case DrawKind::Bitmap: covered = QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized(); break;
    }
    return covered.adjusted(-kMargin, -kMargin, kMargin, kMargin) & whole;
}

void SurfacePainter::draw_text(QPainter& p, FontInUse& f, const DrawOp& op) {
    ++texts_drawn_;
    p.setFont(f.qt);
    p.setPen(qcolor(op.colour));
    // Placed by the top-left corner of the character cell; the background stays.
    const QPointF at(op.x1, op.y1 + f.metrics.ascent());
    if (in_cells(f, op.text)) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        qreal x = 0;
        for (char c : op.text) {
            const Cell& cell = *f.cells[static_cast<unsigned char>(c)];
            glyphs.append(cell.glyph);
            positions.append(QPointF(x, 0));
            x += cell.advance;
        }
        QGlyphRun run;
        run.setRawFont(f.cell_font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        p.drawGlyphRun(at, run);
        return;
    }
    KeptText& text = kept(f, op.text);
    if (text.use == KeptText::Use::Unshaped) {
        const QString drawn = qtext(op.text);
        const bool glyphs = draws_as_glyphs(drawn, f.qt);
        text.use = glyphs ? KeptText::Use::Glyphs : KeptText::Use::Painter;
        if (glyphs) {
            text.runs = shape_line(drawn, f.qt, p.device());
            ++texts_laid_out_;
        }
    }
    if (text.use == KeptText::Use::Painter) {
        p.drawText(at, qtext(op.text));
        return;
    }
    for (const QGlyphRun& run : text.runs) p.drawGlyphRun(at, run);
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

void SurfacePainter::find_hidden(const std::vector<DrawOp>& ops, const QRect& exposed) {
    // The filled boxes that reach into the part to paint, from the last one back, each once: a scan's
    // strip erases its count with the same box a thousand times.
    constexpr std::size_t kBoxesLooked = 16;
    std::vector<QRect> later_boxes;
    hidden_.assign(ops.size(), false);
    for (std::size_t k = ops.size(); k-- > 0;) {
        const DrawOp& op = ops[k];
        if (op.kind == DrawKind::FilledBox) {
            const QRect box = box_rect(op);
            if (box.intersects(exposed) && later_boxes.size() < kBoxesLooked &&
                std::find(later_boxes.begin(), later_boxes.end(), box) == later_boxes.end())
                later_boxes.push_back(box);
        } else if (op.kind == DrawKind::Text && !later_boxes.empty()) {
            // Every pixel of a glyph lies in its ink's box, its edges included (the glyph's image is cut to
            // it), on a row of its own; a glyph placed between pixels may touch the next column.
            const QRect ink = text_box(op).ink.adjusted(-1, 0, 1, 0);
            hidden_[k] = std::any_of(later_boxes.begin(), later_boxes.end(),
                                     [&](const QRect& box) { return box.contains(ink); });
        }
    }
}

void SurfacePainter::paint(QPainter& p, const Surface& surface, const QRect& exposed) {
    p.save();
    const std::vector<DrawOp>& ops = surface.ops();
    find_hidden(ops, exposed);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const DrawOp& op = ops[k];
        // What lies wholly outside the part to paint is passed over: laying out a text costs as much as
        // painting it, and a scan's progress repaints a small part of a window full of texts. So is a text
        // that a later filled box paints over: the display list keeps a scan's every count, whose cells
        // reach a row below the box that erases them.
        if (hidden_[k] || !area(op, exposed).intersects(exposed)) continue;
        switch (op.kind) {
        case DrawKind::Clear: p.fillRect(p.window(), qcolor(op.colour)); break;
        case DrawKind::Text: draw_text(p, in_use(op.font), op); break;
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
