/*
 * Holds the fixed ruling and wording of the left half as one constant table of page items,
 * computed at compile time. Small constant functions work out the regular parts, which are the row
 * lines, item names and group labels, and page_table joins them with the items written out by
 * hand. The order in the table matters, because white lines at its end cover parts of the ruling
 * placed before them. Callers get a view of the finished table and draw it themselves.
 */
#include "programbase/sheet_left_half.h"

#include "programbase/sheet_look.h"
#include "runtime/page_model.h"

#include <array>

namespace qv::sheet {

namespace {

constexpr TextLook kLabel{kGothic, 9, kSheetGrey};
constexpr TextLook kExponent{kGothic, 7, kSheetGrey};
constexpr LineLook kThin{};
constexpr LineLook kDotted{kBlack, 0, LineStyle::Dotted};
// White, to take out pieces of black lines that are already on the page.
constexpr LineLook kErase{kWhite};

constexpr PixelRect kWtyuuSource{6, 7, 742, 114};
constexpr PixelRect kWyokodaiSource{8, 11, 1041, 178};
constexpr PixelRect kWdaiSource{8, 11, 1041, 519};

// The result table: 24 rows of 200 below the heading row, item names at x 490.
constexpr double kTableTop = 4620;
// The line above row k is at 4620 + 200 * k, so row 1 starts at 4820, just under the heading, and
// row 24 at 9420.
constexpr double kRowPitch = 200;
constexpr double kTableRight = 6745;
// The place in this array is the row number, counted from 1. The group ends, group labels and
// column gaps below rely on these numbers, so a name moved or inserted here means changing them as
// well.
constexpr std::array<std::string_view, 24> kItemNames = {
    "身      長    (cm)", "体      重    (kg)", "標  準  体  重(kg)", "Ｂ    Ｍ    Ｉ    ", "腹      囲    (cm)",
    "最 高 血 圧 (mmHg)", "最 低 血 圧 (mmHg)", "中性脂肪   (mg/dl)", "HDL-ｺﾚｽﾃﾛｰﾙ(mg/dl)", "LDL-ｺﾚｽﾃﾛｰﾙ(mg/dl)",
    "ＡＳＴ<GOT>  (U/L)", "ＡＬＴ<GPT>  (U/L)", "γ-ＧＴＰ    (U/L)",  "FIB-4index",         "尿　　糖",
    "血　　糖　 (mg/dl)", "ﾍﾓｸﾞﾛﾋﾞﾝA1c   (％)", "尿  蛋  白",         "赤血球数 (10 /mm )", "血色素量    (g/dl)",
    "血球容積      (％)", "ＭＣＶ        (fl)", "ｸﾚｱﾁﾆﾝ     (mg/dl)", "尿    酸   (mg/dl)",
};

// A row line runs across the group-label column where a group of rows ends.
constexpr bool ends_group(int k) {
    for (int g : {6, 8, 11, 15, 18, 19, 23, 24}) {
        if (g == k) return true;
    }
    return false;
}

// Line k separates rows k - 1 and k, so 23 lines serve 24 rows and the first has k = 2, at y 5020.
// A line starts at 205 where a group ends and otherwise at 400, which leaves the label column open
// beside the rows of one group.
constexpr auto kRowLines = [] {
    std::array<PageItem, 23> lines{};
    for (int k = 2; k <= 24; ++k) {
        const double y = kTableTop + kRowPitch * k;
        lines[static_cast<std::size_t>(k - 2)] = PageLine{ends_group(k) ? 205.0 : 400.0, y, kTableRight, y, kThin};
    }
    return lines;
}();

// A name stands 55 below the top of its row: row 1 at 4875, row 24 at 9475.
constexpr auto kItemTexts = [] {
    std::array<PageItem, 24> texts{};
    for (std::size_t r = 1; r <= kItemNames.size(); ++r) {
        texts[r - 1] = PageText{490, 4675 + kRowPitch * static_cast<double>(r), kItemNames[r - 1], kLabel};
    }
    return texts;
}();

// Group labels: one character each at x 245.
struct GroupChar {
    // The label is written downwards, so each character is an entry of its own with its own height
    // on the page.
    std::string_view text;
    double y;
};
constexpr GroupChar kGroupChars[] = {
    {"身", 4960}, {"体", 5160}, {"計", 5360}, {"測", 5560},  // rows 1-5
    {"血", 5880}, {"圧", 6030},                              // rows 6-7
    {"血", 6255}, {"中", 6385}, {"脂", 6515}, {"質", 6645},  // rows 8-10
    {"肝", 6975}, {"機", 7155}, {"能", 7335},                // rows 11-14
    {"糖", 7675}, {"代", 7855}, {"謝", 8035},                // rows 15-17
    {"貧", 8547}, {"血", 8687}, {"検", 8827}, {"査", 8967},  // rows 19-22
    {"既", 2485}, {"往", 2733}, {"歴", 2981},                // past history, at x 235
    {"自", 2470}, {"覚", 2641}, {"症", 2812}, {"状", 2983},  // symptoms, at x 3505
};
constexpr auto kGroupTexts = [] {
    std::array<PageItem, std::size(kGroupChars)> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The column follows from the place in kGroupChars: the first 20 entries belong to the
        // result table, the next 3 to the past history and the last 4 to the symptoms. An entry
        // added or removed there means moving the bounds 20 and 23.
        const double x = i < 20 ? 245 : i < 23 ? 235 : 3505;
        texts[i] = PageText{x, kGroupChars[i].y, kGroupChars[i].text, kLabel};
    }
    return texts;
}();

// The gaps in the column lines are meant. The line at x 400 is missing from 8220 to 8420 and below
// 9220, because rows 18, 23 and 24 have no group label. The judgement lines break off between 4830
// and 5425, since rows 1 to 3 have no judgement part. The white lines at y 6020 remove the rule
// between rows 6 and 7 and therefore have to stay behind kRowLines.
constexpr auto kBody = page_table(
    // Past-history and symptom boxes.
    PageFrame{"WTYUU", kWtyuuSource, 200, 2300, 3300, 1040}, PageFrame{"WTYUU", kWtyuuSource, 3470, 2300, 3300, 1040},
    PageLine{205, 2380, 205, 3200, kThin}, PageLine{400, 2307, 400, 3275, kThin},
    PageLine{3670, 2307, 3670, 3275, kThin},
    // Lifestyle box: five rows of 240, a label column and one column per visit.
    PageFrame{"WYOKODAI", kWyokodaiSource, 200, 3340, 6600, 1295}, PageLine{205, 3580, 6745, 3580, kThin, {4, 0, 240}},
    PageLine{1680, 3350, 1680, 4557, kThin}, PageLine{3450, 3350, 3450, 4557, kThin},
    PageLine{5200, 3350, 5200, 4557, kThin}, PageText{510, 3405, "健 診 年 月 日", kLabel},
    PageText{510, 3645, "飲          酒", kLabel}, PageText{380, 3885, "喫   煙", kLabel},
    PageText{1015, 3885, "本数", kLabel}, PageText{1365, 3885, "期間", kLabel},
    PageText{560, 4125, "食後経過時間", kLabel}, PageText{585, 4365, "血 清 混 濁", kLabel},
    PageLine{980, 3820, 980, 4060, kDotted}, PageLine{1330, 3820, 1330, 4060, kDotted},
    PageLine{2750, 3820, 2750, 4060, kDotted}, PageLine{3100, 3820, 3100, 4060, kDotted},
    PageLine{4500, 3820, 4500, 4060, kDotted}, PageLine{4850, 3820, 4850, 4060, kDotted},
    PageLine{6050, 3820, 6050, 4060, kDotted}, PageLine{6400, 3820, 6400, 4060, kDotted},
    // Result table: frame, heading row, columns, rows, names, group labels.
    PageFrame{"WDAI", kWdaiSource, 200, 4620, 6600, 5150}, PageLine{205, 4830, kTableRight, 4830, kThin},
    PageText{510, 4675, "検  査  項  目", kLabel}, PageText{2110, 4675, "結  　果", kLabel},
    PageText{3880, 4675, "結  　果", kLabel}, PageText{5520, 4675, "結　  果", kLabel},
    PageText{3090, 4675, "判 定", kLabel}, PageText{4840, 4675, "判 定", kLabel}, PageText{6385, 4675, "判 定", kLabel},
    PageLine{400, 4830, 400, 8220, kThin}, PageLine{400, 8420, 400, 9220, kThin},
    PageLine{1680, 4630, 1680, 9655, kThin}, PageLine{3050, 4630, 3050, 4830, kThin},
    PageLine{3050, 5425, 3050, 9655, kThin}, PageLine{3450, 4630, 3450, 9655, kThin},
    PageLine{4800, 4630, 4800, 4830, kThin}, PageLine{4800, 5425, 4800, 9655, kThin},
    PageLine{5200, 4630, 5200, 9655, kThin}, PageLine{6340, 4630, 6340, 4820, kThin},
    PageLine{6340, 5425, 6340, 9655, kThin}, kRowLines, kItemTexts,
    // 10 to the 4th per mm cubed.
    PageText{1265, 8460, "4", kExponent}, PageText{1510, 8460, "3", kExponent}, kGroupTexts,
    // The two blood-pressure rows share one judgement cell per visit.
    PageLine{3050, 6020, 3450, 6020, kErase}, PageLine{4800, 6020, 5200, 6020, kErase},
    PageLine{6340, 6020, 6800, 6020, kErase});

}  // namespace

// The table and the texts it views are constants that last as long as the program, so the view can
// be kept.
std::span<const PageItem> left_half_body() { return kBody; }

}  // namespace qv::sheet
