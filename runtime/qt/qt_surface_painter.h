#pragma once
// Paints a form's drawing surface (its display list) with a QPainter.
#include "runtime/surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace qv {

class SurfacePainter {
public:
    // Bitmaps named by a relative path are looked up in `image_folder` (the program folder).
    explicit SurfacePainter(std::string image_folder = {}) : folder_(std::move(image_folder)) {}
    // A copy's last font would point into the fonts of the painter it was copied from.
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;
    // Paints the entries that may reach into `exposed` (none passed over that does).
    void paint(QPainter& painter, const Surface& surface, const QRect& exposed);
    // What `op` covers when painted, within `whole` (the painted area: what a clear covers).
    QRect area(const DrawOp& op, const QRect& whole) const;
    // The texts that Qt has measured or shaped whole for this painter so far: each once, however often
    // it is painted; a count none.
    std::size_t texts_laid_out() const { return texts_laid_out_; }
    // The texts painted so far (none that a later box paints over).
    std::size_t texts_drawn() const { return texts_drawn_; }

private:
    // A text as painted in one font: what it covers placed at (0, 0), and its glyphs once painted.
    struct KeptText {
        QRect ink;     // what its glyphs paint
        QRect extent;  // and the cells they stand in
        // Painter: its glyphs alone would not draw it (see draws_as_glyphs).
        enum class Use { Unshaped, Glyphs, Painter } use = Use::Unshaped;
        QList<QGlyphRun> runs;
    };
    // A character of counts (a digit, a blank, a sign) that the font places by its own advance whatever
    // stands beside it: a text of such characters alone is laid out from them, not shaped.
    struct Cell {
        quint32 glyph = 0;
        qreal advance = 0;
        QRect ink;  // from the start of the baseline
    };
    static constexpr std::size_t kCellCodes = 128;
    // A font of the surface as Qt draws it, with its texts: a form draws in a few fonts, and its notes
    // and a scan's caption again and again, and a scan's counts in the cells' characters.
    struct FontInUse {
        Font font;
        QFont qt;
        QFontMetrics metrics;
        std::unordered_map<std::string, KeptText> texts;
        QRawFont cell_font;
        // By character code; none where the font kerns or underlines them.
        std::array<std::optional<Cell>, kCellCodes> cells;
    };
    FontInUse& in_use(const Font& font) const;
    static void find_cells(FontInUse& f);
    static bool in_cells(const FontInUse& f, const std::string& text);
    KeptText& kept(FontInUse& f, const std::string& text) const;
    // Where a text's glyphs paint, and what it covers with its cells, placed where the text is drawn.
    struct TextBox {
        QRect ink, extent;
    };
    TextBox text_box(const DrawOp& op) const;
    // Marks the texts whose every pixel a later filled box paints over within `exposed`.
    void find_hidden(const std::vector<DrawOp>& ops, const QRect& exposed);
    void draw_text(QPainter& p, FontInUse& f, const DrawOp& op);
    const QImage& image(const std::string& name);

    std::string folder_;
    std::map<std::string, QImage> images_;  // a missing image is kept as a null one, tried once
    mutable std::deque<FontInUse> fonts_;
    mutable FontInUse* last_font_ = nullptr;
    mutable std::size_t texts_laid_out_ = 0;
    std::size_t texts_drawn_ = 0;
    std::vector<bool> hidden_;  // of the entries being painted
};

}  // namespace qv
