#pragma once
// Where printed documents go: the printing settings of the program folder.
//
// The file `print.conf` in the program folder holds `key=value` lines:
//   print_folder=print        the folder for PDF documents, relative to the program folder or absolute
//   default_printer=          the printer used when no dialog chose one: "PDF", a system (CUPS) queue,
//                             or empty for the system's default printer, falling back to PDF when the
//                             system has none
// A missing file or key gives these defaults.
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

struct PrintSettings {
    std::string program;                 // the program's name; it names the PDF files
    std::filesystem::path print_folder;  // absolute
    std::string default_printer;
    // A file chosen in the print dialog's save dialog: the document becomes this file (replacing
    // one the person agreed to replace). Empty: a name of its own in the print folder.
    std::filesystem::path pdf_file;
};

inline constexpr std::string_view kPdfPrinterName = "PDF";

PrintSettings load_print_settings(const std::filesystem::path& program_folder, std::string_view program);

// The settings file with the defaults, every key explained in a comment.
std::string default_print_conf();
// Writes default_print_conf() as the program folder's print.conf unless it has one; true when written.
bool write_default_print_conf(const std::filesystem::path& program_folder);

enum class PrinterKind { Pdf, System };

struct PrinterChoice {
    PrinterKind kind = PrinterKind::Pdf;
    std::string queue;  // the system printer's queue name
};

// The printer for a requested name: "" means the default printer setting, "PDF" (any case) the PDF
// printer. `system_default` is the system's default queue, "" when no printer is configured.
PrinterChoice choose_printer(std::string_view requested, const PrintSettings& settings,
                             std::string_view system_default);

// The name a document of the program gets in the print folder: program, date and time
// ("reportone_20240513_093005.pdf"); the n-th of the same second with "_n" (n above 1).
std::string pdf_file_name(const PrintSettings& settings, const std::tm& local_time, int n = 1);

// Moves a finished document (written beside its final place) to settings.pdf_file when one was
// chosen, otherwise into the print folder under pdf_file_name, taking the next free "_2", "_3", ...
// when a document of the same second exists, so that no document replaces another. Where the file
// system refuses hard links, the document is renamed without replacing (or copied into a file created
// exclusively), never left behind. Returns the final path; throws RuntimeError when the file cannot be
// placed.
std::filesystem::path publish_pdf(const std::filesystem::path& written, const PrintSettings& settings,
                                  const std::tm& local_time);

// The hard-link call of publish_pdf, replaced by tests that play a file system without hard links.
extern int (*publish_link_for_tests)(const char*, const char*);

}  // namespace qv
