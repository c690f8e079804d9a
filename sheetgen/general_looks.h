#pragma once
// The looks of the comprehensive sheet: its two faces, every text turned a quarter turn (direction 3),
// the colours its panels share, and the list of one examinee's drawings, which keeps the texts it made.
#include "runtime/page_items.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::sheetgen {

inline constexpr int kTurned = 3;

inline constexpr Rgb kLabelBlue = rgb(128, 128, 255);    // labels and grid of the panels
inline constexpr Rgb kCellBorder = rgb(111, 188, 221);   // borders of the measure and judgement cells
inline constexpr Rgb kCurrentFill = rgb(255, 223, 248);  // the visit printed, in the small tables
inline constexpr Rgb kHeadingFill = rgb(169, 215, 235);
inline constexpr Rgb kEntryGrey = rgb(100, 100, 100);  // the judgement-entry fields

constexpr TextLook gothic(double points, Rgb ink = kWhite) { return TextLook{kGothic, points, ink, false, kTurned}; }
constexpr TextLook mincho(double points, Rgb ink = kBlack, bool bold = false) {
    return TextLook{kMincho, points, ink, bold, kTurned};
}
constexpr TextLook bold_mincho(double points, Rgb ink = kBlack) { return mincho(points, ink, true); }

// A filled box outlined in its border colour, `width` tenths of a millimetre wide.
constexpr PageFill cell_box(double x1, double y1, double x2, double y2, Rgb fill, Rgb border, double width = 0) {
    return PageFill{x1, y1, x2, y2, fill, LineLook{border, width}};
}

// One examinee's drawings in order, with the texts made for them.
class SheetItems {
public:
    // An empty text draws nothing and is left out.
    void text(double x, double y, std::string text, TextLook look) {
        if (text.empty()) return;
        texts_.push_back(std::move(text));
        items_.push_back(PageText{x, y, texts_.back(), look});
    }
    void add(const PageItem& item) { items_.push_back(item); }
    void add(std::span<const PageItem> items) { items_.insert(items_.end(), items.begin(), items.end()); }
    void draw(Printer& printer) const { draw_page_items(printer, items_); }

private:
    std::deque<std::string> texts_;  // a deque: the items view texts that never move
    std::vector<PageItem> items_;
};

}  // namespace qv::sheetgen
