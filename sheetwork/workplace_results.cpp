/*
 * Prints the examination box in layers: the shared frame, this sheet's labels and dividing line,
 * the ECG rows, and last the chest rows of the three columns. The ECG part is left to the shared
 * printer, while the chest texts are collected and drawn together.
 */
#include "sheetwork/workplace_results.h"

#include "programbase/sheet_items.h"
#include "sheetwork/workplace_frame.h"

namespace qv::sheetwork {

namespace {

constexpr TextLook kValue{kMincho, 10};
constexpr TextLook kBoxLabel{kGothic, 9, kSheetGrey};
constexpr TextLook kChestText{kMincho, 6};
constexpr LineLook kThin{};

constexpr double kBoxHeight = 1300;
constexpr double kEcgTextShift = -14;

}  // namespace

void print_exam_box(Printer& printer, const std::array<ExamColumn, 4>& columns,
                    const std::array<std::string, 4>& ecg_grades, const std::vector<EcgEntry>& ecg) {
    draw_page_items(printer, sheet::exam_box_frame(kBoxHeight));
    const PageItem labels[] = {PageText{7390, 670, "心  電  図", kBoxLabel}, PageLine{7205, 1045, 13640, 1045, kThin},
                               PageText{7350, 1160, "胸 部 検 診", kBoxLabel}};
    draw_page_items(printer, labels);
    std::array<sheet::EcgCodes, 4> codes;
    // The ECG printer wants the codes of all columns in one array, so they are copied out of the
    // column structures.
    for (std::size_t k = 1; k <= 3; ++k) codes[k] = columns[k].ecg_codes;
    sheet::print_ecg_rows(printer, codes, ecg_grades, ecg, kEcgTextShift);
    sheet::SheetItems out;
    for (int k = 1; k <= 3; ++k) {
        const ExamColumn& c = columns[static_cast<std::size_t>(k)];
        const double x = sheet::column_x(k);
        // Positions are offsets from the column's left reference. The two finding lines are 130
        // apart, and the grade stands 1540 to their right.
        out.text(x + 20, 1120, c.chest_lines[1], kChestText);
        out.text(x + 20, 1250, c.chest_lines[2], kChestText);
        out.text(x + 1560, 1150, c.chest_grade, kValue);
    }
    out.draw(printer);
}

}  // namespace qv::sheetwork
