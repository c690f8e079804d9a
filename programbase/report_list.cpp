// The visit list of a report program: the rebuild (the main window's start event), the date choice,
// the kana and date searches with their progress display, and select all / none.
#include "common/cp932.h"
#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/busy_retry.h"
#include "programbase/print_run.h"
#include "programbase/report_module.h"
#include "programbase/storable_text.h"

#include <algorithm>

namespace qv {

ReportList::ReportList(ReportModule& m) : m_(m) {
    m.bind(*this, {{"MAINFORM_START", &ReportList::MAINFORM_START},
                   {"COMBO1_CHANGE", &ReportList::COMBO1_CHANGE},
                   {"BUTTON58_ON", &ReportList::BUTTON58_ON},
                   {"BUTTON59_ON", &ReportList::BUTTON59_ON}});
    for (const ListSearch& search : m.config().list.searches) {
        const std::string box(search.box);
        m.bind(*this,
               {{box + "_CHANGE", &ReportList::SEARCH_CHANGE}, {box + "_SETFOCUS", &ReportList::SEARCH_SETFOCUS}});
    }
}

ReportOptionValues ReportList::read_options(const FileRead& read) {
    ReportOptionValues values;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const ReportOption& o = kReportOptions[k];
        read(o.file.name, [&] { values[k] = read_setting(m_.option_folder(o), o.file); });
    }
    return values;
}

void ReportList::show_options(const ReportOptionValues& values) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        m_.s().*kReportOptions[k].value = values[k];
        m_.ctl(kReportOptions[k].check).set_value(val(values[k]) > 0 ? 1 : 0);
    }
}

void ReportList::MAINFORM_START() {
    ReportState& s = m_.s();
    Form& main = m_.mainform();
    main.surface().line(2, 1, 1015, 1, 1);
    main.surface().line(3, 2, 1016, 2, 15);
    Control& list = m_.ctl("LIST1");
    Font font = list.font();  // face and size: an underline stays as it is
    font.face = kMincho;
    font.size = 20;
    list.set_font(font);
    // Every file read before any box shows it: a record held past the retry leaves them as they were. A window
    // without option boxes reads none, and its first build still ends the start, so that a session's end during
    // the list's scan leaves at once.
    const bool full = m_.config().windows == ReportWindows::Full;
    ReportOptionValues options;
    ReportNames::Choices choices;
    if (!m_.startup().window_reads([&](const FileRead& read) {
            if (!full) return;
            options = read_options(read);
            choices = m_.names().read_choice_lists(read);
        }))
        return;
    if (full) {
        show_options(options);
        m_.names().fill_choice_lists(choices);
    }
    Control& dates = m_.ctl("COMBO1");
    dates.clear_items();
    if (val(s.ROW_LIMIT) == 0) s.ROW_LIMIT = std::string(m_.config().list.count_for_zero);
    m_.busy(true);

    // One pass from the newest visit down gives the date choices and, unless a lookup prepared the
    // rows, the list.
    ExamDates found_dates = m_.exam_dates();
    const ListConfig& config = m_.config().list;
    ScanSpec spec = list_spec();
    spec.window = ScanWindow::RowLimit;
    spec.lists_visits = s.LIST_PREPARED <= 0;
    spec.max_examined = config.rebuild_reads;
    spec.also_each_undeleted = found_dates.taker();
    ScanResult result = list_scan(spec, ScanEvents::EveryUndeletedRecord);
    if (found_dates.dates().empty() && config.empty_date_list == EmptyDateList::NoEntryRefused) {
        // The rebuild ends here; prepared rows are not kept for a later one.
        s.LIST_PREPARED = 0;
        s.ROW_COUNT = 0;
    }
    m_.show_dates(found_dates);

    list.clear_items();
    if (config.rebuild_underlines) list.set_underline(true);
    if (s.LIST_PREPARED > 0) {
        m_.empty_search_boxes();
        m_.strip().erase();
        m_.show_kept_rows();
        m_.busy(false);
        main.set_focus();
        return;
    }
    const auto notice = [this](const ListNotice& n) {
        if (!n.text.empty()) m_.rt().msgbox(std::string(n.text), std::string(n.title));
    };
    if (result.bounded) notice(config.rebuild_bounded);
    if (result.visits.empty() && !(result.bounded && !config.rebuild_bounded.text.empty()))
        notice(config.nothing_listed);
    m_.show_rows(m_.rows_of(result.visits, config.rebuild_rows));
    m_.busy(false);
    main.set_focus();
}

ScanSpec ReportList::list_spec() const {
    ScanSpec spec;
    spec.row = m_.config().list.rows;
    spec.takes = m_.config().list.lists;
    spec.reads_beside = m_.config().list.lists_reads;
    return spec;
}

ScanResult ReportList::list_scan(ScanSpec spec, ScanEvents events) {
    if (!m_.config().list.esc_stops_list_scans) return m_.scan_without_events(spec);
    spec.events = events;
    spec.esc_cancels = true;
    return m_.scan(spec);
}

void ReportList::COMBO1_CHANGE() {
    m_.strip().erase();
    m_.empty_search_boxes();
    m_.busy(true);
    const std::string filter = trimmed(m_.ctl("COMBO1").text());
    ScanSpec spec = list_spec();
    if (filter.empty()) {
        spec.window = ScanWindow::RowLimit;
    } else {
        const std::string key = to_cp932(filter);
        spec.window = ScanWindow::AfterFirstMatch;
        spec.matches = [key](const VisitView& v) { return trim_cp932(v.data.cp932(data_file::EXAM_DATE)) == key; };
    }
    const ScanResult result = list_scan(spec, ScanEvents::EveryRecord);
    // Emptied once the scan has read every record: a scan that meets a held record leaves the list as it was.
    Control& list = m_.ctl("LIST1");
    list.clear_items();
    list.set_underline(true);
    m_.show_rows(m_.rows_of(result.visits, m_.config().list.search_rows));
    m_.busy(false);
}

void ReportList::SEARCH_CHANGE(Event& event) {
    const ListSearch& search = m_.search_of(event);
    m_.strip().clear_count();
    m_.empty_other_boxes(search);
    m_.ctl("COMBO1").set_list_index(m_.ctl("COMBO1").item_count() > 0 ? 0 : -1);
    Control& list = m_.ctl("LIST1");
    if (search.empties_list_at_once) list.clear_items();
    Control& box = m_.ctl(search.box);
    const std::optional<std::string> key = entered_key(box);
    if (!key || !m_.storable(box)) return;
    if (key->empty()) {
        if (search.rebuilds_when_empty) MAINFORM_START();
        m_.ctl(search.focus_when_empty).set_focus();
        return;
    }
    if (search.key_bytes != 0 && static_cast<std::size_t>(sjis_width(*key)) != search.key_bytes) {
        box.set_text("");
        MAINFORM_START();
        m_.refuse(m_.config().list.refusals.bad_date);
        return;
    }
    m_.mainform().set_focus();
    m_.busy(true);
    const int caption_y = m_.config().list.progress_strip.count_y;
    m_.strip().start(search.progress_caption, caption_y);
    ScanSpec spec = list_spec();
    // The name's continuation lies beside DATA; an older database without the file has none.
    spec.reads_tuke_2021 =
        search.key == SearchKey::KanaName && find_existing(m_.db_file(tuke_2021::FILE_NAME)).has_value();
    spec.window = search.window;
    spec.events = ScanEvents::EveryRecord;
    spec.esc_cancels = true;
    spec.progress = ScanProgress{search.progress_caption, caption_y, 888};
    spec.matches = search_match(search.key, *key);
    const ScanResult result = m_.scan(spec);
    list.clear_items();  // once the scan has read every record, as the date choice empties it
    list.set_underline(true);
    if (search.empties_list_at_once) m_.rt().sleep(0.02);
    if (result.visits.empty()) {
        if (search.empties_list_at_once) {
            list.clear_items();
            m_.rt().sleep(0.02);
        }
        nothing_found(search.box, search.nothing_found, search.nothing_found_title);
        return;
    }
    m_.strip().show_end(result);
    m_.show_rows(m_.rows_of(result.visits, m_.config().list.search_rows));
    m_.busy(false);
}

void ReportList::nothing_found(std::string_view field, const std::string& message, const std::string& title) {
    m_.busy(false);
    m_.strip().erase();
    m_.rt().sleep(0.02);
    m_.rt().msgbox(message, title);
    m_.rt().sleep(0.02);
    m_.strip().erase();
    Control& box = m_.ctl(std::string(field));
    box.set_text("");
    box.set_focus();
    MAINFORM_START();
}

void ReportList::SEARCH_SETFOCUS(Event& event) {
    const ListSearch& search = m_.search_of(event);
    m_.mainform().set_ime_mode(search.ime);
    m_.strip().erase();
    m_.empty_other_boxes(search);
    m_.first_date();
}

// One action over the rows: the window paused while it waits for a held record, one retry in all; the first record
// still held is thrown once every row is shown.
void ReportList::show_marks(RunProblems& problems) {
    const list_row::Source* done = list_row::report_done_source(m_.config().list.rows);
    if (!done) return;
    const Layout& layout = *done->file;
    const Field& status = *done->field;
    std::vector<ReportRow> rows;
    Record r(layout);
    std::optional<HeldInScan> held;
    BusyAction::run({&m_.mainform()}, [&](BusyAction& action) {
        VisitReader reader(m_.state().DB_FOLDER, action.retry_hook());
        for (const ListItem& item : m_.ctl("LIST1").items()) {
            ReportRow& row = rows.emplace_back(ReportRow{item.text, item.data});
            try {
                if (item.data > 0 && reader.read(layout, item.data, r) == Found::Record)
                    row.text = with_report_mark(item.text, stored_val(r.get(status)) > 0);
            } catch (const UnreadableRecord& e) {
                if (e.code() != err::access_refused) problems.add(e.file());
                else if (!held) held.emplace(e, e.file());
            }
        }
    });
    m_.show_rows(std::move(rows));
    if (held) throw *held;
}

std::optional<HeldInScan> ReportList::refresh_marks(RunProblems& problems) {
    try {
        show_marks(problems);
        MAINFORM_START();
    } catch (const HeldInScan& e) {
        return e;
    } catch (const RuntimeError& e) {
        // The file that the failure names at the start of its text; DATA, whose visits the list shows, when none.
        const std::string_view what = e.what();
        const std::size_t colon = what.find(": ");
        const std::filesystem::path file(what.substr(0, colon == std::string_view::npos ? 0 : colon));
        problems.add(file.has_filename() ? file : m_.db_file(data_file::FILE_NAME));
    }
    return std::nullopt;
}

void ReportList::BUTTON58_ON() {
    Control& list = m_.ctl("LIST1");
    for (int i = 0; i < list.item_count(); ++i) list.set_selected(i, true);
}

void ReportList::BUTTON59_ON() {
    Control& list = m_.ctl("LIST1");
    if (list.item_count() == 0) return;
    for (int i = 0; i < list.item_count(); ++i) list.set_selected(i, false);
    list.set_top_index(0);
}

}  // namespace qv
