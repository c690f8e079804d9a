// The printed-status change: the reported mark of the selected rows' visits set or cleared by hand.
#include "common/data_path.h"
#include "common/runtime_error.h"
#include "programbase/busy_retry.h"
#include "programbase/print_run.h"
#include "programbase/report_row.h"
#include "saltreport/saltreport_module.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qv::saltreport {

SaltStatus::SaltStatus(ReportModule& m) : m_(m) { m.bind(*this, {{"BUTTON33_ON", &SaltStatus::BUTTON33_ON}}); }

void SaltStatus::BUTTON33_ON() {
    Runtime& rt = m_.rt();
    Control& list = m_.ctl("LIST1");
    std::vector<long> records;  // in list order
    for (const ListItem& row : list.items())
        if (row.selected) records.push_back(row.data);
    if (records.empty()) {
        rt.msgbox("変更対象者(複数選択可)が選択されていません。    ", "NOT SELECT!");
        return;
    }
    const Answer answer = rt.msgbox(
        "報告済みステータス(PRESENT)を変更します。　　　　　　\r\n\r\n報告済(DONE)にする場合は「はい」を、\r\n\r\n"
        "報告済を解除する場合は「いいえ」をどうぞ。\r\n  ",
        "報告済みステータス(PRESENT)の変更", Buttons::YesNoCancel, Icon::Information, &m_.mainform());
    const auto deselect = [&list] {
        if (list.item_count() == 0) return;
        for (int i = 0; i < list.item_count(); ++i) list.set_selected(i, false);
        list.set_top_index(0);
    };
    if (answer != Answer::Yes && answer != Answer::No) {
        deselect();
        return;
    }
    // The file must be there: a moved database is the error handler's.
    const std::filesystem::path file = m_.db_file(tuke_2021::FILE_NAME);
    if (!std::filesystem::exists(file)) throw RuntimeError(err::file_not_found, file.string());
    RunProblems problems;  // what the change could not write but for a record held elsewhere
    // Once the change has given up on a record, the refresh after it waits for no held record: one retry in all, and
    // the files held told in one ＢＵＳＹ after it.
    ActionHolds holds;
    std::vector<std::string> held_files;
    std::vector<long> stored;  // the visits whose mark the change wrote
    // One person's write: the records held elsewhere wait one retry in all, and one still held then is given up
    // once the others are written. What follows goes by whether any was written, not all.
    try {
        BusyAction::run({&m_.mainform()}, [&](BusyAction& action) {
            VisitReader reader(m_.state().DB_FOLDER, action.retry_hook());
            std::optional<UnreadableRecord> held;
            for (const long record : records) {
                try {
                    if (reader.write({&tuke_2021::LAYOUT, &tuke_2021::SALT_REPORTED, 1,
                                      answer == Answer::Yes ? "1" : "", record}))
                        stored.push_back(record);
                } catch (const UnreadableRecord& e) {
                    if (e.code() != err::access_refused) problems.add(e.file());
                    else if (!held) held.emplace(e);
                }
                rt.sleep(0.02);
            }
            if (held) throw *held;
        });
    } catch (const RuntimeError& e) {
        if (!held_elsewhere(e)) throw;
        held_files.emplace_back(tuke_2021::FILE_NAME);
    }
    holds.follow();
    deselect();
    // A change that wrote nothing leaves the list as it was: there is nothing new to show. Otherwise the rows show
    // the marks stored, those it could not write as they were.
    RefreshTold refreshed;
    if (!stored.empty()) {
        // A row whose record the refresh is refused keeps its text: it shows the mark the change stored.
        std::vector<ReportRow> rows;
        for (const ListItem& row : list.items()) {
            const bool changed = std::ranges::find(stored, row.data) != stored.end();
            rows.push_back({changed ? with_report_mark(row.text, answer == Answer::Yes) : row.text, row.data});
        }
        m_.show_rows(std::move(rows));
        refreshed = m_.list().refresh_marks(problems);
        if (refreshed.held) {
            const std::string name = refreshed.held->file().filename().string();
            if (std::ranges::find(held_files, name) == held_files.end()) held_files.push_back(name);
            m_.went_on_after_held_scan();
        }
    }
    tell_problems(rt, problems, &m_.mainform());
    if (!held_files.empty()) tell_network_busy(rt, held_files);
    refreshed.messages.tell();
}

}  // namespace qv::saltreport
