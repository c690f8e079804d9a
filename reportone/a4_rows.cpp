// The result rows of the A4 report: the report's placement of the row cells, the row advance and
// headings, and the biochemistry section.
#include "common/numbers.h"
#include "programbase/report_row_placement.h"
#include "reportone/a4_sheet.h"

#include <algorithm>

namespace qv::reportone {

namespace {

// Last row of a page. Rows are drawn at y = 20 * row + 50, so row 52 lies at 1090, just inside the
// frame, whose lower edge is at 1106.
constexpr int kLastRow = 52;
// ROW_ADVANCE counts on from this value, so the first row drawn under a header is 7, at y 190.
// A4Sheet::draw starts the first page from the same 6.
constexpr int kRowAfterHeader = 6;

// The biochemistry rows up to AMY, after which the ALP note may print, and the rows after it.
constexpr A4Row kBiochemistryToAmy[] = {
    {"乳  ビ", 101, 0, 0, RowKind::Qualitative},   {"黄  疸", 102, 0, 0, RowKind::Qualitative},
    {"溶  血", 103, 0, 0, RowKind::Qualitative},   {"A S T(GOT)", 1, 1, 1, RowKind::Numeric, 3},
    {"A L T(GPT)", 2, 2, 2, RowKind::Numeric, 4},  {"L  D  H", 3, 3, 3, RowKind::AgeRange, 2, 105},
    {"A  L  P", 4, 4, 4, RowKind::DateStarred, 5}, {"C  P  K", 5, 5, 5, RowKind::Numeric, 6},
    {"γ- GTP", 6, 6, 6, RowKind::Numeric, 1},      {"L  A  P", 7, 7, 7, RowKind::Numeric, 7},
    {"C  h  E", 8, 8, 8, RowKind::Numeric, 8},     {"A  M  Y", 9, 9, 9, RowKind::Numeric, 9},
};
// The table order is the print order. A row without a value takes no line, so the rows after it
// move up.
constexpr A4Row kBiochemistryAfterAmy[] = {
    {"T  T  T", 75, 48, 48, RowKind::Numeric, 27},
    {"Z  T  T", 10, 10, 10, RowKind::Numeric, 28},
    {"T - BIL", 11, 11, 11, RowKind::Numeric, 11},
    {"D - BIL", 77, 50, 50, RowKind::Numeric, 10},
    {"T     C", 12, 12, 12, RowKind::Numeric, 13},
    {"HDL - c", 13, 13, 13, RowKind::Numeric, 15},
    {"T     G", 14, 14, 14, RowKind::Numeric, 14},
    {"LDL - c", 76, 49, 49, RowKind::Numeric, 12},
    {"T     P", 15, 15, 15, RowKind::Numeric, 16},
    {"A  L  B", 16, 16, 16, RowKind::Numeric, 17},
    {"A  /  G", 17, 17, 17, RowKind::Numeric, kBlankRetest},
    {"B  U  N", 18, 18, 18, RowKind::Numeric, 18},
    {"U     A", 19, 19, 19, RowKind::SexLines, 19},
    {"C  R  E", 20, 20, 20, RowKind::SexLines, 20},
    {"  N a  ", 21, 21, 21, RowKind::Numeric, 33},
    {"   K  ", 22, 22, 22, RowKind::Numeric, 34},
    {"  C l ", 23, 23, 23, RowKind::Numeric, 35},
    {"  C a ", 24, 24, 24, RowKind::Numeric, 23},
    {"  F e ", 25, 25, 25, RowKind::SexLines, 24},
    {"  I P ", 26, 26, 26, RowKind::Numeric, 26},
    {"T I B C", 29, 29, 29, RowKind::Numeric, 25},
    {"G     L", 27, 27, 27, RowKind::Numeric, 21, 0, 53},
    {"Hb-A1c", 28, 28, 28, RowKind::Numeric, 30, 0, 54},
    {"ﾌﾙｸﾄｻﾐﾝ", 78, 51, 51},
    {"尿中ALB", 79, 52, 52},
    {"C  E  A", 84, 57, 57},
    {"A  F  P", 85, 58, 58},
    {"CA19-9", 86, 59, 59},
    {"BCA225", 87, 60, 60},
    {"S  C  C", 105, 69, 69},
    {"T  S  H", 81, 54, 54},
    {"F - T 3", 82, 55, 55},
    {"F - T 4", 83, 56, 56},
    {"ｱﾝﾓﾆｱ", 80, 53, 53},
    {"C A15-3", 88, 61, 61, RowKind::Numeric, kBlankRetest},
    {"P  S  A", 89, 62, 62, RowKind::Numeric, 29},
    {"B  N  P", 126, 70, 70},
    {"ｼﾞｺﾞｷｼﾝ", 127, 71, 71},
    {"ｻｲﾛｲﾄﾞﾃｽﾄ", 128, 72, 72},
    {"ﾏｲｸﾛｿﾞ-ﾑﾃｽﾄ", 129, 73, 73},
    {"尿中NTx(40歳未満)", 130, 74, 106, RowKind::AgeBandLines, 0, 106, 0, "", "尿中NTx(40歳以上)"},
    {"尿中Crea", 132, 0, 0, RowKind::NoReference, 0, 0, 0, "mg/dl"},
};

constexpr const char* kAlpNote =
    "* が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査結果値のため基準値が異なります(JSCC法基準値:106～322)";

// Items whose value in either column opens the biochemistry section with its heading.
constexpr ItemRun kBiochemistryPresence[] = {
    {1, 29},    {75, 89},   {101, 103}, {105, 105}, {126, 133}, {228, 228}, {231, 232},
    {237, 238}, {240, 251}, {253, 253}, {261, 261}, {268, 269}, {286, 290}, {292, 294},
};

// The A4 report's places of the row cells: the names at 20, the reference texts at 180 in grey, the units
// ending near 300 (four further left when they begin with "μ"), the two columns' values at 440 and 640
// and their names, counts and sentences further left.
constexpr RowPlacement kA4Rows{
    .name = {.x = 20},
    .reference = {.x = 180, .ink = kGrey},
    .raised_reference = {.x = 180, .dy = -2, .ink = kGrey},
    .upper_reference = {.x = 180, .dy = -5, .points = 7, .ink = kGrey},
    .lower_reference = {.x = 180, .dy = 5, .points = 7, .ink = kGrey},
    .unit = {.x = 300, .points = 8, .ink = kGrey},
    .two_line_unit = {.x = 290, .dy = 1, .points = 8, .ink = kGrey},
    .row_unit = {.x = 288, .points = 8, .ink = kGrey},
    .plain_unit = {.x = 288, .ink = kGrey},
    .micro_shift = -16,
    .plain_shift = -12,
    .value = {.x = 440, .x2 = 640},
    .raised_value = {.x = 440, .x2 = 640, .dy = -1},
    .wide = {.x = 370, .x2 = 580},
    .sentence = {.x = 375, .x2 = 585, .dy = 1, .points = 8},
    .time = {.x = 375, .x2 = 585},
    .late_reference = {.x = 180, .ink = kGrey},
    .retest = {.ink = kGrey},
};

}  // namespace

// Looks at both report columns, so a value of the previous visit alone is enough. Runs include
// both ends, a single item being written {105, 105}, and an empty list of runs gives false.
bool any_present(const A4Visit& v, std::span<const ItemRun> runs) {
    return std::any_of(runs.begin(), runs.end(), [&](ItemRun run) {
        for (int item = run.first; item <= run.last; ++item) {
            if (present(v.columns[1], item) || present(v.columns[2], item)) return true;
        }
        return false;
    });
}

// Takes a row of its own, so a heading can itself start a new page. It leaves the printer at size
// 10 in black for the rows that follow.
void A4Sheet::print_heading(Printer& p, A4Visit& v, const char* heading) {
    // The advance comes first because a page break draws the page header in its own fonts, and
    // because y is taken from the advanced row.
    ROW_ADVANCE(p, v);
    p.set_text_colour(kNavy);
    p.set_font_size(10);
    p.print_at(15, 20 * v.PAGE_ROW + 50, heading);
    p.set_text_colour(kBlack);
}

// Moves to the next free row and must run before each row is drawn. The test precedes the
// increment, so a page turns only when a further row is needed: leaving row 51 gives 52 on the
// same page, while leaving 52 starts a page, resets to 6 and gives 7.
void A4Sheet::ROW_ADVANCE(Printer& p, A4Visit& v) {
    // Zero passes this test too, so PAGE_ROW has to be set to 6 before the first section, or an
    // extra page would follow the first header.
    if (v.PAGE_ROW % kLastRow == 0) {
        v.PAGE_ROW = kRowAfterHeader;
        p.new_page();
        PRINT_PAGE_HEADER(p, v);
    }
    ++v.PAGE_ROW;
}

// The two tables are printed apart because the ALP row in the first one decides whether the note
// prints.
void A4Sheet::biochemistry(Printer& p, A4Visit& v) {
    if (any_present(v, kBiochemistryPresence)) print_heading(p, v, "◆ 生化学検査");
    print_rows(p, v, kBiochemistryToAmy);
    // print_row raises the flag while the first table prints, so this test cannot move above it.
    if (stored_val(v.ALP_NOTE_FLAG) > 0) {
        p.set_text_colour(kRed);
        p.set_font_size(8);
        // A fixed place above the frame that uses no row. The heading and twelve rows reach row 19
        // at most, so this is still the first page.
        p.print_at(15, 5, kAlpNote);
    }
    // Ends the note's red and size 8 before the remaining rows are drawn.
    p.set_font_size(10);
    p.set_text_colour(kBlack);
    print_rows(p, v, kBiochemistryAfterAmy);
    biochemistry_end(p, v);
}

// The advance stands between the presence test and the drawing: before the test it would leave
// gaps for absent rows, and after the drawing the row would land on the line already used.
void A4Sheet::print_rows(Printer& p, A4Visit& v, std::span<const A4Row> rows, ValuePad pad) {
    for (const A4Row& row : rows) {
        if (!row_present(v, row)) continue;
        ROW_ADVANCE(p, v);
        print_row(p, v, row, pad);
    }
}

// Builds its rules from the same arguments as print_row, so both judge a row by the same settings,
// sex and columns.
bool A4Sheet::row_present(const A4Visit& v, const A4Row& row) const {
    return ResultRowRules(m_.state(), added_.items(), v.header.SEX, v.columns[1], v.columns[2]).present(row);
}

// Draws on the current row without advancing, so the caller must have called ROW_ADVANCE.
void A4Sheet::print_row(Printer& p, A4Visit& v, const A4Row& row, ValuePad pad) {
    const ResultRowRules rules(m_.state(), added_.items(), v.header.SEX, v.columns[1], v.columns[2]);
    const RowCells cells = rules.cells(row, pad);
    // Only raised here, never lowered: one starred row is enough for the visit, and load starts
    // the next visit with a fresh A4Visit.
    if (cells.alp_starred) v.ALP_NOTE_FLAG = std::string("1");
    place_row(p, cells, kA4Rows, 20 * v.PAGE_ROW + 50);
}

}  // namespace qv::reportone
