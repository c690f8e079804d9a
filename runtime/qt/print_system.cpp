/*
 * Prints each document as one job on a system queue through a QPrinter that lives from
 * device_begin to device_end or device_abort. Drawing is left to the painter base class; this code
 * sets up the job, reports the queue's margins and turns a printer in the error state into a
 * PrintFailure.
 */
#include "runtime/qt/print_system.h"

#include "common/runtime_error.h"
#include "runtime/print_failure.h"
#include "runtime/qt/pdf_printer.h"

namespace qv {

SystemPrinter::SystemPrinter(std::string queue, int copies) : queue_(std::move(queue)), copies_(copies) {}

SystemPrinter::~SystemPrinter() { abort_document(); }

DeviceGeometry SystemPrinter::device_begin(const DocumentSetup& setup) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(QString::fromStdString(queue_));
    if (!printer_->isValid()) {
        printer_.reset();
        throw PrintFailure(err::illegal_call, queue_, kPrinterMissingCause);
    }
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setFullPage(true);  // paint from the paper's corner; the model adds the margins
    printer_->setPageLayout(page_layout(setup));
    printer_->setDocName(QString::fromStdString(setup.name));
    printer_->setCopyCount(std::max(copies_, 1));

    QPageLayout layout = printer_->pageLayout();
    // minimumMargins answers in the layout's own units, so these must be millimetres before the
    // division by 25.4; a 5 mm margin at 600 dpi gives about 118 dots.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF margins = layout.minimumMargins();
    DeviceGeometry geometry;
    geometry.dpi = printer_->resolution();
    geometry.printable_left = margins.left() / 25.4 * geometry.dpi;
    geometry.printable_top = margins.top() / 25.4 * geometry.dpi;
    return geometry;
}

// A queue that takes no job fails the job's first page, so that nothing is marked as printed.
void SystemPrinter::device_start_page() {
    PainterPrinter::device_start_page();
    if (printer_->printerState() == QPrinter::Error) throw device_refused();
}

PrintFailure SystemPrinter::device_refused() const {
    return PrintFailure(err::system_call, queue_, kPrinterRefusedCause);
}

void SystemPrinter::device_end() {
    const bool painted = finish_painting();
    // Read before the reset below destroys the printer; a document without a painted page raises
    // no failure.
    const bool taken = painter_ended_cleanly() && printer_->printerState() != QPrinter::Error;
    printer_.reset();
    if (painted && !taken) throw device_refused();
}

void SystemPrinter::device_abort() {
    // Aborted while the painter is still active, because ending the painter first would complete
    // the job.
    if (printer_) {
        printer_->abort();
    }
    finish_painting();
    printer_.reset();
}

}  // namespace qv
