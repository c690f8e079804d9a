// The start of every B4 sheet: the four panels' headings and patient-block labels, their frames with
// column heads and fixed labels, and the patient block that each panel prints at the start of its values.
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "reportwide/b4_sheet.h"
#include "runtime/font.h"
#include "runtime/page_items.h"

namespace qv::reportwide {

namespace {

constexpr Rgb kGreen = rgb(0, 128, 0);

// A panel's look and places: nominal x, printed less its shift; the re-test legend's x is absolute.
struct PanelLook {
    // The title is the only wording a panel keeps in this table; its section heads and captions
    // are in the frame tables further down.
    const char* title;
    Rgb ink, shade;
    // Every nominal x of the panel has to lose this amount once: draw_page_items does it through
    // offset_of, and B4_PATIENT_BLOCK subtracts it by hand for print_at. In chemistry a nominal 10
    // lands at 4.
    double shift;
    double title_x, facility_x, legend_x;  // legend 0: the panel has none
    // label_left carries the serum caption as well as the left-hand labels, so moving it moves
    // that caption against the marks at serum_x.
    double label_left, label_right;
    double value_x, staff_x;        // the patient block's values, its doctor and examiner
    // Only the first place is tested for 0, so a panel with a serum line needs a non-zero first
    // entry. The three places follow the order of the words in kSerumLabel.
    std::array<double, 3> serum_x;  // 0: no serum line
};

// Rows must stand in the order of Panel's values, because look() and the constexpr helpers below
// use the enum value as the index. The empty braces in the last two rows make all three serum
// places 0, which leaves out the serum caption and its marks.
constexpr PanelLook kPanels[] = {
    {"生化学検査報告書", kBlue, rgb(247, 250, 255), 6, 105, 13, 279, 20, 230, 90, 270, {110, 172, 235}},
    {"血液・凝固・免疫検査報告書", kRed, rgb(254, 248, 249), 4, 424, 373, 636, 380, 585, 450, 627, {470, 532, 595}},
    {"糖負荷試験・生理検査報告書", kGreen, rgb(234, 254, 233), 5, 785, 728, 0, 735, 942, 813, 982, {}},
    {"一般検査報告書", kBlack, rgb(231, 231, 233), 2, 1180, 1083, 0, 1090, 1295, 1168, 1335, {}},
};

// The index is not checked, so a new Panel value needs its row in kPanels first. This function is
// not constexpr, which is why the frame helpers index kPanels directly.
const PanelLook& look(Panel panel) { return kPanels[static_cast<std::size_t>(panel)]; }

// Names a side rather than an x, so that one label table serves four panels; B4_SHEET_FRAME turns
// it into label_left or label_right of the panel being drawn.
enum class LabelColumn { Left, Right };
struct BlockLabel {
    const char* text;
    LabelColumn column;
    double y;
};
// Each y is 2 units more than the y at which B4_PATIENT_BLOCK prints the matching value: 47 goes
// with 45, 143 with 141. Move a label and its value together. The two right-hand labels share the
// heights of sex (95) and age (111).
constexpr BlockLabel kBlockLabels[] = {
    {"氏    名", LabelColumn::Left, 47}, {"ＩＤ.No.", LabelColumn::Left, 63},  {"生年月日", LabelColumn::Left, 79},
    {"性    別", LabelColumn::Left, 95}, {"年    齢", LabelColumn::Left, 111}, {"依 頼 元", LabelColumn::Left, 127},
    {"検査者", LabelColumn::Right, 111}, {"担当医", LabelColumn::Right, 95},   {"検査実施日", LabelColumn::Left, 143},
};
// The runs of spaces are layout: they leave room for the marks that B4_PATIENT_BLOCK prints at the
// three serum_x places. Changing the spacing or the font moves the words away from their marks.
constexpr const char* kSerumLabel = "血清情報    乳ビ        黄疸        溶血";

// Frames in nominal x. Shaded cells first, then the lines and the outline, then the heads.
constexpr TextLook head(Rgb ink) { return {kGothic, 8, ink}; }
constexpr TextLook comment_head(Rgb ink) { return {kMincho, 10, ink}; }
constexpr PageFill shade(double x1, double y1, double x2, double y2, Panel p) {
    return shaded_cell(x1, y1, x2, y2, kPanels[static_cast<std::size_t>(p)].shade);
}
// A line in the panel's ink, drawn `count` times 16 units apart downward.
constexpr PageLine rule(double x1, double y1, double x2, double y2, Panel p, int count = 1) {
    // The first line is at y1 and the last at y1 + 16 * (count - 1). The chemistry grid with y 192
    // and count 42 therefore ends at 848, and the next step would be 864.
    return PageLine{x1, y1, x2, y2, LineLook{kPanels[static_cast<std::size_t>(p)].ink}, Repeat{count, 0, 16}};
}
// The outlines in this file all end at 962, just above the facility name that B4_SHEET_FRAME
// prints at 965.
constexpr PageBox outline(double x1, double y1, double x2, double y2, Panel p) {
    return PageBox{x1, y1, x2, y2, LineLook{kPanels[static_cast<std::size_t>(p)].ink}};
}

using enum Panel;

// The grid has to agree with chemistry_rows, which starts at base y 194 and steps by 16. The 42
// rules from 192 to 848 open 42 rows, taken by 37 fixed and 5 counted lines, the last at 850; the
// rule at 865 closes that row. Below it the x 200 line stops, so the comment area keeps only its
// label column.
constexpr PageItem kChemistryFrame[] = {
    shade(80, 176, 340, 191, Chemistry),           shade(10, 176, 80, 962, Chemistry),
    shade(200, 176, 340, 864, Chemistry),          rule(80, 176, 80, 962, Chemistry),
    rule(200, 176, 200, 864, Chemistry),           outline(10, 176, 340, 962, Chemistry),
    rule(10, 192, 340, 192, Chemistry, 42),        rule(10, 865, 340, 865, Chemistry),  // one unit below the grid
    PageText{23, 179, "項 目 名", head(kBlue)},    PageText{108, 179, "測 定 結 果", head(kBlue)},
    PageText{241, 179, "基  準  値", head(kBlue)}, PageText{21, 905, "COMMENT", comment_head(kBlue)},
};

// The column lines break between 399 and 416 so that the second section's heading at 403 can span
// the panel. The horizontal rules are uneven on purpose: the run of 20 ends at 496, then come 560,
// then 592, 608 and 624, then 656 to 864. Between 496 and 591 an extra line at x 498 divides the
// result column.
constexpr PageItem kBloodFrame[] = {
    shade(370, 191, 695, 207, Blood),
    shade(370, 207, 441, 399, Blood),
    shade(553, 207, 695, 399, Blood),
    shade(370, 415, 695, 431, Blood),
    shade(370, 415, 441, 962, Blood),
    shade(553, 415, 695, 863, Blood),
    rule(441, 192, 441, 399, Blood),
    rule(441, 416, 441, 607, Blood),
    rule(441, 608, 441, 962, Blood),
    rule(553, 192, 553, 399, Blood),
    rule(553, 416, 553, 607, Blood),
    rule(553, 608, 553, 863, Blood),
    rule(498, 496, 498, 591, Blood),
    outline(370, 175, 695, 962, Blood),  // one unit above the other panels' tops
    rule(370, 192, 695, 192, Blood, 20),
    rule(370, 560, 695, 560, Blood),
    rule(370, 592, 695, 592, Blood, 3),
    rule(370, 656, 695, 656, Blood, 14),  // none at 640
    PageText{469, 179, "血  液  一  般  検  査", head(kRed)},
    PageText{383, 195, "項 目 名", head(kRed)},
    PageText{466, 195, "測 定 結 果", head(kRed)},
    PageText{594, 195, "基  準  値", head(kRed)},
    PageText{469, 403, " 白    血    球    像", head(kRed)},
    PageText{383, 419, "分    類", head(kRed)},
    PageText{466, 419, "測 定 結 果", head(kRed)},
    PageText{594, 419, "基  準  値", head(kRed)},
    PageText{381, 905, "COMMENT", comment_head(kRed)},
};

// These three looks name kGreen themselves, while the panel's rules and outline take their ink
// from kPanels. A new ink for the panel has to be set in both places.
constexpr TextLook kGttHead{kGothic, 8, kGreen};
constexpr TextLook kGttCaption{kMincho, 8, kGreen};
constexpr TextLook kGttMeasure{kMincho, 10, kGreen};

// The GTT and physiology panel's frame and its fixed texts: sections, heads, captions and units.
constexpr auto kGttFrame =
    page_table(shade(725, 192, 1050, 207, Gtt), shade(725, 208, 785, 271, Gtt), shade(725, 288, 785, 463, Gtt),
               shade(725, 288, 1050, 303, Gtt), shade(725, 480, 1050, 495, Gtt), shade(725, 496, 785, 607, Gtt),
               shade(725, 624, 785, 962, Gtt), rule(786, 192, 786, 271, Gtt), rule(786, 288, 786, 463, Gtt),
               rule(786, 480, 786, 607, Gtt), rule(786, 624, 786, 962, Gtt), rule(875, 192, 875, 271, Gtt),
               rule(875, 288, 875, 463, Gtt), rule(960, 192, 960, 271, Gtt), rule(960, 288, 960, 463, Gtt),
               outline(725, 176, 1050, 962, Gtt), rule(725, 192, 1050, 192, Gtt, 39),
               PageText{828, 179, "Ｇ    Ｔ    Ｔ  (75g)", kGttHead}, PageText{733, 195, "項 目 名", kGttHead},
               PageText{802, 195, "血糖(mg/dl)", kGttHead}, PageText{897, 195, "尿   糖", kGttHead},
               PageText{967, 195, "ｲﾝｽﾘﾝ(μU/ml)", kGttHead}, PageText{732, 211, "空 腹 値", kGttCaption},
               PageText{732, 227, "３０分値", kGttCaption}, PageText{732, 243, "１時間値", kGttCaption},
               PageText{732, 259, "２時間値", kGttCaption}, PageText{830, 275, "日    内    変    動", kGttHead},
               PageText{733, 291, "項 目 名", kGttHead}, PageText{811, 291, "時   間", kGttHead},
               PageText{890, 291, "血糖(mg/dl)", kGttHead}, PageText{985, 291, "尿   糖", kGttHead},
               PageText{733, 307, "日内(１)", kGttCaption}, PageText{733, 323, "日内(２)", kGttCaption},
               PageText{733, 339, "日内(３)", kGttCaption}, PageText{733, 355, "日内(４)", kGttCaption},
               PageText{733, 371, "日内(５)", kGttCaption}, PageText{733, 387, "日内(６)", kGttCaption},
               PageText{733, 403, "日内(７)", kGttCaption}, PageText{733, 419, "日内(８)", kGttCaption},
               PageText{733, 435, "日内(９)", kGttCaption}, PageText{733, 451, "日内(10)", kGttCaption},
               PageText{836, 467, "形 態・血 圧 検 査", kGttHead}, PageText{733, 483, "項 目 名", kGttHead},
               PageText{866, 483, "測   定   結   果", kGttHead}, PageText{731, 498, "身   長", kGttMeasure},
               PageText{1027, 499, " cm", kGttCaption}, PageText{731, 514, "体   重", kGttMeasure},
               PageText{1027, 515, " kg", kGttCaption}, PageText{736, 530, "ＢＭＩ", kGttMeasure},
               PageText{731, 546, "腹   囲", kGttMeasure}, PageText{1027, 547, " cm", kGttCaption},
               PageText{733, 563, "体脂肪率", kGttCaption}, PageText{1033, 563, "％", kGttCaption},
               PageText{729, 579, "血圧(収縮)", kGttCaption}, PageText{1015, 579, " mmHg", kGttCaption},
               PageText{729, 595, "血圧(拡張)", kGttCaption}, PageText{1015, 595, " mmHg", kGttCaption},
               PageText{836, 611, "心  電  図  検  査", kGttHead}, PageText{734, 627, "症例(１)", kGttCaption},
               PageText{734, 643, "症例(２)", kGttCaption}, PageText{734, 659, "症例(３)", kGttCaption},
               PageText{734, 675, "症例(４)", kGttCaption}, PageText{734, 691, "症例(５)", kGttCaption},
               PageText{734, 707, "症例(６)", kGttCaption}, PageText{734, 723, "症例(７)", kGttCaption},
               PageText{734, 739, "症例(８)", kGttCaption}, PageText{734, 755, "症例(９)", kGttCaption},
               PageText{734, 771, "症例(10)", kGttCaption}, PageText{734, 787, "判   定 ", kGttCaption},
               PageText{732, 872, "COMMENT", kGttMeasure});

// No ink is given in these four looks, so TextLook's default applies to the texts, whereas the
// panel's lines use the ink in kPanels.
constexpr TextLook kGeneralHead{kGothic, 8};
constexpr TextLook kGeneralCaption{kMincho, 10};
// Also used for the two references read at run time, so that they match the fixed ones around
// them.
constexpr TextLook kGeneralSmall{kMincho, 8};
// Small enough for a caption of two lines, at y 496 and 503, inside one row of 16 units.
constexpr TextLook kGeneralTiny{kMincho, 6};

// The general panel's frame and its fixed texts, but for the two reference ranges the master gives.
constexpr auto kGeneralFrame = page_table(
    shade(1080, 192, 1401, 207, General), shade(1080, 208, 1160, 399, General), shade(1303, 208, 1401, 399, General),
    shade(1303, 672, 1401, 719, General), shade(1303, 818, 1401, 849, General), shade(1303, 946, 1401, 962, General),
    shade(1080, 416, 1160, 671, General), shade(1080, 672, 1160, 801, General), shade(1080, 818, 1160, 849, General),
    shade(1080, 866, 1160, 962, General), rule(1161, 192, 1161, 399, General), rule(1161, 416, 1161, 687, General),
    rule(1161, 672, 1161, 801, General), rule(1161, 818, 1161, 849, General), rule(1161, 866, 1161, 962, General),
    rule(1303, 192, 1303, 399, General), rule(1303, 672, 1303, 719, General), rule(1303, 818, 1303, 849, General),
    rule(1303, 946, 1303, 962, General), rule(1103, 448, 1103, 591, General), rule(1103, 914, 1103, 962, General),
    outline(1080, 176, 1401, 962, General), rule(1080, 192, 1401, 192, General, 17),
    rule(1080, 512, 1401, 512, General), rule(1103, 448, 1401, 448, General, 9), rule(1080, 592, 1401, 592, General),
    rule(1161, 608, 1401, 608, General, 5), rule(1080, 672, 1401, 672, General, 4),
    rule(1080, 802, 1401, 802, General, 8), rule(1103, 930, 1401, 930, General, 2),
    PageText{1185, 179, "尿 ・ 一  般  検  査", kGeneralHead}, PageText{1099, 195, "項 目 名", kGeneralHead},
    PageText{1200, 195, "測 定 結 果", kGeneralHead}, PageText{1323, 195, "基  準  値", kGeneralHead},
    // The urine rows: each caption, then its reference.
    PageText{1093, 210, "色    調", kGeneralCaption}, PageText{1346, 211, "正", kGeneralSmall},
    PageText{1093, 226, "混    濁", kGeneralCaption}, PageText{1346, 227, "清", kGeneralSmall},
    PageText{1093, 242, "比    重", kGeneralCaption}, PageText{1093, 257, "ｐ    Ｈ", kGeneralCaption},
    PageText{1093, 274, "　 糖   ", kGeneralCaption}, PageText{1340, 275, "(－)", kGeneralSmall},
    PageText{1093, 290, "蛋    白", kGeneralCaption}, PageText{1340, 291, "(－)", kGeneralSmall},
    PageText{1093, 306, "潜    血", kGeneralCaption}, PageText{1340, 307, "(－)", kGeneralSmall},
    PageText{1089, 322, "ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", kGeneralCaption}, PageText{1306, 323, "        ～ (＋)", kGeneralSmall},
    PageText{1093, 338, "ケトン体", kGeneralCaption}, PageText{1340, 339, "(－)", kGeneralSmall},
    PageText{1096, 354, "ﾋﾞﾘﾙﾋﾞﾝ", kGeneralCaption}, PageText{1340, 355, "(－)", kGeneralSmall},
    PageText{1093, 370, "白 血 球", kGeneralCaption}, PageText{1340, 371, "(－)", kGeneralSmall},
    PageText{1093, 386, "亜硝酸塩", kGeneralCaption}, PageText{1340, 387, "(－)", kGeneralSmall},
    // The sediment, the epithelium and cast groups labelled down their group column.
    PageText{1185, 403, "沈                渣", kGeneralHead}, PageText{1092, 418, "赤 血 球", kGeneralCaption},
    PageText{1092, 434, "白 血 球", kGeneralCaption}, PageText{1086, 451, "  　扁平上皮", kGeneralSmall},
    PageText{1086, 453, "上", kGeneralSmall}, PageText{1086, 467, "  　円形移行", kGeneralSmall},
    PageText{1086, 467, "皮", kGeneralSmall}, PageText{1086, 483, "  　小 円 形", kGeneralSmall},
    PageText{1086, 482, "細", kGeneralSmall}, PageText{1086, 497, "胞", kGeneralSmall},
    PageText{1110, 496, "その他の", kGeneralTiny}, PageText{1110, 503, "  移行上皮", kGeneralTiny},
    PageText{1086, 515, "  　硝    子", kGeneralSmall}, PageText{1086, 523, "円", kGeneralSmall},
    PageText{1086, 531, "  　顆    粒", kGeneralSmall}, PageText{1086, 547, "  　ロ ウ 様", kGeneralSmall},
    PageText{1086, 563, "  　白 血 球", kGeneralSmall}, PageText{1086, 570, "柱", kGeneralSmall},
    PageText{1086, 579, "  　細 胞 性", kGeneralSmall}, PageText{1092, 626, "結    晶", kGeneralCaption},
    PageText{1092, 674, "細    菌", kGeneralCaption}, PageText{1086, 690, "酵母様真菌", kGeneralCaption},
    PageText{1092, 706, "粘 液 糸", kGeneralCaption}, PageText{1096, 752, "COMMENT", kGeneralCaption},
    PageText{1340, 675, "(－)", kGeneralSmall}, PageText{1340, 691, "(－)", kGeneralSmall},
    PageText{1340, 707, "(－)", kGeneralSmall},
    // Sputum and stool.
    PageText{1185, 805, "検                痰", kGeneralHead}, PageText{1093, 820, "ＴＢ染色", kGeneralCaption},
    PageText{1340, 821, "(－)", kGeneralSmall}, PageText{1093, 836, "ＴＢ培養", kGeneralCaption},
    PageText{1340, 837, "(－)", kGeneralSmall}, PageText{1185, 853, "糞    便    検    査", kGeneralHead},
    PageText{1093, 868, "便の状態", kGeneralCaption}, PageText{1093, 884, "便の色調", kGeneralCaption},
    PageText{1093, 900, "潜    血", kGeneralCaption}, PageText{1111, 916, "直接法", kGeneralCaption},
    PageText{1111, 932, "集卵法", kGeneralCaption}, PageText{1109, 949, "ｾﾛﾌｧﾝﾃｰﾌﾟ", kGeneralSmall},
    PageText{1340, 950, "(－)", kGeneralSmall}, PageText{1086, 922, "虫", kGeneralSmall},
    PageText{1086, 943, "卵", kGeneralSmall});

// A span lets one loop draw tables of different lengths. It owns nothing, so the items must
// outlive it; the four tables here have static storage.
struct PanelFrame {
    Panel panel;
    std::span<const PageItem> items;
};
const PanelFrame kFrames[] = {
    {Chemistry, kChemistryFrame}, {Blood, kBloodFrame}, {Gtt, kGttFrame}, {General, kGeneralFrame}};

// The shift is negated because the offset is added to x: the blood outline from 370 to 695 prints
// from 366 to 691. Heights stay as written.
PageOffset offset_of(Panel panel) { return {-look(panel).shift, 0}; }

}  // namespace

// Gives the shift to code outside this file. kChemistryPanel holds its own copy, also 6, so a
// changed chemistry shift must be made there too or the rows slide out of their columns.
double panel_shift(Panel panel) { return look(panel).shift; }

Rgb panel_shade(Panel panel) { return look(panel).shade; }

// Prints what stays the same whatever the results are, in three passes: headings with legends,
// patient-block labels, then frames. It should run before the result rows, since the shaded cells
// lie where row captions and ranges go. Of the patient blocks it prints only the chemistry one.
void B4Sheet::B4_SHEET_FRAME(Printer& p) {
    const B4Visit& v = visit_;
    // One switch for the whole sheet: at 0 or below no panel gets a legend, whatever its own flag
    // says.
    const bool legends = stored_val(m_.state().SAIK_MK) > 0;
    // Indexed by Panel, like kPanels. The blood panel has two flags, and their sum lets either one
    // bring up its single legend: 0 and 1 give 1, which passes the test. The last two panels have
    // a fixed 0.
    const int legend_flags[] = {v.RETEST_FLAG_CHEM, v.RETEST_FLAG_BLOOD_A + v.RETEST_FLAG_BLOOD_B, 0, 0};
    for (const Panel panel : {Chemistry, Blood, Gtt, General}) {
        const PanelLook& l = look(panel);
        const PageItem heading[] = {
            PageText{l.title_x, 5, l.title, {kGothic, 12, l.ink}},
            PageText{l.facility_x, 965, v.FACILITY_NAME, {kGothic, 10, l.ink}},
        };
        draw_page_items(p, heading, offset_of(panel));
        // Three conditions must hold: the sheet's switch, a place for the legend, and a re-test
        // flag for this panel. The legend explains the "A" mark that result rows print in the same
        // ink.
        if (legends && l.legend_x != 0 && legend_flags[static_cast<std::size_t>(panel)] > 0) {
            const PageItem legend[] = {PageText{l.legend_x, 965, "(A:再検済)", {kGothic, 8, kRetestInk}}};
            // No offset is passed, because legend_x is already the printed place: the blood legend
            // prints at 636, not 632.
            draw_page_items(p, legend);
        }
    }
    for (const Panel panel : {Chemistry, Blood, Gtt, General}) {
        const PanelLook& l = look(panel);
        const TextLook label{kGothic, 8, l.ink};
        for (const BlockLabel& b : kBlockLabels) {
            const double x = b.column == LabelColumn::Left ? l.label_left : l.label_right;
            const PageItem text[] = {PageText{x, b.y, b.text, label}};
            draw_page_items(p, text, offset_of(panel));
        }
        // The caption's y of 159 is one 16-unit step below the last label at 143, so the line is
        // free on panels without serum places.
        if (l.serum_x[0] != 0) {
            const PageItem serum[] = {PageText{l.label_left, 159, kSerumLabel, label}};
            draw_page_items(p, serum, offset_of(panel));
        }
    }
    for (const PanelFrame& frame : kFrames) {
        draw_page_items(p, frame.items, offset_of(frame.panel));
        // Lets only the general panel through, so the two references are read and printed once,
        // after that panel's shading and lines.
        if (frame.panel != General) continue;
        // The urine rows whose references the master gives: specific gravity and pH.
        const std::string gravity = reference_text(m_.state(), 47, 7);
        const std::string ph = reference_text(m_.state(), 101, 7);
        // The heights continue the 16-unit steps of the fixed references, 227 before and 275
        // after. The x of 1306 is further left than the 1340 of the short signs, to leave room for
        // a range. The named strings stay alive until the draw below is done.
        const PageItem references[] = {PageText{1306, 243, gravity, kGeneralSmall},
                                       PageText{1306, 259, ph, kGeneralSmall}};
        draw_page_items(p, references, offset_of(General));
    }
    // chemistry_rows does not print this block, so without this call the chemistry labels would
    // have no values beside them.
    B4_PATIENT_BLOCK(p, Chemistry);
}

// Fills in the values beside the labels of one panel. It works with print_at, which takes final
// positions, so each x loses the panel's shift here. The visit's data are the same for every
// panel; only the places, the doctor, the examiner and the serum marks depend on the panel.
void B4Sheet::B4_PATIENT_BLOCK(Printer& p, Panel panel) {
    const B4Visit& v = visit_;
    const VisitHeader& h = v.header;
    const PanelLook& l = look(panel);
    // For chemistry this gives 90 - 6 = 84, and the staff column 270 - 6 = 264.
    const double x = l.value_x - l.shift;
    const double staff_x = l.staff_x - l.shift;
    const ReportState& st = m_.state();
    // print_at is given no look of its own, so the font, size and colour set here hold for
    // everything below, down to the serum marks.
    p.set_font_name(kGothic);
    p.set_font_size(10);
    p.set_text_colour(kBlack);
    p.print_at(x, 45, h.KANJI_NAME);
    p.print_at(x, 61, trimmed(h.PATIENT_ID));
    p.print_at(x, 77, trimmed(h.BIRTH_DATE));
    // There are two outcomes only: whatever male_by_text does not accept prints as 女.
    p.print_at(x, 93, male_by_text(h.SEX) ? "男" : "女");
    p.print_at(x, 109, trimmed(v.AGE) + " 歳");
    // The check-up name follows the requester's uncut, printed on from where the requester ended.
    const bool checkup = stored_val(h.CHECKUP_INDEX) > 0;
    p.print_at(x, 125, request_name(st.REQUESTER_NAME, h.REQUESTER_INDEX), checkup ? LineEnd::Keep : LineEnd::NewLine);
    // Continues at the pen position that LineEnd::Keep left, so nothing may be printed between
    // these two calls. A requester X with a check-up Y comes out as X(Y).
    if (checkup) p.print("(" + request_name(st.CHECKUP_NAME, h.CHECKUP_INDEX) + ")");
    p.print_at(x, 141, trimmed(v.EXAM_DATE));
    const auto k = static_cast<std::size_t>(panel);
    // An empty name prints nothing, but its label stays, since B4_SHEET_FRAME prints the labels in
    // every case.
    if (!PANEL_DOCTOR[k].empty()) p.print_at(staff_x, 93, PANEL_DOCTOR[k]);
    if (!PANEL_EXAMINER[k].empty()) p.print_at(staff_x, 109, PANEL_EXAMINER[k]);
    // Ends the block for panels without a serum line, so anything meant for all panels has to be
    // printed before this.
    if (l.serum_x[0] == 0) return;
    for (std::size_t j = 0; j < 3; ++j) {
        // Items 101, 102 and 103 go to the first, second and third serum place, in the order of
        // the caption's words. reference_text counts differently: its 101 is the pH range.
        const double grade = val(trimmed(value_of(v.column, 101 + static_cast<int>(j))));
        // For chemistry the marks land at 104, 166 and 229, 2 units above the caption's y, like
        // the other values of the block.
        p.print_at(l.serum_x[j] - l.shift, 157, qualitative_mark(grade, kHighestGrade));
    }
}

}  // namespace qv::reportwide
