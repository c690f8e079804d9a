/*
 * Lays out one framed box on the page from judgements made elsewhere: frame, column lines and grey
 * labels first, then up to three columns of black values. Everything is gathered in one SheetItems
 * and reaches the printer only in the final draw call. The legend is independent of the box and
 * goes straight to the printer at a fixed place.
 */
#include "programbase/sheet_metabolic_box.h"

#include "programbase/sheet_exam_box.h"
#include "programbase/sheet_items.h"
#include "programbase/sheet_look.h"

#include <string>

namespace qv::sheet {

namespace {

constexpr TextLook kValue{kMincho, 10};
constexpr TextLook kBoxLabel{kGothic, 9, kSheetGrey};
constexpr LineLook kThin{};

constexpr double kThird = (kBoxRight - kBoxLeft) / 3;
// Column x: 40 into each column of 1840, the later columns drawn a little to the left.
constexpr std::array<double, 4> kColumnX = {0, 8245, 10067, 11876};
// Below the frame's top edge: the judgement word, the criteria, the level; the column lines.
constexpr double kVerdictY = 70, kFactorY = 270, kLevelY = 550, kFactorStep = 470;
constexpr double kLinesFrom = 25, kLinesTo = 750, kHeight = 820;

}  // namespace

void print_metabolic_box(Printer& printer, const std::array<metabolic::Judgement, 4>& columns,
                         const MetabolicBoxLook& look) {
    const double top = look.top;
    SheetItems out;
    out.item(PageFrame{"WDYOKO", PixelRect{8, 8, 1044, 137}, 7200, top, 6500, kHeight});
    for (int k = 0; k < 3; ++k) {
        const double x = kBoxLeft + kThird * k;
        out.item(PageLine{x, top + kLinesFrom, x, top + kLinesTo, kThin});
    }
    // The label heights are used as they stand, not added to top, so a caller that moves the box
    // must move them too.
    out.item(PageText{7320, look.label_y[0], "メタボリック", kBoxLabel});
    out.item(PageText{7320, look.label_y[1], "シンドローム", kBoxLabel});
    out.item(PageText{7320, look.label_y[2], "判        定", kBoxLabel});
    for (std::size_t k = 1; k <= 3; ++k) {
        const metabolic::Judgement& j = columns[k];
        const double x = kColumnX[k];
        // A visit not judged leaves its column blank between the lines.
        if (j.verdict == metabolic::Verdict::NotJudged) continue;
        out.item(PageText{x, top + kVerdictY, metabolic::verdict_word(j.verdict), kValue});
        // Criteria run side by side: in column 1 they start at 8265, 8735, 9205 and 9675; a fifth
        // would start at 10145, inside column 2.
        for (std::size_t f = 0; f < j.factors.size(); ++f) {
            out.item(PageText{x + static_cast<double>(f) * kFactorStep + 20, top + kFactorY,
                              metabolic::factor_name(j.factors[f]), kValue});
        }
        // Without a route the word and criteria still print, but no level. Level 2 with the blank
        // set gives the opening followed by " 2/4)".
        if (j.route != metabolic::Route::None) {
            const std::string_view opening = j.route == metabolic::Route::Waist ? look.waist_level : look.bmi_level;
            out.text(x + kFactorStep, top + kLevelY,
                     std::string(opening) + (look.blank_before_level ? " " : "") + std::to_string(j.risk_level) + "/4)",
                     kValue);
        }
    }
    out.draw(printer);
}

void print_legend(Printer& printer) {
    const PageItem legend[] = {PageText{
        7300, 9700, "* 判定のみかた ／ ａ：異常なし　ｂ：要経過観察　ｃ：要精密検査　＊：治療継続　ｄ：判定不能 ",
        TextLook{kGothic, 10, kSheetGrey}}};
    draw_page_items(printer, legend);
}

}  // namespace qv::sheet
