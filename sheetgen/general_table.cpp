// The result table of the comprehensive sheet: its frame with the item and unit labels and the visit
// dates, the values and grades of the three visit columns, the tail rows and the findings rows.
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "sheetgen/general_looks.h"
#include "sheetgen/general_sheet.h"

#include <initializer_list>

namespace qv::sheetgen {

namespace {

constexpr LineLook kThin{kLabelBlue};
constexpr LineLook kWide{kLabelBlue, 2};
constexpr LineLook kWhiteLine{kWhite};
constexpr Rgb kCurrentBand = rgb(255, 240, 247);

// The anchor of item row r: rows step toward smaller x.
constexpr double row_x(int r) { return 2315 - 41.0 * (r - 1); }
// Row boundary k.
constexpr double boundary_x(int k) { return 2276 - 41.0 * k; }

// One of the 36 rows in printed order. Positions are written out because some labels leave the
// step of 41: hepatitis C stands at x 980 in a cell two rows high. A row without a unit has an
// empty text at 0, 0.
struct ItemLabel {
    std::string_view label;
    double x, y, points;
    std::string_view unit;
    double unit_x, unit_y;
};

// clang-format off
constexpr ItemLabel kItemLabels[] = {
    {"血    圧  ",        2312, 1843, 9, "  (mmHg)", 2305, 2038},
    {"尿    糖",          2271, 1895, 9, "", 0, 0},
    {"尿 蛋 白",          2230, 1895, 9, "", 0, 0},
    {"尿 潜 血",          2189, 1895, 9, "", 0, 0},
    {"ｳﾛﾋﾞﾘﾉｰｹﾞﾝ",        2148, 1895, 9, "", 0, 0},
    {"赤血球数",          2107, 1895, 9, "(10/μl)", 2100, 2038},
    {"血色素量",          2066, 1895, 9, "  (g/dl)", 2059, 2038},
    {"血球容積",          2025, 1895, 9, "    (％)", 2018, 2038},
    {"Ｍ Ｃ Ｖ",          1984, 1895, 9, "    (fl)", 1977, 2038},
    {"ＰＳＡ(前立腺)",    1943, 1823, 9, " (ng/ml)", 1936, 2038},
    {"Ｇ Ｏ Ｔ",          1902, 1895, 9, "   (U/l)", 1895, 2038},
    {"Ｇ Ｐ Ｔ",          1861, 1895, 9, "   (U/l)", 1854, 2038},
    {"γ-ＧＴＰ",          1820, 1895, 9, "   (U/l)", 1813, 2038},
    {"Ｌ Ｄ Ｈ",          1779, 1895, 9, "   (U/l)", 1772, 2038},
    {"Ａ Ｌ Ｐ",          1738, 1895, 9, "   (U/l)", 1731, 2038},
    {"Ｃｈ-Ｅ",           1697, 1895, 9, "   (U/l)", 1690, 2038},
    {"総 蛋 白",          1656, 1895, 9, "  (g/dl)", 1649, 2038},
    {"アルブミン",        1615, 1895, 9, "  (g/dl)", 1608, 2038},
    {"Ａ ／ Ｇ ",         1574, 1895, 9, "", 0, 0},
    {"FIB-4index",        1533, 1895, 9, "", 0, 0},
    {"総ｺﾚｽﾃﾛｰﾙ",         1492, 1895, 9, " (mg/dl)", 1485, 2038},
    {"LDLｺﾚｽﾃﾛｰﾙ",        1447, 1895, 8, " (mg/dl)", 1444, 2038},
    {"中性脂肪",          1410, 1895, 9, " (mg/dl)", 1403, 2038},
    {"HDLｺﾚｽﾃﾛｰﾙ",        1365, 1895, 8, " (mg/dl)", 1362, 2038},
    {"血    糖",          1328, 1895, 9, " (mg/dl)", 1321, 2038},
    {"ﾍﾓｸﾞﾛﾋﾞﾝA1c",       1287, 1895, 9, "    (％)", 1280, 2038},
    {"尿素窒素",          1246, 1895, 9, " (mg/dl)", 1239, 2038},
    {"ｸﾚｱﾁﾆﾝ  ",          1205, 1895, 9, " (mg/dl)", 1198, 2038},
    {"eGFR    ",          1164, 1895, 9, " (ml/min/1.73m )", 1157, 1952},
    {"尿    酸",          1123, 1843, 9, " (mg/dl)", 1116, 2038},
    {"ＨＢｓ抗原  ",      1082, 1895, 9, "", 0, 0},
    {"ＨＢｓ抗体  ",      1041, 1895, 9, "", 0, 0},
    {"ＨＣＶ抗体  ",      980,  1895, 9, "", 0, 0},
    {"便潜血(大腸がん)",  917,  1833, 8, "", 0, 0},
    {"推定塩分摂取量",    876,  1833, 8, "  (g/日)", 870, 2038},
    {"ﾅﾄﾘｳﾑ/ｶﾘｳﾑ比",      835,  1835, 8, "", 0, 0},
};
// clang-format on

constexpr auto kItemTexts = [] {
    // Built at compile time: all labels, then all units, two texts for each row. The texts are
    // views of literals, so the table can live as long as the program.
    std::array<PageItem, std::size(kItemLabels) * 2> texts{};
    std::size_t n = 0;
    for (const ItemLabel& l : kItemLabels) texts[n++] = PageText{l.x, l.y, l.label, gothic(l.points, kLabelBlue)};
    for (const ItemLabel& l : kItemLabels) texts[n++] = PageText{l.unit_x, l.unit_y, l.unit, mincho(6, kLabelBlue)};
    return texts;
}();

struct SectionChar {
    std::string_view text;
    double x;
};
constexpr SectionChar kSectionChars[] = {
    {"尿", 2254}, {"検", 2213}, {"査", 2172}, {"貧", 2090}, {"血", 2008}, {"肝", 1803}, {"機", 1721}, {"能", 1639},
    {"脂", 1473}, {"質", 1391}, {"腎", 1244}, {"機", 1206}, {"能", 1168}, {"免", 1060}, {"疫", 988},
};
constexpr auto kSectionTexts = [] {
    std::array<PageItem, std::size(kSectionChars)> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = PageText{kSectionChars[i].x, 1839, kSectionChars[i].text, gothic(9, kCellBorder)};
    }
    return texts;
}();

// The grade cells of the findings rows along the upper edge of each findings column.
constexpr double kFindingsEdges[] = {800, 633, 532, 399, 264};
constexpr auto kFindingsCells = [] {
    // Five edges with four items each, less the divider that the edge at 800 does not get, make
    // 19. Without the 800 in the list the count would change, and the size must follow: a write
    // beyond the array does not compile.
    std::array<PageItem, std::size(kFindingsEdges) * 4 - 1> items{};
    std::size_t n = 0;
    for (double c : kFindingsEdges) {
        if (c != 800) items[n++] = PageLine{c, 1821, c, 3442, kWide};  // the table's own edge needs none
        items[n++] = cell_box(c, 3077, c - 50, 3444, kWhite, kLabelBlue, 2);
        items[n++] = cell_box(c, 2690, c - 50, 3077, kWhite, kLabelBlue, 2);
        items[n++] = cell_box(c, 2303, c - 50, 2690, kCurrentBand, kLabelBlue, 2);
    }
    return items;
}();

// Items are drawn in this order, so the fills of the bands come before the dividers and row lines
// that cross them. The braces at the end of a line repeat it: count, step in x, step in y. In the
// bands, 32 lines from boundary 0 reach boundary 31 (x 1005) and 3 lines from boundary 33 (x 923)
// reach 35; boundary 32 is left out, because hepatitis C takes both rows between.
constexpr auto kResultFrame = page_table(
    PageFrame{"waku13", PixelRect{0, 0, 961, 737}, 79, 1807, 2434, 1648}, PageLine{2277, 1821, 2277, 2127, kThin},
    kItemTexts, PageText{2105, 2069, "4", mincho(4, kLabelBlue)}, PageText{1158, 2102, "2", mincho(4, kLabelBlue)},
    // Row boundaries across the label band; rows 33 and 34 are one cell.
    PageLine{boundary_x(1), 1885, boundary_x(1), 2127, kThin, {31, -41, 0}},
    PageLine{boundary_x(33), 1885, boundary_x(33), 2127, kThin, {4, -41, 0}},
    // Section frames and their labels.
    PageBox{2276, 1821, 1948, 1885, kThin}, PageLine{2112, 1821, 2112, 1885, kThin},
    PageBox{1907, 1821, 1128, 1885, kThin}, PageLine{1497, 1821, 1497, 1885, kThin},
    PageLine{1333, 1821, 1333, 1885, kThin}, PageLine{1251, 1821, 1251, 1885, kThin},
    PageBox{1087, 1821, 923, 1885, kThin}, PageLine{882, 1825, 882, 2127, kThin}, PageLine{841, 1825, 841, 2127, kThin},
    kSectionTexts, PageText{1326, 1843, "糖", gothic(7, kCellBorder)},
    PageText{1304, 1843, "代", gothic(7, kCellBorder)}, PageText{1282, 1843, "謝", gothic(7, kCellBorder)},
    // Findings labels and the heads of the label column.
    PageText{740, 1911, "心電図", gothic(12, kLabelBlue)}, PageText{600, 1891, "喀痰細胞診", gothic(10, kLabelBlue)},
    PageText{490, 1891, "胸部検診", gothic(12, kLabelBlue)}, PageText{355, 1911, "胃検診", gothic(12, kLabelBlue)},
    PageText{204, 1911, "眼  底", gothic(12, kLabelBlue)}, PageText{2439, 1894, "検査項目", gothic(12)},
    PageText{2355, 2020, "（単位）", gothic(8)},
    // The three visit bands and their titles.
    PageLine{2506, 2690, 801, 2690, kThin}, PageLine{2506, 3077, 801, 3077, kThin},
    PageText{2490, 2295, "今回の結果", gothic(12)}, PageText{2490, 2775, "前回の結果", gothic(12)},
    PageText{2490, 3140, "前々回の結果", gothic(12)},
    cell_box(2428, 2130, 2319, 2688, rgb(220, 184, 224), rgb(220, 184, 224)),
    cell_box(2316, 2130, 801, 2688, kCurrentBand, rgb(255, 223, 255)), cell_box(2428, 2690, 2319, 3076, kWhite, kWhite),
    cell_box(2428, 3078, 2319, 3442, kWhite, kWhite), PageLine{2428, 2130, 2428, 2689, kWhiteLine},
    PageLine{2427, 2130, 2427, 2689, kWhiteLine}, PageLine{2428, 2691, 2428, 3442, kWide},
    PageLine{2521, 2691, 2428, 2691, kWhiteLine}, PageLine{2521, 2692, 2428, 2692, kWhiteLine},
    PageLine{2521, 3076, 2428, 3076, kWhiteLine}, PageLine{2521, 3077, 2428, 3077, kWhiteLine},
    // Value and grade dividers of the bands; the hepatitis C cell has its own.
    PageLine{2428, 2491, 1005, 2491, kThin}, PageLine{1005, 2611, 923, 2611, kThin},
    PageLine{923, 2491, 842, 2491, kThin}, PageLine{2428, 2926, 1005, 2926, kThin},
    PageLine{1005, 3016, 923, 3016, kThin}, PageLine{923, 2926, 842, 2926, kThin},
    PageLine{2428, 3292, 1005, 3292, kThin}, PageLine{1005, 3390, 923, 3390, kThin},
    PageLine{923, 3292, 842, 3292, kThin}, PageLine{2426, 2690, 801, 2690, kWide},
    PageLine{2426, 3077, 801, 3077, kWide}, PageLine{2319, 2130, 2319, 3442, kWide},
    // Row boundaries across the bands.
    PageLine{boundary_x(0), 2127, boundary_x(0), 3442, kThin, {32, -41, 0}},
    PageLine{boundary_x(33), 2127, boundary_x(33), 3442, kThin, {3, -41, 0}}, kFindingsCells,
    PageText{2397, 2526, "判  定", gothic(12)}, PageText{2397, 2949, "判 定", gothic(12, kLabelBlue)},
    PageText{2397, 3318, "判 定", gothic(12, kLabelBlue)});

}  // namespace

// Runs before draw_result_values and draw_findings, whose texts lie on its fills. The date of the
// visit printed is one text; those of the earlier visits are split over two lines.
void draw_result_frame(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options) {
    SheetItems items;
    items.text(80, 70, "健診機関： " + options.institution, mincho(9));
    items.add(kResultFrame);
    // Asks for the mode and not for the fields, so the hint is printed with opinion choice 3 too.
    if (options.entry_mode()) {
        items.text(670, 2581, "* 前年の症例表示のために、１例のみ○で囲んで選択して下さい", mincho(8, kEntryGrey));
    }
    const auto& c = sheet.columns;
    items.text(2397, 2142, c[1].date_text, bold_mincho(12, kWhite));
    items.text(2417, 2702, c[2].era_year, bold_mincho(11));
    items.text(2373, 2747, c[2].month_day, bold_mincho(11));
    items.text(2417, 3090, c[3].era_year, bold_mincho(11));
    items.text(2373, 3129, c[3].month_day, bold_mincho(11));
    items.draw(printer);
}

namespace {

// Where the values of a row stand in the three columns.
enum class ValueClass { P, A, B };
// The start along y for column v, 1 to 3; entry 0 is a filler so that v indexes directly. Class B
// in column 2 starts at 2700.
constexpr double value_y(ValueClass k, std::size_t v) {
    constexpr double p[] = {0, 2240, 2730, 3100}, a[] = {0, 2200, 2690, 3060}, b[] = {0, 2210, 2700, 3070};
    return k == ValueClass::P ? p[v] : k == ValueClass::A ? a[v] : b[v];
}
// One start serves all grades of a column, because the blanks inside a grade text move b and c
// further along.
constexpr double kGradeY[] = {0, 2520, 2940, 3312};

// Consecutive rows of consecutive sheet items placed alike; `below` moves a value holding "未満".
struct ValueRows {
    // Maps rows to sheet items: item = first_item + row - first_row. Each entry must cover rows
    // whose items run on without a gap.
    int first_row, last_row, first_item;
    ValueClass place;
    bool below = false;
};
// Rows 1 to 32 follow kItemLabels; the items do not. Row 18 is item 20, but row 20 jumps to item
// 41, row 22 to 39 and row 29 to 40. Items 9 and 18 have no row here. The hepatitis C cell and the
// rows after it are placed elsewhere.
constexpr ValueRows kValueRows[] = {
    {1, 1, 1, ValueClass::P},          {2, 5, 2, ValueClass::A},          {6, 8, 6, ValueClass::B},
    {9, 16, 10, ValueClass::B, true},  {17, 19, 19, ValueClass::B, true}, {20, 20, 41, ValueClass::B, true},
    {21, 21, 22, ValueClass::B, true}, {22, 22, 39, ValueClass::B},       {23, 26, 23, ValueClass::B},
    {27, 28, 27, ValueClass::B},       {29, 29, 40, ValueClass::B},       {30, 30, 29, ValueClass::B},
    {31, 32, 30, ValueClass::A},
};

constexpr std::string_view kHba1cNote =
    "※ヘモグロビンA1c検査の結果値はNGSP法による検査結果値が記載されていますが、* "
    "が併記されているものは、JDS法による検査結果値のため基準値が異なります。(JDS法基準値4.3～5.8)";

}  // namespace

// Prints value and grade of each listed item for the three columns. The cells are taken as
// finish_columns left them, with the blanks that align the values, so nothing is trimmed here.
void draw_result_values(Printer& printer, const GeneralSheet& sheet) {
    SheetItems items;
    for (const ValueRows& rows : kValueRows) {
        for (int r = rows.first_row; r <= rows.last_row; ++r) {
            const auto item = static_cast<std::size_t>(rows.first_item + r - rows.first_row);
            for (std::size_t v = 1; v <= 3; ++v) {
                const SheetCell& cell = sheet.columns[v].cells[item];
                // Starts 35 further along, in the marked rows only: class B in column 1 then
                // begins at 2245 instead of 2210.
                const bool shifted = rows.below && sjis_contains(cell.value, "未満");
                const std::string value = item == HBA1C ? " " + cell.value : cell.value;
                items.text(row_x(r), value_y(rows.place, v) + (shifted ? 35 : 0), value, bold_mincho(11));
                items.text(row_x(r), kGradeY[v], cell.grade, bold_mincho(v == 1 ? 11 : 10));
            }
        }
    }
    if (any_old_hba1c(sheet.columns)) items.text(30, 990, std::string(kHba1cNote), bold_mincho(8, kGrey));
    // At x 921, the anchor of row 35 by row_x, since hepatitis C uses up two steps. The two
    // earlier visits of this item are drawn from kTailRows.
    const SheetCell& occult = sheet.columns[1].cells[OCCULT_BLOOD];
    items.text(921, 2200, occult.value, bold_mincho(11));
    items.text(921, 2520, occult.grade, bold_mincho(11));
    items.draw(printer);
}

namespace {

// The tail rows: value and grade positions of columns 1 to 3 (a grade at 0 is not printed; the
// current visit of the occult blood row belongs to the item rows).
struct TailRow {
    int item;
    double x;
    std::array<double, 4> value_y, grade_y;
};
// A position of 0 means not printed, for values as well as grades: the sodium and potassium ratio
// has no grades at all, and occult blood has no place for column 1.
constexpr TailRow kTailRows[] = {
    {OCCULT_BLOOD, 921, {0, 0, 2720, 3090}, {0, 0, 2940, 3312}},
    {SALT, 880, {0, 2210, 2700, 3070}, {0, 2533, 2940, 3312}},
    {NA_K_RATIO, 839, {0, 2210, 2700, 3070}, {0, 0, 0, 0}},
};

// A hepatitis C sentence cut into lines by bytes: the pieces (start byte, length; -1 to the end).
struct Cut {
    // The start counts bytes from 1. Each piece must begin where the one before ends, or bytes are
    // lost or printed twice: 1 + 21 = 22, 22 + 20 = 42.
    int start, length;
};
// A sentence of 50 bytes gives lines of 29 and 21 here, and of 21, 20 and 9 in the narrower cells
// of the earlier visits.
constexpr Cut kCurrentCuts[] = {{1, 29}, {30, -1}};
constexpr Cut kEarlierCuts[] = {{1, 21}, {22, 20}, {42, -1}};

// Code 4 has no mark, and neither has any code outside the list; the result is then empty, which
// marked() takes as a sign to leave the text alone.
std::string_view finding_mark(std::string_view code) {
    const double v = val_unbounded(code);
    return v == 1 ? "a" : v == 2 ? "b" : v == 3 ? "c" : v == 5 ? "*" : v == 6 ? "d" : "";
}

std::string marked(std::string_view code, const std::string& text) {
    const std::string_view mark = finding_mark(code);
    return mark.empty() ? text : std::string(mark) + " " + text;
}

// The code picks the entry: 4 gives "施行せず" without the blanks that pad the table. Code 0 and those
// without an entry give an empty text, which draws nothing.
std::string fundus_text(std::string_view code) {
    constexpr std::string_view texts[] = {
        "", "ａ  異常なし", "ｂ  経過観察", "ｃ  要精検  ", "    施行せず", "＊  治療継続", "ｄ  判定不能"};
    const auto k = code_entry(code, std::size(texts));
    return k ? trimmed(texts[*k]) : "";
}

// A code of 0 or without an entry falls back on the blanks of entry 0, as wide as the classes, so
// the line of brackets keeps its length.
std::string_view class_text(std::span<const std::string_view> texts, std::string_view code) {
    const auto k = code_entry(code, texts.size());
    return k && *k > 0 ? texts[*k] : texts[0];
}
// The index is the code, not the class: code 1 is class 0 and code 3 is IIa.
constexpr std::string_view kKwClasses[] = {"   ", "  0", "  I", "IIa", "IIb", "III", " IV"};
constexpr std::string_view kHClasses[] = {"    ", "   0", "   I", "  II", "IIIa", "IIIb", "  IV"};
constexpr std::string_view kSClasses[] = {"   ", "  0", "  I", " II", "III", " IV", "   "};

constexpr double kJudgementY[] = {0, 2330, 2710, 3100};

}  // namespace

// Draws three parts one after another: the tail rows, the hepatitis C cell, and the five findings,
// each with a judgement per visit and, for the visit printed, its text lines.
void draw_findings(Printer& printer, const GeneralSheet& sheet) {
    const auto& cols = sheet.columns;
    SheetItems items;
    for (const TailRow& row : kTailRows) {
        for (std::size_t v = 1; v <= 3; ++v) {
            const SheetCell& cell = cols[v].cells[static_cast<std::size_t>(row.item)];
            if (row.value_y[v] != 0) items.text(row.x, row.value_y[v], cell.value, bold_mincho(11));
            if (row.grade_y[v] != 0) items.text(row.x, row.grade_y[v], cell.grade, bold_mincho(10));
        }
    }
    for (std::size_t v = 1; v <= 3; ++v) {
        const std::string text = trimmed(cols[v].hcv_text);
        const std::span<const Cut> cuts =
            v == 1 ? std::span<const Cut>(kCurrentCuts) : std::span<const Cut>(kEarlierCuts);
        const double y = v == 1 ? 2136 : v == 2 ? 2705 : 3085;
        for (std::size_t k = 0; k < cuts.size(); ++k) {
            // All lines stay inside the cell from x 1005 to 923: two at 998 and 963 for the visit
            // printed, three at 1003, 978 and 953 for the others.
            const double x = v == 1 ? 998 - 35 * static_cast<double>(k) : 1003 - 25 * static_cast<double>(k);
            items.text(x, y, sjis_mid(text, cuts[k].start, cuts[k].length), bold_mincho(v == 1 ? 9 : 8));
        }
        const double grade_y[] = {0, 2630, 3029, 3400};
        items.text(v == 1 ? 988 : 983, grade_y[v], cols[v].cells[HCV].grade, bold_mincho(v == 1 ? 12 : 10));
    }

    const Findings& f = sheet.findings;
    const auto judgement = [&](double x, const std::array<std::string, 4>& texts) {
        for (std::size_t v = 1; v <= 3; ++v) items.text(x, kJudgementY[v], texts[v], bold_mincho(10));
    };
    // Reads one string for each x, starting at the one pointed to, so the array behind it must
    // hold at least that many; the callers pass entry 1, as entry 0 is unused.
    const auto lines = [&](std::initializer_list<double> xs, double y, const std::string* first) {
        for (double x : xs) items.text(x, y, *first++, bold_mincho(10));
    };
    // Only the two earlier ECG texts get a grade letter in front: ecg_code_2 belongs to column 2
    // and ecg_code_3 to column 3.
    judgement(790,
              {"", f.sind_status[1], marked(f.ecg_code_2, f.sind_status[2]), marked(f.ecg_code_3, f.sind_status[3])});
    lines({740, 707, 674}, 2200, &f.ecg_lines[1]);
    judgement(625, {"", f.sputum_status[1], f.sputum_status[2], f.sputum_status[3]});
    items.text(574, 2200, f.sputum_line, bold_mincho(10));
    judgement(524, {"", f.sind_status[4], f.sind_status[5], f.sind_status[6]});
    lines({473, 440}, 2200, &f.chest_lines[1]);
    judgement(390, {"", f.sind_status[7], f.sind_status[8], f.sind_status[9]});
    lines({341, 308}, 2200, &f.stomach_lines[1]);
    judgement(255,
              {"", fundus_text(f.fundus_codes[1]), fundus_text(f.fundus_codes[2]), fundus_text(f.fundus_codes[3])});
    // With codes 3, 1 and none this reads "K-W(IIa)H(   0)S(   )：". The first note follows on the
    // same line, further along at y 2630.
    items.text(207, 2200,
               "K-W(" + std::string(class_text(kKwClasses, f.kw_code)) + ")H(" +
                   std::string(class_text(kHClasses, f.h_code)) + ")S(" + std::string(class_text(kSClasses, f.s_code)) +
                   ")：",
               bold_mincho(10));
    lines({207, 174, 141}, 2630, &f.fundus_notes[1]);
    items.draw(printer);
}

namespace {

constexpr std::string_view kHearingTexts[] = {
    "",          "所見なし",  "25dB以内 ", "所見あり ", "26-39dB  ", "軽度難聴 ", "40-69dB  ", "中等度難聴 ",
    "70dB以上 ", "高度難聴 ", "判定不能 ", "判定保留 ", "",          "",          "",          ""};
constexpr std::string_view kHearingJudgements[] = {"", " ａ", " ｂ", " ｃ", "保留", "", ""};

std::string table_text(std::span<const std::string_view> texts, std::string_view code) {
    const auto k = code_entry(code, texts.size());
    return k ? std::string(texts[*k]) : "";
}

struct EntryBox {
    double from, to, text_x;
};
// The first number repeats the edges of kFindingsEdges; each box is 52 deep, 2 more than the grade
// cell it covers.
constexpr EntryBox kEntryBoxes[] = {
    {800, 748, 796}, {633, 581, 627}, {532, 480, 528}, {399, 347, 395}, {264, 212, 261}};

}  // namespace

// Runs after draw_findings, because the white entry boxes are laid over the judgement cells of the
// visit printed and hide what was written there. Hearing entries 4 to 6 fill one line, two texts
// and a judgement; 7 to 9 fill the next. The legend is printed only when the entry boxes are not.
void draw_sheet_foot(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options) {
    const auto& h = sheet.findings.hearing;
    SheetItems items;
    items.text(1477, 1251, table_text(kHearingTexts, h[4]), mincho(10));
    items.text(1477, 1437, table_text(kHearingTexts, h[5]), mincho(10));
    items.text(1482, 1623, table_text(kHearingJudgements, h[6]), mincho(12));
    items.text(1391, 1251, table_text(kHearingTexts, h[7]), mincho(10));
    items.text(1391, 1437, table_text(kHearingTexts, h[8]), mincho(10));
    items.text(1396, 1623, table_text(kHearingJudgements, h[9]), mincho(12));
    if (options.entry_fields()) {
        for (const EntryBox& b : kEntryBoxes) {
            items.add(cell_box(b.from, 2130, b.to, 2693, kWhite, kGrey));
            items.add(PageBox{b.from, 2130, b.to, 2693, LineLook{kGrey, 5}});
            items.text(b.text_x, 2120, " a, b, c, 判定不能, 未実施", bold_mincho(12, kEntryGrey));
        }
    } else {
        items.text(80, 1630,
                   "( 判定のみかた ／ ａ：異常無し ｂ：経過観察が必要です ｃ：精密検査が必要です ｄ：判定不能 "
                   "＊：治療継続 )",
                   mincho(10));
    }
    items.draw(printer);
}

}  // namespace qv::sheetgen
