// The printed-status change: the reported mark of the selected rows' visits set or cleared by hand.
#include "common/data_path.h"
#include "common/runtime_error.h"
#include "programbase/busy_retry.h"
#include "saltreport/saltreport_module.h"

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
    RunProblems problems;
    // One action: the records held elsewhere wait one retry in all.
    BusyAction::run({&m_.mainform()}, [&](BusyAction& action) {
        VisitReader reader(m_.state().DB_FOLDER, action.retry_hook());
        for (const long record : records) {
            try {
                reader.write(
                    {&tuke_2021::LAYOUT, &tuke_2021::SALT_REPORTED, 1, answer == Answer::Yes ? "1" : "", record});
            } catch (const UnreadableRecord& e) {
                problems.add(e.file());
            }
            rt.sleep(0.02);
        }
    });
    deselect();
    try {
        m_.list().MAINFORM_START();
    } catch (const HeldInScan&) {
        // The rebuild ends at a record held elsewhere: the marks it could not write are still told first.
        tell_problems(rt, problems, &m_.mainform());
        throw;
    }
    tell_problems(rt, problems, &m_.mainform());
}

}  // namespace qv::saltreport
