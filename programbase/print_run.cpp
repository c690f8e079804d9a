#include "programbase/print_run.h"

#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "programbase/busy_retry.h"
#include "runtime/print_choice.h"
#include "runtime/runtime.h"

#include <exception>

namespace qv {

void tell_problems(Runtime& rt, const RunProblems& problems, Form* parent) {
    if (problems.empty()) return;
    std::string text;
    if (!problems.names().empty()) {
        text = "次のファイルを開く、読む、または書くことができませんでした。";
        for (const std::string& name : problems.names()) text += "\r\n" + name;
    }
    if (!problems.visits().empty()) {
        if (!text.empty()) text += "\r\n\r\n";
        text += "次の受診は印刷できませんでした。印刷済みにもしていません。";
        for (const long record : problems.visits()) text += "\r\nREC.No. " + std::to_string(record);
    }
    rt.msgbox(text, "印刷", Buttons::Ok, Icon::Exclamation, parent);
}

std::shared_ptr<Printer> PrintRun::choose_printer(RunProblems& problems, std::filesystem::path& document_file) {
    PrintDialogRequest request;
    request.title = "PRINTER";
    const PrintSettings settings = load_print_settings(setup_.program_folder, setup_.program);
    const PrintDialogAnswer answer = ask_printer(rt_, request, settings);
    if (!answer.accepted || !setup_.make_printer) return nullptr;
    document_file = answer.pdf_file.empty() ? std::filesystem::path("PRINTER") : std::filesystem::path(answer.pdf_file);
    try {
        return setup_.make_printer(answer, settings);
    } catch (const RuntimeError&) {
        problems.add(answer.printer.empty() ? std::filesystem::path("PRINTER") : std::filesystem::path(answer.printer));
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
    std::filesystem::path document_file;
    const std::shared_ptr<Printer> printer = choose_printer(problems, document_file);
    if (!printer) return false;
    VisitReader reader(setup_.database_folder, busy_retry(rt_));
    sheet_.begin_run(reader, problems);
    printer->begin_document(sheet_.document());
    bool stopped = false;
    std::vector<MarkWrite> marks;
    for (const long record : records) {
        rt_.do_events();
        // Esc ends the job here: the visits printed so far are delivered and marked, this one is not.
        if (rt_.esc_held()) {
            stopped = true;
            break;
        }
        if (!print_visit(*printer, reader, record, problems, marks)) break;
    }
    try {
        printer->end_document();
        // A run stopped with Esc ends quietly.
        const std::string sound(sheet_.end_sound());
        if (!stopped && sound.empty()) rt_.sound().beep();
        if (!stopped && !sound.empty()) rt_.sound().play(sound);
    } catch (const std::exception&) {
        // A document that was not delivered printed nothing: no visit of it is marked.
        printer->abort_document();
        problems.add(document_file);
        return stopped;
    }
    for (const MarkWrite& mark : marks) {
        try {
            reader.write(mark);
        } catch (const UnreadableRecord& e) {
            problems.add(e.file());
        }
    }
    return stopped;
}

bool PrintRun::print_visit(Printer& printer, VisitReader& reader, long record, RunProblems& problems,
                           std::vector<MarkWrite>& marks) {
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
    std::vector<MarkWrite> drawn;
    try {
        drawn = sheet_.draw(printer);
    } catch (const RuntimeError&) {
        problems.add_visit(record);
        return false;
    }
    try {
        printer.end_page();
    } catch (const RuntimeError&) {
        // The printer failed with the page: the visit is not marked and the document ends here.
        problems.add_visit(record);
        return false;
    }
    marks.insert(marks.end(), drawn.begin(), drawn.end());
    return true;
}

}  // namespace qv
