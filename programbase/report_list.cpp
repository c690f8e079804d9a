// The visit list of a report program: the rebuild (the main window's start event), the date choice,
// the kana and date searches with their progress display, and select all / none.
#include "common/cp932.h"
#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/esc_stop.h"
#include "programbase/input_pause.h"
#include "programbase/report_module.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::size_t kMaxDates = 151;

}  // namespace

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

std::vector<ReportRow> ReportList::rows_of(const std::vector<CollectedVisit>& visits, RowRules rules) const {
    return report_rows(visits, m_.config().list.rows, m_.state().REQUESTER_NAME, m_.state().CHECKUP_NAME, rules);
}

const ListSearch& ReportList::search_of(const Event& event) const {
    const std::string_view handler(event.handler);
    for (const ListSearch& search : m_.config().list.searches)
        if (handler.substr(0, handler.find('_')) == search.box) return search;
    throw RuntimeError(err::illegal_call, "no search for " + event.handler);
}

std::vector<const char*> ReportList::other_boxes(std::string_view box) const {
    std::vector<const char*> others;
    for (const ListSearch& search : m_.config().list.searches)
        if (search.box != box) others.push_back(search.box);
    others.push_back("EDIT316");
    return others;
}

void ReportList::show_rows(std::vector<ReportRow> rows) {
    std::vector<ListItem> items;
    items.reserve(rows.size());
    for (const ReportRow& r : rows) items.push_back({r.text, r.record, false});
    m_.ctl("LIST1").set_items(std::move(items));
    m_.s().ROW_COUNT = static_cast<int>(rows.size());
    m_.s().EXAMINEE_ROWS = std::move(rows);
}

void ReportList::read_options() {
    ReportState& s = m_.s();
    const std::filesystem::path program = m_.env().program_folder();
    struct Option {
        SettingsFile file;
        std::filesystem::path folder;
        std::string* value;
        const char* check;
    };
    const Option options[] = {
        {report_option_file("LDH_INS", SettingsPlace::ProgramFolder), program, &s.LDH_INS, "CHECK1"},
        {report_option_file("SAIK_MK", SettingsPlace::DataFolder), s.DB_FOLDER, &s.SAIK_MK, "CHECK2"},
        {report_option_file("ZERO_INS", SettingsPlace::ProgramFolder), program, &s.ZERO_INS, "CHECK3"},
    };
    for (const Option& o : options) {
        *o.value = read_setting(o.folder, o.file);
        m_.ctl(o.check).set_value(val(*o.value) > 0 ? 1 : 0);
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
    if (m_.config().windows == ReportWindows::Full) {
        read_options();
        m_.names().fill_choice_lists();
    }
    Control& dates = m_.ctl("COMBO1");
    dates.clear_items();
    if (val(s.ROW_LIMIT) == 0) s.ROW_LIMIT = std::string(m_.config().list.count_for_zero);
    m_.busy(true);

    // One pass from the newest visit down gives the date choices and, unless a lookup prepared the
    // rows, the list.
    ExamDateChoices choices(kMaxDates);
    const ListConfig& config = m_.config().list;
    ScanSpec spec = list_spec();
    spec.window = ScanWindow::RowLimit;
    spec.lists_visits = s.LIST_PREPARED <= 0;
    spec.max_examined = config.rebuild_reads;
    spec.also_each_undeleted = [&](const RecordView& record) { return choices.take(record); };
    ScanResult result = list_scan(spec, ScanEvents::EveryUndeletedRecord);
    const std::vector<std::string>& found_dates = choices.dates();
    std::vector<ListItem> entries;
    const EmptyDateList empty_dates = m_.config().empty_date_list;
    if (!found_dates.empty() || empty_dates == EmptyDateList::BlankEntry) entries.push_back({" ", 0, false});
    for (const std::string& d : found_dates) entries.push_back({" " + d, 0, false});
    if (entries.empty() && empty_dates == EmptyDateList::NoEntryRefused) {
        // The rebuild ends here; prepared rows are not kept for a later one.
        s.LIST_PREPARED = 0;
        s.ROW_COUNT = 0;
    }
    const bool has_dates = !entries.empty();
    dates.set_items(std::move(entries));
    if (has_dates || empty_dates == EmptyDateList::NoEntryRefused) dates.set_list_index(0);

    list.clear_items();
    if (config.rebuild_underlines) list.set_underline(true);
    if (s.LIST_PREPARED > 0) {
        m_.empty_search_boxes({"EDIT3", "EDIT5", "EDIT316"});
        m_.erase_progress();
        std::vector<ReportRow> rows = std::move(s.EXAMINEE_ROWS);
        rows.resize(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(std::max(s.ROW_COUNT, 0))));
        show_rows(std::move(rows));
        if (list.item_count() > 0) list.set_top_index(list.item_count() - 1);
        m_.busy(false);
        main.set_focus();
        s.LIST_PREPARED = 0;
        s.ROW_COUNT = 0;
        return;
    }
    const auto notice = [this](const ListNotice& n) {
        if (!n.text.empty()) m_.rt().msgbox(std::string(n.text), std::string(n.title));
    };
    if (result.bounded) notice(config.rebuild_bounded);
    if (result.visits.empty() && !(result.bounded && !config.rebuild_bounded.text.empty()))
        notice(config.nothing_listed);
    show_rows(rows_of(result.visits, config.rebuild_rows));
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

ScanResult ReportList::scan(const ScanSpec& spec) {
    InputPause pause(m_.mainform());
    ScanHooks hooks;
    hooks.let_events_run = [this] { m_.rt().do_events(); };
    hooks.cancelled = [this] { return m_.rt().esc_held(); };
    hooks.show_progress = [this](long k, long total) { show_progress(k, total); };
    return scan_visits(m_.state().DB_FOLDER, spec, m_.row_limit(), hooks);
}

ScanResult ReportList::list_scan(ScanSpec spec, ScanEvents events) {
    if (!m_.config().list.esc_stops_list_scans) return scan_visits(m_.state().DB_FOLDER, spec, m_.row_limit());
    spec.events = events;
    spec.esc_cancels = true;
    return scan(spec);
}

void ReportList::start_progress() {
    Surface& s = m_.mainform().surface();
    s.set_font(Font{"ＭＳ ゴシック", 13});
    s.set_text_colour_number(0);
    s.print_at(450, 30, "SERCH RECORDS ： ");
    s.set_draw_colour(1);
    s.set_fill_colour(15);
    s.filled_box(450, 47, 691, 57);
    s.line(450, 57, 691, 57, 15);
    s.line(691, 47, 691, 57, 15);
}

void ReportList::show_progress(long k, long total) {
    if (total <= 0) return;
    Surface& s = m_.mainform().surface();
    clear_counter();
    s.set_font(Font{"ＭＳ ゴシック", 13});
    s.set_text_colour_number(0);
    s.print_at(565, 30, " " + std::to_string(k) + "/" + std::to_string(total));
    s.filled_box(451, 48, 451 + static_cast<int>(239 * k / total), 56, 2);
}

void ReportList::show_scan_end(const ScanResult& result) {
    show_progress(result.examined, result.total);
    if (result.cancelled) show_esc_stop(m_.mainform().surface(), 750, 30);
}

void ReportList::clear_counter() { m_.mainform().surface().filled_box(565, 30, 741, 42, kWindowColour); }

void ReportList::COMBO1_CHANGE() {
    m_.erase_progress();
    m_.empty_search_boxes({"EDIT3", "EDIT5", "EDIT316"});
    m_.busy(true);
    Control& list = m_.ctl("LIST1");
    list.clear_items();
    list.set_underline(true);
    const std::string filter = trimmed(m_.ctl("COMBO1").text());
    ScanSpec spec = list_spec();
    if (filter.empty()) {
        spec.window = ScanWindow::RowLimit;
    } else {
        const std::string key = to_cp932(filter);
        spec.window = ScanWindow::AfterFirstMatch;
        spec.matches = [key](const VisitView& v) { return trim_cp932(v.data.cp932(data_file::EXAM_DATE)) == key; };
    }
    show_rows(rows_of(list_scan(spec, ScanEvents::EveryRecord).visits, m_.config().list.search_rows));
    m_.busy(false);
}

void ReportList::SEARCH_CHANGE(Event& event) {
    const ListSearch& search = search_of(event);
    clear_counter();
    for (const char* other : other_boxes(search.box)) m_.ctl(other).set_text("");
    m_.ctl("COMBO1").set_list_index(m_.ctl("COMBO1").item_count() > 0 ? 0 : -1);
    Control& list = m_.ctl("LIST1");
    if (search.empties_list_at_once) list.clear_items();
    Control& box = m_.ctl(search.box);
    const std::optional<std::string> key = m_.entered_key(box);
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
    list.clear_items();
    list.set_underline(true);
    start_progress();
    ScanSpec spec = list_spec();
    // The name's continuation lies beside DATA; an older database without the file has none.
    spec.reads_tuke_2021 =
        search.key == SearchKey::KanaName && find_existing(m_.db_file(tuke_2021::FILE_NAME)).has_value();
    spec.window = search.window;
    spec.events = ScanEvents::EveryRecord;
    spec.esc_cancels = true;
    spec.progress = ScanProgress{"SERCH RECORDS ： ", 30, 888};
    spec.matches = search_match(search.key, *key);
    const ScanResult result = scan(spec);
    if (search.empties_list_at_once) m_.rt().sleep(0.02);
    if (result.visits.empty()) {
        if (search.empties_list_at_once) {
            list.clear_items();
            m_.rt().sleep(0.02);
        }
        nothing_found(search.box, search.nothing_found, search.nothing_found_title);
        return;
    }
    show_scan_end(result);
    show_rows(rows_of(result.visits, m_.config().list.search_rows));
    m_.busy(false);
}

void ReportList::nothing_found(std::string_view field, const std::string& message, const std::string& title) {
    m_.busy(false);
    m_.erase_progress();
    m_.rt().sleep(0.02);
    m_.rt().msgbox(message, title);
    m_.rt().sleep(0.02);
    m_.erase_progress();
    Control& box = m_.ctl(std::string(field));
    box.set_text("");
    box.set_focus();
    MAINFORM_START();
}

void ReportList::SEARCH_SETFOCUS(Event& event) {
    const ListSearch& search = search_of(event);
    m_.mainform().set_ime_mode(search.ime);
    m_.erase_progress();
    for (const char* other : other_boxes(search.box)) m_.ctl(other).set_text("");
    Control& dates = m_.ctl("COMBO1");
    if (dates.item_count() > 0) dates.set_list_index(0);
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
