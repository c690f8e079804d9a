// The result grid as a user pages through it with the scroll bar: the page chosen by the scroll value,
// the markers, and the cells and flags of pages 0 and 1 for four visit columns.
#include "common/sjis_text.h"
#include "entry_fixture.h"
#include "labedit/grid_pages.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>

namespace labedit_test {
namespace {

using qv::right_align;

// A drag rounds to the nearest multiple of ten, with a 5 going up, and the page is a tenth of the
// result: 14 gives 10 and page 1, 15 gives 20 and page 2, 95 gives 100 and page 10.
TEST(GridEngine, TheScrollValueIsRoundedToAPage) {
    FourVisits f;
    Open o(f, 4);
    // The bar itself must settle on the rounded value, so value is what the control reads after
    // the drag and page is what the entry state holds.
    struct Case {
        int dragged_to, value, page;
    };
    // Each case starts from another page, so that every drag is a change.
    const Case cases[] = {{4, 0, 0},      {5, 10, 1},     {14, 10, 1},    {15, 20, 2},   {0, 0, 0},
                          {104, 100, 10}, {105, 110, 11}, {110, 110, 11}, {95, 100, 10}, {94, 90, 9}};
    for (const Case& c : cases) {
        // Page 5 is the starting point only for the drag to 0. The drag to 4 starts on page 0 and
        // so checks that the bar springs back to 0.
        o.s.d.scroll_to("VSCROLL1", c.dragged_to == 0 ? 50 : 0);
        o.s.d.scroll_to("VSCROLL1", c.dragged_to);
        EXPECT_EQ(o.s.d.control("VSCROLL1").value(), c.value) << "dragged to " << c.dragged_to;
        EXPECT_EQ(entry(o.m).GRID_PAGE, c.page) << "dragged to " << c.dragged_to;
    }
}

// The cells of one row: caption, earlier visits 1 to 3 (value and mark), the current value and its flag.
struct ExpectedRow {
    // The result item under which fill() stores the values, which is not the row's position: the
    // tenth row of page 0 holds item 75.
    int item;
    const char* caption;
    // An earlier cell is 13 characters: the value right-aligned in 10, then three for the mark, "
    // L", "  H", "  *" or blanks. The current cell is two blanks and the value in 10, since its
    // mark stands in a separate flag cell.
    std::array<const char*, 3> earlier;
    const char* current;
    const char* flag;
};

// Range n: male n0 to n5, female n6 to n8 (n0 = 10 n), so that a value is judged unmarked only against
// its own range and sex. Column 1: male aged 12, examined before the ALP change; column 2: female aged 12;
// column 3: male ("1.0") aged 70, examined on the change; column 4: male aged 15.
// clang-format off
const ExpectedRow kPage0[25] = {
    {1, "GOT(AST)", "        12   ", "      15.5  L", "        19  H", "           7", " L"},
    {2, "GPT(ALT)", "        22   ", "      25.5  L", "        29  H", "          17", " L"},
    {3, "LDH", "        32   ", "      35.5  L", "      1059  H", "          27", " L"},
    {4, "ALP", "        42  *", "      45.5  L", "        49  H", "          37", " L"},
    {5, "CPK", "        52   ", "      55.5  L", "        59  H", "          47", " L"},
    {6, "gGTP", "        62   ", "      65.5  L", "        69  H", "          57", " L"},
    {7, "LAP", "        72   ", "      75.5  L", "        79  H", "          67", " L"},
    {8, "ChE", "        82   ", "      85.5  L", "        89  H", "          77", " L"},
    {9, "AMY", "        92   ", "      95.5  L", "        99  H", "          87", " L"},
    {75, "TTT", "       482   ", "     485.5  L", "       489  H", "         477", " L"},
    {10, "ZTT", "       102   ", "     105.5  L", "       109  H", "          97", " L"},
    {11, "T-Bil ", "       112   ", "     115.5  L", "       119  H", "         107", " L"},
    {77, "D-Bil", "       502   ", "     505.5  L", "       509  H", "         497", " L"},
    {12, "T C ", "       122   ", "     125.5  L", "       129  H", "         117", " L"},
    {13, "HDLc  ", "       132   ", "     135.5  L", "       139  H", "         127", " L"},
    {14, "T G ", "       142   ", "     145.5  L", "       149  H", "         137", " L"},
    {76, "LDLc   ", "       492   ", "     495.5  L", "       499  H", "         487", " L"},
    {15, "T P ", "       152   ", "     155.5  L", "       159  H", "         147", " L"},
    {16, "ALB  ", "       162   ", "     165.5  L", "       169  H", "         157", " L"},
    {17, "A/G  ", "       172   ", "     175.5  L", "       179  H", "         167", " L"},
    {18, "BUN   ", "       182   ", "     185.5  L", "       189  H", "         177", " L"},
    {19, "U A   ", "       192   ", "     195.5  L", "       199  H", "         187", " L"},
    {20, "CREA  ", "       202   ", "     205.5  L", "       209  H", "         197", " L"},
    {21, "N a   ", "       212   ", "     215.5  L", "       219  H", "         207", " L"},
    {22, "K   ", "       222   ", "     225.5  L", "       229  H", "         217", " L"},
};
// From RBC on, the range number leaves the item number. RBC (item 30) takes range 30, 31 or 32 by
// age for males and 32 for females, so 307 in column 4 (male, 15) is below range 31's 310. WBC
// then uses range 33, and Hb and Ht have three ranges each, from 34 and 37.
const ExpectedRow kPage1[25] = {
    {23, "C l  ", "       232   ", "     235.5  L", "       239  H", "         227", " L"},
    {24, "C a    ", "       242   ", "     245.5  L", "       249  H", "         237", " L"},
    {25, "F e  ", "       252   ", "     255.5  L", "       259  H", "         247", " L"},
    {26, "I P  ", "       262   ", "     265.5  L", "       269  H", "         257", " L"},
    {29, "TIBC  ", "       292   ", "     295.5  L", "       299  H", "         287", " L"},
    {27, "G L", "       272   ", "     275.5  L", "       279  H", "         267", " L"},
    {28, "HbA1c ", "       282   ", "     285.5  L", "       289  H", "         277", " L"},
    {78, "ﾌﾙｸﾄｻﾐﾝ", "       512   ", "     515.5  L", "       519  H", "         507", " L"},
    {79, "尿中ｱﾙﾌﾞﾐﾝ", "       522   ", "     525.5  L", "       529  H", "         517", " L"},
    {84, "CEA ", "       572   ", "     575.5  L", "       579  H", "         567", " L"},
    {85, "AFP ", "       582   ", "     585.5  L", "       589  H", "         577", " L"},
    {86, "CA19-9", "       592   ", "     595.5  L", "       599  H", "         587", " L"},
    {87, "BCA225", "       602   ", "     605.5  L", "       609  H", "         597", " L"},
    {104, "PIVKA-Ⅱ", "       682   ", "     685.5  L", "       689  H", "         677", " L"},
    {105, "SCC", "       692   ", "     695.5  L", "       699  H", "         687", " L"},
    {81, "TSH  ", "       542   ", "     545.5  L", "       549  H", "         537", " L"},
    {82, "F-T3  ", "       552   ", "     555.5  L", "       559  H", "         547", " L"},
    {83, "F-T4  ", "       562   ", "     565.5  L", "       569  H", "         557", " L"},
    {30, "RBC(抹血一般)", "       302   ", "     325.5  L", "       329  H", "         307", " L"},
    {31, "WBC  ", "       332   ", "     335.5  L", "       339  H", "         327", " L"},
    {32, "H b ", "       342   ", "     365.5  L", "       369  H", "         347", " L"},
    {33, "H t   ", "       372   ", "     395.5  L", "       399  H", "         377", " L"},
    {34, "MCV  ", "       402   ", "     405.5  L", "       409  H", "         397", " L"},
    {35, "MCH  ", "       412   ", "     415.5  L", "       419  H", "         407", " L"},
    {36, "MCHC ", "       422   ", "     425.5  L", "       429  H", "         417", " L"},
};
// clang-format on

constexpr int kRanges[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                           20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                           39, 40, 41, 42, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 59, 60, 68, 69, 105};

// The four visits with the values of both pages: each cell's value is the one the table shows.
void fill(FourVisits& f) {
    // For n = 3 this stores male limits 30 to 35 and female limits 36 to 38. A value ending in 2
    // is thus normal for a male and low for a female, and 35.5 is high for a male but low for a
    // female.
    for (const int n : kRanges) {
        const auto at = [n](int d) { return std::to_string(10 * n + d); };
        f.range(static_cast<std::size_t>(n), at(0), at(5), at(6), at(8));
    }
    // The visits differ in sex, age and examination date, because these three choose the limits
    // and the ALP star. Changing one of them changes the expected marks in both tables.
    f.person(1, "1", "12", "2021/03/31");
    f.person(2, "2", "12", "2024/01/01");
    f.person(3, "1.0", "70", "2021/04/01");
    f.person(4, "1", "15", "2024/05/10");
    // The stored values are cut out of the expected cells, so a value in the tables is changed in
    // one place only. The marks are not stored: the grid has to work them out.
    for (const auto* page : {&kPage0, &kPage1}) {
        for (const ExpectedRow& row : *page) {
            // The first ten characters leave the mark behind: "      15.5  L" is stored as "15.5".
            // The visit number c counts from 1, the array from 0.
            for (long c = 1; c <= 3; ++c)
                f.result(c, row.item,
                         qv::trimmed(std::string(row.earlier[static_cast<std::size_t>(c - 1)]).substr(0, 10)));
            // The current cell holds no mark, so trimming the whole of it is enough.
            f.result(4, row.item, qv::trimmed(row.current));
        }
    }
}

// Compares all 25 rows, whichever way the page was drawn. The table is taken by reference to an
// array of 25, so one of another length does not compile.
void expect_page(qv::TestDriver& d, const ExpectedRow (&page)[25], int number) {
    for (int r = 1; r <= 25; ++r) {
        const ExpectedRow& row = page[r - 1];
        const std::string where = "page " + std::to_string(number) + " row " + std::to_string(r);
        // Row r lies at a fixed distance in each block of fields: captions are EDIT123 to EDIT147,
        // the earlier visits start at EDIT154, EDIT185 and EDIT216, the current values at EDIT247
        // and the flags at EDIT277.
        EXPECT_EQ(d.text("EDIT" + std::to_string(122 + r)), row.caption) << where;
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(d.text("EDIT" + std::to_string(153 + 31 * (c - 1) + r)),
                      row.earlier[static_cast<std::size_t>(c - 1)])
                << where << " column " << c;
        EXPECT_EQ(d.text("EDIT" + std::to_string(246 + r)), row.current) << where << " current";
        EXPECT_EQ(d.text("EDIT" + std::to_string(276 + r)), row.flag) << where << " flag";
    }
}

// The note as a page redraw prints it. It must stay different from the loading's wording below,
// because the test tells the two apart by their text alone.
constexpr const char* kAlpNote =
    "* が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査結果値のため基準値が異なります(JSCC法基準値:106～322)";
constexpr const char* kLoadAlpNote =
    "※｢＊｣が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査結果値のため基準値が異なります(JSCC法基準値:"
    "106～322)";
constexpr const char* kYoungMaleNotice = "未成年男子です。血算の基準値に留意して下さい!!";

TEST(GridEngine, PagesZeroAndOneShowEveryCellOfFourVisits) {
    FourVisits f;
    fill(f);
    Open o(f, 4);
    auto& d = o.s.d;
    expect_page(d, kPage0, 0);  // as the loading draws it
    {
        // The loading writes its own ALP note, in both passes, once.
        const qv::Surface& s = d.control("VSCROLL1").form().surface();
        // The note is printed twice, one pixel apart: white at (16, 931) as a shadow and dark red
        // at (15, 930). Both are looked up by their exact position.
        const qv::DrawOp* white = s.text_at(16, 931);
        const qv::DrawOp* red = s.text_at(15, 930);
        ASSERT_TRUE(white && red) << "the loading's ALP note of column 1";
        EXPECT_EQ(red->text, kLoadAlpNote);
        EXPECT_EQ(white->text, kLoadAlpNote);
        // Full-width characters count 2 and half-width ones 1, which makes 115 for this text.
        EXPECT_EQ(qv::sjis_width(red->text), 115);
        EXPECT_EQ(white->colour, qv::rgb(255, 255, 255));
        EXPECT_EQ(red->colour, qv::rgb(128, 0, 0));
        EXPECT_EQ(red->font, (qv::Font{"ＭＳ 明朝", 14}));
        // One white and one red text make 2; a note drawn a second time would give 4.
        EXPECT_EQ(
            std::count_if(s.ops().begin(), s.ops().end(), [](const qv::DrawOp& op) { return op.text == kLoadAlpNote; }),
            2);
    }
    d.scroll_to("VSCROLL1", 10);
    expect_page(d, kPage1, 1);
    {
        // The loading's note runs past the note strip: the redraw erases it whole, no tail left showing.
        const qv::Surface& s = d.control("VSCROLL1").form().surface();
        // The search covers the whole list of drawing operations, so the old note must be gone
        // from the list and not just covered. The redraw's own note has another wording and does
        // not count here.
        EXPECT_TRUE(
            std::none_of(s.ops().begin(), s.ops().end(), [](const qv::DrawOp& op) { return op.text == kLoadAlpNote; }));
    }
    // The notice depends on the visit being entered, column 4. The boy of 12 in column 1 is not
    // what brings it up.
    EXPECT_EQ(d.text("EDIT272"), kYoungMaleNotice) << "a male of 15 with an RBC";
    EXPECT_FALSE(d.control("COMBO3").visible());
    EXPECT_FALSE(d.control("EDIT317").visible());
    d.scroll_to("VSCROLL1", 0);
    // The same table as after the loading, but this time the cells come from the redraw, so both
    // ways of drawing must agree.
    expect_page(d, kPage0, 0);
    EXPECT_EQ(d.text("EDIT272"), "") << "the notice belongs to page 1";
    const qv::Surface& s = d.control("VSCROLL1").form().surface();
    // Looked up again, since the redraws have changed the list of operations. The position is the
    // loading's, the text now the page's own.
    const qv::DrawOp* white = s.text_at(16, 931);
    const qv::DrawOp* red = s.text_at(15, 930);
    ASSERT_TRUE(white && red) << "the ALP note of column 1";
    EXPECT_EQ(white->text, kAlpNote);
    EXPECT_EQ(red->text, kAlpNote);
    EXPECT_EQ(white->colour, qv::rgb(255, 255, 255));
    EXPECT_EQ(red->colour, qv::rgb(128, 0, 0));
    EXPECT_EQ(red->font, (qv::Font{"ＭＳ 明朝", 14}));
    EXPECT_EQ(d.control("EDIT247").font(), (qv::Font{"ＭＳ ゴシック", 16}));
}

// Events that page 1 lets run before its notice may ask for another redraw: it runs after this one,
// so the grid never shows a page drawn over by another.
TEST(GridEngine, ARedrawAskedForWhilePageOneLetsEventsRunFollowsIt) {
    FourVisits f;
    fill(f);
    Open o(f, 4);
    auto& d = o.s.d;
    bool asked = false;
    // The handler runs when the program lets pending events run, here in the middle of drawing
    // page 1. The flag is set before the nested scroll, because that scroll may let events run too
    // and would otherwise ask again.
    d.platform().clock.set_on_pending([&](int) {
        if (asked) return;
        asked = true;
        d.scroll_to("VSCROLL1", 0);
    });
    d.scroll_to("VSCROLL1", 10);
    // Stops the test if the handler never ran, as the checks below would then say nothing about a
    // nested request.
    ASSERT_TRUE(asked) << "page 1 let pending events run for its notice";
    // The later request wins: page 1 is finished first, then page 0 is drawn, and state, bar and
    // cells all agree on page 0.
    EXPECT_EQ(entry(o.m).GRID_PAGE, 0);
    EXPECT_EQ(d.control("VSCROLL1").value(), 0);
    expect_page(d, kPage0, 0);
    EXPECT_EQ(d.text("EDIT272"), "") << "page 1's notice went with page 1";
}

// A result that is no number, or too large for one, is judged as a number and never stops the redraw.
TEST(GridEngine, OddResultsAreJudgedAndShown) {
    FourVisits f;
    fill(f);
    // These calls replace values that fill() has stored, so they must come after it. Items 5, 7
    // and 9 are also rows 5, 7 and 9 of page 0.
    f.result(4, 5, "1E+400");
    f.result(4, 7, "ND");
    f.result(3, 9, "-1E+999");
    Open o(f, 4);
    auto& d = o.s.d;
    // Leaving page 0 and coming back makes the redraw, not the loading, draw the cells checked
    // below.
    d.scroll_to("VSCROLL1", 10);
    d.scroll_to("VSCROLL1", 0);
    EXPECT_EQ(d.text("EDIT251"), "  " + right_align("1E+400", 10));
    // 1E+400 is beyond a double and counts as above the upper limit of 55. In the same way -1E+999
    // in column 3 is below the lower limit of 90.
    EXPECT_EQ(d.text("EDIT281"), " H");
    EXPECT_EQ(d.text("EDIT283"), " L") << "no number reads as 0, below 70";
    EXPECT_EQ(d.text("EDIT224"), right_align("-1E+999", 10) + "  L");
    EXPECT_EQ(d.text("EDIT271"), kPage0[24].current) << "the rows after them are drawn";
}

// The markers of every page: a white disc (silver inside on page 10) under a grey one, drawn after the
// marker column is blanked.
TEST(GridEngine, EachPageDrawsItsMarkers) {
    FourVisits f;
    Open o(f, 4);
    auto& d = o.s.d;
    // The heights of the white discs for each page, in drawing order from the top down.
    const std::map<int, std::vector<int>> rows_y = {
        {0, {413}}, {1, {222, 292, 532}}, {4, {149, 198, 244, 437}}, {8, {629}}, {10, {342, 388, 485, 654}},
    };
    for (const auto& [page, ys] : rows_y) {
        // Page 0 is reached from page 5 and the others from page 0, so that the second scroll is a
        // real change and redraws.
        d.scroll_to("VSCROLL1", page == 0 ? 50 : 0);
        d.scroll_to("VSCROLL1", page * 10);
        const auto& ops = d.control("VSCROLL1").form().surface().ops();
        // Searches backwards for the last filled box that starts at x 441, the blanking of the
        // marker column. Afterwards from is one past that box, or 0 if there is none, so discs of
        // earlier pages are left out.
        std::size_t from = ops.size();
        while (from > 0 && !(ops[from - 1].kind == qv::DrawKind::FilledBox && ops[from - 1].x1 == 441)) --from;
        ASSERT_GT(from, 0U) << "page " << page << ": the marker column is blanked";
        EXPECT_EQ(ops[from - 1].fill, qv::rgb(236, 233, 216));
        std::vector<const qv::DrawOp*> discs;
        for (std::size_t k = from; k < ops.size(); ++k)
            if (ops[k].kind == qv::DrawKind::Disc) discs.push_back(&ops[k]);
        // Each marker gives two discs in a fixed order, the light one at an even index and its
        // grey one right after it.
        ASSERT_EQ(discs.size(), 2 * ys.size()) << "page " << page;
        for (std::size_t m = 0; m < ys.size(); ++m) {
            const qv::DrawOp& light = *discs[2 * m];
            const qv::DrawOp& grey = *discs[2 * m + 1];
            // Only the fill of the fourth marker on page 10, at height 654, is silver; its outline
            // stays white like the others.
            const bool silver = page == 10 && m == 3;
            EXPECT_EQ(std::tie(light.x1, light.y1, light.x2), std::make_tuple(450, ys[m], 3)) << "page " << page;
            EXPECT_EQ(light.colour, qv::rgb(255, 255, 255));
            EXPECT_EQ(light.fill, silver ? qv::rgb(192, 192, 192) : qv::rgb(255, 255, 255)) << "page " << page;
            EXPECT_EQ(std::tie(grey.x1, grey.x2), std::make_tuple(447, 3));
            // The grey disc sits 3 to the left and 2 above the light one. The second marker of
            // page 4 is the exception with 3 above: 195 for 198.
            EXPECT_EQ(grey.y1, ys[m] - (page == 4 && m == 1 ? 3 : 2)) << "page " << page;
            EXPECT_EQ(grey.colour, qv::rgb(128, 128, 128));
            EXPECT_EQ(grey.fill, qv::rgb(128, 128, 128));
        }
        EXPECT_FALSE(d.control("COMBO3").visible());
    }
}

// The rule of one row against the state a loading leaves (sexes that the files cannot hold, such as
// " 1", are set in the state itself).
struct Judged {
    std::unique_ptr<qv::labedit::LabeditState> s = std::make_unique<qv::labedit::LabeditState>();
    // Refers into the state that s owns, so s must be declared first: members are initialised in
    // the order of declaration.
    qv::labedit::EntryState& e = s->entry;
    void range(std::size_t n, const char* low_m, const char* high_m, const char* low_f, const char* high_f) {
        auto& r = s->reference;
        r.REF_LOW_M[n] = low_m;
        r.REF_HIGH_M[n] = high_m;
        r.REF_LOW_F[n] = low_f;
        r.REF_HIGH_F[n] = high_f;
    }
    // Puts one value into column 4 and returns its mark, 0 meaning none. The default age of 50
    // lies outside the age bands for LDH and red cells, and the default date is after the ALP
    // change, so a case that names neither meets only the plain rule.
    char mark(const qv::labedit::grid::Row& row, const std::string& value, const std::string& sex,
              const std::string& age = "50", const std::string& date = "2024/05/10") {
        e.RESULTS[4][static_cast<std::size_t>(row.source.item)] = value;
        e.VISIT_SEX[4] = sex;
        e.VISIT_AGE[4] = age;
        e.VISIT_EXAM_DATE[4] = date;
        return qv::labedit::grid::mark_of(*s, e, row, 4);
    }
};

TEST(GridEngine, RangeMarks) {
    using qv::labedit::grid::page_0;
    struct Case {
        const char *value, *sex, *low_m, *high_m, *low_f, *high_f;
        char mark;
    };
    // Limits are inclusive and the lower one is compared first. With limits 10 to 1, the value 5
    // breaks both and gets L. Sex is read as a number, so 25 is high for "1.0" against 10 to 20,
    // but low for a blank sex against 30 to 40.
    const Case cases[] = {
        {"10", "1", "10", "20", "30", "40", 0},  // equal to the lower limit
        {"20", "1", "10", "20", "30", "40", 0},  // equal to the upper limit
        {"9.9", "1", "10", "20", "30", "40", 'L'},  {"20.1", "1", "10", "20", "30", "40", 'H'},
        {"25", " 1", "10", "20", "30", "40", 'H'},  // " 1" and "1.0" read as 1: male limits
        {"25", "1.0", "10", "20", "30", "40", 'H'}, {"25", "2", "10", "20", "30", "40", 'L'},
        {"25", "", "10", "20", "30", "40", 'L'},   // any other code: female limits
        {"35", "1", "10", "20", "30", "40", 'H'},  // a male inside the female range only
        {"15", "2", "10", "20", "30", "40", 'L'},   {"0", "1", "", "", "", "", 0},  // blank limits read as 0
        {"0.1", "1", "", "", "", "", 'H'},          {"-0.1", "2", "", "", "", "", 'L'},
        {"<5", "1", "1", "20", "", "", 'L'},  // no number at its start reads as 0
        {"ND", "1", "0", "20", "", "", 0},          {"　", "1", "10", "20", "30", "40", 0},  // blank: no test
        {"", "2", "10", "20", "30", "40", 0},       {"5", "1", "10", "1", "", "", 'L'},      // lower limit first
    };
    for (const Case& c : cases) {
        Judged j;
        j.range(1, c.low_m, c.high_m, c.low_f, c.high_f);
        // The first row of page 0 is judged by range 1, the only range this case fills.
        EXPECT_EQ(j.mark(page_0().rows[0], c.value, c.sex), c.mark)
            << "value \"" << c.value << "\" sex \"" << c.sex << "\" limits " << c.low_m << "-" << c.high_m << " / "
            << c.low_f << "-" << c.high_f;
    }
}

// A band starts exactly at its age and fractions are not rounded: 59.5 keeps LDH on range 3 and 60
// moves it to 105. A blank age falls into the youngest band, while females skip the red-cell bands
// and take the last range, even at 10.
TEST(GridEngine, RangesSwitchByAge) {
    using qv::labedit::grid::range_for;
    struct Case {
        // Rows count from 1 as on the screen, so row 19 of page 1 is RBC. The lookup below
        // subtracts 1.
        int page, row;
        const char *sex, *age;
        int range;
    };
    const Case cases[] = {
        {0, 3, "1", "59", 3},     {0, 3, "1", "59.5", 3}, {0, 3, "1", "", 3},       {0, 3, "1", "60", 105},
        {0, 3, "2", "59", 3},     {0, 3, "2", "60", 105},  // LDH: both sexes
        {1, 19, "1", "12.9", 30}, {1, 19, "1", "13", 31}, {1, 19, "1", "15.9", 31}, {1, 19, "1", "16", 32},
        {1, 19, "1", "", 30},     {1, 19, "2", "10", 32}, {1, 19, "", "10", 32},   // RBC: male bands only
        {1, 21, "1", "13", 35},   {1, 22, "1", "16", 39}, {1, 20, "1", "10", 33},  // Hb, Ht, WBC
    };
    for (const Case& c : cases) {
        Judged j;
        // Only sex and age of column 2 are set: range_for returns the number of a range, so no
        // limits are needed.
        j.e.VISIT_SEX[2] = c.sex;
        j.e.VISIT_AGE[2] = c.age;
        const auto& row = qv::labedit::grid::page(c.page).rows[static_cast<std::size_t>(c.row - 1)];
        EXPECT_EQ(range_for(j.e, row.range, 2), c.range)
            << "page " << c.page << " row " << c.row << " sex \"" << c.sex << "\" age \"" << c.age << "\"";
    }
}

TEST(GridEngine, AlpOfTheFormerMethodIsStarredAndNoted) {
    struct Case {
        const char *value, *date;
        char mark;
    };
    // Up to 2021/03/31 the star takes the place of H: 500 is above 300 but starred, and a day
    // later it is H. A blank date counts as before the change. A value of 0 is not starred but
    // judged, giving L, and a blank value gets nothing.
    const Case cases[] = {
        {"500", "2021/03/31", '*'}, {"500", "2021/04/01", 'H'}, {"50", "", '*'},
        {"0", "2020/01/01", 'L'},   {"", "2020/01/01", 0},      {"50", "2021/04/01", 0},
    };
    for (const Case& c : cases) {
        // A new state for each case, because judging a row also sets ALP_NOTE_FLAG; a "1" left by
        // a starred case would spoil the next check.
        Judged j;
        j.range(4, "10", "300", "10", "300");
        EXPECT_EQ(j.mark(qv::labedit::grid::page_0().rows[3], c.value, "1", "50", c.date), c.mark)
            << c.value << " on " << c.date;
        // The flag follows the star and not the date: 0 examined in 2020 is marked L and leaves it
        // empty.
        EXPECT_EQ(j.e.ALP_NOTE_FLAG, c.mark == '*' ? "1" : "") << c.value << " on " << c.date;
    }
}

}  // namespace
}  // namespace labedit_test
