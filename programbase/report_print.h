#pragma once
// The print run of the report programs, once for the A4 report and the B4 sheet: the selection, the
// confirmation, the print dialog, the loop over the selected visits with events and Esc, the printed
// mark of every visit whose last page has ended, the list refresh and one message naming the files
// that could not be opened, read or written. What a sheet prints of one visit is the sheet's.
#include "common/layout.h"
#include "runtime/dialogs.h"
#include "runtime/page_model.h"
#include "runtime/print_settings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv {

class ReportModule;

// Makes the printer that the print dialog chose; none prints nothing.
using ReportPrinterFactory =
    std::function<std::shared_ptr<Printer>(const PrintDialogAnswer& answer, const PrintSettings& settings)>;

// Files that could not be opened, read or written during a run, by name, each once.
class FileProblems {
public:
    void add(const std::filesystem::path& file) { names_.insert(file.filename().string()); }
    bool empty() const { return names_.empty(); }
    const std::set<std::string>& names() const { return names_; }

private:
    std::set<std::string> names_;
};

// What one visit's printing came to.
struct VisitPrinted {
    bool printed = false;    // its pages were drawn; the run ends its last page
    long marked_record = 0;  // the record whose printed mark the run then sets; 0 none
};

// What a sheet gives the run.
class ReportSheet {
public:
    virtual ~ReportSheet() = default;
    // The text of the confirmation box.
    virtual std::string confirmation() const = 0;
    virtual DocumentSetup document() const = 0;
    // The printed mark ("1"): its file of the database folder and its field.
    virtual const Layout& mark_layout() const = 0;
    virtual const Field& mark_field() const = 0;
    // Once a run, after the confirmation and the print dialog: what every visit prints with.
    virtual void begin_run(FileProblems& problems) = 0;
    // Draws the visit of the selected record from its first page on and leaves its last page open.
    virtual VisitPrinted print_visit(Printer& printer, long record, FileProblems& problems) = 0;
};

class ReportPrint {
public:
    ReportPrint(ReportModule& module, ReportSheet& sheet, ReportPrinterFactory make_printer);
    void BUTTON57_ON();

private:
    void run();
    // True when Esc stopped the run.
    bool print_visits(const std::vector<long>& records, FileProblems& problems);
    void mark(long record, FileProblems& problems);
    void refresh_list(FileProblems& problems);

    ReportModule& m_;
    ReportSheet& sheet_;
    ReportPrinterFactory make_printer_;
    bool running_ = false;
};

}  // namespace qv
