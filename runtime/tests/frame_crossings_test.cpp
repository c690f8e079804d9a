// The check that no line of a frame picture runs through a text: what counts as a line, and what as the
// text's box.
#include "testsupport/frame_crossings.h"

#include "runtime/page_items.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

constexpr TextLook kTen{"ＭＳ ゴシック", 10};  // 13.9 units high, a byte 6.9 wide (hundredths of an inch)
constexpr TextLook kTurned{"ＭＳ ゴシック", 10, kBlack, false, 3};  // down the page, its tops toward larger x

// WTYUU drawn one pixel a unit: its thin outline on columns 6 and 747 and rows 7 and 120.
constexpr PageFrame kThin{"WTYUU", PixelRect{0, 0, 753, 125}, 0, 0, 753, 125};
// WHUTO halved: its four-pixel outline from column 12, row 11, at half a unit a pixel.
constexpr PageFrame kThick{"WHUTO", PixelRect{0, 0, 972, 205}, 0, 0, 486, 102.5};
// waku9 one pixel a unit: a band over rows 1 to 37 under its top edge, a pale fill below.
constexpr PageFrame kBanded{"waku9", PixelRect{0, 0, 1064, 956}, 0, 0, 1064, 956};

TEST(FrameCrossings, OnlyTheStrokesOfAPictureCrossTheBoxOfWhatATextPrints) {
    struct Case {
        const char* what;
        PageFrame picture;
        PageText text;
        bool crossed;
    };
    const Case cases[] = {
        {"inside the outline", kThin, {50, 50, "中", kTen}, false},
        {"across the bottom line", kThin, {50, 110, "中", kTen}, true},
        {"its cell's foot just on the bottom line", kThin, {50, 106.2, "中", kTen}, true},
        {"its cell's foot just above the bottom line", kThin, {50, 106, "中", kTen}, false},
        {"trailing blanks over the right line", kThin, {700, 50, "中      ", kTen}, false},
        {"leading blanks over the left line", kThin, {0, 50, "      中", kTen}, false},
        {"a full-width blank is a blank too", kThin, {0, 50, "　　　中", kTen}, false},
        {"printed over the left line", kThin, {0, 50, "中", kTen}, true},
        {"turned, its foot over the left line", kThin, {20, 50, "中中", kTurned}, true},
        {"turned, its foot beside the left line", kThin, {21, 50, "中中", kTurned}, false},
        {"turned, running down across the bottom line", kThin, {100, 100, "中中", kTurned}, true},
        {"through a thick outline", kThick, {100, 0, "中", kTen}, true},
        {"inside a thick outline", kThick, {100, 10, "中", kTen}, false},
        {"in a band", kBanded, {100, 10, "中", kTen}, false},
        {"across the band's foot, which is no line", kBanded, {100, 30, "中", kTen}, false},
        {"across the panel's top edge", kBanded, {100, -5, "中", kTen}, true},
    };
    for (const Case& c : cases) {
        RecordingPrinter p;
        p.begin_document(DocumentSetup{});
        const PageItem items[] = {c.picture, c.text};
        draw_page_items(p, items);
        const auto found = testsupport::frame_crossings(p.page(1), p.document().setup);
        EXPECT_EQ(found.size(), c.crossed ? 1u : 0u) << c.what;
        EXPECT_EQ(static_cast<bool>(testsupport::no_frame_line_crosses_a_text(p.document())), !c.crossed) << c.what;
    }
}

TEST(FrameCrossings, LinesThatArePageLinesAreNotTheFramePicturesToCheck) {
    RecordingPrinter p;
    p.begin_document(DocumentSetup{});
    const PageItem items[] = {kThin, PageLine{0, 55, 753, 55, LineLook{}}, PageText{50, 50, "中", kTen}};
    draw_page_items(p, items);
    EXPECT_TRUE(testsupport::no_frame_line_crosses_a_text(p.document()));
}

}  // namespace
