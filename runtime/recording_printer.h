#pragma once
// A printer that keeps every page's operations, for tests: what a person would see on paper,
// queryable by position and text. Coordinates of the recorded operations are page units.
#include "runtime/page_model_base.h"
#include "runtime/print_failure.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

struct RecordedText {
    double x, y;  // top-left corner of the first character cell
    std::string text;
    std::string face;
    double points;
    bool bold, italic, underline;
    int direction;
    Rgb colour;
    double width;   // along the direction, page units
    double height;  // the character cell's height, page units
};

struct RecordedLine {
    double x1, y1, x2, y2;
    Rgb colour;
    double width;
    LineStyle style;
};

struct RecordedBox {
    double x1, y1, x2, y2;
    std::optional<Rgb> outline;
    std::optional<Rgb> fill;
    double width;
    LineStyle style;
};

struct RecordedBitmap {
    BitmapRef bitmap;
    PixelRect source;
    double x, y, width, height;
};

using RecordedOp = std::variant<RecordedText, RecordedLine, RecordedBox, RecordedBitmap>;

struct RecordedPage {
    std::vector<RecordedOp> ops;  // in drawing order
};

struct RecordedDocument {
    DocumentSetup setup;
    std::vector<RecordedPage> pages;
    bool ended = false;
    bool aborted = false;
};

struct RecordingDevice {
    double dpi = 0.0;        // 0: the document's own unit, so device and page units coincide
    double margin_mm = 0.0;  // the printable area's distance from every paper edge
};

// Where a recording printer fails as the real ones can: when its document begins (a print folder that
// cannot be written, a queue that is gone), at the first page (a queue that refuses the job) or when the
// document is delivered (a full disk).
enum class PrinterFault { AtStart, AtFirstPage, AtEnd };

class RecordingPrinter : public PrinterBase {
public:
    explicit RecordingPrinter(RecordingDevice device = {});
    ~RecordingPrinter() override;

    // From now on the printer fails `at` with `failure`.
    void refuse(PrinterFault at, PrintFailure failure) { fault_.emplace(at, std::move(failure)); }
    // Runs while a document is delivered (flushed and synced, which takes a while on a busy disk).
    void while_delivering(std::function<void()> what) { while_delivering_ = std::move(what); }

    const std::vector<RecordedDocument>& documents() const { return documents_; }
    // The last document begun; throws when none was.
    const RecordedDocument& document() const;
    // Pages are numbered from 1, as printed; a page number that was not printed throws.
    const RecordedPage& page(int number) const;

    std::vector<const RecordedText*> texts(int page_number) const;
    std::vector<const RecordedLine*> lines(int page_number) const;
    std::vector<const RecordedBox*> boxes(int page_number) const;
    std::vector<const RecordedBitmap*> bitmaps(int page_number) const;

    // The text whose top-left corner lies nearest (x, y), within `tolerance` page units.
    const RecordedText* text_near(int page_number, double x, double y, double tolerance = 1.0) const;
    // Its text, or "" when there is none.
    std::string text_at(int page_number, double x, double y, double tolerance = 1.0) const;
    // Texts in reading order: by line (tops within half a cell of each other), then from the left.
    std::vector<const RecordedText*> reading_order(int page_number) const;
    // The same, one string a printed line, its texts joined; a gap between texts becomes one blank.
    std::vector<std::string> page_lines(int page_number) const;
    // The colour a reader sees at (x, y) from lines and boxes, the last drawn on top; nullopt where
    // nothing was drawn. A line covers half its width (at least half a unit) on each side.
    std::optional<Rgb> ink_at(int page_number, double x, double y) const;

protected:
    DeviceGeometry device_begin(const DocumentSetup& setup) override;
    void device_start_page() override;
    void device_end_page() override {}
    void device_end() override;
    void device_abort() override;
    void device_text(const DeviceText& text) override;
    void device_line(double x1, double y1, double x2, double y2, const DevicePen& pen) override;
    void device_rect(double x1, double y1, double x2, double y2, const DevicePen* outline, const Rgb* fill) override;
    void device_bitmap(const BitmapRef& bitmap, PixelRect source, double x, double y, double width,
                       double height) override;

private:
    RecordedPage& current_page();

    void fail_at(PrinterFault at) const;

    RecordingDevice device_;
    std::vector<RecordedDocument> documents_;
    std::optional<std::pair<PrinterFault, PrintFailure>> fault_;
    std::function<void()> while_delivering_;
};

}  // namespace qv
