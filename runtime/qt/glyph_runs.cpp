/*
 * Decides whether a line of text can be drawn from its glyphs alone, and shapes such a line into
 * runs placed relative to its baseline. The check belongs before the shaping, because shape_line
 * lays out a single line, left to right, without testing the text.
 */
#include "runtime/qt/glyph_runs.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace qv {

bool draws_as_glyphs(const QString& text, const QFont& font) {
    if (font.underline()) return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Category category = c.category();
        const QChar::Direction direction = c.direction();
        return category == QChar::Other_Control || category == QChar::Other_Format ||
               category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
               direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
    });
}

QList<QGlyphRun> shape_line(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The line takes as many columns as the text has characters, so the whole text fits on it.
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    QList<QGlyphRun> runs = line.glyphRuns();
    const QPointF baseline(line.x(), line.y() + line.ascent());
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        // For a line at (0, 0) with an ascent of 12, a glyph at (5, 12) becomes (5, 0).
        for (QPointF& p : positions) p -= baseline;
        run.setPositions(positions);
    }
    return runs;
}

}  // namespace qv
