#pragma once
// Page 1 of the recording printer's last document as plain values, with the look-ups the guide
// tests need.
#include <memory>
#include <string>
#include <vector>

namespace qv {
class Printer;
}

namespace qv::menuhub::test {

struct PageText {
    double x, y, points;
    std::string text;
    bool bold;
};

struct PageLine {
    double x1, y1, x2, y2, width;
    bool white;
};

struct PageBox {
    double x1, y1, x2, y2;
    bool filled;
    int r, g, b;  // the fill
};

struct PageBitmap {
    double x, y, width, height;
    int src_x, src_y, src_width, src_height;
};

struct RecordedPage {
    int documents = 0;
    int pages = 0;
    bool ended = false;
    std::string name;
    bool a4_portrait = false;
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageBox> boxes;
    std::vector<PageBitmap> bitmaps;

    // The text whose corner lies at (x, y), or nullptr.
    const PageText* text_at(double x, double y) const;
    bool has_line(double x1, double y1, double x2, double y2, double width) const;
};

std::shared_ptr<Printer> make_recording_printer();
RecordedPage recorded(const Printer& printer);  // page 1 of the last document

}  // namespace qv::menuhub::test
