// The list builders of the main window beside the ordinary list: the examination-date choice, the
// three visit-kind filters and the kana-name and examination-date searches. Each describes its scan
// (visit_scan.h); what they do around the scan differs as the window needs it.
#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"
#include "labedit/list_window.h"
#include "programbase/window_scan.h"

#include <array>
#include <cmath>

namespace qv::labedit {

namespace {

// The ten-byte date field compared as stored, blanks trimmed.
std::function<bool(const VisitView&)> date_equals(const std::string& date) {
    return [key = to_cp932(date)](const VisitView& v) { return trim_cp932(v.data.cp932(data_file::EXAM_DATE)) == key; };
}

struct KindFilter {
    ListWindow::VisitKind kind;
    std::array<const char*, 2> requester_chars;  // empty: the check-up test
    const char* nothing_found;
};

// In the order of the buttons: 健診, 外来, 入院.
constexpr KindFilter kKindFilters[] = {
    {ListWindow::VisitKind::CheckUp, {nullptr, nullptr}, "健診データはありません。もう一度検索して下さい。"},
    {ListWindow::VisitKind::Outpatient, {"外", "来"}, "外来データはありません。もう一度検索して下さい。"},
    {ListWindow::VisitKind::Inpatient, {"入", "院"}, "入院データはありません。もう一度検索して下さい。"},
};

struct SearchMember {
    ListWindow::SearchField field;
    const char* edit;
    const char* other;
    const char* focus_when_empty;
    ScanProgress progress;
    const char* nothing_found;
};

constexpr SearchMember kSearches[] = {
    {ListWindow::SearchField::KanaName,
     "EDIT3",
     "EDIT5",
     "EDIT316",
     {"SEARCH RECORDS ： ", 40, 888},
     "この名前は登録されていません。もう一度検索して下さい。"},
    {ListWindow::SearchField::ExamDate,
     "EDIT5",
     "EDIT3",
     "EDIT3",
     {"SEARCH RECORDS ： ", 38, 512},
     "この日付は登録されていません。もう一度検索して下さい。"},
};

const SearchMember& member(ListWindow::SearchField field) {
    return kSearches[field == ListWindow::SearchField::KanaName ? 0 : 1];
}

}  // namespace

ScanResult ListWindow::scan_in_turn(const ScanSpec& spec) {
    return scan_in_window(mainform(), cx_.data_folder(), spec, row_limit(), ScanStop::Esc,
                          [this](long k, long total) { strip().show(k, total); });
}

void ListWindow::fill_list(const std::vector<ExamineeRow>& rows, std::size_t count) {
    std::vector<ListItem> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count && i < rows.size(); ++i) items.push_back(ListItem{rows[i].text, rows[i].record});
    ctl("LIST1").set_items(std::move(items));
}

void ListWindow::show_rows(std::vector<ExamineeRow> rows) {
    fill_list(rows, rows.size());
    s_.EXAMINEE_ROW_COUNT = static_cast<int>(rows.size());
    s_.EXAMINEE_ROWS = std::move(rows);
}

void ListWindow::COMBO1_CHANGE() {
    strip().erase();
    for (const char* field : {"EDIT3", "EDIT316", "EDIT5"}) ctl(field).set_text("");
    busy(true);
    Control& combo = ctl("COMBO1");
    const std::string date = combo.list_index() >= 0 ? trimmed(combo.item(combo.list_index())) : std::string();
    if (date.empty()) {
        busy(false);
        MAINFORM_START();
        return;
    }
    ScanSpec spec;
    spec.matches = date_equals(date);
    spec.window = ScanWindow::AfterFirstMatch;
    spec.events = ScanEvents::EveryUndeletedRecord;
    spec.esc_cancels = true;
    spec.row = examinee_row(report_b4());
    const ScanResult result = scan_in_turn(spec);
    if (!result.visits.empty()) {
        show_rows(rows_of(result, spec.row, s_.request, {.blanks_repeated_dates = true}));
        strip().note_esc_stop(result);
        mainform().set_focus();
    }
    busy(false);
    if (result.visits.empty()) {
        rt().msgbox("指定した日付の健診受診者はいません。   ", "NO DATA");
        MAINFORM_START();
    }
}

void ListWindow::BUTTON74_ON() { FILTER_BY_VISIT_KIND(VisitKind::CheckUp); }
void ListWindow::BUTTON75_ON() { FILTER_BY_VISIT_KIND(VisitKind::Outpatient); }
void ListWindow::BUTTON76_ON() { FILTER_BY_VISIT_KIND(VisitKind::Inpatient); }

void ListWindow::FILTER_BY_VISIT_KIND(VisitKind kind) {
    const KindFilter& filter = kKindFilters[static_cast<int>(kind)];
    reset_list_window();
    strip().erase();
    mainform().set_focus();
    busy(true);

    // The requesting sources of the wanted kind, by line of the master.
    const auto& requesters = s_.request.MASTER_COL[2];
    std::vector<bool> wanted(requesters.size(), false);
    if (filter.requester_chars[0]) {
        for (std::size_t i = 1; i < requesters.size(); ++i)
            for (const char* c : filter.requester_chars) wanted[i] = wanted[i] || sjis_contains(requesters[i], c);
    }
    ScanSpec spec;
    spec.matches = [&](const VisitView& v) {
        if (trim_cp932(v.data.cp932(data_file::KANA_NAME_1)).empty()) return false;
        if (!filter.requester_chars[0]) return stored_val(trim_cp932(v.data.cp932(data_file::CHECKUP_INDEX))) >= 1;
        // The master index as the visit stores it, the nearest whole number; tested against the master's
        // range before it is used, so that an index no entry has (however large) is simply no match.
        const double i = std::round(stored_val(trim_cp932(v.data.cp932(data_file::REQUESTER_INDEX))));
        return i >= 0 && i < static_cast<double>(wanted.size()) && wanted[static_cast<std::size_t>(i)];
    };
    spec.window = ScanWindow::RowLimit;
    spec.events = ScanEvents::EveryRecord;
    spec.esc_cancels = true;
    spec.progress = ScanProgress{"SERCH RECORDS ： ", 40, 888};
    spec.row = examinee_row(report_b4());
    strip().start(spec.progress->caption, spec.progress->caption_y);
    const ScanResult result = scan_in_turn(spec);
    // Emptied once the scan has read every record: a scan that meets a held record leaves the list as it was.
    Control& list = ctl("LIST1");
    list.clear_items();
    list.set_underline(true);
    if (!result.visits.empty()) {
        strip().show_end(result);
        show_rows(rows_of(result, spec.row, s_.request, {.blanks_repeated_dates = false}));
        busy(false);
        return;
    }
    tell_nothing_found(std::string(filter.nothing_found) + "\r\n(または、リスト表示件数を増加して再度検索して下さい)");
    MAINFORM_START();
}

// The message of a filter or search that found nothing, the progress display wiped before and after.
void ListWindow::tell_nothing_found(const std::string& message) {
    busy(false);
    strip().erase();
    rt().sleep(0.02);
    rt().msgbox(message, "未登録");
    rt().sleep(0.02);
    strip().erase();
}

void ListWindow::EDIT3_CHANGE() { SEARCH_EXAMINEE_LIST(SearchField::KanaName); }
void ListWindow::EDIT5_CHANGE() { SEARCH_EXAMINEE_LIST(SearchField::ExamDate); }

void ListWindow::SEARCH_EXAMINEE_LIST(SearchField which) {
    const SearchMember& m = member(which);
    const bool kana = which == SearchField::KanaName;
    Control& field = ctl(m.edit);
    ctl(m.other).set_text("");
    strip().erase();
    const std::optional<std::string> entered = entered_key(field);
    if (!entered) return;
    const std::string& key = *entered;
    if (key.empty()) {
        ctl(m.focus_when_empty).set_focus();
        return;
    }
    if (!typed_text_storable(field)) return;
    if (!kana && sjis_width(key) != 10) {
        rt().msgbox("日付の設定が不正です。        ", "bad date");
        field.set_text("");
        field.set_focus();
        MAINFORM_START();
        return;
    }
    mainform().set_focus();
    busy(true);

    ScanSpec spec;
    if (kana) {
        spec.matches = KanaNameTest(to_cp932(trimmed(to_half_width(key))));
        spec.reads_tuke_2021 = true;
    } else {
        spec.matches = date_equals(key);
        spec.window = ScanWindow::AfterFirstMatch;
    }
    spec.events = ScanEvents::EveryRecord;
    spec.esc_cancels = true;
    spec.progress = m.progress;
    spec.row = examinee_row(report_b4());
    strip().start(m.progress.caption, m.progress.caption_y);
    const ScanResult result = scan_in_turn(spec);
    if (!kana) rt().sleep(0.02);

    if (result.visits.empty()) {
        if (!kana) rt().sleep(0.02);
        tell_nothing_found(m.nothing_found);
        field.set_text("");
        field.set_focus();
        MAINFORM_START();
        return;
    }
    strip().show_end(result);
    show_rows(rows_of(result, spec.row, s_.request, {.blanks_repeated_dates = false}));
    busy(false);
}

}  // namespace qv::labedit
