// The print button of the report programs' list window.
#include "programbase/report_print.h"

#include "programbase/busy_retry.h"
#include "programbase/esc_stop.h"
#include "programbase/report_module.h"

namespace qv {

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
    // Once the run has given up on a record, and named it in its message, the refresh waits for no held record.
    ActionHolds holds;
    const bool stopped = PrintRun(m_.rt(), sheet_,
                                  {m_.state().DB_FOLDER, m_.env().program_folder(), m_.config().program, make_printer_,
                                   RunStop::OnEsc, m_.mainform()})
                             .print(records, problems);
    holds.follow();
    const RefreshTold refreshed = refresh_list(problems);
    if (stopped) show_esc_stop(m_.mainform().surface(), 450, 30);
    m_.busy(false);
    tell_problems(m_.rt(), problems, &m_.mainform());
    // What the refresh met is no failure of the run: it is told after the run's message, a held record as every
    // rebuild's is, and the list stays as the run showed it.
    refreshed.messages.tell();
    if (refreshed.held) throw *refreshed.held;
}

// Then the window is refreshed from the record files; what it tells waits for the run's message.
RefreshTold ReportPrint::refresh_list(RunProblems& problems) {
    RefreshTold refreshed = m_.list().refresh_marks(problems);
    m_.mainform().surface().filled_box(399, 27, 1092, 61, kWindowColour);
    m_.empty_search_boxes();
    return refreshed;
}

}  // namespace qv
