#pragma once
// The printer a run prints on: the print dialog's choice, or, without a dialog, the default printer
// setting of the program folder.
#include "runtime/page_model.h"
#include "runtime/print_choice.h"
#include "runtime/print_settings.h"

#include <memory>
#include <string>
#include <string_view>

namespace qv {

// `printer` is the dialog's answer: "" for the default printer setting, "PDF" for the PDF printer,
// otherwise a system queue. Throws RuntimeError (illegal call) for a queue the system does not have.
std::unique_ptr<Printer> make_printer(std::string_view printer, const PrintSettings& settings, int copies = 1);
// The printer a print dialog's answer chose (ask_printer): its queue and copies, and for the PDF
// choice the file chosen in the save dialog.
std::unique_ptr<Printer> make_printer(const PrintDialogAnswer& answer, const PrintSettings& settings);

// The system's default queue; "" when no printer is configured.
std::string system_default_printer();

}  // namespace qv
