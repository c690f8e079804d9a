// The print run shared by the report programs.
#include "programbase/report_print.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "programbase/report_module.h"
#include "runtime/print_choice.h"

#include <exception>

namespace qv {

namespace {

constexpr Rgb kWindowColour = rgb(236, 233, 216);
constexpr int kKeptRowBytes = 90;
constexpr const char* kDoneText = "  DONE      ";

}  // namespace

ReportPrint::ReportPrint(ReportModule& module, ReportSheet& sheet, ReportPrinterFactory make_printer)
    : m_(module), sheet_(sheet), make_printer_(std::move(make_printer)) {
    module.bind(*this, {{"BUTTON57_ON", &ReportPrint::BUTTON57_ON}});
}

// A click while a run lets events run finds it running and is passed over.
void ReportPrint::BUTTON57_ON() {
    if (running_) return;
    running_ = true;
    try {
        run();
    } catch (...) {
        running_ = false;
        m_.busy(false);
        throw;
    }
    running_ = false;
}

void ReportPrint::run() {
    Control& list = m_.ctl("LIST1");
    std::vector<long> records;  // in list order
    for (const ListItem& row : list.items()) {
        if (row.selected) records.push_back(row.data);
    }
    if (records.empty()) {
        m_.rt().msgbox("印刷対象者(複数選択可)が選択されていません。    ", "NOT SELECT!", Buttons::Ok,
                       Icon::Information, &m_.mainform());
        return;
    }
    if (m_.rt().msgbox(sheet_.confirmation(), "印刷", Buttons::YesNo, Icon::Question, &m_.mainform()) != Answer::Yes) {
        for (int i = 0; i < list.item_count(); ++i) list.set_selected(i, false);
        return;
    }
    m_.busy(true);
    FileProblems problems;
    print_visits(records, problems);
    refresh_list(problems);
    m_.busy(false);
    if (!problems.empty()) {
        std::string text = "次のファイルを開く、読む、または書くことができませんでした。";
        for (const std::string& name : problems.names()) text += "\r\n" + name;
        m_.rt().msgbox(text, "印刷", Buttons::Ok, Icon::Exclamation, &m_.mainform());
    }
}

void ReportPrint::print_visits(const std::vector<long>& records, FileProblems& problems) {
    const std::filesystem::path data = m_.db_file(data_file::FILE_NAME);
    try {
        const std::optional<RecordFile> file = open_existing(data, data_file::RECORD_LENGTH);
        if (!file || file->size() == 0) return;  // nothing to print
    } catch (const RuntimeError&) {
        problems.add(data);
        return;
    }
    PrintDialogRequest request;
    request.title = "PRINTER";
    const PrintSettings settings = load_print_settings(m_.env().program_folder(), m_.config().program);
    const PrintDialogAnswer answer = ask_printer(m_.rt(), request, settings);
    if (!answer.accepted || !make_printer_) return;
    std::shared_ptr<Printer> printer;
    try {
        printer = make_printer_(answer, settings);
    } catch (const RuntimeError&) {
        problems.add(answer.printer.empty() ? std::filesystem::path("PRINTER") : std::filesystem::path(answer.printer));
    }
    if (!printer) return;
    sheet_.begin_run(problems);
    printer->begin_document(sheet_.document());
    for (const long record : records) {
        m_.rt().do_events();
        // Esc ends the job here: the visits printed so far are delivered and marked, this one is not.
        // The key press is the run's: the list rebuild after it is not abandoned as well.
        if (m_.rt().esc_held()) {
            m_.rt().set_esc_held(false);
            break;
        }
        const VisitPrinted visit = sheet_.print_visit(*printer, record, problems);
        if (!visit.printed) continue;
        printer->end_page();
        if (visit.marked_record > 0) mark(visit.marked_record, problems);
    }
    try {
        printer->end_document();
        m_.rt().sound().beep();
    } catch (const std::exception&) {
        printer->abort_document();
        problems.add(answer.pdf_file.empty() ? std::filesystem::path("PRINTER")
                                             : std::filesystem::path(answer.pdf_file));
    }
}

// The printed mark goes as its one field into the record as it is on disk just before the write.
void ReportPrint::mark(long record, FileProblems& problems) {
    const Layout& layout = sheet_.mark_layout();
    const std::filesystem::path path = m_.db_file(layout.name);
    try {
        RecordFile file(path, layout, OpenMode::locking);
        Record r(layout);
        file.read(static_cast<std::size_t>(record), r);
        r.set(sheet_.mark_field(), "1");
        file.write(static_cast<std::size_t>(record), r);
    } catch (const RuntimeError&) {
        problems.add(path);
    }
}

// Printed rows show as done; then the window is rebuilt from the record files.
void ReportPrint::refresh_list(FileProblems& problems) {
    Control& list = m_.ctl("LIST1");
    const Layout& layout = sheet_.mark_layout();
    const std::filesystem::path path = m_.db_file(layout.name);
    std::vector<ReportRow> rows;
    try {
        std::optional<RecordFile> file = open_existing(path, layout.record_length);
        for (const ListItem& item : list.items()) {
            ReportRow row{item.text, item.data};
            if (file && item.data > 0) {
                Record r(layout);
                file->read(static_cast<std::size_t>(item.data), r);
                if (stored_val(r.get(sheet_.mark_field())) > 0)
                    row.text = sjis_left(item.text, kKeptRowBytes) + kDoneText;
            }
            rows.push_back(std::move(row));
        }
        m_.list().show_rows(std::move(rows));
    } catch (const RuntimeError&) {
        problems.add(path);
    }
    m_.list().MAINFORM_START();
    m_.mainform().surface().filled_box(399, 27, 1092, 61, kWindowColour);
    m_.empty_search_boxes({"EDIT3", "EDIT5", "EDIT316"});
}

}  // namespace qv
