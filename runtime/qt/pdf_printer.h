#pragma once
// The PDF printer: one file per document in the print folder, named by program, date and time, with
// the fonts embedded. The paper's printable area is that of a common office laser printer, so that
// a report laid out from the printable area's corner sits on the PDF page as it sits on paper.
#include "runtime/print_settings.h"
#include "runtime/qt/print_painter.h"

#include <QFile>
#include <QPdfWriter>
#include <ctime>
#include <filesystem>
#include <memory>

namespace qv {

// The file a document is written into. A write that failed stays failed (the file itself forgets it at
// the next write), so that a document with a gap is never taken for a whole one.
class PrintFile : public QFile {
public:
    using QFile::QFile;
    // The errno of the first write that failed; 0 while every write went through.
    int failed_errno() const { return failed_errno_; }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    int failed_errno_ = 0;
};

class PdfPrinter : public PainterPrinter {
public:
    static constexpr double kResolution = 1200.0;
    static constexpr double kPrintableMarginMm = 4.2;

    explicit PdfPrinter(PrintSettings settings);
    ~PdfPrinter() override;

    // The file of the last document delivered; empty before the first, and when a document printed
    // no page (no file is made for it).
    const std::filesystem::path& last_file() const { return last_file_; }

protected:
    QPagedPaintDevice* paint_device() const override { return writer_.get(); }
    DeviceGeometry device_begin(const DocumentSetup& setup) override;
    void device_end() override;
    void device_abort() override;
    PrintFailure device_refused() const override;

private:
    void discard();

    PrintSettings settings_;
    std::unique_ptr<PrintFile> file_;  // the document being written; the writer writes into it
    std::unique_ptr<QPdfWriter> writer_;
    std::filesystem::path partial_;
    std::tm started_{};
    std::filesystem::path last_file_;
};

// Qt's page size for the model's paper: A4, or JIS B4 (257 x 364 mm).
QPageLayout page_layout(const DocumentSetup& setup);

}  // namespace qv
