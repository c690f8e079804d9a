/*
 * Builds the frame of the examination box as page items and prints its ECG row straight to the
 * printer. The frame function only returns items, which the caller draws. The ECG printer looks up
 * each code's text, collects the texts of the three visit columns in a SheetItems and draws them
 * in one go, so the texts live until they are printed. Both parts place their columns from the
 * constants of the header.
 */
#include "programbase/sheet_exam_box.h"

#include "common/sjis_text.h"
#include "programbase/sheet_items.h"
#include "programbase/sheet_look.h"

namespace qv::sheet {

namespace {

constexpr TextLook kValue{kMincho, 10};
constexpr TextLook kBoxLabel{kGothic, 9, kSheetGrey};
constexpr TextLook kEcgText{kMincho, 7};
constexpr LineLook kThin{};
// A third of 13640 - 8205, about 1811.7, spaces the ruled lines; the texts use the rounded
// kColumnStep of 1810.
constexpr double kColumnWidth = (kBoxRight - kBoxLeft) / 3;
constexpr int kEcgTextBytes = 14;

}  // namespace

// Blanks around the codes are ignored on both sides, and the first match wins when a code occurs
// twice.
std::string ecg_finding(const std::vector<EcgEntry>& ecg, std::string_view code) {
    const std::string_view wanted = trimmed_view(code);
    for (const EcgEntry& e : ecg) {
        if (trimmed_view(e.code) == wanted) return trimmed(sjis_left(trimmed(e.text), kEcgTextBytes));
    }
    return std::string(kEcgTextBytes, ' ');
}

std::vector<PageItem> exam_box_frame(double height) {
    // The column lines stop 90 short of the frame's lower edge: a height of 1000 puts that edge at
    // 1200 and the line ends at 1110.
    const double bottom = 200 + height - 90;
    std::vector<PageItem> items = {
        PageFrame{"WYOKODAI", PixelRect{8, 11, 1041, 178}, 7200, 200, 6500, height},
        PageLine{7205, 440, kBoxRight, 440, kThin},
        PageLine{kBoxLeft, 215, kBoxLeft, bottom, kThin},
        PageLine{kBoxLeft + kColumnWidth, 215, kBoxLeft + kColumnWidth, bottom, kThin},
        PageLine{kBoxLeft + 2 * kColumnWidth, 215, kBoxLeft + 2 * kColumnWidth, bottom, kThin},
        PageLine{kBoxLeft + kColumnWidth - 300, 215, kBoxLeft + kColumnWidth - 300, bottom, kThin},
        PageLine{kBoxLeft + 2 * kColumnWidth - 300, 215, kBoxLeft + 2 * kColumnWidth - 300, bottom, kThin},
        PageLine{kBoxRight - 300, 215, kBoxRight - 300, bottom, kThin},
        PageText{7360, 270, "検 査 項 目", kBoxLabel},
    };
    for (int k = 1; k <= 3; ++k)
        items.push_back(PageText{kBoxLeft + 500 + kColumnStep * (k - 1), 270, "結　　果", kBoxLabel});
    for (int k = 1; k <= 3; ++k)
        items.push_back(PageText{kBoxLeft + 1530 + kColumnStep * (k - 1), 270, "判定", kBoxLabel});
    return items;
}

// Columns are numbered 1 to 3, so entry 0 of codes and grades is not read.
void print_ecg_rows(Printer& printer, const std::array<EcgCodes, 4>& codes, const std::array<std::string, 4>& grades,
                    const std::vector<EcgEntry>& ecg, double text_shift) {
    // Five lines of two findings: slots 1-6 above the judgement mark, 7-10 below it.
    constexpr std::array<double, 5> kLineY = {470, 580, 690, 800, 910};
    SheetItems out;
    for (int k = 1; k <= 3; ++k) {
        const EcgCodes& c = codes[static_cast<std::size_t>(k)];
        for (std::size_t line = 0; line < kLineY.size(); ++line) {
            const std::size_t slot = 2 * line + 1;
            out.text(column_x(k) + text_shift, kLineY[line],
                     ecg_finding(ecg, c[slot]) + "  " + ecg_finding(ecg, c[slot + 1]), kEcgText);
        }
        out.text(column_x(k) + 1560, 650, grades[static_cast<std::size_t>(k)], kValue);
    }
    out.draw(printer);
}

}  // namespace qv::sheet
