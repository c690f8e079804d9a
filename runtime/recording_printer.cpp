/*
 * Stores print output in memory instead of sending it to a device, so that it can be queried
 * afterwards. The device hooks run in order: device_begin adds a document, device_start_page adds
 * a page to it, and the drawing hooks append to that last page after turning device coordinates
 * and sizes back into page units. The queries work on the last document begun, whether or not it
 * ended. Finders by kind filter a page's operations, the text queries build on those, and ink_at
 * walks the operations itself because drawing order decides the colour.
 */
#include "runtime/recording_printer.h"

#include "common/runtime_error.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kMmPerInch = 25.4;

// Keeps drawing order, which later tie-breaks rely on. The pointers lead into page.ops, so adding
// an operation to that page may leave them dangling.
template <class T>
std::vector<const T*> ops_of(const RecordedPage& page) {
    std::vector<const T*> out;
    for (const auto& op : page.ops) {
        if (const T* item = std::get_if<T>(&op)) {
            out.push_back(item);
        }
    }
    return out;
}

// Projects the point onto the line and clamps t to the segment's ends. For (0,0)-(10,0) and the
// point (13,4), t is 1.3, clamped to 1, and the distance is hypot(3,4) = 5. A segment of zero
// length would divide by zero, so t stays 0 and the distance is to its start.
double distance_to_segment(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// The lower bound lets a line of width 0 still be hit; a width of 4 reaches 2 units to each side.
double reach(double width) { return std::max(width / 2.0, 0.5); }

}  // namespace

RecordingPrinter::RecordingPrinter(RecordingDevice device) : device_(device) {}

// Called here because, once the base's destructor runs, a virtual call no longer reaches
// device_abort and documents_ is gone.
RecordingPrinter::~RecordingPrinter() { abort_document(); }

// The fault stays set after it throws, so later documents fail at the same point too.
void RecordingPrinter::fail_at(PrinterFault at) const {
    if (fault_ && fault_->first == at) throw fault_->second;
}

DeviceGeometry RecordingPrinter::device_begin(const DocumentSetup& setup) {
    // Thrown before anything is recorded: a document refused here adds no entry to documents_.
    fail_at(PrinterFault::AtStart);
    DeviceGeometry geometry;
    geometry.dpi = device_.dpi > 0 ? device_.dpi : units_per_inch(setup.unit);
    // Millimetres become device units: a margin of 5.08 mm at 300 dpi is 5.08 / 25.4 * 300 = 60.
    geometry.printable_left = geometry.printable_top = device_.margin_mm / kMmPerInch * geometry.dpi;
    RecordedDocument document;
    document.setup = setup;
    documents_.push_back(std::move(document));
    return geometry;
}

void RecordingPrinter::device_start_page() {
    // Checked before the page is added, so a document refused here has no pages.
    if (documents_.back().pages.empty()) fail_at(PrinterFault::AtFirstPage);
    documents_.back().pages.emplace_back();
}

// The callback runs first, while the document is still neither ended nor failed. A fault at the
// end leaves ended false.
void RecordingPrinter::device_end() {
    if (while_delivering_) while_delivering_();
    fail_at(PrinterFault::AtEnd);
    documents_.back().ended = true;
}

void RecordingPrinter::device_abort() { documents_.back().aborted = true; }

// Needs a document with a started page, since back() on an empty vector is undefined.
RecordedPage& RecordingPrinter::current_page() { return documents_.back().pages.back(); }

void RecordingPrinter::device_text(const DeviceText& text) {
    const double scale = device_scale();
    RecordedText out{page_x(text.x),
                     page_y(text.y),
                     std::string(text.text),
                     text.font->face,
                     text.font->em * 72.0 / geometry().dpi,
                     text.font->bold,
                     text.font->italic,
                     text.font->underline,
                     text.direction,
                     text.colour,
                     text.advance / scale,
                     text.font->em / scale};
    current_page().ops.emplace_back(std::move(out));
}

void RecordingPrinter::device_line(double x1, double y1, double x2, double y2, const DevicePen& pen) {
    current_page().ops.emplace_back(RecordedLine{page_x(x1), page_y(y1), page_x(x2), page_y(y2), pen.colour,
                                                 pen.width / device_scale(), pen.style});
}

void RecordingPrinter::device_rect(double x1, double y1, double x2, double y2, const DevicePen* outline,
                                   const Rgb* fill) {
    // Corners are kept in the order given, so x1 may exceed x2; ink_at sorts them.
    RecordedBox box{page_x(x1), page_y(y1), page_x(x2), page_y(y2), std::nullopt, std::nullopt, 0.0, LineStyle::Solid};
    if (outline) {
        box.outline = outline->colour;
        box.width = outline->width / device_scale();
        box.style = outline->style;
    }
    if (fill) {
        box.fill = *fill;
    }
    current_page().ops.emplace_back(box);
}

void RecordingPrinter::device_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                                     double height) {
    const double scale = device_scale();
    current_page().ops.emplace_back(
        RecordedBitmap{bitmap, source, page_x(x), page_y(y), width / scale, height / scale});
}

const RecordedDocument& RecordingPrinter::document() const {
    if (documents_.empty()) {
        throw RuntimeError(err::illegal_call, "nothing was printed");
    }
    return documents_.back();
}

const RecordedPage& RecordingPrinter::page(int number) const {
    const auto& pages = document().pages;
    // Checked while still signed, since 0 or a negative number would wrap to a huge index in the
    // cast below.
    if (number < 1 || number > static_cast<int>(pages.size())) {
        throw RuntimeError(err::out_of_range, "no printed page " + std::to_string(number));
    }
    return pages[static_cast<size_t>(number - 1)];
}

std::vector<const RecordedText*> RecordingPrinter::texts(int page_number) const {
    return ops_of<RecordedText>(page(page_number));
}

std::vector<const RecordedLine*> RecordingPrinter::lines(int page_number) const {
    return ops_of<RecordedLine>(page(page_number));
}

std::vector<const RecordedBox*> RecordingPrinter::boxes(int page_number) const {
    return ops_of<RecordedBox>(page(page_number));
}

std::vector<const RecordedBitmap*> RecordingPrinter::bitmaps(int page_number) const {
    return ops_of<RecordedBitmap>(page(page_number));
}

const RecordedText* RecordingPrinter::text_near(int page_number, double x, double y, double tolerance) const {
    const RecordedText* best = nullptr;
    double best_distance = tolerance;
    for (const RecordedText* text : texts(page_number)) {
        const double distance = std::hypot(text->x - x, text->y - y);
        // The tolerance itself still counts, and of two texts equally near the one drawn later
        // wins.
        if (distance <= best_distance) {
            best = text;
            best_distance = distance;
        }
    }
    return best;
}

std::string RecordingPrinter::text_at(int page_number, double x, double y, double tolerance) const {
    const RecordedText* text = text_near(page_number, x, y, tolerance);
    return text ? text->text : std::string();
}

std::vector<const RecordedText*> RecordingPrinter::reading_order(int page_number) const {
    auto order = texts(page_number);
    std::stable_sort(order.begin(), order.end(),
                     [](const RecordedText* a, const RecordedText* b) { return a->y < b->y; });
    // Group texts into lines by their tops, then order each line from the left.
    auto line_start = order.begin();
    while (line_start != order.end()) {
        auto line_end = line_start + 1;
        // The limit is set by the line's topmost text and does not move as others join, so
        // slightly lower tops cannot chain into one line. With a first top of 0 and height 10, a
        // top of 4 joins and one of 6 starts the next line.
        const double limit = (*line_start)->y + (*line_start)->height / 2.0;
        while (line_end != order.end() && (*line_end)->y < limit) {
            ++line_end;
        }
        std::stable_sort(line_start, line_end,
                         [](const RecordedText* a, const RecordedText* b) { return a->x < b->x; });
        line_start = line_end;
    }
    return order;
}

std::vector<std::string> RecordingPrinter::page_lines(int page_number) const {
    std::vector<std::string> out;
    const RecordedText* first = nullptr;     // the line's first text: its top decides the line
    const RecordedText* previous = nullptr;  // the text before: its end decides the gap
    for (const RecordedText* text : reading_order(page_number)) {
        if (!first || text->y >= first->y + first->height / 2.0) {
            out.push_back(text->text);
            first = text;
        } else {
            // previous is set whenever first is. Half a unit of slack absorbs rounding: after a
            // text at 10 with width 20, one at 30.4 is joined directly and one at 31 gets a blank.
            const bool gap = text->x > previous->x + previous->width + 0.5;
            out.back() += (gap ? " " : "") + text->text;
        }
        previous = text;
    }
    return out;
}

std::optional<Rgb> RecordingPrinter::ink_at(int page_number, double x, double y) const {
    std::optional<Rgb> seen;
    for (const auto& op : page(page_number).ops) {
        if (const auto* line = std::get_if<RecordedLine>(&op)) {
            if (distance_to_segment(x, y, line->x1, line->y1, line->x2, line->y2) <= reach(line->width)) {
                seen = line->colour;
            }
        } else if (const auto* box = std::get_if<RecordedBox>(&op)) {
            const double left = std::min(box->x1, box->x2), right = std::max(box->x1, box->x2);
            const double top = std::min(box->y1, box->y2), bottom = std::max(box->y1, box->y2);
            const double r = reach(box->width);
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            // The point must lie within r of the box and within r of one of its sides, so the
            // interior does not count as edge. In a box from 0 to 100 by 0 to 50 with width 4, r
            // is 2: (1,25) is on the edge, (3,25) is not.
            const bool on_edge = x >= left - r && x <= right + r && y >= top - r && y <= bottom + r &&
                                 (std::abs(x - left) <= r || std::abs(x - right) <= r || std::abs(y - top) <= r ||
                                  std::abs(y - bottom) <= r);
            if (inside && box->fill) {
                seen = box->fill;
            }
            // Tested after the fill, so the outline wins where both cover the point.
            if (on_edge && box->outline) {
                seen = box->outline;
            }
        }
    }
    return seen;
}

}  // namespace qv
