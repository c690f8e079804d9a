// Grid pages 0 (liver enzymes, lipids, proteins, renal tests, Na and K) and 1 (electrolytes, iron,
// glucose, tumour markers, thyroid tests and the blood count).
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "labedit/entry_layout.h"
#include "labedit/grid_pages.h"
#include "runtime/runtime.h"

namespace qv::labedit::grid {

namespace {

// A row flagged against its reference range.
constexpr Row ranged(int range) { return Row{.range = Range{.number = range}}; }

// LDH: range 3 below the age of 60, 105 from 60 on, for both sexes.
constexpr Row kLdh{.range = Range{.number = 105, .bands = {{{60, 3}}}}};
// ALP: range 4, and the star of the former method.
constexpr Row kAlp{.mark = Mark::AlpDate, .range = Range{.number = 4}};

// RBC, Hb and Ht of male visits: one range under 13, one from 13 to under 16, the adult one from 16
// on; female visits always use the adult range.
constexpr Row blood_banded(int under13, int under16, int adult) {
    return Row{.range = Range{
                   .number = adult, .bands = {{{13, under13}, {16, under16}}}, .bands_for = Range::BandsFor::Males}};
}

constexpr const char* kAlpNote =
    "* が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査結果値のため基準値が異なります(JSCC法基準値:106～322)";
constexpr const char* kYoungMaleNotice = "未成年男子です。血算の基準値に留意して下さい!!";

void page0_font(Redraw& r) { r.form.surface().set_font(Font{kMincho, 16}); }

// The note on the former ALP method, when a column of the page starred its ALP: white, and dark red one
// dot up and to the left over it.
void alp_note(Redraw& r) {
    if (!(stored_val(r.e.ALP_NOTE_FLAG) > 0)) return;
    Surface& s = r.form.surface();
    s.set_font(Font{kMincho, 14});
    s.set_text_colour(kWhite);
    s.print_at(16, 931, kAlpNote);
    s.set_text_colour(rgb(128, 0, 0));
    s.print_at(15, 930, kAlpNote);
}

// A male under 16 with an RBC above 0 is warned that the blood count has its own limits. The window
// events waiting are let run first, but a redraw they ask for waits until this one is done.
void young_male_notice(Redraw& r) {
    const std::string& sex = r.e.VISIT_SEX[kCurrent];
    if (!(male_by_number(sex) && val_unbounded(r.e.VISIT_AGE[kCurrent]) < 16 &&
          val_unbounded(r.e.RESULTS[kCurrent][30]) > 0))
        return;
    r.rt.do_events();
    r.controls.notice->set_text(kYoungMaleNotice);
}

// clang-format off
const Page kPage0 = on_grid(0, Page{
    .captions = {"GOT(AST)", "GPT(ALT)", "LDH", "ALP", "CPK", "gGTP", "LAP", "ChE", "AMY", "TTT", "ZTT",
                 "T-Bil ", "D-Bil", "T C ", "HDLc  ", "T G ", "LDLc   ", "T P ", "ALB  ", "A/G  ", "BUN   ",
                 "U A   ", "CREA  ", "N a   ", "K   "},
    .rows = {ranged(1), ranged(2), kLdh, kAlp, ranged(5), ranged(6), ranged(7), ranged(8),
             ranged(9), ranged(48), ranged(10), ranged(11), ranged(50), ranged(12),
             ranged(13), ranged(14), ranged(49), ranged(15), ranged(16), ranged(17),
             ranged(18), ranged(19), ranged(20), ranged(21), ranged(22)},
    .setup = page0_font,
    .finish = alp_note,
});

const Page kPage1 = on_grid(1, Page{
    .captions = {"C l  ", "C a    ", "F e  ", "I P  ", "TIBC  ", "G L", "HbA1c ", "ﾌﾙｸﾄｻﾐﾝ", "尿中ｱﾙﾌﾞﾐﾝ",
                 "CEA ", "AFP ", "CA19-9", "BCA225", "PIVKA-Ⅱ", "SCC", "TSH  ", "F-T3  ", "F-T4  ",
                 "RBC(抹血一般)", "WBC  ", "H b ", "H t   ", "MCV  ", "MCH  ", "MCHC "},
    .rows = {ranged(23), ranged(24), ranged(25), ranged(26), ranged(29), ranged(27),
             ranged(28), ranged(51), ranged(52), ranged(57), ranged(58), ranged(59),
             ranged(60), ranged(68), ranged(69), ranged(54), ranged(55), ranged(56),
             blood_banded(30, 31, 32), ranged(33), blood_banded(34, 35, 36),
             blood_banded(37, 38, 39), ranged(40), ranged(41), ranged(42)},
    .setup = young_male_notice,
});
// clang-format on

}  // namespace

const Page& page_0() { return kPage0; }
const Page& page_1() { return kPage1; }

}  // namespace qv::labedit::grid
