// The fixed left half of the workplace sheet, as a reader of the printed page finds it.
#include "sheetwork/workplace_frame.h"

#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheetwork {
namespace {

struct WorkplaceFrame : ::testing::Test, testsupport::SheetPage {
    WorkplaceFrame() { draw_left_half(printer); }
};

TEST_F(WorkplaceFrame, LabelsStandAtTheirPlacesInGrey) {
    struct Case {
        double x, y;
        const char* text;
    };
    const Case cases[] = {
        {400, 700, "団 体 名"},
        {5700, 1330, "年齢       歳"},
        {235, 2981, "歴"},
        {3505, 2983, "状"},
        {380, 3885, "喫   煙"},
        {5520, 4675, "結　  果"},
        {490, 4875, "身      長    (cm)"},
        {490, 8475, "赤血球数 (10 /mm )"},
        {490, 9475, "尿    酸   (mg/dl)"},
        {245, 8967, "査"},
        {1265, 8460, "4"},
    };
    for (const Case& c : cases) {
        const RecordedText* t = at(c.x, c.y);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->colour, kSheetGrey) << c.text;
        EXPECT_EQ(t->face, "ＭＳ ゴシック");
        EXPECT_EQ(t->points, std::string(c.text) == "4" ? 7 : 9) << c.text;
    }
}

TEST_F(WorkplaceFrame, RowLinesCrossTheGroupColumnOnlyWhereAGroupEnds) {
    // Row 6 ends the body measures (y 5820), row 7 does not (y 6020 starts at x 400).
    EXPECT_EQ(printer.ink_at(1, 300, 5820), kBlack);
    EXPECT_FALSE(printer.ink_at(1, 300, 6020));
    EXPECT_EQ(printer.ink_at(1, 1000, 6020), kBlack);
    // The shared blood-pressure judgement cells: the row line is erased there.
    EXPECT_EQ(printer.ink_at(1, 3200, 6020), kWhite);
    EXPECT_EQ(printer.ink_at(1, 6500, 6020), kWhite);
    // The smoking row's dotted parts.
    const auto lines = printer.lines(1);
    int dotted = 0;
    for (const RecordedLine* l : lines) dotted += l->style == LineStyle::Dotted;
    EXPECT_EQ(dotted, 8);
}

TEST_F(WorkplaceFrame, FourFramePicturesAndTheLabelLookIsLeftForTheValues) {
    const auto frames = printer.bitmaps(1);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[3]->y, 4620);
    EXPECT_EQ(frames[3]->height, 5150);
    printer.print_at(0, 0, "x");
    EXPECT_EQ(printer.texts(1).back()->colour, kSheetGrey);
}

}  // namespace
}  // namespace qv::sheetwork
