// The print button of the report programs' list window.
#include "programbase/report_print.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"
#include "common/visit_scan.h"
#include "programbase/busy_retry.h"
#include "programbase/esc_stop.h"
#include "programbase/report_module.h"

#include <optional>

namespace qv {

namespace {

constexpr int kKeptRowBytes = 90;
constexpr const char* kDoneText = "  DONE      ";

// The file that a failure of the record files names at the start of its text; DATA, whose visits the
// list shows, when it names none.
std::filesystem::path failed_file(const RuntimeError& e, const std::filesystem::path& data) {
    const std::string_view what = e.what();
    const std::size_t colon = what.find(": ");
    const std::filesystem::path file(what.substr(0, colon == std::string_view::npos ? 0 : colon));
    return file.has_filename() ? file : data;
}

}  // namespace

ReportPrint::ReportPrint(ReportModule& module, ReportSheet& sheet, std::string_view confirmation,
                         ReportPrinterFactory make_printer)
    : m_(module), sheet_(sheet), confirmation_(confirmation), make_printer_(std::move(make_printer)) {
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
    if (m_.rt().msgbox(confirmation_, "印刷", Buttons::YesNo, Icon::Question, &m_.mainform()) != Answer::Yes) {
        for (int i = 0; i < list.item_count(); ++i) list.set_selected(i, false);
        return;
    }
    m_.busy(true);
    RunProblems problems;
    // A record the run gave up on, and named in its message, is not waited for again by the refresh.
    const ActionHolds holds;
    const bool stopped = PrintRun(m_.rt(), sheet_,
                                  {m_.state().DB_FOLDER, m_.env().program_folder(), m_.config().program, make_printer_,
                                   RunStop::OnEsc, m_.mainform()})
                             .print(records, problems);
    const std::exception_ptr held = refresh_list(problems);
    if (stopped) show_esc_stop(m_.mainform().surface(), 450, 30);
    m_.busy(false);
    tell_problems(m_.rt(), problems, &m_.mainform());
    // A record held after the run is no failure of the run: it is told after the run's message, as every
    // rebuild's is, and the list stays as the run showed it.
    if (held) std::rethrow_exception(held);
}

// Printed rows show as done. A row whose status record the file does not hold keeps its text; one that
// stays held keeps it too, and the first such record is given as a rebuild's held record.
void ReportPrint::show_done(RunProblems& problems) {
    const list_row::Source* done = list_row::report_done_source(m_.config().list.rows);
    if (!done) return;
    const Layout& layout = *done->file;
    const Field& status = *done->field;
    std::vector<ReportRow> rows;
    Record r(layout);
    std::optional<HeldInScan> held;
    // One action over the rows: the window paused while it waits for a held record, one retry in all.
    BusyAction::run({&m_.mainform()}, [&](BusyAction& action) {
        VisitReader reader(m_.state().DB_FOLDER, action.retry_hook());
        for (const ListItem& item : m_.ctl("LIST1").items()) {
            ReportRow& row = rows.emplace_back(ReportRow{item.text, item.data});
            try {
                if (item.data > 0 && reader.read(layout, item.data, r) == Found::Record &&
                    stored_val(r.get(status)) > 0)
                    row.text = sjis_left(item.text, kKeptRowBytes) + kDoneText;
            } catch (const UnreadableRecord& e) {
                if (e.code() != err::access_refused) {
                    problems.add(e.file());
                } else if (!held) {
                    held.emplace(e, e.file());
                }
            }
        }
    });
    m_.show_rows(std::move(rows));
    if (held) throw *held;
}

// Then the window is rebuilt from the record files. A record still held after the retry, in the status
// step or the rebuild, ends the refresh there and is given back to be told after the run's message: the
// list stays as far as it was shown.
std::exception_ptr ReportPrint::refresh_list(RunProblems& problems) {
    std::exception_ptr held;
    try {
        show_done(problems);
        m_.list().MAINFORM_START();
    } catch (const HeldInScan&) {
        held = std::current_exception();
    } catch (const RuntimeError& e) {
        problems.add(failed_file(e, m_.db_file(data_file::FILE_NAME)));
    }
    m_.mainform().surface().filled_box(399, 27, 1092, 61, kWindowColour);
    m_.empty_search_boxes();
    return held;
}

}  // namespace qv
