// The ordinary examinee list (the main window's start event, and the rebuild that every list action
// falls back to), with its handling of failing file operations.
#include "common/cp932.h"
#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/masters.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "common/text_file.h"
#include "labedit/list_window.h"
#include "programbase/action_write.h"
#include "programbase/busy_retry.h"
#include "programbase/exam_dates.h"
#include "programbase/leaving.h"
#include "programbase/start_retry.h"
#include "programbase/window_scan.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qv::labedit {

namespace {

// Sets a flag for the life of a scope.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

}  // namespace

void ListWindow::MAINFORM_START() {
    ++s_.LIST_START_COUNT;
    try {
        ctl("EDIT316").set_font(Font{kMincho, 20});
        mainform().show();
        Surface& s = mainform().surface();
        s.set_bold(false);
        s.set_italic(false);
        s.set_text_colour_number(0);
        s.line(2, 1, 1261, 1, 1);
        s.line(3, 2, 1262, 2, 15);
        if (s_.LIST_START_COUNT == 1 && trimmed(s_.settings.ROW_LIMIT).empty()) {
            ctl("COMBO1").clear_items();
            rt().msgbox("リスト表示件数が設定されていません。\r\n確認して下さい。", "リスト表示件数未設定");
            return;
        }
        busy(true);
    } catch (const RuntimeError& e) {
        if (held_elsewhere(e)) throw;
        busy(false);
        return;
    }
    // The paper choice and the comment master are read before the window changes: held past the retry, the window
    // keeps the list, dates and radios it showed. Another failure of either takes its own stage's road.
    std::string paper;
    std::vector<std::string> comments;
    std::optional<int> paper_failed, comments_failed;
    const auto noted = [](std::optional<int>& code) { return [&code](const RuntimeError& e) { code = e.code(); }; };
    if (!read_build_records([&](const FileRead& read) {
            read(settings::INSATU_MAIN.name, [&] {
                skip_failure([&] { paper = cx_.env.read_setting(settings::INSATU_MAIN); }, noted(paper_failed));
            });
            read(kome_da::FILE_NAME, [&] {
                skip_failure([&] { comments = comment_entries(read_comment_file(cx_.labfile(kome_da::FILE_NAME))); },
                             noted(comments_failed));
            });
        })) {
        busy(false);
        return;
    }
    ctl("COMBO1").clear_items();
    if (paper_failed) {
        busy(false);
        return;
    }
    s_.PAPER_CHOICE = paper;
    for (const char* radio : {"RADIO5", "RADIO6"}) ctl(radio).set_font(Font{kMincho, 14});
    Control& chosen = ctl(report_b4() ? "RADIO5" : "RADIO6");
    chosen.set_value(1);
    chosen.set_bold(true);
    if (comments_failed) {
        LIST_BUILD_FAILED(*comments_failed);
        return;
    }
    const std::size_t n = std::min(comments.size(), LabeditState::kCommentEntries);
    for (std::size_t i = 0; i < n; ++i) s_.COMMENT_MASTER[i + 1] = comments[i];
    run_list_stages();
}

// The first build is the last step of the start: a record held past the retry sends the person back to the menu as
// a start that cannot go on, the lock freed. A later build keeps the window as it was, told.
bool ListWindow::read_build_records(const std::function<void(const FileRead&)>& read) {
    const auto start = [this](const auto& steps) {
        start_or_leave(
            mainform(), {.pause = 0.3}, [this] { cx_.release_taken_lock_at_end(); }, steps);
    };
    return build_read(mainform(), s_.LIST_START_COUNT <= 1, start, read);
}

ScanSpec ListWindow::ordinary_list_scan() const {
    ScanSpec spec;
    spec.window = ScanWindow::RowLimit;
    spec.row = examinee_row(report_b4());
    return spec;
}

int ListWindow::collect_exam_dates(ScanResult& rows) {
    Control& combo = ctl("COMBO1");
    combo.clear_items();
    // One pass from the newest visit down serves both the date choices and, when the list will be
    // scanned, its rows, so that DATA is read once.
    ExamDates dates(DateListVisits::Every);
    ScanSpec spec = ordinary_list_scan();
    spec.lists_visits = s_.PERSON_LIST_READY == 0;
    spec.also_each_undeleted = dates.taker();
    rows = scan_for_window(mainform(), cx_.data_folder(), spec, row_limit());
    dates.show(combo, EmptyDateList::TwoBlankEntries);
    return static_cast<int>(dates.dates().size());
}

void ListWindow::build_ordinary_list(ScanResult result) {
    const ScanSpec spec = ordinary_list_scan();
    if (result.total > 0) {
        s_.EXAMINEE_ROWS = rows_of(result, spec.row, s_.request, {.blanks_repeated_dates = true});
        s_.EXAMINEE_ROW_COUNT = static_cast<int>(s_.EXAMINEE_ROWS.size());
        fill_list(s_.EXAMINEE_ROWS, s_.EXAMINEE_ROWS.size());
    }
    close_form(FORM8);
    mainform().enable();
    busy(false);
    mainform().show();
}

void ListWindow::SHOW_PREPARED_ROWS(bool rows_prepared) {
    for (const char* combo : {"COMBO1", "COMBO18", "COMBO19"}) select_first(ctl(combo));
    for (const char* field : {"EDIT3", "EDIT5", "EDIT10", "EDIT12", "EDIT11"}) ctl(field).set_text("");
    strip().erase();
    mainform().set_focus();
    // Rows are shown only when a lookup prepared them; a list with no dated visit stays empty
    // rather than showing what an earlier builder left.
    Control& list = ctl("LIST1");
    if (rows_prepared) {
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(s_.EXAMINEE_ROW_COUNT, 0)),
                                                 s_.EXAMINEE_ROWS.size());
        fill_list(s_.EXAMINEE_ROWS, count);
        if (count > 0) list.set_top_index(static_cast<int>(count) - 1);
    }
    busy(false);
    s_.PERSON_LIST_READY = 0;
    s_.EXAMINEE_ROW_COUNT = 0;
}

void ListWindow::run_list_stages() {
    int dates = 0;
    ScanResult scanned;
    auto list_stage = [&] {
        Control& list = ctl("LIST1");
        list.clear_items();
        list.set_underline(true);
        if (s_.PERSON_LIST_READY > 0 || dates == 0) {
            SHOW_PREPARED_ROWS(s_.PERSON_LIST_READY > 0);
        } else {
            build_ordinary_list(std::move(scanned));
        }
    };
    // A failure takes the failure path, which ends this run. The scan reads a held record again itself, and one
    // still held goes to the error handler, which tells it and leaves the list as it was.
    auto run_stage = [&](auto&& stage) {
        try {
            stage();
            return true;
        } catch (const HeldInScan&) {
            throw;
        } catch (const RuntimeError& e) {
            if (held_elsewhere(e)) throw;
            LIST_BUILD_FAILED(e.code());
            return false;
        }
    };
    if (!run_stage([&] { dates = collect_exam_dates(scanned); })) return;
    run_stage(list_stage);
}

void ListWindow::after_held_scan() {
    strip().erase();
    // Rows a look-up prepared for the rebuild it could not finish are not shown by a later one.
    if (s_.PERSON_LIST_READY > 0) {
        s_.PERSON_LIST_READY = 0;
        s_.EXAMINEE_ROW_COUNT = 0;
    }
}

void ListWindow::LIST_BUILD_FAILED(int code) {
    cx_.drop_always_on_top();
    const bool first_run = s_.LIST_START_COUNT == 1;
    if (code == err::system_call || code == err::path_not_found) {
        if (first_run) {
            rt().msgbox("システムに問題があるか、ネットワークが切断されています。\r\n確認して下さい。",
                        "システムエラー");
        }
        leave_to_menu(rt(), {.pause = 0.3});
    }
    if (first_run) {
        rt().msgbox("エラーが発生しました。\r\n発生原因を確認して下さい。", "エラー(ERR:" + std::to_string(code) + ")");
    }
    busy(false);
    // One new run after a failure, never one from a run that a failure started: a failure that
    // comes back on every run would otherwise rebuild without end.
    if (is_window(MAINFORM) && !in_failure_rebuild_) {
        FlagScope scope(in_failure_rebuild_);
        MAINFORM_START();
    }
}

}  // namespace qv::labedit
