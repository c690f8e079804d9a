#pragma once
// A line of text shaped once into the glyph runs that QPainter::drawText would draw for it, so that a text
// drawn again and again is drawn from its glyphs without being shaped each time.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPaintDevice;

namespace qv {

// Whether the glyphs that Qt shapes for the text as one line, drawn where QPainter::drawText would place
// them, are all that it draws. Not so with an underline (drawn over the text's width as the painter
// measures it), a control, format or separator character (a line end starts another line of the layout),
// or a right-to-left character (the painter orders and joins those runs its own way).
bool draws_as_glyphs(const QString& text, const QFont& font);

// The glyph runs of a text in the font on the device (none: the screen's resolution), each glyph placed
// from the start of the baseline, as QPainter::drawText lays out one line: left to right, trailing blanks
// kept.
QList<QGlyphRun> shape_line(const QString& text, const QFont& font, QPaintDevice* device = nullptr);

}  // namespace qv
