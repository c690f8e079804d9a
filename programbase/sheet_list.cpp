// The list of a sheet program: the visits of the chosen check-ups (the main window's start event), the
// date list, the kana and date searches with their progress strip, the check-up lists and the small
// focus and click handlers of the window.
#include "common/cp932.h"
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/action_write.h"
#include "programbase/sheet_module.h"
#include "programbase/storable_text.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// How many visits from months before the one searched a date scan passes before it gives up.
constexpr long kEarlierVisits = 20;
constexpr const char* kNoDataTitle = "NO DATA";

// The month of a stored date as a number: "2024/05/01" gives 202405, a blank date 0.
double month_key(std::string_view date) {
    // A text shorter than four characters is taken as it is, so a blank date is no error.
    std::string key(date.substr(0, 4));
    // The size is tested first because substr throws when it starts past the end. A date without a
    // month part gives the year alone, such as 2024, which sorts before every month with six
    // digits.
    if (date.size() > 5) key += date.substr(5, 2);
    return val(key);
}

// The date stays in the file's own encoding and is only trimmed, which saves a conversion for each
// record scanned. The result is a view into the record and must not outlive it.
std::string_view stored_date(const RecordView& data) { return trim_cp932(data.cp932(data_file::EXAM_DATE)); }

}  // namespace

// Binds the fixed events first, then those of the boxes that the configuration names. One handler
// serves all boxes of a kind.
SheetList::SheetList(SheetModule& m) : m_(m) {
    m.bind(*this, {{"MAINFORM_START", &SheetList::MAINFORM_START},
                   {"BUTTON57_ON", &SheetList::BUTTON57_ON},
                   {"COMBO1_CHANGE", &SheetList::COMBO1_CHANGE},
                   {"COMBO1_SETFOCUS", &SheetList::COMBO1_SETFOCUS},
                   {"MAINFORM_RESIZE", &SheetList::CLOSE_BOARD_ONLY},
                   {"MAINFORM_CLICK", &SheetList::MAINFORM_CLICK},
                   {"EDIT336_SETFOCUS", &SheetList::EDIT336_SETFOCUS}});
    // All search boxes share the two handlers, which find out from the event which search is
    // meant.
    for (const ListSearch& search : m.config().list.searches) {
        const std::string box(search.box);
        m.bind(*this, {{box + "_CHANGE", &SheetList::SEARCH_CHANGE}, {box + "_SETFOCUS", &SheetList::SEARCH_SETFOCUS}});
    }
    // An empty name stands for a list the program does not have, and no event is bound for it.
    for (std::string_view combo : m.config().checkup_lists)
        if (!combo.empty()) m.bind(*this, {{std::string(combo) + "_CHANGE", &SheetList::CHECKUP_LIST_CHANGE}});
    if (const std::string combo(m.config().checkup_search); !combo.empty())
        m.bind(*this, {{combo + "_CHANGE", &SheetList::CHECKUP_SEARCH_CHANGE},
                       {combo + "_SETFOCUS", &SheetList::CHECKUP_SEARCH_SETFOCUS}});
    for (std::string_view label : m.config().label_boxes)
        m.bind(*this, {{std::string(label) + "_SETFOCUS", &SheetList::LABEL_SETFOCUS}});
}

// Only reads and shows nothing, so that build can give up before the window has changed. The
// result is empty both when the program keeps no choice file and when the file has no first
// record; show_checkup_choice tells these cases apart.
std::optional<CheckupChoices::Positions> SheetList::read_checkup_choice(const FileRead& read) const {
    if (!m_.config().checkup_choice) return std::nullopt;
    const Layout& file = *m_.config().checkup_choice;
    std::optional<Record> record;
    read(file.name, [&] { record = read_first_record(m_.lab_file(file.name), file); });
    if (!record) return std::nullopt;
    CheckupChoices::Positions positions;
    for (std::size_t n = 1; n <= checkup_choice::CHOICES; ++n)
        positions[n] = trimmed(record->get(checkup_choice::CHECKUP_CHOICE, n));
    return positions;
}

// A program without a choice file lists every check-up and counts as having chosen. Where the file
// exists but gave no record, the positions already in the state stay in force.
bool SheetList::show_checkup_choice(const std::optional<CheckupChoices::Positions>& stored) {
    SheetState& s = m_.s();
    if (!m_.config().checkup_choice) {
        s.CHOSEN_CHECKUPS = CheckupChoices::every_checkup();
        return true;
    }
    if (stored) s.CHECKUP_CHOICE = *stored;
    return show_checkup_choice();
}

// Sets the lists from the positions in the state and returns whether a check-up is chosen at all.
// Position 0 or a blank does not count as a choice, so false means that all lists stand on their
// first entry or on none.
bool SheetList::show_checkup_choice() {
    SheetState& s = m_.s();
    bool any = false;
    for (std::size_t n = 1; n <= checkup_choice::CHOICES; ++n) {
        const double k = val(s.CHECKUP_CHOICE[n]);
        any = any || k >= 1;
        Control& list = m_.ctl(m_.config().checkup_lists[n - 1]);
        // Only whole numbers that the list can take are passed on: with 5 entries these are -1 to
        // 4. A stored 5 or 2.5 shows entry 0 instead, while the state keeps the stored text.
        const bool on_list = k == std::floor(k) && k >= -1 && k <= list.item_count() - 1;
        list.set_list_index(on_list ? static_cast<int>(k) : 0);
    }
    // A stored position names the check-up of that list entry; a position past the list names none.
    s.CHOSEN_CHECKUPS = s.CHOSEN_CHECKUPS.with_positions(s.CHECKUP_CHOICE);
    return any;
}

// Writes what the lists show at the moment, not what the state holds. The state follows when build
// reads the file again.
void SheetList::store_checkup_choice(FileWrites& writes) {
    if (!m_.config().checkup_choice) return;
    const Layout& file = *m_.config().checkup_choice;
    Record record(file);
    for (std::size_t n = 1; n <= checkup_choice::CHOICES; ++n)
        record.set(checkup_choice::CHECKUP_CHOICE,
                   std::to_string(m_.ctl(m_.config().checkup_lists[n - 1]).list_index()), n);
    writes.write(file.name, [&] { write_first_record(m_.lab_file(file.name), record); });
}

void SheetList::draw_option_labels() {
    Surface& surface = m_.mainform().surface();
    // Both inks print the light copy one pixel to the right and below, then the dark copy over it.
    // They differ only in where the colours come from, palette numbers or direct colour values.
    const bool palette = m_.config().option_label_ink == OptionLabelInk::DarkOverPaletteGrey;
    for (const RaisedText& t : m_.config().option_labels) {
        surface.set_font(Font{std::string(t.face), t.size});
        if (palette) surface.set_text_colour_number(7);
        else surface.set_text_colour(kWhite);
        surface.print_at(t.x + 1, t.y + 1, std::string(t.light));
        if (palette) surface.set_text_colour_number(0);
        else surface.set_text_colour(rgb(128, 128, 128));
        surface.print_at(t.x, t.y, std::string(t.dark));
    }
}

// build raises the count before it asks here, so 1 means the first build whose settings could be
// read. A program that does not warn on every run is silent from the second build on.
bool SheetList::warns() const {
    return m_.config().list_warnings == ListWarnings::EveryRun || m_.state().LIST_START_COUNT == 1;
}

// Fills the window from the settings and lists the visits. It returns false only when the settings
// could not be read; an empty list, no chosen check-up and a missing row limit all return true.
// Callers must stop on false, because nothing they would tidy up has been rebuilt.
bool SheetList::build() {
    SheetState& s = m_.s();
    Form& main = m_.mainform();
    const int right = m_.config().rule_right;
    main.surface().line(2, 1, right, 1, 1);
    main.surface().line(3, 2, right + 1, 2, 15);
    // Every setting is read before any is shown: one still held leaves the window as it was.
    std::vector<std::string> options, texts;
    // The callback only fills local variables. The calls that show them come after the test, which
    // keeps the window whole when one of the files is held.
    std::optional<CheckupChoices::Positions> stored_choice;
    if (!m_.startup().window_settings([&](const FileRead& read) {
            options = m_.options().read(read);
            texts = m_.defaults().read(read);
            stored_choice = read_checkup_choice(read);
        })) {
        m_.went_on_after_held_scan();
        return false;
    }
    // Counted only after the settings were read, so an attempt that failed does not use up the
    // first warning.
    ++s.LIST_START_COUNT;
    m_.options().show(std::move(options));
    main.set_focus();
    m_.defaults().show(texts);
    draw_option_labels();
    // This has to come before the scan, because it also sets CHOSEN_CHECKUPS, which the scan's
    // match test depends on.
    const bool chosen = show_checkup_choice(stored_choice);
    Control& list = m_.ctl("LIST1");
    // Without a choice the rows are removed but the date list stays as it was, since it is emptied
    // further down.
    if (!chosen) {
        if (warns()) m_.rt().msgbox("健診名が選択されていません。   ", "NOT SELECT!");
        list.clear_items();
        return true;
    }
    Control& dates = m_.ctl("COMBO1");
    dates.clear_items();
    // The scan below takes its window from the row limit, so it is not started without one. The
    // date list is already empty here, while the rows of the visit list stay.
    if (trimmed(s.ROW_LIMIT).empty()) {
        if (warns()) m_.rt().msgbox("リスト表示件数が設定されていません。\r\n確認して下さい。", "リスト表示件数未設定");
        return true;
    }
    m_.busy(true);
    // One pass from the newest visit down gives the date list and, unless a caller prepared the rows,
    // the list.
    ExamDates found_dates = m_.exam_dates();
    ScanSpec spec;
    spec.window = ScanWindow::RowLimit;
    spec.row = m_.config().list.rows;
    // The chosen check-ups limit the rows only. The dates are collected by the taker below, which
    // is handed each undeleted visit, so one reading of the file serves both.
    spec.matches = [this](const VisitView& v) { return m_.chosen(v.data); };
    spec.events = ScanEvents::EveryUndeletedRecord;
    spec.esc_cancels = true;
    // Rows prepared by a caller must not be replaced, so the scan then lists no visits and serves
    // only the dates.
    spec.lists_visits = s.LIST_PREPARED <= 0;
    spec.also_each_undeleted = found_dates.taker();
    const ScanResult result = m_.scan(spec);
    m_.show_dates(found_dates);
    list.clear_items();
    list.set_underline(true);
    // With prepared rows, or with no date at all, the kept rows are shown and finish_build is not
    // reached. PERSON_LIST_MODE therefore keeps the value the caller gave it.
    if (s.LIST_PREPARED > 0 || found_dates.dates().empty()) {
        m_.first_date();
        m_.empty_search_boxes();
        m_.strip().erase();
        m_.show_kept_rows();
        m_.busy(false);
        return true;
    }
    m_.show_rows(m_.rows_of(result.visits, m_.config().list.rebuild_rows));
    m_.strip().note_esc_stop(result);
    if (const std::string_view notice = m_.config().texts.nothing_listed;
        result.visits.empty() && !notice.empty() && warns()) {
        // The busy state ends before the message, because the message waits for the user.
        m_.busy(false);
        m_.rt().msgbox(std::string(notice), kNoDataTitle);
    }
    finish_build();
    return true;
}

// Brings the window back into use after a full listing. It enables the main window in case it was
// disabled, and clears PERSON_LIST_MODE, since the list now shows the visits of many examinees.
void SheetList::finish_build() {
    m_.board().close();
    m_.mainform().enable();
    m_.bring_to_front();
    m_.s().PERSON_LIST_MODE = 0;
    m_.busy(false);
}

void SheetList::BUTTON57_ON() {
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.board().close();
    rebuild_afresh();
}

// A full rebuild that also forgets any search. The strip and the boxes are cleared after build,
// not before, so they keep their contents when the settings could not be read.
void SheetList::rebuild_afresh() {
    Form& main = m_.mainform();
    m_.s().PERSON_LIST_MODE = 0;
    m_.busy(true);
    if (!build()) return;
    m_.strip().erase();
    m_.empty_search_boxes();
    main.set_focus();
    m_.busy(false);
}

// Describes a scan for the visits of one date. The functions in it are called after this method
// has returned, so they hold copies of the key and the month, not references.
ScanSpec SheetList::date_scan(const std::string& date) const {
    // Converted once here, so that each record can be compared in the file's encoding.
    const std::string key = to_cp932(date);
    const double month = month_key(key);
    ScanSpec spec;
    spec.row = m_.config().list.rows;
    spec.window = ScanWindow::AfterFirstMatch;
    spec.matches = [this, key](const VisitView& v) { return stored_date(v.data) == key && m_.chosen(v.data); };
    // A visit of the date outside the chosen check-ups counts towards neither limit.
    spec.uncounted = [key](const VisitView& v) { return stored_date(v.data) == key; };
    // Only an earlier month counts towards the stop, not an earlier day. For 2024/05/10 a visit of
    // 2024/05/01 does not count, as 202405 is not below 202405, but one of 2024/04/30 does. A
    // visit without a date gives 0 and counts as earlier too. This allows for visits that were not
    // entered in the order of their dates.
    spec.earlier_stop = ScanSpec::EarlierStop{
        [month](const RecordView& data) { return month_key(stored_date(data)) < month; }, kEarlierVisits};
    return spec;
}

// Lists the visits of the date picked. The empty entry brings back the full list, and so does a
// date without visits, after a message.
void SheetList::COMBO1_CHANGE() {
    SheetState& s = m_.s();
    s.PERSON_LIST_MODE = 0;
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.strip().erase();
    m_.empty_search_boxes();
    m_.busy(true);
    const std::string date = trimmed(m_.ctl("COMBO1").text());
    if (date.empty()) {
        m_.busy(false);
        MAINFORM_START();
        return;
    }
    // This scan handles no events while it runs, so no other handler can start in the middle of
    // it.
    const ScanResult result = m_.scan_without_events(date_scan(date));
    m_.busy(false);
    // An empty result never reaches show_rows; the list is built anew through the start handler
    // instead.
    if (result.visits.empty()) {
        m_.rt().msgbox(std::string(m_.config().date_nothing_found), kNoDataTitle);
        s.PERSON_LIST_MODE = 0;
        MAINFORM_START();
        return;
    }
    m_.show_rows(m_.rows_of(result.visits, m_.config().list.rebuild_rows));
}

void SheetList::COMBO1_SETFOCUS() {
    m_.board().close();
    if (m_.config().checkup_search.empty()) return;
    // Where a check-up name list searches beside the date list, the date list takes the searches' place.
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.strip().erase();
    m_.empty_search_boxes();
}

// The visits of one check-up of the name list, newest first, up to 2000; the empty entry, or a check-up
// without visits, gives the full list back.
void SheetList::CHECKUP_SEARCH_CHANGE() {
    Control& names = m_.ctl(m_.config().checkup_search);
    m_.strip().erase();
    // The name list is the search that is running, so it is left out when the boxes are emptied;
    // clearing it would lose the user's choice.
    m_.empty_search_boxes(SheetModule::KeepCheckupSearch::Yes);
    m_.busy(true);
    const int chosen = names.list_index();
    // Used for the empty entry and for a check-up without visits. After the build the date list
    // goes back to its first entry, while the name list keeps the entry the user picked.
    const auto full_list = [&] {
        m_.busy(false);
        if (!build()) return;
        m_.strip().erase();
        m_.first_date();
        m_.empty_search_boxes(SheetModule::KeepCheckupSearch::Yes);
    };
    // Entry 0 is the empty one, and -1 means that nothing is selected.
    if (chosen < 1) {
        full_list();
        return;
    }
    ScanSpec spec;
    spec.row = m_.config().list.rows;
    spec.window = ScanWindow::None;
    spec.events = ScanEvents::EveryUndeletedRecord;
    spec.esc_cancels = true;
    spec.matches = [chosen](const VisitView& v) {
        // The list position is compared directly with the check-up number stored in the visit, so
        // the entries have to stay in the order of those numbers. The check-ups chosen for the
        // normal list play no part here.
        return stored_val(v.data.cp932(data_file::CHECKUP_INDEX)) == static_cast<double>(chosen);
    };
    const ScanResult result = m_.scan(spec);
    if (result.visits.empty()) {
        m_.busy(false);
        m_.rt().msgbox(std::string(m_.config().texts.checkup_without_visits), kNoDataTitle);
        full_list();
        return;
    }
    // Uses search_rows, as the box searches do, while build and the date list use rebuild_rows.
    m_.show_rows(m_.rows_of(result.visits, m_.config().list.search_rows));
    m_.busy(false);
    m_.mainform().set_focus();
}

void SheetList::CHECKUP_SEARCH_SETFOCUS() {
    m_.board().close();
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.strip().erase();
    m_.empty_search_boxes(SheetModule::KeepCheckupSearch::Yes);
    m_.first_date();
}

// Runs the search of whichever box changed. The key is checked before the busy state and the strip
// are started, so the early returns have nothing to undo.
void SheetList::SEARCH_CHANGE(Event& event) {
    SheetState& s = m_.s();
    const ListSearch& search = m_.search_of(event);
    const bool by_date = search.key == SearchKey::ExamDate;
    if (by_date) m_.mainform().set_ime_mode(ImeMode::Off);
    // Set at once, before the key is checked, so even a refused key ends the person list unless
    // the search keeps that mode.
    if (!search.keeps_person_mode) s.PERSON_LIST_MODE = 0;
    // Typing in a name box empties the date box; typing a date empties the kana box (a kanji name stays).
    for (const ListSearch& other : m_.config().list.searches)
        if (by_date ? other.key == SearchKey::KanaName : other.key == SearchKey::ExamDate)
            m_.ctl(other.box).set_text("");
    m_.strip().erase();
    Control& box = m_.ctl(search.box);
    const std::optional<std::string> key = entered_key(box);
    if (!key || !m_.storable(box)) return;
    // An emptied box starts no search; it only passes the focus on to the control that the
    // configuration names.
    if (key->empty()) {
        m_.ctl(search.focus_when_empty).set_focus();
        return;
    }
    // A key length of 0 accepts any key. Where 10 is set, a date typed as 2024/5/1 has only 8
    // bytes and is refused, because the stored dates are compared as text.
    if (search.key_bytes != 0 && static_cast<std::size_t>(sjis_width(*key)) != search.key_bytes) {
        box.set_text("");
        m_.rt().msgbox("日付の入力形式に誤りがあります。  ", "BAD DATE");
        return;
    }
    m_.mainform().set_focus();
    m_.busy(true);
    m_.strip().start(search.progress_caption, by_date ? 38 : 40);
    ScanSpec spec;
    if (by_date) {
        // This assignment replaces the whole description, so the settings common to both kinds of
        // search have to follow the branches.
        spec = date_scan(*key);
    } else {
        spec.row = m_.config().list.rows;
        spec.window = search.window;
        spec.reads_tuke_2021 = true;
        // The match test is made once from the key and moved into the function, instead of being
        // built again for each visit. It is asked first, and the check-up only for visits that
        // pass it.
        spec.matches = [this, test = search_match(search.key, *key)](const VisitView& v) {
            return test(v) && m_.chosen(v.data);
        };
    }
    spec.events = ScanEvents::EveryRecord;
    spec.esc_cancels = true;
    // Caption and width are the same as those given to the strip at its start above; a change to
    // one has to be made to the other.
    spec.progress = ScanProgress{search.progress_caption, by_date ? 38 : 40, 888};
    const ScanResult result = m_.scan(spec);
    if (result.visits.empty()) {
        // Cleared so that no_hits does not find the count of an earlier list.
        if (!search.keeps_person_mode) s.ROW_COUNT = 0;
        no_hits(search);
        return;
    }
    m_.strip().show_end(result);
    m_.show_rows(m_.rows_of(result.visits, m_.config().list.search_rows));
    m_.busy(false);
}

// Nothing found: where the list tells of an empty list, the kana search says so first and shows the
// full list, and asks for another name only when that list is empty too; otherwise the search asks for
// another key at once.
void SheetList::no_hits(const ListSearch& search) {
    SheetState& s = m_.s();
    m_.busy(false);
    m_.strip().erase();
    Control& box = m_.ctl(search.box);
    if (const std::string_view notice = m_.config().texts.nothing_listed;
        search.key == SearchKey::KanaName && !notice.empty()) {
        m_.rt().msgbox(std::string(notice), kNoDataTitle);
        // The build below shows the full list, so the person list ends here even for a search that
        // normally keeps it.
        s.PERSON_LIST_MODE = 0;
        if (!build()) return;
        // If the full list has rows, the user is left with it and the typed name stays in the box.
        // Only an empty full list goes on to the second message.
        if (s.ROW_COUNT != 0) {
            m_.strip().erase();
            return;
        }
        m_.strip().erase();
    }
    if (search.notice_wait > 0) m_.rt().sleep(search.notice_wait);
    m_.rt().msgbox(search.nothing_found, search.nothing_found_title);
    if (search.notice_wait > 0) m_.rt().sleep(search.notice_wait);
    m_.strip().erase();
    // The box is emptied before the list is rebuilt, so the failed key does not stand beside the
    // full list.
    box.set_text("");
    if (!search.keeps_person_mode) s.PERSON_LIST_MODE = 0;
    MAINFORM_START();
    // The focus is set last because build moves it to the main window, and the user should be able
    // to type the next key at once.
    box.set_focus();
}

// Entering a box ends the other searches: the strip, the other boxes, the date list and, where
// there is one, the check-up name list go back to their start. The box entered keeps its own text.
void SheetList::SEARCH_SETFOCUS(Event& event) {
    const ListSearch& search = m_.search_of(event);
    m_.board().close();
    m_.mainform().set_ime_mode(search.ime);
    m_.strip().erase();
    m_.empty_other_boxes(search);
    m_.first_date();
    if (!m_.config().checkup_search.empty()) m_.ctl(m_.config().checkup_search).set_list_index(0);
}

// Stores the new choice and rebuilds the list from the file, so what is listed always follows what
// was stored. The state still holds the former positions at this point, which is what the lists
// are set back from when the write fails.
void SheetList::CHECKUP_LIST_CHANGE() {
    Form& main = m_.mainform();
    main.set_ime_mode(ImeMode::Off);
    // A choice that could not be stored: the lists show, and the list keeps, the check-ups stored.
    const bool stored = files_written_or_told({&main}, [&](FileWrites& writes) { store_checkup_choice(writes); });
    if (!stored) show_checkup_choice();
    main.set_focus();
    if (stored) rebuild_afresh();
}

void SheetList::CLOSE_BOARD_ONLY() { m_.board().close(); }

// A click on the empty window also drops the selected visit, through the handler below.
void SheetList::MAINFORM_CLICK() {
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.board().close();
    EDIT336_SETFOCUS();
}

// Clears the highlight and the picked record together, so that no record stays picked while no row
// is marked.
void SheetList::EDIT336_SETFOCUS() {
    m_.ctl("LIST1").set_list_index(-1);
    m_.s().PICKED_RECORD.clear();
    m_.mainform().set_focus();
}

// The label boxes only show text, so the focus is passed on to the window and no cursor stays in
// them.
void SheetList::LABEL_SETFOCUS() {
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.mainform().set_focus();
}

}  // namespace qv
