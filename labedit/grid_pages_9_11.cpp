// Grid pages 9 to 11: special tests, the added items and the derived results. The derived results are
// computed while their page is drawn, each just before the row that shows it, by the one module that
// every program computes them with; each visit column computes with its own numbers.
#include <algorithm>
#include "common/derived_results.h"
#include "common/sjis_text.h"
#include "labedit/entry_form.h"
#include "labedit/grid_pages.h"

namespace qv::labedit::grid {

namespace {

// A derived result of visit column c stored in the result table: the computed text right-aligned in
// 10, the item's blank form, or the text it held where the result keeps it. Computed again only where
// its inputs or the text it held have changed since the last redraw.
void derive(Redraw& r, int c, int item, DerivedItem (*compute)(const VisitInputs&)) {
    std::string& stored = r.e.RESULTS[static_cast<std::size_t>(c)][static_cast<std::size_t>(item)];
    auto& cells = r.controls.derived;
    auto cell = std::find_if(cells.begin(), cells.end(),
                             [&](const DerivedCell& d) { return d.compute == compute && d.column == c; });
    if (cell == cells.end()) {
        cell = std::find_if(cells.begin(), cells.end(), [](const DerivedCell& d) { return d.compute == nullptr; });
        if (cell == cells.end()) cell = cells.begin();
        *cell = DerivedCell{compute, c, {}, {}, {}, false};
    }
    VisitInputs inputs = visit_inputs(r.e, c);
    if (!cell->computed || !(cell->inputs == inputs) || cell->before != stored) {
        cell->computed = true;
        cell->inputs = std::move(inputs);
        cell->before = stored;
        cell->after = compute(cell->inputs).field(stored);
    }
    stored = cell->after;
}

// Page 9: the visit's salt intake by both formulas, before its row shows the Kawasaki value.
void salt_intake(Redraw& r, int c) {
    if (c != kCurrent) return;
    derive(r, c, derived_item::kSaltKawasaki, &salt_kawasaki);
    derive(r, c, derived_item::kSaltTanaka, &salt_tanaka);
}

// Page 10: the eGFR per 1.73 m² of every visit column, from that visit's own creatinine, age and sex.
void column_egfr(Redraw& r, int c) { derive(r, c, derived_item::kEgfr, &egfr); }

// Page 11: the visit being entered's eGFR in ml/min and FIB-4 index (the earlier visits show theirs as
// stored), and its spot-urine group before the first row of it.
void current_egfr_ml_min(Redraw& r, int c) {
    if (c == kCurrent) derive(r, c, derived_item::kEgfrMlMin, &egfr_ml_min);
}
void current_fib4(Redraw& r, int c) {
    if (c == kCurrent) derive(r, c, derived_item::kFib4, &fib4);
}
void spot_urine_group(Redraw& r, int c) {
    if (c != kCurrent) return;
    salt_intake(r, c);
    derive(r, c, derived_item::kNaKRatio, &na_k_ratio);
    derive(r, c, derived_item::kPotassiumExcretion, &potassium_excretion);
}

// The captions of the added items: item 1 in half-width with its section, the others as labelled.
void added_item_captions(Redraw& r) {
    const auto& label = r.s.settings.EXTRA_LABEL;
    r.controls.caption[17]->set_text(to_half_width(label[1]) + "(血液像)");
    for (std::size_t k = 2; k <= SettingsValues::kExtraItems; ++k) r.controls.caption[16 + k]->set_text(label[k]);
}

// ---- Row kinds ------------------------------------------------------------------------------------------

constexpr Row ranged(int range, Style style, RowHook before = nullptr) {
    return Row{.range = {.number = range}, .style = style, .before = before};
}
constexpr Row flagged(int range, RowHook before = nullptr) { return ranged(range, Style::Long, before); }
constexpr Row short_flagged(int range) { return ranged(range, Style::Short); }
// No mark where both limits of the visit's sex are blank.
constexpr Row blank_range(int range, Style style, RowHook before = nullptr) {
    Row row = ranged(range, style, before);
    row.mark = Mark::RangeOrBlank;
    return row;
}
constexpr Row graded() { return Row{.kind = Kind::Graded, .mark = Mark::Positive}; }
constexpr Row added_item() { return Row{.mark = Mark::SingleRange}; }
// The last page's grades: the current value ends in three blanks.
constexpr Row graded_tail() {
    Row row = graded();
    row.current_tail = "   ";
    return row;
}
// Grip strength: never marked, an empty flag cell.
constexpr Row unflagged() { return Row{.mark = Mark::None, .no_flag = ""}; }
// A row without an item: two blanks in every value cell, an empty flag cell.
constexpr Row no_item() { return Row{.mark = Mark::None, .no_mark = "  ", .no_flag = ""}; }

// clang-format off
const Page kPage9 = on_grid(9, Page{
    .captions = {
        "HCV抗体価  ", "HCV-RNA定量", "HCV-判定   ", "HCV-根拠   ", "ﾘﾝﾊﾟ球(%)  ", "単球(%)    ", "顆粒球系(%)",
        "尿中Cr_spot    ", "尿中Na_spot    ", "塩分摂取量(川崎)", "塩分摂取ｱﾝｹｰﾄ  ", "腹  囲  ", "尿中K_spot    ",
        "尿中Cl_spot    ", "TT-INR(ﾄﾛﾝﾎﾞ)  ", "ﾄﾛﾎﾟﾆﾝＴ定性   ", "体脂肪率(%)    ", "PT-INR(P T)    ",
        "亜鉛(Zn)       ", "フェリチン     ", "網状赤血球     ", "ｲﾝｽﾘﾝ(空腹時)  ", "ﾏｲｺ抗原(迅速)  ", "抗核抗体(ANA)  ",
        "抗CCP抗体      ",
    },
    .rows = {{
        flagged(104),
        Row{.kind = Kind::HcvRna, .mark = Mark::HcvRna},
        Row{.kind = Kind::HcvJudgement, .mark = Mark::HcvJudgement},
        Row{.kind = Kind::HcvGrounds, .mark = Mark::HcvGrounds, .style = Style::WideStar},
        short_flagged(107), short_flagged(108), short_flagged(109),
        blank_range(110, Style::Short), blank_range(111, Style::Short),
        blank_range(112, Style::Short, &salt_intake),
        Row{.kind = Kind::Plain, .mark = Mark::None},
        short_flagged(113),
        blank_range(114, Style::Short), blank_range(115, Style::Short),
        short_flagged(116), graded(), short_flagged(117), short_flagged(118),
        short_flagged(119), short_flagged(120), short_flagged(121), short_flagged(122),
        graded(), short_flagged(123), short_flagged(124),
    }},
});

// Rows 17 to 23 take their captions from the added items' labels.
const Page kPage10 = on_grid(10, Page{
    .captions = {
        "抗TPO抗体    ", "MMP-3        ", "NT-proBNP    ", "抗ｻｲﾛｸﾞﾛﾌﾞﾘﾝ抗体", "TSHﾚｾﾌﾟﾀｰ抗体", "eGFR(/1.73m2)",
        "ｻｲﾛｸﾞﾛﾌﾞﾘﾝ   ", "ｱﾙﾄﾞｽﾃﾛﾝ     ", "非特異IgE(RIST)", "ｴﾗｽﾀｰｾﾞ1       ", "GTT_GL_30min   ",
        "GTT_尿糖_30min ", "GTT_ｲﾝｽﾘﾝ_0hr", "GTT_ｲﾝｽﾘﾝ_30min", "GTT_ｲﾝｽﾘﾝ_1hr", "GTT_ｲﾝｽﾘﾝ_2hr",
        "", "", "", "", "", "", "", "好中球(ST+SEG)", "ﾊﾞﾙﾌﾟﾛ酸ﾅﾄﾘｳﾑ ",
    },
    .rows = {{
        flagged(125), flagged(126), flagged(127), flagged(128), flagged(129),
        flagged(130, &column_egfr),
        flagged(131), flagged(132), flagged(133), flagged(134), flagged(135),
        graded(),
        flagged(136), flagged(137), flagged(138), flagged(139),
        added_item(), added_item(), added_item(), added_item(), added_item(), added_item(), added_item(),
        flagged(140), flagged(141),
    }},
    .setup = &added_item_captions,
});

const Page kPage11 = on_grid(11, Page{
    .captions = {
        "HCV-ｲﾝﾃﾞｯｸｽ", "ﾉﾛｳｲﾙｽ迅速定性", "白癬菌(爪) *", "溶連菌迅速定性", "白癬菌(皮膚) *", "ﾏｲｺﾌﾟﾗｽﾞﾏ抗体/PA",
        "ﾋﾞﾀﾐﾝB12", "葉酸", "KL-6", "SP-D", "握力(右) *", "握力(左) *", "(1-3)-β-D-ｸﾞﾙｶﾝ", "ｸﾞﾘｺｱﾙﾌﾞﾐﾝ",
        "C-ﾍﾟﾌﾟﾁﾄﾞ(S)", "eGFR(ml/min)", "1,5-AG", "FIB-4index", "風疹(HI)ｸｰﾎﾟﾝ", "塩分摂取量(田中)", "Na/K比",
        "推定Ｋ排泄量", "SARS-CoV-2定性", "", "",
    },
    .rows = {{
        flagged(142), graded_tail(), graded_tail(), graded_tail(), graded_tail(),
        flagged(143), flagged(144), flagged(145), flagged(146), flagged(147),
        unflagged(), unflagged(),
        flagged(148), flagged(149), flagged(150),
        flagged(151, &current_egfr_ml_min), flagged(152), flagged(153, &current_fib4),
        flagged(154),
        blank_range(155, Style::Long, &spot_urine_group), blank_range(156, Style::Long),
        blank_range(157, Style::Long),
        graded_tail(), no_item(), no_item(),
    }},
});
// clang-format on

}  // namespace

const Page& page_9() { return kPage9; }
const Page& page_10() { return kPage10; }
const Page& page_11() { return kPage11; }

}  // namespace qv::labedit::grid
