/*
 * Carries the work behind a visit list window: scanning, laying out rows, filling LIST1 and
 * COMBO1, reading the ID box and calling the roster picker. Collected visits become rows in
 * rows_of; prepare_rows leaves them in the list state, marked by LIST_PREPARED, for a later
 * rebuild, while show_rows puts rows on screen. EXAMINEE_ROWS, ROW_COUNT and LIST_PREPARED
 * describe one list between them, so they must change together. What differs between programs
 * comes from the ListConfig.
 */
#include "programbase/list_module.h"

#include "common/numbers.h"
#include "programbase/roster_pick.h"
#include "programbase/storable_text.h"
#include "programbase/window_scan.h"

#include <algorithm>

namespace qv {

ListModule::ListModule(Runtime& runtime, const ListConfig& config, ListState& state,
                       std::filesystem::path program_folder, AfterError after)
    : Module(runtime), list_config_(config), list_state_(state), env_(std::move(program_folder)), after_error_(after) {}

ListModule::~ListModule() = default;

// A record held during a scan only ends the action. Any other error goes to handle_error, and a
// second error raised while that runs ends the program, so error handling cannot loop.
void ListModule::on_error(const RuntimeError& error) {
    if (in_error_) rt().end();
    if (told_held_in_scan(rt(), error)) {
        after_held_scan();
        return;
    }
    in_error_ = true;
    try {
        handle_error(error.code());
    } catch (const RuntimeError&) {
        rt().end();
    }
    if (after_error_ == AfterError::Ends) rt().end();
    in_error_ = false;
}

void ListModule::went_on_after_held_scan() {
    for (Form* form : rt().open_forms()) form->set_pointer(Pointer::Arrow);
    after_held_scan();
}

// The action that met the held record ends here; the list and the lock stay as they were. Rows a look-up
// prepared for the rebuild it could not finish are not shown by a later one.
void ListModule::after_held_scan() {
    strip().erase();
    if (list_state_.LIST_PREPARED > 0) {
        list_state_.LIST_PREPARED = 0;
        // prepare_rows had overwritten the count: with 3 rows prepared and 40 still in LIST1, it
        // goes back to 40.
        list_state_.ROW_COUNT = ctl("LIST1").item_count();
    }
}

void ListModule::busy(bool on) { mainform().set_pointer(on ? Pointer::Busy : Pointer::Arrow); }

// Being on top for a moment raises the window; clearing the flag afterwards keeps it from staying
// above the others.
void ListModule::bring_to_front() {
    mainform().set_always_on_top(true);
    rt().sleep(0.02);
    mainform().set_always_on_top(false);
}

// Text that cannot be stored is cleared and the focus returns to the box, so a caller only has to
// stop on false.
bool ListModule::storable(Control& box) {
    if (storable_or_told(rt(), box.text())) return true;
    box.set_text("");
    box.set_focus();
    return false;
}

double ListModule::row_limit() const { return val(list_state_.ROW_LIMIT); }

void ListModule::empty_search_boxes() {
    empty_typed_searches();
    ctl("EDIT316").set_text("");
}

void ListModule::empty_typed_searches() {
    for (const ListSearch& search : list_config_.searches) ctl(search.box).set_text("");
}

// The searches are compared by address, so `search` must be the element of the configured list, as
// search_of returns it; a copy would have its own box emptied too.
void ListModule::empty_other_boxes(const ListSearch& search) {
    for (const ListSearch& other : list_config_.searches)
        if (&other != &search) ctl(other.box).set_text("");
    ctl("EDIT316").set_text("");
}

void ListModule::first_date() {
    Control& dates = ctl("COMBO1");
    // An empty list has no entry 0 to choose.
    if (dates.item_count() > 0) dates.set_list_index(0);
}

ProgressStrip ListModule::strip() const { return ProgressStrip(mainform().surface(), list_config_.progress_strip); }

ScanResult ListModule::scan(const ScanSpec& spec) {
    return scan_in_window(mainform(), list_state_.DB_FOLDER, spec, row_limit(), ScanStop::Esc,
                          [this](long k, long total) { strip().show(k, total); });
}

// Takes the same folder and row limit as scan, but has no Esc stop and draws no progress.
ScanResult ListModule::scan_without_events(const ScanSpec& spec) {
    return scan_for_window(mainform(), list_state_.DB_FOLDER, spec, row_limit());
}

const ListSearch& ListModule::search_of(const Event& event) const {
    const std::string_view handler(event.handler);
    // The box name is the part before the underscore, compared whole, so a handler of EDIT316 is
    // not taken for EDIT3.
    for (const ListSearch& search : list_config_.searches)
        if (handler.substr(0, handler.find('_')) == search.box) return search;
    throw RuntimeError(err::illegal_call, "no search for " + event.handler);
}

std::vector<ListRow> ListModule::rows_of(const std::vector<CollectedVisit>& visits, RowRules rules) const {
    std::vector<list_row::NameTable> names;
    // The order of row_names must be kept, since the row layout picks a name table by its number.
    for (const RowNameTable& table : list_config_.row_names) names.push_back({list_state_.*table.entries, table.index});
    return list_row::list_rows(visits, list_config_.rows, names, rules);
}

void ListModule::show_rows(std::vector<ListRow> rows) {
    std::vector<ListItem> items;
    items.reserve(rows.size());
    // Each list item carries its record number beside the text.
    for (const ListRow& r : rows) items.push_back({r.text, r.record, false});
    ctl("LIST1").set_items(std::move(items));
    // The count is taken before the move below empties `rows`.
    list_state_.ROW_COUNT = static_cast<int>(rows.size());
    list_state_.EXAMINEE_ROWS = std::move(rows);
}

// Only the list state changes here; LIST1 keeps its old rows until they are shown.
void ListModule::prepare_rows(const std::vector<CollectedVisit>& visits) {
    list_state_.EXAMINEE_ROWS = rows_of(visits, list_config_.lookup_rows);
    list_state_.ROW_COUNT = static_cast<int>(list_state_.EXAMINEE_ROWS.size());
    list_state_.LIST_PREPARED = 1;
}

void ListModule::show_prepared() {
    bring_to_front();
    mainform().show();
    mainform().enable();
    rebuild();
    busy(false);
}

void ListModule::show_kept_rows() {
    ListState& s = list_state_;
    std::vector<ListRow> rows = std::move(s.EXAMINEE_ROWS);
    // Cuts the rows to ROW_COUNT without ever padding: 12 rows with a count of 5 leave 5, 3 rows
    // with a count of 5 stay 3, and a negative count leaves none.
    rows.resize(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(std::max(s.ROW_COUNT, 0))));
    show_rows(std::move(rows));
    Control& list = ctl("LIST1");
    // Scrolls to the end of the list.
    if (list.item_count() > 0) list.set_top_index(list.item_count() - 1);
    s.LIST_PREPARED = 0;
    // show_rows has just set the count, so this reset must come after it.
    s.ROW_COUNT = 0;
}

void ListModule::show_dates(const ExamDates& dates) { dates.show(ctl("COMBO1"), list_config_.empty_date_list); }

// Gives a value only for a nonzero ID. An empty entry moves on to EDIT3, and an ID of 0 is refused
// and cleared; whether the ID was ever issued is not checked here.
std::optional<double> ListModule::typed_id() {
    Control& box = ctl("EDIT316");
    const std::optional<std::string> key = entered_key(box);
    if (!key || !storable(box)) return std::nullopt;
    if (key->empty()) {
        ctl("EDIT3").set_focus();
        return std::nullopt;
    }
    const double id = val(*key);
    if (id == 0) {
        refuse(list_config_.refusals.bad_id);
        box.set_text("");
        return std::nullopt;
    }
    return id;
}

// Clears the searches and the progress strip first, then hides the main window while the picker
// has the screen. No value means that no examinee was chosen.
std::optional<std::string> ListModule::pick_examinee() {
    Form& main = mainform();
    main.set_ime_mode(ImeMode::HalfKatakana);
    strip().erase();
    empty_search_boxes();
    first_date();
    main.set_focus();
    busy(false);
    main.hide();
    std::optional<std::string> chosen = pick_from_roster(rt(), list_config_.picker_program);
    main.show();
    return chosen;
}

}  // namespace qv
