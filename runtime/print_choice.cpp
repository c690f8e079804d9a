/*
 * Shows the print dialog and, once the PDF printer is accepted, a save dialog whose answer becomes
 * the file to write. settings_for then carries that file into the run's settings, so it needs the
 * answer that ask_printer returned.
 */
#include "runtime/print_choice.h"

#include "runtime/names.h"
#include "runtime/runtime.h"

namespace qv {

PrintDialogAnswer ask_printer(Runtime& rt, const PrintDialogRequest& request, const PrintSettings& settings) {
    PrintDialogAnswer answer = rt.dialogs().print_dialog(request);
    if (!answer.accepted || !same_name(answer.printer, kPdfPrinterName)) return answer;
    const DateTime now = rt.now();
    std::tm local{};
    // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    local.tm_year = now.year - 1900;
    local.tm_mon = now.month - 1;
    local.tm_mday = now.day;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    // The print folder is proposed, so it is there to be opened (a first print makes it).
    std::error_code ignored;
    std::filesystem::create_directories(settings.print_folder, ignored);
    FileSaveRequest save;
    save.title = "名前を付けて保存";
    save.folder = settings.print_folder.string();
    save.file_name = pdf_file_name(settings, local);
    save.filter_description = "PDF";
    save.filter_pattern = "*.pdf";
    save.suffix = "pdf";
    const std::string chosen = rt.dialogs().save_file(save);
    if (is_cancelled(chosen) || chosen.empty()) {
        answer.accepted = false;
        return answer;
    }
    answer.pdf_file = chosen;
    return answer;
}

PrintSettings settings_for(const PrintDialogAnswer& answer, PrintSettings settings) {
    if (!answer.pdf_file.empty() && same_name(answer.printer, kPdfPrinterName)) {
        settings.pdf_file = answer.pdf_file;
        // publish_pdf moves the document to the chosen file by a plain rename, which cannot cross
        // file systems, so the folder has to follow the file.
        settings.print_folder = settings.pdf_file.parent_path();
    }
    return settings;
}

}  // namespace qv
