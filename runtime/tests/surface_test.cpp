// The drawing surface keeps what the program drew, with the palettes the programs name colours by.
#include "runtime/surface.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <vector>

namespace {

using qv::rgb;

TEST(Palettes, ColourNumbersOfTheThreePalettes) {
    struct Case {
        const qv::Palette& palette;
        int n;
        qv::Rgb colour;
    };
    const Case cases[] = {
        {qv::standard_palette(), 0, rgb(0, 0, 0)},         {qv::standard_palette(), 1, rgb(0, 0, 128)},
        {qv::standard_palette(), 2, rgb(0, 128, 0)},       {qv::standard_palette(), 7, rgb(192, 192, 192)},
        {qv::standard_palette(), 14, rgb(255, 255, 0)},    {qv::standard_palette(), 15, rgb(255, 255, 255)},
        {qv::form_line_palette(), 1, rgb(128, 128, 128)},  {qv::form_line_palette(), 2, rgb(0, 0, 128)},
        {qv::form_line_palette(), 14, rgb(192, 192, 192)}, {qv::form_line_palette(), 13, rgb(255, 255, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::palette_colour(c.palette, c.n), c.colour) << c.n;
    // Text colours: a code and a brightness; code 0 without brightness is grey, not black.
    EXPECT_EQ(qv::text_colour(0, false), rgb(128, 128, 128));
    EXPECT_EQ(qv::text_colour(0, true), rgb(0, 0, 0));
    EXPECT_EQ(qv::text_colour(1, true), rgb(0, 0, 255));
    EXPECT_EQ(qv::text_colour(2, true), rgb(255, 0, 0));
    EXPECT_EQ(qv::text_colour(7, true), rgb(255, 255, 255));
    EXPECT_EQ(qv::text_colour(7, false), rgb(192, 192, 192));
}

TEST(Surface, TextKeepsItsFontAndColourAndTheCurrentPositionFollowsIt) {
    qv::Surface s(rgb(236, 233, 216));
    s.set_font({"ＭＳ 明朝", 20, true});
    s.set_text_colour_number(1);
    s.print_at(12, 45, "検査実施日", true);
    s.set_text_colour(rgb(0, 0, 0));
    s.print("で検索");
    s.print("次の行");
    ASSERT_EQ(s.texts().size(), 3u);
    const qv::DrawOp* tail = s.find_text("で検索");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->x1, 12 + 100);  // five full-width characters of 20 dots
    EXPECT_EQ(tail->y1, 45);
    EXPECT_EQ(tail->colour, rgb(0, 0, 0));
    EXPECT_TRUE(s.text_at(12, 45)->font.bold);
    EXPECT_EQ(s.text_at(12, 45)->colour, rgb(0, 0, 128));
    EXPECT_NE(s.text_at(0, 65), nullptr);  // a print that ends its line goes to the next
}

TEST(Surface, ShapesAndClear) {
    qv::Surface s;
    s.set_palette(qv::form_line_palette());
    s.set_draw_colour(rgb(0, 0, 128));
    s.set_fill_colour(rgb(222, 222, 234));
    s.filled_box(921, 17, 974, 44);
    s.line(921, 44, 974, 44, 15);
    s.box(1, 2, 3, 4, 1);
    s.disc(50, 50, 4, rgb(255, 0, 0));
    s.bitmap("frame.png", 0, 0, 200, 100, 10, 10, 50, 25);
    const auto& ops = s.ops();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[1].kind, qv::DrawKind::FilledBox);
    EXPECT_EQ(ops[1].colour, rgb(0, 0, 128));
    EXPECT_EQ(ops[1].fill, rgb(222, 222, 234));
    EXPECT_EQ(ops[2].colour, rgb(255, 255, 255));
    EXPECT_EQ(ops[3].colour, rgb(128, 128, 128));
    EXPECT_EQ(ops[5].src_w, 50);

    s.set_back_colour(rgb(241, 245, 250));
    s.clear();
    ASSERT_EQ(s.ops().size(), 1u);
    EXPECT_EQ(s.ops()[0].kind, qv::DrawKind::Clear);
    EXPECT_EQ(s.ops()[0].colour, rgb(241, 245, 250));
}

// A form painted over again and again keeps only what still shows: a filled box forgets every drawing
// that lies wholly beneath it, and keeps those that reach past it.
TEST(Surface, AFilledBoxForgetsWhatItHides) {
    qv::Surface s;
    s.set_font(qv::Font{"ＭＳ 明朝", 14});
    s.disc(450, 413, 3, rgb(255, 255, 255));
    for (int k = 0; k < 50; ++k) {
        s.filled_box(10, 927, 805, 947, rgb(236, 233, 216));
        s.print_at(16, 931, "note");
    }
    s.disc(20, 925, 3, rgb(0, 0, 0));            // reaches above the strip
    s.print_at(700, 931, "0123456789ABCDEFGH");  // runs past its right edge
    s.line(5, 930, 50, 930);
    s.filled_box(10, 927, 805, 947, rgb(236, 233, 216));
    std::vector<qv::DrawKind> kinds;
    for (const qv::DrawOp& op : s.ops()) kinds.push_back(op.kind);
    using K = qv::DrawKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Clear, K::Disc, K::Disc, K::Text, K::Line, K::FilledBox}));
    EXPECT_EQ(s.ops()[1].y1, 413) << "the marker outside the strip stays";
}

// Boxes of a few extents drawn again and again among lines, past the number of boxes the surface keeps
// in mind and across a clear: the list always holds exactly what no later box covers.
TEST(Surface, RepeatedBoxesForgetExactlyWhatTheyCover) {
    struct Shown {
        qv::DrawKind kind;
        int x1, y1, x2, y2;
    };
    const auto covers = [](const Shown& box, const Shown& e) {
        const int margin = e.kind == qv::DrawKind::Line ? 1 : 0;
        return std::min(e.x1, e.x2) - margin >= box.x1 && std::min(e.y1, e.y2) - margin >= box.y1 &&
               std::max(e.x1, e.x2) + margin <= box.x2 && std::max(e.y1, e.y2) + margin <= box.y2;
    };
    qv::Surface s;
    std::vector<Shown> expected;
    std::mt19937 random(17);
    const auto at = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 3000; ++step) {
        if (step == 1500) {
            s.clear();
            expected.clear();
        }
        if (at(3) == 0) {
            const int k = at(12);  // twelve extents, more than the surface keeps in mind
            const Shown box{qv::DrawKind::FilledBox, 10 * k, 10 * k, 10 * k + 40 + 5 * k, 10 * k + 60};
            std::erase_if(expected, [&](const Shown& e) { return covers(box, e); });
            expected.push_back(box);
            s.filled_box(box.x1, box.y1, box.x2, box.y2, rgb(236, 233, 216));
        } else {
            const Shown line{qv::DrawKind::Line, at(200), at(200), at(200), at(200)};
            expected.push_back(line);
            s.line(line.x1, line.y1, line.x2, line.y2);
        }
        ASSERT_EQ(s.ops().size(), expected.size() + 1) << "step " << step;
    }
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const qv::DrawOp& op = s.ops()[k + 1];
        EXPECT_EQ(op.kind, expected[k].kind);
        EXPECT_EQ(op.x1, expected[k].x1);
        EXPECT_EQ(op.y2, expected[k].y2);
    }
}

// A window that draws its rules at every rebuild keeps one of each: a line or outline drawn again where
// it lies, in its colour, takes the earlier one's place (it paints the same pixels, last); one that
// differs in place, colour or kind stays, and so do the texts drawn in between.
TEST(Surface, ALineOrOutlineDrawnAgainReplacesTheEarlierOne) {
    qv::Surface s;
    using K = qv::DrawKind;
    const auto redraw = [&](int n) {
        s.line(2, 1, 1015, 1, rgb(0, 0, 128));
        s.line(3, 2, 1016, 2, rgb(255, 255, 255));
        s.box(10, 20, 60, 40, rgb(0, 0, 128));
        s.print_at(20, 25, std::to_string(n));
        // Lines elsewhere, ten a rebuild: these all stay.
        for (int k = 0; k < 10; ++k) s.line(100 + k, 300 + n, 200, 300 + n, rgb(0, 0, 0));
    };
    for (int n = 0; n < 50; ++n) redraw(n);
    s.line(2, 1, 1015, 1, rgb(255, 0, 0));  // another colour
    s.line(2, 1, 1015, 2, rgb(0, 0, 128));  // another place
    s.box(10, 20, 60, 40, rgb(0, 0, 128));
    struct Rule {
        K kind;
        int y2;
        qv::Rgb colour;
        bool operator==(const Rule&) const = default;
    };
    std::vector<Rule> rules;  // what is left other than the rebuilds' texts and further lines
    std::size_t texts = 0, lines = 0, last_text = 0;
    for (const qv::DrawOp& op : s.ops()) {
        if (op.kind == K::Text) ++texts, last_text = rules.size();
        else if (op.kind == K::Line && op.y1 >= 300) ++lines;
        else rules.push_back({op.kind, op.y2, op.colour});
    }
    EXPECT_EQ(texts, 50u);
    EXPECT_EQ(lines, 500u);
    const qv::Rgb navy = rgb(0, 0, 128);
    EXPECT_EQ(rules, (std::vector<Rule>{{K::Clear, 0, s.back_colour()},
                                        {K::Line, 1, navy},
                                        {K::Line, 2, rgb(255, 255, 255)},
                                        {K::Line, 1, rgb(255, 0, 0)},
                                        {K::Line, 2, navy},
                                        {K::Box, 40, navy}}));
    EXPECT_EQ(last_text, 3u) << "the last rebuild's rules lie under its text, as drawn";
}

// What a front sees: every change of the model reaches the observer.
struct Recorder : qv::RuntimeObserver {
    std::vector<std::string> seen;
    void form_opened(qv::Form& f) override { seen.push_back("opened " + f.name()); }
    void form_closed(qv::Form& f) override { seen.push_back("closed " + f.name()); }
    void form_changed(qv::Form& f, qv::FormProperty p) override {
        seen.push_back(f.name() + " " + std::to_string(int(p)));
    }
    void control_changed(qv::Control& c, qv::ControlProperty p) override {
        seen.push_back(c.name() + " " + std::to_string(int(p)));
    }
    void surface_changed(qv::Form& f, const qv::DrawOp&) override { seen.push_back("drawn " + f.name()); }
};

TEST(Observer, FrontSeesFormsControlsAndDrawings) {
    qv::TestDriver d;
    Recorder r;
    d.rt().set_observer(&r);
    d.start<sample::Module>();
    auto& f = d.rt().main_form();
    r.seen.clear();
    f["EDIT1"].set_text("x");
    f.surface().print_at(1, 1, "t");
    f.set_always_on_top(true);
    d.rt().load_form("form3").close();
    using P = qv::ControlProperty;
    using F = qv::FormProperty;
    EXPECT_EQ(r.seen, (std::vector<std::string>{"EDIT1 " + std::to_string(int(P::Text)), "drawn MAINFORM",
                                                "MAINFORM " + std::to_string(int(F::AlwaysOnTop)), "opened FORM3",
                                                "closed FORM3"}));
}

}  // namespace
