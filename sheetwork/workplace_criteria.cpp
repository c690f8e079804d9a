/*
 * Draws the table of judgement criteria from a fixed list of rows and the criteria passed in. A
 * row of the list names its place, its label, the criterion it shows and how the bounds are
 * worded; the printing function picks the rows that fit the meal timing, has the shared grading
 * code word them as a, b and c lines, and draws them all in one go over the frame. The list and
 * the frame are tied by their coordinates, so a change of spacing has to be made in both.
 */
#include "sheetwork/workplace_criteria.h"

#include "common/criteria_lines.h"
#include "runtime/page_items.h"
#include "sheetwork/workplace_frame.h"

#include <array>
#include <string_view>
#include <vector>

namespace qv::sheetwork {

namespace {

using grading::CriteriaFile;
using grading::CStep;

constexpr TextLook kHeading{kGothic, 12};
constexpr TextLook kRow{kGothic, 8};
constexpr LineLook kThin{};
constexpr LineLook kHeavy{kBlack, 12};

constexpr PageItem kBox[] = {PageFrame{"WDAI", PixelRect{8, 11, 1041, 519}, 7200, 5330, 6500, 4430}};
// The horizontal rules repeat at a step of 445, the same as row_y, and the first at 6070 lies 20
// above row 1 at 6090. The double vertical lines part the three columns.
constexpr auto kFrame =
    page_table(PageText{9700, 5390, "判   定   基   準", kHeading}, PageLine{7205, 5590, 13640, 5590, kHeavy},
               PageLine{9338, 5590, 9338, 9660, kThin}, PageLine{9354, 5590, 9354, 9660, kThin},
               PageLine{11484, 5590, 11484, 9660, kThin}, PageLine{11500, 5590, 11500, 9660, kThin},
               PageLine{7205, 6070, 13640, 6070, kThin, {8, 0, 445}}, PageLine{8055, 5590, 8055, 9660, kThin},
               PageLine{10196, 5590, 10196, 9660, kThin}, PageLine{12342, 5590, 12342, 9660, kThin});

// Openings of the b lines: 18 bytes each, some with full-width blanks.
constexpr std::string_view kPlain = grading::kPlainBOpening;
// The blanks at the start of an opening leave room for the row's label, which is printed at the
// same x between the lines.
constexpr std::string_view kPressure = "　　　　　　    b ";
constexpr std::string_view kBmi = "      　　　    b ";
constexpr std::string_view kNarrow = "            　  b ";

// Fasting and Casual mark two rows that share one place, of which a sheet prints one; Always rows
// are printed in both cases.
enum class Form { Always, Fasting, Casual };
// Urine rows are worded by a function of their own. NumericShortSecondB is worded as Numeric, with
// the short form of the second b line asked for.
enum class Kind { Numeric, Urine, NumericShortSecondB };

struct CriteriaRow {
    double x, y;  // the a line; b 100, second b 200, label 150, c 300 below it
    std::string_view label;
    CriteriaFile file;
    int criterion;
    CStep step;
    // Like step, used for the numeric kinds only; a Urine row has to fill both in but they have no
    // effect.
    std::string_view opening;
    Form form = Form::Always;
    Kind kind = Kind::Numeric;
};

// The middle and right columns start 72 to the right of the double lines at 9354 and 11500.
constexpr double kLeft = 7300, kMiddle = 9426, kRight = 11572;
// Row 8, the last, starts at 5645 + 3560 = 9205, so its c line at 9505 still lies above the
// frame's lower end at 9660.
constexpr double row_y(int r) { return 5645 + 445.0 * r; }
constexpr CriteriaFile H = CriteriaFile::Hantei;

// clang-format off
constexpr CriteriaRow kRows[] = {
    {kLeft,   row_y(0), "最高血圧",      H, 1,  CStep::Whole,     kPressure},
    {kLeft,   row_y(1), "最低血圧",      H, 2,  CStep::Whole,     kPlain},
    {kLeft,   row_y(2), "ＢＭＩ",        H, 40, CStep::Whole,     kBmi},
    {kLeft,   row_y(3), "腹  囲(男)",    H, 46, CStep::Tenth,     kPlain},
    {kLeft,   row_y(4), "腹  囲(女)",    H, 47, CStep::Tenth,     kPlain},
    {kLeft,   row_y(5), "赤血球数(男)",  H, 8,  CStep::Whole,     kNarrow},
    {kLeft,   row_y(6), "赤血球数(女)",  H, 9,  CStep::Whole,     kPlain},
    {kLeft,   row_y(7), "血色素量(男)",  H, 10, CStep::Tenth,     kPlain},
    {kLeft,   row_y(8), "血色素量(女)",  H, 11, CStep::Tenth,     kPlain},
    {kMiddle, row_y(0), "血球容積(男)",  H, 12, CStep::Tenth,     kPlain},
    {kMiddle, row_y(1), "血球容積(女)",  H, 13, CStep::Tenth,     kPlain},
    {kMiddle, row_y(2), "ＭＣＶ",        H, 14, CStep::Tenth,     kPlain},
    {kMiddle, row_y(3), "ＡＳＴ<GOT>",   H, 17, CStep::Whole,     kPlain},
    {kMiddle, row_y(4), "ＡＬＴ<GPT>",   H, 18, CStep::Whole,     kPlain},
    {kMiddle, row_y(5), "γ-ＧＴＰ",      H, 19, CStep::Whole,     kPlain},
    {kMiddle, row_y(6), "LDL-ｺﾚｽﾃﾛｰﾙ",   H, 29, CStep::Whole,     kNarrow},
    {kMiddle, row_y(7), "中性脂肪",      H, 30, CStep::Whole,     kNarrow, Form::Fasting},
    {kMiddle, row_y(7), "中性脂肪",      H, 54, CStep::Whole,     kNarrow, Form::Casual},
    {kMiddle, row_y(8), "HDL-ｺﾚｽﾃﾛｰﾙ",   H, 31, CStep::Whole,     kNarrow, Form::Always, Kind::NumericShortSecondB},
    {kRight,  row_y(0), "血  糖",        H, 32, CStep::Whole,     kNarrow, Form::Fasting},
    {kRight,  row_y(0), "血  糖",        CriteriaFile::Hantei2, 1, CStep::Whole, kNarrow, Form::Casual},
    {kRight,  row_y(1), "ﾍﾓｸﾞﾛﾋﾞﾝA1c",   H, 33, CStep::Tenth,     kNarrow},
    {kRight,  row_y(2), "ｸﾚｱﾁﾆﾝ(男)",    H, 35, CStep::Hundredth, kNarrow},
    {kRight,  row_y(3), "ｸﾚｱﾁﾆﾝ(女)",    H, 36, CStep::Hundredth, kNarrow},
    {kRight,  row_y(4), "尿  酸(男)",    H, 37, CStep::Tenth,     kNarrow},
    {kRight,  row_y(5), "尿  酸(女)",    H, 38, CStep::Tenth,     kNarrow},
    {kRight,  row_y(6), "尿  糖",        H, 3,  CStep::Whole,     kPlain, Form::Always, Kind::Urine},
    {kRight,  row_y(7), "尿蛋白",        H, 4,  CStep::Whole,     kPlain, Form::Always, Kind::Urine},
    {kRight,  row_y(8), "FIB-4index",    H, 24, CStep::Hundredth, kNarrow},
};
// clang-format on

// The sub-label of the two rows with a fasting and a casual form, 245 right and 270 below the a line.
constexpr double kSubLabelDx = 245, kSubLabelDy = 270;

}  // namespace

void draw_criteria_box(Printer& printer) { draw_page_items(printer, kBox); }

// The flag chooses the triglyceride and blood-glucose rows together; the other rows come out the
// same either way.
void print_criteria_table(Printer& printer, const grading::Criteria& criteria, bool fasting) {
    draw_page_items(printer, kFrame);
    // Every row's texts live until the table is drawn.
    std::vector<grading::CriteriaRowLines> lines;
    // Room for the whole list is taken up front, so adding a row never moves the texts that items
    // was already given. It is more than needed, since one row of a fasting and casual pair is
    // skipped.
    lines.reserve(std::size(kRows));
    std::vector<PageItem> items;
    for (const CriteriaRow& row : kRows) {
        // With fasting true the triglyceride row of criterion 30 is kept and that of 54 skipped;
        // with false it is the other way round. Without this both would print on top of each
        // other.
        if ((row.form == Form::Fasting && !fasting) || (row.form == Form::Casual && fasting)) continue;
        const grading::Criterion& c = grading::criterion(criteria, {row.file, row.criterion});
        lines.push_back(
            row.kind == Kind::Urine
                ? grading::urine_criteria_lines(c)
                : grading::numeric_criteria_lines(c, {row.step, row.opening, row.kind == Kind::NumericShortSecondB}));
        const grading::CriteriaRowLines& l = lines.back();
        items.push_back(PageText{row.x, row.y, l.a, kRow});
        items.push_back(PageText{row.x, row.y + 100, l.b, kRow});
        items.push_back(PageText{row.x, row.y + 200, l.b2, kRow});
        // The label stands at 150, between the b line at 100 and the second b line at 200.
        items.push_back(PageText{row.x, row.y + 150, row.label, kRow});
        if (row.form != Form::Always) {
            items.push_back(PageText{row.x + kSubLabelDx, row.y + kSubLabelDy,
                                     row.form == Form::Fasting ? "(空腹時)" : "(随  時)", kRow});
        }
        items.push_back(PageText{row.x, row.y + 300, l.c, kRow});
    }
    // Drawn after the loop, while lines still holds the texts.
    draw_page_items(printer, items);
}

}  // namespace qv::sheetwork
