// The B4 sheet's blood panel over the report rows' rules. Its upper part has a row at a fixed place for
// every blood count, ratio, reticulocyte and white-cell picture item, each printed with or without a
// value. Its lower block counts positions: the clinic's named added items from position 1, then the
// coagulation / immunology heading and its column heads, then that panel's rows, the first two and the
// CRP and influenza rows always, the others only with a value. A row beyond position 15 tells the user
// once that the A4 report prints everything, and ends the panel.
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "reportwide/b4_rows.h"
#include "reportwide/b4_sheet.h"
#include "runtime/font.h"
#include "runtime/page_items.h"

namespace qv::reportwide {

// A row of the blood panel: its rules and caption, and where its cells leave the standard row's places.
struct BloodRow {
    PanelRow row;
    double y = 0;  // a row of the upper part; a lower-block row takes the next position
    ValuePad pad = ValuePad::SixBlanks;
    double value_x = 0;          // a value away from the standard row's x (0: that x)
    double value_dy = 0;         // and below the row's y
    double columns_dy = 0;       // the range and the master's unit below their usual place
    double unit_dy = 0;          // a row's own unit below its usual place
    bool columns = true;         // false: neither range nor unit, though the value is flagged by the range
    bool blank_shown = false;    // blanks in the value column without a value
    bool fixed = false;          // a lower-block row printed without a value
    const char* reference = "";  // a reference text of the row's own, right-aligned in 15 bytes
};

namespace {

using enum RowKind;

constexpr double kShift = 4;

// Captions, ranges, units and the re-test mark as the standard row places them: ranges at 545, two-line
// ranges at 562, units ending near 629 (a "μ" unit four units further right), values at 442; an HCV-RNA
// result a byte wider against its own reference at 553; an added item's own unit at 615.
constexpr RowPanel kBloodPanel{
    .rows = {.name = {.ink = kRed, .face = kMincho},
             .reference = {.x = 545, .dy = 1, .points = 8, .ink = kRed, .face = kMincho},
             .raised_reference = {.x = 553, .dy = 1, .points = 8, .ink = kRed, .face = kMincho},
             .upper_reference = {.x = 562, .dy = -2, .points = 6, .ink = kRed, .face = kMincho},
             .lower_reference = {.x = 562, .dy = 6, .points = 6, .ink = kRed, .face = kMincho},
             .unit = {.x = 615, .dy = 1, .points = 8, .ink = kRed, .face = kMincho},
             .row_unit = {.x = 615, .points = 8, .ink = kRed, .face = kMincho},
             .micro_shift = 4,
             .value = {.x = 442, .face = kGothic},
             .raised_value = {.x = 442, .face = kGothic},
             .retest = {.ink = kRetestInk, .face = kGothic}},
    .small_unit = {.x = 641, .dy = 3, .points = 6, .ink = kRed, .face = kMincho},
    .shift = kShift,
};

constexpr ResultRow picture(const char* name, int item, int range, double points = 10) {
    return of_kind(numeric(name, item, range, 0, points), Picture);
}
constexpr ResultRow mark(const char* name, int item, double points = 10, double dy = 0) {
    return of_kind(numeric(name, item, 0, 0, points, dy), Qualitative);
}
constexpr ResultRow plain(const char* name, int item, double dy = 0) {
    return of_kind(numeric(name, item, 0, 0, 10, dy), Measure);
}
// A white-cell value without columns of its own, in the narrow form at (x, the row's y + dy).
constexpr BloodRow narrow(ResultRow rule, double y, double x, double dy, bool blank_shown = false) {
    return {.row = {rule, 380},
            .y = y,
            .pad = ValuePad::Narrow,
            .value_x = x,
            .value_dy = dy,
            .columns = false,
            .blank_shown = blank_shown};
}
constexpr BloodRow always(ResultRow rule, double caption_x) { return {.row = {rule, caption_x}, .fixed = true}; }
constexpr BloodRow with_value(ResultRow rule, double caption_x) { return {.row = {rule, caption_x}}; }
constexpr BloodRow added(int n, double unit_dy) {
    return {.row = {{.name = "",
                     .item = n,
                     .range = 0,
                     .unit_range = 0,
                     .kind = AddedItem,
                     .unit_text = "％",
                     .name_points = 8},
                    377},
            .value_dy = -1,
            .unit_dy = unit_dy};
}

// clang-format off
// The upper part, in print order: blood counts, ratios, reticulocytes, the white-cell picture.
constexpr BloodRow kUpperRows[] = {
    {.row = {of_kind(numeric("R  B  C", 30, 30, 55), BloodCount), 380}, .y = 210},
    {.row = {numeric("W  B  C", 31, 33, 56), 380}, .y = 226},
    {.row = {of_kind(numeric("  H b  ", 32, 34, 57), BloodCount), 380}, .y = 242},
    {.row = {of_kind(numeric("  H t  ", 33, 37, 58), BloodCount), 380}, .y = 258},
    {.row = {numeric("M  C  V", 34, 40, 59), 380}, .y = 274},
    {.row = {numeric("M  C  H", 35, 41, 60), 380}, .y = 290},
    {.row = {numeric("M C H C", 36, 42, 61), 380}, .y = 306},
    {.row = {numeric("P  L  T", 37, 43, 62), 380, UnitPlace::Small}, .y = 322},
    {.row = {numeric("ﾘﾝﾊﾟ球比率", 223, 107, 63, 8, 1), 377}, .y = 338},
    {.row = {numeric("単球比率", 224, 108, 64, 8, 1), 383}, .y = 354},
    {.row = {numeric("顆粒球比率", 225, 109, 65, 8, 1), 377}, .y = 370},
    {.row = {numeric("網状赤血球", 239, 121, 0, 8, 1), 377}, .y = 386},
    {.row = {picture("B A S O", 106, 86), 380}, .y = 434},
    {.row = {picture("E O S I", 107, 87), 380}, .y = 450},
    {.row = {picture("M E T A", 108, 88), 380}, .y = 466},
    {.row = {picture("S T A B", 109, 89), 380}, .y = 482},
    narrow(plain(" Seg 2", 110), 498, 428, 0, true),
    narrow(plain(" Seg 3", 111), 514, 428, 0, true),
    narrow(plain(" Seg 4", 112), 530, 428, 0, true),
    narrow(plain(" Seg 5", 113, -1), 546, 428, 0, true),
    // The neutrophil and lymphocyte totals: "total:" right of the first segment and of " Lympo", the
    // range and unit below it, the value on the next line.
    {.row = {picture("total:", 114, 90, 8), 502}, .y = 498, .pad = ValuePad::Narrow, .value_x = 485, .value_dy = 24,
     .columns_dy = 24},
    narrow(picture(" Lympo", 115, 91), 561, 428, 1),
    narrow(of_kind(numeric("異形Lym", 116, 0, 0), PictureAtypical), 577, 428, 1, true),
    {.row = {picture("total:", 117, 91, 8), 502}, .y = 562, .pad = ValuePad::Narrow, .value_x = 485, .value_dy = 16,
     .columns_dy = 8},
    {.row = {picture("M O N O", 118, 92), 380}, .y = 593, .columns_dy = 1},
    {.row = {picture("STAB+SEG", 260, 140), 377}, .y = 609, .columns_dy = 1},
};

// The clinic's added items 1 to 7; the second's unit a unit lower.
constexpr BloodRow kAddedItems[] = {added(1, 0), added(2, 1), added(3, 0), added(4, 0),
                                    added(5, 0), added(6, 0), added(7, 0)};

constexpr BloodRow kCoagulationRows[] = {
    always(numeric("P     T", 120, 94, 0), 380),
    always(numeric("P T-INR", 236, 118, 0), 380),
    with_value(numeric("ﾄﾛﾝﾎﾞﾃｽﾄ", 123, 97, 0), 377),
    with_value(numeric("T T-INR", 233, 116, 0), 380),
    with_value(numeric("出血時間", 119, 93, 0, 10, -1), 377),
    with_value(numeric("P  T  T", 121, 95, 0), 380),
    with_value(numeric("A P T T", 122, 96, 0), 380),
    with_value(numeric("H  P  T", 124, 98, 0), 380),
    with_value(numeric("ﾌｨﾌﾞﾘﾉｹﾞﾝ", 125, 99, 0), 374),
    with_value(numeric("PIVKA-Ⅱ", 104, 68, 0), 377),
    with_value(numeric("F  D  P", 218, 103, 0), 380),
};

constexpr BloodRow kCrpRow = always(numeric("CRP 定量", 92, 63, 22), 377);

constexpr BloodRow kImmunologyRows[] = {
    always(mark("ｲﾝﾌﾙｴﾝｻﾞAB", 134), 374),
    always(mark("ｲﾝﾌﾙｴﾝｻﾞA", 135), 376),
    always(mark("ｲﾝﾌﾙｴﾝｻﾞB", 136), 376),
    with_value(mark("SARS-CoV-2", 295), 375),
    with_value(mark("ノロウイルス(迅)", 263, 6, 3), 374),
    with_value(mark("溶連菌迅速", 265, 8, 1), 378),
    with_value(mark("ﾄﾛﾎﾟﾆﾝT", 234), 380),
    with_value(numeric("R F 定量", 93, 64, 32), 377),
    with_value(numeric("ASO 定量", 94, 65, 31), 377),
    with_value(mark("HBs抗原", 41), 380),
    with_value(of_kind(mark("HBs抗体", 90), UnflaggedMark), 380),
    with_value(mark("HCV抗体", 91), 380),
    with_value(numeric("HCV抗体価", 219, 104, 0), 374),
    with_value(numeric("HCVｲﾝﾃﾞｯｸｽ", 262, 142, 0, 8, 1), 376),
    {.row = {of_kind(numeric("HCV-RNA", 220, 0, 0), HcvRna), 380}, .pad = ValuePad::Full, .reference = "検出せず"},
    with_value(mark("CRP 定性", 38), 377),
    with_value(mark("R A 定性", 39), 377),
    with_value(mark("ASO 定性", 40), 377),
    with_value(mark("ｶﾞﾗｽ板法", 95), 377),
    with_value(mark("TPHA法", 96), 380),
    with_value({.name = "ABO血液型", .item = 97, .range = 0, .unit_range = 0, .kind = Abo, .code_list = kBloodGroups},
               375),
    with_value(of_kind(mark("R h 式", 98), Rh), 380),
    with_value(mark("ﾏｲｺ(抗原)", 241), 376),
    with_value(numeric("抗核抗体", 242, 123, 0), 377),
    with_value(numeric("抗CCP抗体", 243, 124, 0), 373),
    with_value(numeric("抗TPO抗体", 244, 125, 0), 373),
    with_value(of_kind(numeric("MMP-3", 245, 126, 0), SexLines), 387),
    with_value(numeric("NT-proBNP", 246, 127, 0), 373),
    with_value(numeric("抗Tg抗体", 247, 128, 0), 377),
    with_value(numeric("TSHﾚｾﾌﾟAb", 248, 129, 0), 373),
    with_value(numeric("非特異的IgE", 252, 133, 0, 8, 2), 375),
    with_value(numeric("ﾏｲｺ抗体(PA)", 267, 143, 0, 8, 2), 375),
    with_value(numeric("K L - 6", 270, 146, 0), 380),
    with_value(numeric("S P - D", 271, 147, 0), 380),
    with_value(numeric("β-D-ｸﾞﾙｶﾝ", 285, 148, 0), 372),
    with_value(numeric("風疹(HI)", 291, 154, 0), 380),
};

// The coagulation / immunology heading over the lower block's row 1 and its column heads over row 2,
// each moved down one row for every added item above them. The title band hides the frame's rules.
constexpr TextLook kHead{kGothic, 8, kRed};
constexpr PageItem kCoagulationTitle[] = {
    PageFill{370, 623, 695, 639, kWhite, LineLook{kWhite}},
    PageBox{370, 623, 695, 639, LineLook{kRed}},
    PageText{469, 626, "凝  固・免  疫  検  査", kHead},
};
constexpr PageItem kCoagulationHeads[] = {
    PageBox{370, 639, 695, 655, LineLook{kRed}},
    PageText{383, 643, "項 目 名", kHead},
    PageText{466, 643, "測 定 結 果", kHead},
    PageText{594, 643, "基  準  値", kHead},
    PageLine{441, 639, 441, 655, LineLook{kRed}},
    PageLine{553, 639, 553, 655, LineLook{kRed}},
};
// clang-format on

// Row n of the lower block; the limit of its positions.
constexpr double lower_row_y(int n) { return 610 + 16 * n; }
constexpr int kLowerBlockLimit = 15;
constexpr int kAddedNameBytes = 12;

}  // namespace

void B4Sheet::blood_row(Printer& p, const BloodRow& r, double y) {
    const ResultRow& rule = r.row.rule;
    RowCells cells = row_cells(rule, r.pad, r.blank_shown);
    std::erase_if(cells.cells, [&](const RowCell& cell) {
        return !r.columns && (cell.slot == CellSlot::Reference || cell.slot == CellSlot::Unit);
    });
    for (RowCell& cell : cells.cells) {
        if (cell.slot == CellSlot::Name && rule.kind == AddedItem) {
            cell.text = sjis_left(trimmed(added_.name[static_cast<std::size_t>(rule.item)]), kAddedNameBytes);
            cell.dy = 1;
        }
        if (*r.reference != '\0' && cell.slot == CellSlot::RaisedReference) cell.text = right_align(r.reference, 15);
    }
    RowPlacement at = placement_of(kBloodPanel, r.row);
    at.reference.dy += r.columns_dy;
    at.unit.dy += r.columns_dy;
    at.row_unit.dy += r.unit_dy;
    if (r.value_x != 0) at.value.x = r.value_x - kShift;
    at.value.dy += r.value_dy;
    place_row(p, cells, at, y);
}

void B4Sheet::blood_rows(Printer& p) {
    for (const BloodRow& r : kUpperRows) blood_row(p, r, r.y);
    const int added = added_items(p);
    coagulation_heading(p, added);
    coagulation_rows(p, added);
}

// The named added items from row 1 on, closing up over those the clinic has not named; each but the
// first rules the line above its row (the frame has the line above row 1).
int B4Sheet::added_items(Printer& p) {
    int row = 0;
    for (const BloodRow& r : kAddedItems) {
        const int n = r.row.rule.item;
        const std::string name = trimmed(added_.name[static_cast<std::size_t>(n)]);
        if (name.empty() || name == added_item_placeholder(n)) continue;
        ++row;
        const double line_y = lower_row_y(row) - 2;
        if (n > 1) p.line(370 - kShift, line_y, 695 - kShift, line_y, kRed);
        blood_row(p, r, lower_row_y(row));
    }
    return row;
}

// The heading and column heads below the added items. The heads' pink stays the page's fill and line
// colour for the rest of the sheet.
void B4Sheet::coagulation_heading(Printer& p, int added) {
    const PageOffset at{-kShift, 16.0 * added};
    draw_page_items(p, kCoagulationTitle, at);
    // The pink of the frame's head bands.
    const Rgb pink = panel_shade(Panel::Blood);
    p.set_fill_colour(pink);
    p.set_line_colour(pink);
    p.filled_box(370 - kShift, 639 + at.dy, 695 - kShift, 655 + at.dy);
    draw_page_items(p, kCoagulationHeads, at);
}

// The coagulation rows, the CRP row with the line below the last coagulation row, then the immunology
// rows, each at the next position of the lower block up to its limit.
void B4Sheet::coagulation_rows(Printer& p, int added) {
    CountedBlock block{kLowerBlockLimit, "血液･凝固･免疫検査報告書", added + 2};
    const auto print = [&](const BloodRow& r) {
        if (!r.fixed && printable(r.row.rule.item).empty()) return true;
        if (!block.take(*this)) return false;
        blood_row(p, r, lower_row_y(block.count));
        return true;
    };
    for (const BloodRow& r : kCoagulationRows) {
        if (!print(r)) return;
    }
    const int last_coagulation = block.count;
    if (!print(kCrpRow)) return;
    const double line_y = lower_row_y(last_coagulation) + 15;
    p.line(370 - kShift, line_y, 695 - kShift, line_y, kRed);
    for (const BloodRow& r : kImmunologyRows) {
        if (!print(r)) return;
    }
}

}  // namespace qv::reportwide
