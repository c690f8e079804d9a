/*
 * Resolves the requested name to a printer kind first, then builds the matching object: a
 * PdfPrinter from the settings, or a SystemPrinter from the queue and the copy count. The dialog
 * overload unpacks its answer and ends in the same path.
 */
#include "runtime/qt/print_factory.h"

#include "common/runtime_error.h"
#include "runtime/print_failure.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/qt/print_system.h"

#include <QPrinterInfo>

namespace qv {

std::string system_default_printer() { return QPrinterInfo::defaultPrinterName().toStdString(); }

std::unique_ptr<Printer> make_printer(std::string_view printer, const PrintSettings& settings, int copies) {
    const PrinterChoice choice = choose_printer(printer, settings, system_default_printer());
    if (choice.kind == PrinterKind::Pdf) {
        return std::make_unique<PdfPrinter>(settings);
    }
    // Fails before a document is begun; SystemPrinter::device_begin checks the queue once more
    // when it opens it.
    if (QPrinterInfo::printerInfo(QString::fromStdString(choice.queue)).isNull()) {
        throw PrintFailure(err::illegal_call, choice.queue, kPrinterMissingCause);
    }
    return std::make_unique<SystemPrinter>(choice.queue, copies);
}

std::unique_ptr<Printer> make_printer(const PrintDialogAnswer& answer, const PrintSettings& settings) {
    return make_printer(answer.printer, settings_for(answer, settings), answer.copies);
}

}  // namespace qv
