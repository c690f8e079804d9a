#pragma once
// The print dialog as the programs show it: a printer chosen, and for the PDF choice the file to
// write, asked in a save dialog that proposes the print folder and the document's generated name, as
// a desktop's PDF printer does. Without a dialog the default printer setting decides and PDF
// documents go to the print folder under their generated names.
#include "runtime/dialogs.h"
#include "runtime/print_settings.h"

namespace qv {

class Runtime;

// The print dialog's answer; for the PDF choice also the file (answer.pdf_file). Cancelling the save
// dialog cancels the print (accepted false).
PrintDialogAnswer ask_printer(Runtime& rt, const PrintDialogRequest& request, const PrintSettings& settings);

// The settings a run prints with: those of the program folder, with the chosen PDF file when the
// dialog gave one (written beside its final place, so that it is moved there in one step).
PrintSettings settings_for(const PrintDialogAnswer& answer, PrintSettings settings);

}  // namespace qv
