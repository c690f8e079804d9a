#pragma once
// Value types of the printing page model: paper, units, pens.
#include "runtime/colour.h"  // Rgb: one colour type for forms and pages

#include <cstdint>
#include <string>

namespace qv {

// JIS B4 (257 x 364 mm), not ISO B4: the clinic's perforated report paper.
enum class Paper { A4, B4 };
enum class Orientation { Portrait, Landscape };

// The coordinate unit of a document; each report fixes one.
enum class PageUnit { Inch100, Inch1000, Twip, Mm10 };

// Where (0, 0) lies: the printable area's top-left corner (most reports) or the paper's edge.
enum class PageOrigin { PrintableArea, PageEdge };

enum class LineStyle { Solid, Dotted };

// Whether a print ends the line or leaves the position right after the text.
enum class LineEnd { NewLine, Keep };

struct DocumentSetup {
    std::string name;  // the report's name: the PDF's title and the job's name in a print queue
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    PageUnit unit = PageUnit::Inch100;
    PageOrigin origin = PageOrigin::PrintableArea;
};

// Units of `unit` in one inch.
constexpr double units_per_inch(PageUnit unit) {
    switch (unit) {
    case PageUnit::Inch100: return 100.0;
    case PageUnit::Inch1000: return 1000.0;
    case PageUnit::Twip: return 1440.0;
    case PageUnit::Mm10: return 254.0;
    }
    return 100.0;
}

struct PaperSizeMm {
    double width;
    double height;
};

// Paper size in the document's orientation (width across, height down).
constexpr PaperSizeMm paper_size_mm(Paper paper, Orientation orientation) {
    const PaperSizeMm portrait = paper == Paper::A4 ? PaperSizeMm{210.0, 297.0} : PaperSizeMm{257.0, 364.0};
    return orientation == Orientation::Portrait ? portrait : PaperSizeMm{portrait.height, portrait.width};
}

// A rectangle of a bitmap in its pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace qv
