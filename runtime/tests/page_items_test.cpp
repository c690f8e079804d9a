// A page-item table drawn on a printer page and on a form's surface: every item in table order, in
// the look it names, moved by the table's offset, repeated items stepped.
#include "runtime/page_items.h"
#include "common/runtime_error.h"
#include "runtime/recording_printer.h"
#include "runtime/surface.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kShade{247, 250, 255};

// The five items make seven drawings, because Repeat{3, 0, 16} draws the dotted rule three times,
// moving 0 across and 16 down each time: at y 50, 66 and 82. Both drawing tests pick out
// operations by index, so adding, moving or repeating an item here shifts the indexes they check.
constexpr auto kTable = page_table(
    PageText{20, 30, "縦書き", TextLook{"ＭＳ ゴシック", 12, kBlue, true, 3}}, shaded_cell(10, 10, 80, 40, kShade),
    PageLine{10, 50, 340, 50, LineLook{kBlue, 2, LineStyle::Dotted}, Repeat{3, 0, 16}},
    PageBox{10, 10, 340, 100, LineLook{kWhite}}, PageFrame{"WTYUU", PixelRect{6, 7, 742, 114}, 200, 300, 330, 104});

TEST(PageItems, ATableDrawsOnAPrinterPageInOrderMovedByItsOffset) {
    RecordingPrinter p;
    p.begin_document(DocumentSetup{});
    // The offset shifts x only: the text goes from 20 to 14, the cell and the rules from 10 to 4,
    // the picture from 200 to 194, and y stays as the table has it.
    draw_page_items(p, kTable, PageOffset{-6, 0});
    const RecordedPage& page = p.page(1);
    ASSERT_EQ(page.ops.size(), 7u);  // the text, the cell, three rules, the box, the picture

    const auto& text = std::get<RecordedText>(page.ops[0]);
    EXPECT_EQ(text.text, "縦書き");
    EXPECT_EQ(text.x, 14);
    EXPECT_EQ(text.y, 30);
    EXPECT_EQ(text.face, "ＭＳ ゴシック");
    EXPECT_EQ(text.points, 12);
    EXPECT_EQ(text.colour, kBlue);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.direction, 3);

    const auto& cell = std::get<RecordedBox>(page.ops[1]);
    EXPECT_EQ(cell.x1, 4);
    EXPECT_EQ(cell.fill, kShade);
    EXPECT_EQ(cell.outline, kShade) << "a shaded cell shows no border of its own";

    for (int k = 0; k < 3; ++k) {
        const auto& rule = std::get<RecordedLine>(page.ops[static_cast<std::size_t>(2 + k)]);
        EXPECT_EQ(rule.y1, 50 + 16 * k) << "rule " << k;
        EXPECT_EQ(rule.x1, 4);
        EXPECT_EQ(rule.x2, 334);
        EXPECT_EQ(rule.style, LineStyle::Dotted);
        EXPECT_EQ(rule.width, 2);
        EXPECT_EQ(rule.colour, kBlue);
    }
    EXPECT_EQ(std::get<RecordedBox>(page.ops[5]).outline, kWhite);
    const auto& frame = std::get<RecordedBitmap>(page.ops[6]);
    EXPECT_EQ(frame.x, 194);
    EXPECT_EQ(frame.width, 330);
    // The offset moves where the picture lands, not the part cut from it: 742 of the picture's 753
    // pixels across, fitted into a width of 330 on the page.
    EXPECT_EQ(frame.source.width, 742);
    EXPECT_EQ(frame.bitmap->width(), 753);
}

TEST(PageItems, ATableDrawsOnAFormSurfaceInItsPixels) {
    Surface s;
    s.clear();
    draw_page_items(s, kTable, PageOffset{1, 2});
    const std::vector<DrawOp>& ops = s.ops();
    ASSERT_EQ(ops.size(), 8u);  // the clear, then the seven drawings
    EXPECT_EQ(ops[1].kind, DrawKind::Text);
    EXPECT_EQ(ops[1].x1, 21);
    EXPECT_EQ(ops[1].y1, 32);
    EXPECT_EQ(ops[1].colour, kBlue);
    EXPECT_EQ(ops[1].font.face, "ＭＳ ゴシック");
    EXPECT_EQ(ops[2].kind, DrawKind::FilledBox);
    EXPECT_EQ(ops[2].fill, kShade);
    // The third rule: 50 from the table, two steps of 16 and the offset's 2 give 84.
    EXPECT_EQ(ops[5].y1, 84);
    EXPECT_EQ(ops[6].kind, DrawKind::Box);
    EXPECT_EQ(ops[7].kind, DrawKind::Bitmap);
    EXPECT_EQ(ops[7].text, "WTYUU");
    EXPECT_EQ(ops[7].src_w, 742);
}

TEST(PageItems, AFramePictureThatNoProgramDrawsIsRefused) {
    RecordingPrinter p;
    // Printing outside a document throws RuntimeError too, so the document is opened first; the
    // refusal below then comes from the picture's name.
    p.begin_document(DocumentSetup{});
    const PageItem unknown[] = {PageFrame{"NOSUCH", PixelRect{0, 0, 1, 1}, 0, 0, 10, 10}};
    EXPECT_THROW(draw_page_items(p, unknown), RuntimeError);
}

}  // namespace
