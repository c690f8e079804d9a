#include "sheetwork/workplace_results.h"

#include "common/sjis_text.h"
#include "runtime/page_items.h"
#include "sheetwork/workplace_frame.h"

namespace qv::sheetwork {

namespace {

constexpr TextLook kValue{kSheetMincho, 10};
constexpr TextLook kNote{kSheetGothic, 7, kSheetGrey};
constexpr TextLook kBoxLabel{kSheetGothic, 9, kSheetGrey};
constexpr TextLook kEcgText{kSheetMincho, 7};
constexpr TextLook kChestText{kSheetMincho, 6};
constexpr LineLook kThin{};

// Column x of the values and of the grades of this table, columns 1 to 3.
constexpr std::array<double, 4> kValueX = {0, 2035, 3805, 5465};
constexpr std::array<double, 4> kGradeX = {0, 3220, 4965, 6500};

struct ResultRow {
    double y;
    int row;  // the sheet row graded
};
constexpr ResultRow kRows[] = {
    {6275, 23}, {6475, 24}, {6675, 39}, {6875, 12}, {7075, 13}, {7275, 14}, {7475, 41}, {7675, 2},  {7875, 25},
    {8075, 26}, {8275, 3},  {8475, 6},  {8675, 7},  {8875, 8},  {9075, 10}, {9275, 28}, {9475, 29},
};
constexpr int kHba1cRow = 26;
constexpr int kCellWidth = 7;

// The examination box: a label column to 8205, then three visit columns of a third of the rest each,
// the last 300 of a column its judgement part.
constexpr double kBoxLeft = 8205, kBoxRight = 13640;
constexpr double kColumnWidth = (kBoxRight - kBoxLeft) / 3;
constexpr double kColumnStep = 1810;

constexpr auto kBox = page_table(
    PageFrame{"WYOKODAI", PixelRect{8, 11, 1041, 178}, 7200, 200, 6500, 1300}, PageLine{7205, 440, 13640, 440, kThin},
    PageLine{kBoxLeft, 215, kBoxLeft, 1410, kThin},
    PageLine{kBoxLeft + kColumnWidth, 215, kBoxLeft + kColumnWidth, 1410, kThin},
    PageLine{kBoxLeft + 2 * kColumnWidth, 215, kBoxLeft + 2 * kColumnWidth, 1410, kThin},
    PageLine{kBoxLeft + kColumnWidth - 300, 215, kBoxLeft + kColumnWidth - 300, 1410, kThin},
    PageLine{kBoxLeft + 2 * kColumnWidth - 300, 215, kBoxLeft + 2 * kColumnWidth - 300, 1410, kThin},
    PageLine{kBoxRight - 300, 215, kBoxRight - 300, 1410, kThin}, PageText{7360, 270, "検 査 項 目", kBoxLabel},
    PageText{kBoxLeft + 500, 270, "結　　果", kBoxLabel},
    PageText{kBoxLeft + kColumnStep + 500, 270, "結　　果", kBoxLabel},
    PageText{kBoxLeft + 2 * kColumnStep + 500, 270, "結　　果", kBoxLabel},
    PageText{kBoxLeft + 1530, 270, "判定", kBoxLabel}, PageText{kBoxLeft + kColumnStep + 1530, 270, "判定", kBoxLabel},
    PageText{kBoxLeft + 2 * kColumnStep + 1530, 270, "判定", kBoxLabel}, PageText{7390, 670, "心  電  図", kBoxLabel},
    PageLine{7205, 1045, 13640, 1045, kThin}, PageText{7350, 1160, "胸 部 検 診", kBoxLabel});

constexpr int kEcgTextBytes = 14;

}  // namespace

std::string_view grade_letter(grading::Grade grade) {
    switch (grade) {
    case grading::Grade::A: return "a";
    case grading::Grade::B: return "b";
    case grading::Grade::C: return "c";
    case grading::Grade::None: break;
    }
    return " ";
}

void print_result_rows(Printer& printer, const ResultTable& table) {
    std::vector<std::string> texts;  // the items below view these
    texts.reserve(std::size(kRows) * 6);
    std::vector<PageItem> items;
    bool old_hba1c = false;
    for (const ResultRow& r : kRows) {
        for (std::size_t k = 1; k <= 3; ++k) {
            const grading::GradedCell& cell = table[k][static_cast<std::size_t>(r.row)];
            old_hba1c = old_hba1c || cell.old_hba1c;
            if (r.row == kHba1cRow) {
                // A value of the old method keeps its star after the six bytes of the value.
                const bool star = cell.old_hba1c;
                const std::string value = star ? cell.value.substr(1) : cell.value;
                texts.push_back(" " + right_in(value, kCellWidth - 1) + (star ? "*" : " "));
            } else {
                texts.push_back(right_in(cell.value, kCellWidth));
            }
            items.push_back(PageText{kValueX[k], r.y, texts.back(), kValue});
        }
        for (std::size_t k = 1; k <= 3; ++k) {
            items.push_back(
                PageText{kGradeX[k], r.y, grade_letter(table[k][static_cast<std::size_t>(r.row)].grade), kValue});
        }
    }
    if (old_hba1c) {
        items.push_back(PageText{180, 9690,
                                 "※ヘモグロビンA1c検査の結果値はNGSP法による検査結果値が記載されていますが、* "
                                 "が併記されているものは、JDS法による検査結果値",
                                 kNote});
        items.push_back(PageText{180, 9780, "  のため基準値が異なります。(JDS法基準値4.3～5.8)", kNote});
    }
    draw_page_items(printer, items);
}

std::string ecg_finding(const std::vector<EcgEntry>& ecg, std::string_view code) {
    const std::string_view wanted = trimmed_view(code);
    for (const EcgEntry& e : ecg) {
        if (trimmed_view(e.code) == wanted) return trimmed(sjis_left(trimmed(e.text), kEcgTextBytes));
    }
    return std::string(kEcgTextBytes, ' ');
}

void print_exam_box(Printer& printer, const std::array<ExamColumn, 4>& columns,
                    const std::array<std::string, 4>& ecg_grades, const std::vector<EcgEntry>& ecg) {
    draw_page_items(printer, kBox);
    std::vector<std::string> texts;
    texts.reserve(3 * 7);
    std::vector<PageItem> items;
    for (std::size_t k = 1; k <= 3; ++k) {
        const double x = kBoxLeft + 40 + static_cast<double>(k - 1) * kColumnStep;
        const ExamColumn& c = columns[k];
        // Five lines of two findings: slots 1-6 above the judgement letter, 7-10 below it.
        constexpr std::array<double, 5> kLineY = {470, 580, 690, 800, 910};
        for (std::size_t line = 0; line < kLineY.size(); ++line) {
            const std::size_t slot = 2 * line + 1;
            texts.push_back(ecg_finding(ecg, c.ecg_codes[slot]) + "  " + ecg_finding(ecg, c.ecg_codes[slot + 1]));
            items.push_back(PageText{x - 14, kLineY[line], texts.back(), kEcgText});
        }
        items.push_back(PageText{x + 1560, 650, ecg_grades[k], kValue});
        items.push_back(PageText{x + 20, 1120, c.chest_lines[1], kChestText});
        items.push_back(PageText{x + 20, 1250, c.chest_lines[2], kChestText});
        items.push_back(PageText{x + 1560, 1150, c.chest_grade, kValue});
    }
    draw_page_items(printer, items);
}

}  // namespace qv::sheetwork
