// The drawing surface's painter: texts drawn from their kept shaping (and counts from their characters'
// cells) show the very pixels that QPainter::drawText shows for them, every time they are painted.
#include "runtime/qt/qt_surface_painter.h"
#include "runtime/qt/qt_style.h"
#include "runtime/qt/tests/qt_test_support.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <string>
#include <vector>

namespace {

constexpr QSize kSize(800, 400);

// A surface of texts and filled boxes painted as it was before any shaping was kept, every entry in
// turn: each text by drawText in its font.
QImage painted_by_draw_text(const qv::Surface& surface) {
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (const qv::DrawOp& op : surface.ops()) {
        if (op.kind == qv::DrawKind::Clear) p.fillRect(image.rect(), qv::qcolor(op.colour));
        if (op.kind == qv::DrawKind::FilledBox) {
            const QRect box = QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized();
            p.fillRect(box, qv::qcolor(op.fill));
            p.setPen(qv::qcolor(op.colour));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(0, 0, -1, -1));
        }
        if (op.kind != qv::DrawKind::Text) continue;
        const QFont font = qv::surface_font(op.font);
        p.setFont(font);
        p.setPen(qv::qcolor(op.colour));
        p.drawText(QPointF(op.x1, op.y1 + QFontMetrics(font).ascent()), qv::qtext(op.text));
    }
    return image;
}

QImage painted_by(qv::SurfacePainter& painter, const qv::Surface& surface) {
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, surface, image.rect());
    return image;
}

// The first pixel where the images differ, as "x,y".
std::string first_difference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

struct Drawn {
    qv::Font font;
    std::string text;
};

// A scan's caption and counts, a date and a time, names in kana and kanji, latin that a font may kern,
// an underlined text (drawn by the painter itself), in the faces and sizes the windows use.
const std::vector<Drawn> kTexts = {
    {{.size = 13}, "SEARCH RECORDS ： "},
    {{.size = 13}, " 888/1000000"},
    {{.size = 13}, " 999999/1000000"},
    {{.size = 12}, "2026/12/19 14:05"},
    {{.size = 16, .bold = true}, "-3.5, 10.25"},
    {{.size = 13, .italic = true}, " 17760/100000"},
    {{.size = 24}, "ﾔﾏﾀﾞ ﾊﾅｺ　山田　花子"},
    {{.face = qv::kMincho, .size = 15}, "次回、空腹で採血予定"},
    {{.face = qv::kMincho, .size = 20}, "AVAWAY To. 7/11"},
    {{.size = 13, .underline = true}, "ESC で中止しました 123"},
    {{.size = 13, .underline = true}, " 123/456"},
    {{.size = 9.6}, "0:00 "},
    {{.face = qv::kPGothic, .size = 13}, " 42/1000 件"},
};

qv::Surface surface_with(const std::vector<Drawn>& texts) {
    qv::Surface s;
    int y = 4;
    for (const Drawn& d : texts) {
        s.set_font(d.font);
        s.set_text_colour(qv::rgb(0, 0, 0));
        s.print_at(7, y, d.text);
        y += 32;
    }
    return s;
}

TEST(SurfacePainterTest, KeptShapingPaintsTheSamePixelsAsDrawText) {
    const qv::Surface s = surface_with(kTexts);
    const QImage expected = painted_by_draw_text(s);
    qv::SurfacePainter painter;
    for (int paint = 1; paint <= 2; ++paint)  // the first paint shapes, the second draws what it kept
        EXPECT_EQ(first_difference(painted_by(painter, s), expected), "") << "paint " << paint;

    // Each text's area holds every pixel it paints: a repaint of that area alone loses nothing.
    const QRgb background = qv::qcolor(s.back_colour()).rgb();
    QRegion covered;
    for (const qv::DrawOp& op : s.ops()) covered += painter.area(op, QRect(QPoint(), kSize));
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x)
            if (expected.pixel(x, y) != background) {
                ASSERT_TRUE(covered.contains(QPoint(x, y))) << "painted outside the texts' areas at " << x << "," << y;
            }
}

// A scan's strip erases each count with a box a row short of the count's cells: what a later box paints
// over is left unpainted, and nothing else (a glyph's top row above a box a row shorter still, a name or a
// time half covered).
TEST(SurfacePainterTest, TextsUnderALaterBoxShowAsWhenAllIsPainted) {
    const struct Case {
        const char* what;
        qv::Font font;
        int box_top;                 // below the count's point
        std::size_t drawn_at_least;  // texts painted
        std::size_t drawn_at_most;
    } cases[] = {
        {"the strip", {.size = 13}, 0, 1, 1},
        {"an italic strip", {.size = 13, .italic = true}, 0, 1, 1},
        {"a box a row short at the top", {.size = 13}, 1, 2, 12},
    };
    for (const Case& c : cases) {
        qv::Surface s;
        s.set_font(c.font);
        s.set_text_colour(qv::rgb(0, 0, 0));
        for (long k = 0; k <= 1000000; k += 88888) {
            s.filled_box(565, 40 + c.box_top, 741, 52, qv::rgb(236, 233, 216));
            s.print_at(565, 40, " " + std::to_string(k) + "/1000000");
        }
        qv::SurfacePainter painter;
        EXPECT_EQ(first_difference(painted_by(painter, s), painted_by_draw_text(s)), "") << c.what;
        EXPECT_GE(painter.texts_drawn(), c.drawn_at_least) << c.what;
        EXPECT_LE(painter.texts_drawn(), c.drawn_at_most) << c.what;
    }
    qv::Surface s;
    s.set_font(qv::Font{.size = 24});
    s.print_at(20, 200, "山田　花子 12/34");
    s.filled_box(20, 200, 70, 230, qv::rgb(0, 0, 255));
    s.print_at(20, 260, "12:34");
    s.filled_box(20, 272, 200, 290, qv::rgb(0, 0, 255));
    qv::SurfacePainter painter;
    EXPECT_EQ(first_difference(painted_by(painter, s), painted_by_draw_text(s)), "");
    EXPECT_EQ(painter.texts_drawn(), 2u);
}

// A text painted again is not shaped again, and a scan's counts, every one new, are not shaped at all.
TEST(SurfacePainterTest, TextsAreShapedOnceAndCountsNever) {
    qv::Surface s;
    s.set_font(qv::Font{.size = 13});
    s.print_at(450, 40, "SEARCH RECORDS ： ");
    qv::SurfacePainter painter;
    painted_by(painter, s);
    const std::size_t caption = painter.texts_laid_out();
    EXPECT_GE(caption, 1u);
    for (long k = 888; k < 100 * 888; k += 888) {
        s.filled_box(565, 40, 741, 52, qv::rgb(255, 255, 255));
        s.print_at(565, 40, " " + std::to_string(k) + "/100000");
        painter.area(s.ops().back(), QRect(QPoint(), kSize));
        painted_by(painter, s);
    }
    EXPECT_EQ(painter.texts_laid_out(), caption);
}

}  // namespace
