#include "common/runtime_error.h"
#include "runtime/colour.h"
#include "runtime/print_frames.h"
#include "runtime/recording_printer.h"

#include <gtest/gtest.h>

namespace {

using qv::LineEnd;
using qv::Rgb;

constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kShade{232, 232, 232};

qv::DocumentSetup a4_report() {
    return qv::DocumentSetup{"PRINTER", qv::Paper::A4, qv::Orientation::Portrait, qv::PageUnit::Inch100,
                             qv::PageOrigin::PrintableArea};
}

TEST(PageModelTest, PointSizesAndWidthsFollowTheDocumentUnit) {
    struct Case {
        qv::PageUnit unit;
        double em_of_10_points;
    };
    const Case cases[] = {
        {qv::PageUnit::Inch100, 1000.0 / 72},
        {qv::PageUnit::Inch1000, 10000.0 / 72},
        {qv::PageUnit::Twip, 200.0},
        {qv::PageUnit::Mm10, 2540.0 / 72},
    };
    for (const auto& c : cases) {
        for (double dpi : {0.0, 600.0}) {  // the page's own unit, and a device that must convert
            qv::RecordingPrinter printer({dpi, 4.2});
            auto setup = a4_report();
            setup.unit = c.unit;
            printer.begin_document(setup);
            printer.set_font_name("ＭＳ ゴシック");
            printer.set_font_size(10);
            EXPECT_NEAR(printer.text_height(), c.em_of_10_points, 1e-6);
            // Half an em a Shift-JIS byte: "ＡB" is three half cells, half-width katakana one each.
            EXPECT_NEAR(printer.text_width("ＡB"), 1.5 * c.em_of_10_points, 1e-6);
            EXPECT_NEAR(printer.text_width("ｺﾚｽﾃﾛｰﾙ"), 3.5 * c.em_of_10_points, 1e-6);
            printer.print_at(123, 456, "検査");
            const auto* text = printer.text_near(1, 123, 456, 1e-6);
            ASSERT_NE(text, nullptr);
            EXPECT_NEAR(text->points, 10.0, 1e-9);
            EXPECT_NEAR(text->height, c.em_of_10_points, 1e-6);
        }
    }
}

TEST(PageModelTest, TextIsPlacedByTheTopLeftOfItsCellAndTurnsAboutIt) {
    qv::RecordingPrinter printer;
    printer.begin_document(a4_report());
    printer.set_font_name("ＭＳ 明朝");
    printer.set_font_size(12);
    printer.set_bold(true);
    printer.print_at(40, 66, "検  査  結  果");
    printer.set_bold(false);
    const auto* title = printer.text_near(1, 40, 66, 0.0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->face, "ＭＳ 明朝");
    EXPECT_TRUE(title->bold);
    // Turned a quarter turn (direction 3) the text runs down the page: a kept line continues below.
    printer.set_text_direction(3);
    printer.print_at(2493, 100, "結果", LineEnd::Keep);
    EXPECT_DOUBLE_EQ(printer.current_x(), 2493);
    EXPECT_NEAR(printer.current_y(), 100 + printer.text_width("結果"), 1e-9);
    printer.print("個人票");
    EXPECT_EQ(printer.text_near(1, 2493, 100)->direction, 3);
    EXPECT_NEAR(printer.text_near(1, 2493, 100 + printer.text_width("結果"))->x, 2493, 1e-9);
    // Ending a turned line steps one line toward smaller x, back to y 0.
    EXPECT_DOUBLE_EQ(printer.current_y(), 0);
    EXPECT_NEAR(printer.current_x(), 2493 - printer.text_height(), 1e-9);
}

TEST(PageModelTest, AValueAndItsGreyRetestMarkShareTheLine) {
    qv::RecordingPrinter printer;
    printer.begin_document(a4_report());
    printer.set_font_name("ＭＳ ゴシック");
    printer.set_font_size(10);
    const double y = 20 * 8 + 50;
    printer.print_at(440, y, "     12.3   H", LineEnd::Keep);
    printer.set_text_colour(kGrey);
    printer.print(" A");
    printer.set_text_colour(qv::kBlack);

    const double half_cell = 10.0 / 72 * 100 / 2;
    const auto* mark = printer.text_near(1, 440 + 13 * half_cell, y, 1e-6);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, " A");
    EXPECT_EQ(mark->colour, kGrey);
    EXPECT_EQ(printer.text_near(1, 440, y, 0.0)->colour, qv::kBlack);
    EXPECT_EQ(printer.page_lines(1), std::vector<std::string>{"     12.3   H A"});
    // The line ended: the next print at the current position starts a new line at x 0.
    EXPECT_DOUBLE_EQ(printer.current_x(), 0);
    EXPECT_NEAR(printer.current_y(), y + 10.0 / 72 * 100, 1e-9);
    // Requester and check-up name continue without a blank, whatever their fonts.
    printer.print_at(570, 71, "市民病院", LineEnd::Keep);
    printer.set_font_size(8);
    printer.print("(人間ドック)");
    EXPECT_EQ(printer.text_at(1, 570 + 8 * half_cell, 71, 1e-6), "(人間ドック)");
}

TEST(PageModelTest, StateStaysInForceAcrossPagesUntilChanged) {
    qv::RecordingPrinter printer;
    printer.begin_document(a4_report());
    printer.set_font_name("ＭＳ ゴシック");
    printer.set_font_size(8);
    printer.set_text_colour_number(1, 0);  // navy
    printer.set_line_width(2);
    printer.set_line_style(qv::LineStyle::Dotted);
    printer.print_at(10, 10, "a", LineEnd::Keep);
    printer.new_page();
    EXPECT_DOUBLE_EQ(printer.current_x(), 0);  // a new page starts at the origin ...
    printer.print_at(20, 20, "b");
    printer.line(0, 0, 100, 0);
    const auto* b = printer.text_near(2, 20, 20);
    ASSERT_NE(b, nullptr);  // ... with the font, colour and line settings of the page before
    EXPECT_EQ(b->face, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(b->points, 8);
    EXPECT_EQ(b->colour, (Rgb{0, 0, 128}));
    EXPECT_EQ(printer.lines(2)[0]->style, qv::LineStyle::Dotted);
    EXPECT_DOUBLE_EQ(printer.lines(2)[0]->width, 2);

    // A colour number alone keeps the intensity attribute in force.
    printer.set_text_colour_number(4);
    printer.print_at(30, 30, "c");
    EXPECT_EQ(printer.text_near(2, 30, 30)->colour, (Rgb{0, 128, 0}));
    printer.set_text_colour_attribute(4);
    printer.set_text_colour_number(5);
    printer.print_at(40, 40, "d");
    EXPECT_EQ(printer.text_near(2, 40, 40)->colour, (Rgb{0, 255, 255}));
}

TEST(PageModelTest, ColourNumbersAndPalette) {
    struct Case {
        int number, attribute;
        Rgb rgb;
    };
    const Case device[] = {
        {0, 4, {0, 0, 0}},   {0, 0, {128, 128, 128}}, {1, 4, {0, 0, 255}}, {1, 0, {0, 0, 128}},   {2, 4, {255, 0, 0}},
        {2, 0, {128, 0, 0}}, {4, 4, {0, 255, 0}},     {4, 0, {0, 128, 0}}, {5, 4, {0, 255, 255}}, {5, 0, {0, 128, 128}},
    };
    for (const auto& c : device) {
        EXPECT_EQ(qv::device_colour(c.number, c.attribute), c.rgb) << c.number << "/" << c.attribute;
    }
    // The line colour numbers of the B4 frame and the comprehensive sheet's palette are one table.
    EXPECT_EQ(qv::print_palette(3), (Rgb{0, 0, 255}));
    EXPECT_EQ(qv::print_palette(5), (Rgb{255, 0, 0}));
    EXPECT_EQ(qv::print_palette(8), (Rgb{0, 128, 0}));
    EXPECT_EQ(qv::print_palette(15), qv::kWhite);
    EXPECT_THROW(qv::print_palette(16), qv::RuntimeError);
    EXPECT_THROW(qv::device_colour(8, 4), qv::RuntimeError);
}

TEST(PageModelTest, ShadedBoxesCoverWhatLiesUnderThemInDrawingOrder) {
    qv::RecordingPrinter printer;
    printer.begin_document(a4_report());
    // The patient block: outline, shaded label halves, the outline again over the shading, rules.
    printer.box(200, 21, 785, 133);
    printer.set_fill_colour(kShade);
    printer.set_line_colour(kShade);
    printer.filled_box(200, 21, 274, 133);
    printer.set_line_colour(qv::kBlack);
    EXPECT_EQ(printer.ink_at(1, 200, 60), kShade);  // the shading hides the outline's left edge ...
    printer.box(200, 21, 785, 133);
    EXPECT_EQ(printer.ink_at(1, 200, 60), qv::kBlack);  // ... until the outline is drawn again
    EXPECT_EQ(printer.ink_at(1, 230, 60), kShade);
    EXPECT_EQ(printer.ink_at(1, 400, 60), std::nullopt);  // an outline box does not fill
    // A row line drawn before a stripe disappears under it; one drawn after lies on top.
    printer.line(10, 205, 785, 205);
    printer.filled_box(370, 205, 785, 225, kShade, kShade);
    printer.line(10, 225, 785, 225);
    EXPECT_EQ(printer.ink_at(1, 500, 205), kShade);
    EXPECT_EQ(printer.ink_at(1, 100, 205), qv::kBlack);
    EXPECT_EQ(printer.ink_at(1, 500, 225), qv::kBlack);
    // Text lies on a transparent ground: it records no ink of its own over the shading.
    printer.print_at(440, 210, "12.3");
    EXPECT_EQ(printer.ink_at(1, 445, 212), kShade);
}

TEST(PageModelTest, DottedLinesAndWhiteLinesThatErase) {
    qv::RecordingPrinter printer;
    auto setup = a4_report();
    setup.paper = qv::Paper::B4;
    setup.orientation = qv::Orientation::Landscape;
    setup.unit = qv::PageUnit::Inch1000;
    printer.begin_document(setup);
    printer.line(400, 6020, 6745, 6020);
    for (double x : {3050.0, 4800.0, 6340.0}) {
        printer.line(x, 6020, x + 400, 6020, qv::kWhite);
    }
    printer.set_line_style(qv::LineStyle::Dotted);
    printer.line(980, 3820, 980, 4060);
    EXPECT_EQ(printer.ink_at(1, 1000, 6020), qv::kBlack);
    EXPECT_EQ(printer.ink_at(1, 3200, 6020), qv::kWhite);
    EXPECT_EQ(printer.ink_at(1, 4000, 6020), qv::kBlack);
    EXPECT_EQ(printer.ink_at(1, 6500, 6020), qv::kWhite);
    const auto lines = printer.lines(1);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->style, qv::LineStyle::Solid);
    EXPECT_EQ(lines[4]->style, qv::LineStyle::Dotted);
    // A line leaves the current position at its end point.
    EXPECT_DOUBLE_EQ(printer.current_y(), 4060);
}

TEST(PageModelTest, BitmapsAreStretchedFromASourceRectangle) {
    qv::RecordingPrinter printer({600.0, 4.2});  // a device of its own resolution and margins
    auto setup = a4_report();
    setup.paper = qv::Paper::B4;
    setup.unit = qv::PageUnit::Mm10;
    setup.origin = qv::PageOrigin::PageEdge;
    printer.begin_document(setup);
    const auto waku6 = qv::frame_picture("WAKU6");
    ASSERT_NE(waku6, nullptr);
    printer.draw_bitmap(waku6, {0, 0, 121, 730}, 2420, 50, 90, 1679);
    const auto pictures = printer.bitmaps(1);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->bitmap, waku6);
    EXPECT_EQ(pictures[0]->source.width, 121);
    EXPECT_EQ(pictures[0]->source.height, 730);
    EXPECT_NEAR(pictures[0]->x, 2420, 1e-9);
    EXPECT_NEAR(pictures[0]->y, 50, 1e-9);
    EXPECT_NEAR(pictures[0]->width, 90, 1e-9);
    EXPECT_NEAR(pictures[0]->height, 1679, 1e-9);
    EXPECT_THROW(printer.draw_bitmap(nullptr, {0, 0, 1, 1}, 0, 0, 1, 1), qv::RuntimeError);
}

TEST(PageModelTest, PagesOpenWhenDrawnOnSoNoRunPrintsABlankPage) {
    // A run that starts its document "with the first page" and ends each page ...
    qv::RecordingPrinter first;
    first.begin_document(a4_report());
    for (int visit = 0; visit < 3; ++visit) {
        first.print_at(10, 10, "sheet");
        first.end_page();
    }
    first.end_document();
    EXPECT_EQ(first.document().pages.size(), 3u);
    EXPECT_TRUE(first.document().ended);
    // ... and one that starts every page itself print the same pages.
    qv::RecordingPrinter second;
    second.begin_document(a4_report());
    for (int visit = 0; visit < 3; ++visit) {
        second.new_page();
        second.print_at(10, 10, "sheet");
        second.end_page();
    }
    second.end_document();
    EXPECT_EQ(second.document().pages.size(), 3u);
    // A page break inside a visit's report ends one page and opens the next.
    qv::RecordingPrinter third;
    third.begin_document(a4_report());
    third.print_at(10, 10, "1");
    third.new_page();
    third.print_at(10, 10, "2");
    third.end_document();
    EXPECT_EQ(third.page_lines(2), std::vector<std::string>{"2"});
    EXPECT_EQ(third.page_count(), 2);
}

TEST(PageModelTest, PrintingOutsideADocumentFailsAndAnAbortDeliversNothing) {
    qv::RecordingPrinter printer;
    try {
        printer.print_at(0, 0, "x");
        FAIL();
    } catch (const qv::RuntimeError& e) {
        EXPECT_EQ(e.code(), qv::err::illegal_call);
    }
    printer.begin_document(a4_report());
    EXPECT_THROW(printer.begin_document(a4_report()), qv::RuntimeError);
    printer.print_at(0, 0, "x");
    printer.abort_document();
    EXPECT_TRUE(printer.document().aborted);
    EXPECT_FALSE(printer.document().ended);
    EXPECT_FALSE(printer.in_document());
    EXPECT_THROW(printer.set_font_size(0), qv::RuntimeError);
}

TEST(PageModelTest, ReadingOrderGroupsTextsByLine) {
    qv::RecordingPrinter printer;
    printer.begin_document(a4_report());
    printer.set_font_size(10);
    printer.print_at(700, 5, "Page : ", LineEnd::Keep);
    printer.print(" 1");
    printer.print_at(490, 27, "年    齢 ");
    printer.print_at(210, 27, "ID.No.   ");
    printer.print_at(280, 28, "12345");  // a top one unit lower still belongs to the line
    printer.print_at(570, 27, "45 歳");
    EXPECT_EQ(printer.page_lines(1), (std::vector<std::string>{"Page :  1", "ID.No.    12345 年    齢  45 歳"}));
    EXPECT_EQ(printer.reading_order(1)[2]->text, "ID.No.   ");
}

TEST(PrintFramesTest, FramesHaveTheSizesAndColoursTheSheetsCutFrom) {
    struct Case {
        const char* name;
        int width, height;
        int x, y;
        Rgb colour;
    };
    const Case cases[] = {
        {"WTYUU", 753, 125, 300, 7, qv::kBlack},  // the outline just inside the cut part
        {"WTYUU", 753, 125, 300, 60, qv::kWhite},
        {"WYOKODAI", 1058, 190, 8, 100, qv::kBlack},
        {"WDAI", 1076, 555, 500, 519, qv::kBlack},  // its foot above the legend the sheets print under it
        {"WDYOKO", 1058, 145, 1051, 70, qv::kBlack},
        {"waku6", 131, 731, 60, 300, {154, 157, 220}},
        {"waku6", 131, 731, 125, 300, qv::kWhite},
        {"waku8", 131, 731, 124, 300, {205, 164, 242}},
        {"waku9", 1064, 956, 500, 20, {170, 183, 234}},  // title band
        {"waku9", 1064, 956, 500, 500, {233, 250, 254}},
        {"waku9", 1064, 956, 1058, 500, qv::kWhite},  // white margin at the right
        {"waku99", 1064, 956, 500, 70, {170, 183, 234}},
        {"waku100", 210, 956, 1, 500, {128, 128, 255}},  // sides differ from top and bottom
        {"waku10", 1064, 956, 1050, 500, {113, 180, 240}},
        {"waku13", 971, 767, 500, 143, {128, 128, 255}},
        {"waku13", 971, 767, 940, 143, qv::kWhite},       // the strip is interrupted by a white line ...
        {"waku13", 971, 767, 900, 143, {169, 169, 250}},  // ... clear of the unit heading
        {"waku13", 971, 767, 900, 300, {169, 169, 250}},
        {"waku50", 507, 646, 200, 50, {128, 128, 255}},
        {"waku555", 254, 646, 100, 200, {128, 128, 255}},
        {"waku550", 254, 646, 100, 300, {240, 253, 255}},
        {"waku888", 254, 646, 100, 100, {186, 176, 249}},
        {"WHUTO", 972, 205, 500, 13, qv::kBlack},  // a thick border
        {"WKO", 104, 125, 50, 15, {224, 224, 224}},
        {"SAKURA", 971, 184, 0, 0, qv::kWhite},
        {"TOTO", 286, 308, 0, 0, {241, 245, 250}},
        {"SOZA05_2", 250, 115, 70, 60, {0, 0, 128}},
    };
    for (const auto& c : cases) {
        const auto picture = qv::frame_picture(c.name);
        ASSERT_NE(picture, nullptr) << c.name;
        EXPECT_EQ(picture->width(), c.width) << c.name;
        EXPECT_EQ(picture->height(), c.height) << c.name;
        EXPECT_EQ(picture->pixel(c.x, c.y), c.colour) << c.name << " at " << c.x << "," << c.y;
    }
    EXPECT_EQ(qv::frame_picture("NOPE"), nullptr);
    // Painted once while a page holds it, so that a document stores each picture once.
    const auto held = qv::frame_picture("WDAI");
    EXPECT_EQ(qv::frame_picture("wdai"), held);
}

}  // namespace
