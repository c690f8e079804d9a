// The result rows of the B4 sheet over the report rows' rules. The biochemistry panel: 37 fixed lines
// that show their caption, range and unit with or without a value, then a block of five counted lines
// that the rows with a value fill in order; a sixth value tells the user once that the A4 report prints
// everything, and ends the panel.
#include "common/numbers.h"
#include "reportwide/b4_rows.h"
#include "reportwide/b4_sheet.h"
#include "runtime/font.h"

#include <span>

namespace qv::reportwide {

namespace {

using enum RowKind;

// clang-format off
// Lines 1 to 37, one a line from base y 194.
constexpr PanelRow kFixedRows[] = {
    {numeric("AST(GOT)", 1, 1, 3), 20},
    {numeric("ALT(GPT)", 2, 2, 4), 20},
    {{.name = "L  D  H", .item = 3, .range = 3, .unit_range = 3, .kind = AgeRange, .mark = 2, .range_from_60 = 105}, 20},
    {of_kind(numeric("A  L  P", 4, 4, 5), DateStarred), 20},
    {numeric("C  P  K", 5, 5, 6), 20},
    {numeric("γ- GTP", 6, 6, 1, 10, -1), 19},
    {numeric("L  A  P", 7, 7, 7), 20},
    {numeric("ｺﾘﾝｴｽﾃﾗｰｾﾞ", 8, 8, 8, 9), 15},
    {numeric("血清ｱﾐﾗｰｾﾞ", 9, 9, 9, 9), 14},
    {numeric("T  T  T", 75, 48, 27), 20},
    {numeric("Z  T  T", 10, 10, 28), 20},
    {numeric("総ﾋﾞﾘﾙﾋﾞﾝ", 11, 11, 11, 9), 15},
    {numeric("直接ﾋﾞﾘﾙﾋﾞﾝ", 77, 50, 10, 8, 1), 14},
    {numeric("総ｺﾚｽﾃﾛｰﾙ", 12, 12, 13, 9), 15},
    {numeric("HDL-ｺﾚｽﾃﾛｰﾙ", 13, 13, 15, 8, 1), 17},
    {numeric("中性脂肪", 14, 14, 14, 9), 19},
    {numeric("LDL-ｺﾚｽﾃﾛｰﾙ", 76, 49, 12, 8, 1), 17},
    {numeric("総 蛋 白", 15, 15, 16, 9), 19},
    {numeric("ｱﾙﾌﾞﾐﾝ", 16, 16, 17), 24},
    {numeric("A/G 比", 17, 17, 0), 24},
    {numeric("尿素窒素", 18, 18, 18, 9), 18},
    {of_kind(numeric("尿　　酸", 19, 19, 19, 9), SexLines), 18},
    {of_kind(numeric("ｸﾚｱﾁﾆﾝ", 20, 20, 20, 9), SexLines), 24},
    {numeric("  N a  ", 21, 21, 33), 20},
    {numeric("   K  ", 22, 22, 34), 20},
    {numeric("  C l ", 23, 23, 35), 20},
    {numeric("ｶﾙｼｳﾑ", 24, 24, 23, 9), 27},
    {numeric("無機ﾘﾝ", 26, 26, 26, 9), 25},
    {of_kind(numeric("血 清 鉄", 25, 25, 24, 9), SexLines), 18},
    {numeric("T I B C", 29, 29, 25), 22},
    {{.name = "血　　糖", .item = 27, .range = 27, .unit_range = 27, .mark = 21, .mark2 = 53, .name_points = 9}, 18},
    {{.name = "Hb-A1c", .item = 28, .range = 28, .unit_range = 28, .mark = 30, .mark2 = 54}, 26},
    {of_kind(numeric("eGFR(/1.73m2)", 249, 130, 0, 8, 2), LowOnly), 13, UnitPlace::Small},
    {of_kind(numeric("eGFR(ml/min)", 288, 151, 0, 8, 2), LowOnly), 16},
    {numeric("FIB-4index", 290, 153, 0, 9), 15, UnitPlace::Raised},
    {numeric("P  S  A", 89, 62, 29), 22},
    {numeric("尿中ALB", 79, 52, 0, 10, -1), 20},
};

// The counted rows, in the order they take the counted lines.
constexpr PanelRow kCountedRows[] = {
    {numeric("塩分摂取量(川崎)", 228, 112, 37, 6, 3), 16},
    {of_kind(numeric("塩分摂取量(田中)", 292, 155, 37, 6, 3), UsableRange), 16},
    {of_kind(numeric("ﾅﾄﾘｳﾑ/ｶﾘｳﾑ比", 293, 156, 0, 8, 1), UsableRange), 14},
    {of_kind(numeric("推定ｶﾘｳﾑ排泄量", 294, 157, 0, 6, 2), UsableRange), 16},
    {numeric("Alb/Cr･rat", 133, 75, 0, 8, 2), 19},
    {{.name = "尿中Cre", .item = 132, .range = 0, .unit_range = 0, .kind = NoReference, .unit_text = "mg/dl"}, 20},
    {numeric("T  S  H", 81, 54, 0), 20},
    {numeric("F - T 3", 82, 55, 0), 20},
    {numeric("F - T 4", 83, 56, 0), 20},
    {numeric("ﾌﾙｸﾄｻﾐﾝ", 78, 51, 0), 20},
    {numeric("C  E  A", 84, 57, 0), 20},
    {numeric("A  F  P", 85, 58, 0), 20},
    {numeric("CA19-9", 86, 59, 0), 23},
    {numeric("BCA225", 87, 60, 0), 23},
    {numeric("S  C  C", 105, 69, 0), 20},
    {numeric("ｱﾝﾓﾆｱ", 80, 53, 0), 27},
    {numeric("CA15-3", 88, 61, 0), 23},
    {numeric("B  N  P", 126, 70, 0), 20},
    {numeric("ｼﾞｺﾞｷｼﾝ", 127, 71, 0), 20},
    {numeric("ｻｲﾛｲﾄﾞﾃｽﾄ", 128, 72, 0, 8, 2), 18},
    {numeric("ﾏｲｸﾛｿﾞｰﾑﾃｽﾄ", 129, 73, 0, 8, 2), 12},
    {{.name = "尿中NTx", .item = 130, .range = 74, .unit_range = 106, .kind = AgeBandLines, .range_from_60 = 106,
      .older_name = "尿中NTx"}, 20},
    {numeric("γ-S M", 131, 100, 0, 10, -1), 20},
    {numeric("亜鉛(Zn)", 237, 119, 36), 20},
    {of_kind(numeric("ﾌｪﾘﾁﾝ", 238, 120, 0), SexLines), 28},
    {numeric("ｲﾝｽﾘﾝ(空)", 240, 122, 0, 10, -1), 14},
    {numeric("ｻｲﾛｸﾞﾛﾌﾞﾘﾝ", 250, 131, 0, 8, 2), 15},
    {numeric("ｱﾙﾄﾞｽﾃﾛﾝ", 251, 132, 0), 17},
    {numeric("ｴﾗｽﾀｰｾﾞ1", 253, 134, 0, 10, -1), 17},
    {numeric("ﾊﾞﾙﾌﾟﾛ酸Na", 261, 141, 0, 8, 2), 16},
    {numeric("ﾋﾞﾀﾐﾝB12", 268, 144, 0, 8, 2), 21},
    {numeric("葉　　酸", 269, 145, 0, 9), 19},
    {numeric("ｸﾞﾘｺｱﾙﾌﾞﾐﾝ", 286, 149, 0, 9), 15},
    {numeric("C-ﾍﾟﾌﾟﾁﾄﾞ", 287, 150, 0, 9), 19},
    {numeric("1,5-AG", 289, 152, 0, 9), 25},
};
// clang-format on

constexpr double kFirstLineY = 194;
constexpr double kLastFixedY = 770;

// Captions (x by row) in blue Mincho, ranges at 192 and units ending near 274 in 8 point, two-line
// ranges at 210 in 6 point, the value at 90 in black Gothic, the re-test mark after it in cyan; a unit
// that begins with "μ" four units further left.
constexpr RowPanel kChemistryPanel{
    .rows = {.name = {.ink = kBlue, .face = kMincho},
             .reference = {.x = 192, .dy = 1, .points = 8, .ink = kBlue, .face = kMincho},
             .upper_reference = {.x = 210, .dy = -2, .points = 6, .ink = kBlue, .face = kMincho},
             .lower_reference = {.x = 210, .dy = 6, .points = 6, .ink = kBlue, .face = kMincho},
             .unit = {.x = 260, .dy = 1, .points = 8, .ink = kBlue, .face = kMincho},
             .two_line_unit = {.x = 286, .dy = 6, .points = 6, .ink = kBlue, .face = kMincho},
             .plain_unit = {.x = 260, .dy = 1, .points = 8, .ink = kBlue, .face = kMincho},
             .micro_shift = -4,
             .value = {.x = 90, .face = kGothic},
             .retest = {.ink = kRetestInk, .face = kGothic}},
    .small_unit = {.x = 282, .dy = 3, .points = 6, .ink = kBlue, .face = kMincho},
    .shift = 6,
};

constexpr const char* kAlpNote[] = {"* が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査",
                                    "  結果値のため基準値が異なります(JSCC法基準値:106～322)"};

}  // namespace

RowPlacement placement_of(const RowPanel& panel, const PanelRow& row) {
    RowPlacement p = panel.rows;
    if (row.unit == UnitPlace::Small) p.unit = panel.small_unit;
    if (row.unit == UnitPlace::Raised) p.unit.dy = 3;
    p.name.x = row.caption_x;
    for (CellPlace* place : {&p.name, &p.reference, &p.raised_reference, &p.upper_reference, &p.lower_reference,
                             &p.unit, &p.two_line_unit, &p.row_unit, &p.plain_unit, &p.value, &p.raised_value})
        place->x -= panel.shift;
    return p;
}

// A row's cells for the visit: no previous visit's; no value, flag or re-test text without a value
// (unless the row shows its blank value); a re-test text only when it marks. An added item's value is
// the rules' to leave out.
RowCells B4Sheet::row_cells(const ResultRow& row, ValuePad pad, bool blank_value_shown) const {
    RowCells cells = rules().cells(row, pad);
    const bool valued = row.kind == RowKind::AddedItem || !printable(row.item).empty();
    std::erase_if(cells.cells, [&](const RowCell& cell) {
        if (cell.column == 2) return true;
        if (cell.slot == CellSlot::Retest) return !valued || cell.text != " A";
        const bool value = cell.slot == CellSlot::Value || cell.slot == CellSlot::RaisedValue;
        return value && !valued && !blank_value_shown;
    });
    return cells;
}

void B4Sheet::chemistry_rows(Printer& p) {
    const auto print = [&](const PanelRow& row, double y) {
        const RowCells cells = row_cells(row.rule);
        if (cells.alp_starred) visit_.B4_ALP_NOTE_FLAG = std::string("1");
        place_row(p, cells, placement_of(kChemistryPanel, row), y);
    };
    double y = kFirstLineY;
    for (const PanelRow& row : kFixedRows) {
        print(row, y);
        y += 16;
    }
    if (stored_val(visit_.B4_ALP_NOTE_FLAG) > 0) {
        p.set_font_name(kGothic);
        p.set_font_size(8);
        p.set_text_colour(kRed);
        p.print_at(5, 23, kAlpNote[0]);
        p.print_at(5, 34, kAlpNote[1]);
    }
    CountedBlock block{5, "生化学検査報告書"};
    for (const PanelRow& row : kCountedRows) {
        if (printable(row.rule.item).empty()) continue;
        if (!block.take(*this)) break;
        print(row, kLastFixedY + 16 * block.count);
    }
}

bool B4Sheet::CountedBlock::take(const B4Sheet& sheet) {
    if (++count <= limit) return true;
    sheet.m_.rt().msgbox(std::string("印刷可能な検査項目数を超えました(") + panel + ")。     \r\n" +
                             "全ての項目を印刷するためには、総合臨床検査報告書(A4単票用紙専用)で印刷して下さい。",
                         "CAUTION!", Buttons::Ok, Icon::Information, &sheet.m_.mainform());
    return false;
}

}  // namespace qv::reportwide
