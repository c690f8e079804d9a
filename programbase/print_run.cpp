#include "programbase/print_run.h"

#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "programbase/busy_retry.h"
#include "programbase/input_pause.h"
#include "runtime/print_choice.h"
#include "runtime/runtime.h"
#include "runtime/untold.h"

#include <exception>
#include <utility>

namespace qv {

void read_run_table(const VisitReader& reader, const std::filesystem::path& file, RunProblems& problems,
                    const std::function<void()>& read) {
    try {
        reader.read_table(file, read);
    } catch (const RuntimeError& e) {
        if (held_elsewhere(e)) throw;
        if (e.code() != err::file_not_found) problems.add(file);
    }
}

namespace {

// One part of the run's message: its heading and what it names, a line each.
struct ProblemSection {
    std::string heading;
    std::vector<std::string> lines;
};

std::vector<ProblemSection> problem_sections(const RunProblems& problems) {
    std::vector<ProblemSection> sections;
    if (const auto& failure = problems.printer_failure()) {
        sections.push_back(
            {"印刷できませんでした。", {"出力先：" + failure->destination(), "原因：" + failure->cause()}});
    }
    if (!problems.names().empty()) {
        sections.push_back({"次のファイルを開く、読む、または書くことができませんでした。",
                            {problems.names().begin(), problems.names().end()}});
    }
    if (!problems.visits().empty()) {
        ProblemSection section{"次の受診は印刷できませんでした。印刷済みにもしていません。", {}};
        for (const long record : problems.visits()) section.lines.push_back("REC.No. " + std::to_string(record));
        sections.push_back(std::move(section));
    }
    // The visits printed, by file: those printed without what the file held, and those it could not mark.
    const auto visit_section = [&sections](const char* heading, const std::map<std::string, std::set<long>>& visits) {
        if (visits.empty()) return;
        ProblemSection section{heading, {}};
        for (const auto& [file, records] : visits) {
            for (const long record : records) section.lines.push_back(file + "：REC.No. " + std::to_string(record));
        }
        sections.push_back(std::move(section));
    };
    visit_section("次の受診は、次のファイルを読めないまま印刷しました。", problems.printed_cut_short());
    visit_section("次の受診は印刷しましたが、次のファイルに印刷済みを書くことができませんでした。",
                  problems.unmarked());
    return sections;
}

}  // namespace

void tell_problems(Runtime& rt, const RunProblems& problems, Form* parent) {
    if (problems.empty()) return;
    std::string text;
    for (const ProblemSection& section : problem_sections(problems)) {
        if (!text.empty()) text += "\r\n\r\n";
        text += section.heading;
        for (const std::string& line : section.lines) text += "\r\n" + line;
    }
    rt.msgbox(text, "印刷", Buttons::Ok, Icon::Exclamation, parent);
}

void report_problems_untold(const RunProblems& problems) {
    for (const ProblemSection& section : problem_sections(problems))
        for (const std::string& line : section.lines) report_untold(section.heading + " " + line);
}

PrintFailure print_failure_of(const std::exception& e, const PrintDialogAnswer& answer) {
    if (const auto* failure = dynamic_cast<const PrintFailure*>(&e)) return *failure;
    const auto* error = dynamic_cast<const RuntimeError*>(&e);
    return PrintFailure(error ? error->code() : err::system_call, answer.printer.empty() ? "PRINTER" : answer.printer,
                        e.what());
}

std::shared_ptr<Printer> PrintRun::choose_printer(RunProblems& problems, PrintDialogAnswer& answer) {
    PrintDialogRequest request;
    request.title = "PRINTER";
    const PrintSettings settings = load_print_settings(setup_.program_folder, setup_.program);
    answer = ask_printer(rt_, request, settings);
    if (!answer.accepted || !setup_.make_printer) return nullptr;
    try {
        return setup_.make_printer(answer, settings);
    } catch (const std::exception& e) {
        problems.printer_failed(print_failure_of(e, answer));
        return nullptr;
    }
}

bool PrintRun::print(const std::vector<long>& records, RunProblems& problems) {
    const std::filesystem::path data = setup_.database_folder / data_file::FILE_NAME;
    try {
        const std::optional<RecordFile> file = open_existing(data, data_file::RECORD_LENGTH);
        if (!file || file->size() == 0) return false;  // nothing to print
    } catch (const RuntimeError&) {
        problems.add(data);
        return false;
    }
    PrintDialogAnswer answer;
    const std::shared_ptr<Printer> printer = choose_printer(problems, answer);
    if (!printer) return false;
    // A record one visit gave up on is not waited for again by a later visit of the run.
    const ActionHolds holds;
    // The run lets the window's events run between visits: what the person clicks meanwhile is not run,
    // nor what was clicked while the document was delivered and the marks written (the pause's end).
    return InputPause::run(setup_.window,
                           [&](InputPause& pause) { return run(pause, *printer, answer, records, problems); });
}

bool PrintRun::run(InputPause& pause, Printer& printer, const PrintDialogAnswer& answer,
                   const std::vector<long>& records, RunProblems& problems) {
    RunRetry retry(pause);
    VisitReader reader(setup_.database_folder, retry.hook());
    // Every file the run opens in the data folder is opened beneath one descriptor of it.
    const DataFolderHeld held(setup_.database_folder / data_file::FILE_NAME);
    try {
        sheet_.begin_run(reader, problems);
    } catch (const RuntimeError& e) {
        // What every visit prints with could not be read: none is printed.
        if (const auto* unreadable = dynamic_cast<const UnreadableRecord*>(&e)) problems.add(unreadable->file());
        for (const long record : records) problems.add_visit(record);
        return false;
    }
    // Whatever a printer throws when its document begins or is delivered is the printer's failure.
    const auto printer_step = [&answer](auto&& step) {
        try {
            step();
        } catch (const PrintFailure&) {
            throw;
        } catch (const std::exception& e) {
            throw print_failure_of(e, answer);
        }
    };
    bool stopped = false;
    std::vector<std::vector<MarkWrite>> marks;  // each visit's
    std::vector<long> marked;                   // the visits of `marks`
    try {
        // A document that cannot begin (a print folder that cannot be written, a queue that refuses the
        // job) is this run's failure, told with the rest: the program and its files stay as they were.
        printer_step([&] { printer.begin_document(sheet_.document()); });
        const StopKeys keys(rt_);
        for (auto at = records.begin(); at != records.end(); ++at) {
            // Everything pressed until now is seen here, a stop key too, however busy the desk.
            rt_.do_events_synced();
            // Esc ends the job here: the visits printed so far are delivered and marked, this one is not.
            if (setup_.stop == RunStop::OnEsc && keys.esc()) {
                stopped = true;
                break;
            }
            retry.visit(*at);
            if (!print_visit(printer, reader, *at, problems, marks, marked)) {
                // The document ends here: this visit and every one after it are told as not printed.
                for (; at != records.end(); ++at) problems.add_visit(*at);
                break;
            }
        }
        printer_step([&] { printer.end_document(); });
    } catch (const PrintFailure& failure) {
        // A document that was not delivered printed nothing: no visit of it is marked.
        printer.abort_document();
        problems.printer_failed(failure);
        return stopped;
    }
    // What left the printer cannot be taken back: from the delivery's end, its marks are written before a leave that
    // comes meanwhile, which runs once they are (the rest of the run, its message too, does not follow it); the visits
    // left unmarked then, and whatever else the run would have told, are written out, since no one is there to read
    // the message.
    rt_.run_before_leave([&] {
        // A run stopped with Esc ends quietly.
        const std::string sound(sheet_.end_sound());
        if (!stopped && sound.empty()) rt_.sound().beep();
        if (!stopped && !sound.empty()) rt_.sound().play(sound);
        // A mark left unwritten because another file's record was refused names that file, and its own file
        // with the visit.
        // Each visit's mark waits on the deadline of the visit's reads.
        reader.write_all(
            marks,
            [&problems, &reader](const UnreadableRecord& e, const MarkWrite& mark) {
                problems.add(e.file());
                problems.add_unmarked(reader.path(mark.file->name), mark.record);
            },
            [&](std::size_t visit) { retry.visit(marked[visit]); });
        // The session's end may have come while the program read no signal (the marks waited for nothing).
        if (rt_.session_end()) report_problems_untold(problems);
    });
    return stopped;
}

bool PrintRun::print_visit(Printer& printer, VisitReader& reader, long record, RunProblems& problems,
                           std::vector<std::vector<MarkWrite>>& marks, std::vector<long>& marked) {
    try {
        sheet_.load(reader, record, problems);
    } catch (const RunEnded& e) {
        problems.add(e.file());
        problems.add_visit(record);
        return false;
    } catch (const UnreadableRecord& e) {
        problems.add(e.file());
        problems.add_visit(record);
        return true;
    } catch (const RuntimeError&) {
        problems.add_visit(record);
        return true;
    }
    // A page and a mark only for the visit asked for, whatever its links hold.
    if (!sheet_.reports(record)) {
        problems.add_visit(record);
        return true;
    }
    std::vector<MarkWrite> drawn;
    const int pages = printer.page_count();
    try {
        drawn = sheet_.draw(printer);
    } catch (const PrintFailure&) {
        throw;  // the printer refused the document: the whole run's failure
    } catch (const RuntimeError&) {
        // Drawing opens a page: where none was opened nothing of the visit is on paper and the run goes on;
        // a page left half drawn cannot be taken back, so the document ends with it.
        problems.add_visit(record);
        return printer.page_count() == pages;
    }
    try {
        printer.end_page();
    } catch (const PrintFailure&) {
        throw;
    } catch (const RuntimeError&) {
        // The printer failed with the page: the visit is not marked and the document ends here.
        problems.add_visit(record);
        return false;
    }
    problems.visit_printed(record);
    if (!drawn.empty()) {
        marks.push_back(std::move(drawn));
        marked.push_back(record);
    }
    return true;
}

}  // namespace qv
