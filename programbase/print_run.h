#pragma once
// The print run of the report and sheet programs, which knows no window: the selected records in, in
// the order given; the print dialog; a sheet (ReportSheet) that reads one visit whole and then draws it;
// Esc where the run stops on it; the end of the document once, with the pages already drawn delivered whatever happens
// to a later visit; and the mark writes of the visits whose pages ended, once the document has been delivered (a
// document the printer did not take marks nothing). The list window's print button,
// a sheet program's multiple-printing dialog and the salt report each feed it their records.
#include "common/visit_reader.h"
#include "runtime/dialogs.h"
#include "runtime/page_model.h"
#include "runtime/print_failure.h"
#include "runtime/print_settings.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Runtime;
class Form;
class InputPause;

// Makes the printer that the print dialog chose; none prints nothing.
using ReportPrinterFactory =
    std::function<std::shared_ptr<Printer>(const PrintDialogAnswer& answer, const PrintSettings& settings)>;

// What a run could not do, told once at its end: the document that the printer did not begin or deliver
// (nothing of it printed, nothing marked), the files that could not be opened, read or written, by name,
// the visits that were not printed and not marked, by record number, the visits printed with a file read
// blank because it ends inside a record that the visit's sheet reads, and the visits printed whose mark a
// file could not take, both by file and record number.
class RunProblems {
public:
    void add(const std::filesystem::path& file) { files_.insert(file.filename().string()); }
    // A visit not printed is told as such, not with the files its sheet read cut short.
    void add_visit(long record) {
        visits_.insert(record);
        cut_short_.clear();
    }
    // A file that ends inside a record that the sheet of the visit being read reads (an append that did
    // not end, or what a crash left): named, and named with the visit once the visit is printed.
    void add_cut_short(const std::filesystem::path& file) {
        add(file);
        cut_short_.insert(file.filename().string());
    }
    // The visit being read is on paper, without what the files its sheet read cut short held.
    void visit_printed(long record) {
        for (const std::string& file : cut_short_) printed_cut_short_[file].insert(record);
        cut_short_.clear();
    }
    // A visit printed whose mark `file` did not take; the file that failed is named with add.
    void add_unmarked(const std::filesystem::path& file, long record) {
        unmarked_[file.filename().string()].insert(record);
    }
    void printer_failed(PrintFailure failure) {
        if (!printer_) printer_ = std::move(failure);  // the first says why; the rest follow from it
        printed_cut_short_.clear();                    // nothing of the document is on paper
    }
    bool empty() const { return files_.empty() && visits_.empty() && !printer_; }
    const std::set<std::string>& names() const { return files_; }
    const std::set<long>& visits() const { return visits_; }
    const std::map<std::string, std::set<long>>& printed_cut_short() const { return printed_cut_short_; }
    const std::map<std::string, std::set<long>>& unmarked() const { return unmarked_; }
    const std::optional<PrintFailure>& printer_failure() const { return printer_; }

private:
    std::set<std::string> files_;
    std::set<long> visits_;
    std::set<std::string> cut_short_;  // of the visit being read
    std::map<std::string, std::set<long>> printed_cut_short_;
    std::map<std::string, std::set<long>> unmarked_;
    std::optional<PrintFailure> printer_;
};

// A printer's failure as the person is told it. Our printers say where the document was going; for any
// other failure that is the printer the print dialog chose, or the job's name for the default printer.
PrintFailure print_failure_of(const std::exception& e, const PrintDialogAnswer& answer);

// The run's one message, when it has something to tell.
void tell_problems(Runtime& rt, const RunProblems& problems, Form* parent);
// The same where no one is there to read it (the session is ending): each thing it names a line of the program's
// standard error.
void report_problems_untold(const RunProblems& problems);

// What a sheet throws when the visit file that the run prints from holds no record any more (emptied
// during the run): the document ends with the pages printed so far.
class RunEnded : public UnreadableRecord {
public:
    using UnreadableRecord::UnreadableRecord;
};

// A table of the run's (a master, a setting, a criteria file, the added items) read by `read` on the run's retry: a
// file that fails otherwise than missing is named, and what `read` fills stays as it was (blank where the caller starts
// blank); a record still held after the retry fails as UnreadableRecord naming the file, so that nothing is printed in
// place of what it holds (at the run's start no visit is printed, at a sheet's reading that visit is not). `read` may
// run more than once: it fills afresh.
void read_run_table(const VisitReader& reader, const std::filesystem::path& file, RunProblems& problems,
                    const std::function<void()>& read);

// What a sheet gives the run.
class ReportSheet {
public:
    virtual ~ReportSheet() = default;
    virtual DocumentSetup document() const = 0;
    // Once a run, after the print dialog: what every visit prints with.
    virtual void begin_run(VisitReader& reader, RunProblems& problems) = 0;
    // Reads the visit of the selected record whole, before anything of it is drawn. A visit that cannot
    // be read whole fails (UnreadableRecord names its file): it is neither printed nor marked; RunEnded
    // ends the run there.
    virtual void load(VisitReader& reader, long record, RunProblems& problems) = 0;
    // The DATA record of the visit whose values the sheet loaded last shows as the current one, its first
    // column; 0: it shows no visit's.
    virtual long shown_visit() const = 0;
    // Whether the sheet loaded last reports the visit asked for. One that would show another visit in its
    // place (the visit's links in DATA did not lead back to it) is neither printed nor marked. Most sheets
    // report the visit their first column shows; a sheet that shows no visit's values reports nothing else.
    virtual bool reports(long record) const {
        const long shown = shown_visit();
        return shown == 0 || shown == record;
    }
    // Draws the visit loaded last from its first page on and leaves its last page open; gives the
    // marks that its printing sets, written together (VisitReader::write_together), in any order.
    virtual std::vector<MarkWrite> draw(Printer& printer) = 0;
    // The sound file of the program folder played once the document is delivered; none: a beep. A run
    // stopped with Esc makes no sound.
    virtual std::string_view end_sound() const { return {}; }
};

// Whether a key stops the run: the report programs' runs stop on Esc, the sheet programs' print every
// visit chosen.
enum class RunStop { OnEsc, None };

struct PrintRunSetup {
    std::filesystem::path database_folder;  // the visit files, where DATA lies
    std::filesystem::path program_folder;   // the print settings
    std::string_view program;
    ReportPrinterFactory make_printer;
    RunStop stop = RunStop::OnEsc;
    Form& window;  // the program's window, which takes no input but the stop keys while the run prints
};

class PrintRun {
public:
    PrintRun(Runtime& rt, ReportSheet& sheet, PrintRunSetup setup) : rt_(rt), sheet_(sheet), setup_(std::move(setup)) {}

    // Prints the visits of `records` in that order as one document. An empty or missing DATA and a
    // cancelled print dialog print nothing. True when Esc stopped the run before its last visit (RunStop::OnEsc).
    bool print(const std::vector<long>& records, RunProblems& problems);

private:
    std::shared_ptr<Printer> choose_printer(RunProblems& problems, PrintDialogAnswer& answer);
    // The run on the printer chosen: the visits, the document's end, the sound and the marks.
    bool run(InputPause& pause, Printer& printer, const PrintDialogAnswer& answer, const std::vector<long>& records,
             RunProblems& problems);
    // False: the document ends with this visit (a page of it left half drawn, or the visit file emptied). The
    // marks of a visit printed go to `marks`, the visit to `marked`.
    bool print_visit(Printer& printer, VisitReader& reader, long record, RunProblems& problems,
                     std::vector<std::vector<MarkWrite>>& marks, std::vector<long>& marked);

    Runtime& rt_;
    ReportSheet& sheet_;
    PrintRunSetup setup_;
};

}  // namespace qv
