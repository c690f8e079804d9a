// The visits of one examinee: chosen in the roster program (rosterpick) or typed into the ID box.
// Both read the database folder, so that a listed row is the visit that prints.
#include "common/id_lookup.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "programbase/leaving.h"
#include "programbase/report_module.h"
#include "programbase/roster_pick.h"

#include <cmath>

namespace qv {

namespace {

// The ID of a roster reply: digits only, else none (0).
double reply_id(const std::string& text) {
    if (text.empty() || text.size() > 15) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    return val(text);
}

}  // namespace

ReportLookup::ReportLookup(ReportModule& m) : m_(m) {
    m.bind(*this, {{"BUTTON17_ON", &ReportLookup::BUTTON17_ON},
                   {"EDIT316_CHANGE", &ReportLookup::EDIT316_CHANGE},
                   {"EDIT316_SETFOCUS", &ReportLookup::EDIT316_SETFOCUS}});
}

void ReportLookup::BUTTON17_ON() {
    Runtime& rt = m_.rt();
    Form& main = m_.mainform();
    m_.busy(true);
    if (m_.config().list.pick_empties_list) m_.ctl("LIST1").clear_items();
    else m_.list().MAINFORM_START();
    main.set_ime_mode(ImeMode::HalfKatakana);
    m_.erase_progress();
    m_.empty_search_boxes({"EDIT3", "EDIT5", "EDIT316"});
    Control& dates = m_.ctl("COMBO1");
    if (dates.item_count() > 0) dates.set_list_index(0);
    main.set_focus();
    m_.busy(false);
    main.hide();
    const std::optional<std::string> chosen = pick_from_roster(rt, m_.config().list.picker_program);
    main.show();
    if (!chosen) return;
    const double id = reply_id(*chosen);
    if (id == 0) {
        m_.refuse(m_.config().list.refusals.roster_reply);
        return;
    }
    m_.busy(true);
    LOOKUP_BY_ID(id, Caller::RosterPick);
}

void ReportLookup::EDIT316_CHANGE() {
    m_.mainform().surface().filled_box(565, 30, 741, 42, kWindowColour);
    m_.empty_search_boxes({"EDIT3", "EDIT5"});
    Control& dates = m_.ctl("COMBO1");
    if (dates.item_count() > 0) dates.set_list_index(0);
    if (m_.config().list.id_box_empties_list) m_.ctl("LIST1").clear_items();
    Control& box = m_.ctl("EDIT316");
    const std::optional<std::string> key = m_.entered_key(box);
    if (!key || !m_.storable(box)) return;
    if (key->empty()) {
        m_.ctl("EDIT3").set_focus();
        return;
    }
    const double id = val(*key);
    if (id == 0) {
        m_.refuse(m_.config().list.refusals.bad_id);
        box.set_text("");
        return;
    }
    m_.busy(true);
    LOOKUP_BY_ID(id, Caller::IdBox);
}

void ReportLookup::EDIT316_SETFOCUS() {
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.erase_progress();
    m_.empty_search_boxes({"EDIT3", "EDIT5"});
    Control& dates = m_.ctl("COMBO1");
    if (dates.item_count() > 0) dates.set_list_index(0);
}

std::vector<CollectedVisit> ReportLookup::chain_visits(long id) {
    const std::filesystem::path& db = m_.state().DB_FOLDER;
    const auto chain = visits_of_examinee(db, id);
    if (!chain || chain->empty()) return {};
    ScanSpec spec = m_.list().list_spec();
    spec.records = *chain;
    return scan_visits(db, spec, m_.row_limit()).visits;
}

void ReportLookup::prepare_rows(const std::vector<CollectedVisit>& visits) {
    ReportState& s = m_.s();
    s.EXAMINEE_ROWS = m_.list().rows_of(visits, m_.config().list.lookup_rows);
    s.ROW_COUNT = static_cast<int>(s.EXAMINEE_ROWS.size());
    s.LIST_PREPARED = 1;
}

void ReportLookup::LOOKUP_BY_ID(double number, Caller caller) {
    const std::filesystem::path& db = m_.state().DB_FOLDER;
    const Refusals& refusals = m_.config().list.refusals;
    // IDs are whole numbers from 1 up; a fraction names no examinee.
    bool issued =
        number >= 1 && number == std::floor(number) && number <= static_cast<double>(read_highest_issued_id(db));
    if (issued && m_.config().list.id_without_head_refused)
        issued = visits_of_examinee(db, static_cast<long>(number)).has_value();
    if (!issued) {
        m_.busy(false);
        m_.refuse(caller == Caller::RosterPick ? refusals.roster_reply : refusals.bad_id);
        m_.ctl("EDIT316").set_text("");
        return;
    }
    const std::vector<CollectedVisit> visits = chain_visits(static_cast<long>(number));
    if (visits.empty()) {
        m_.busy(false);
        m_.refuse(caller == Caller::RosterPick ? refusals.picked_without_visits : refusals.typed_without_visits);
        m_.list().MAINFORM_START();
        m_.erase_progress();
        m_.empty_search_boxes({"EDIT3", "EDIT5", "EDIT316"});
        m_.ctl("EDIT316").set_focus();
        return;
    }
    prepare_rows(visits);
    m_.bring_to_front();
    m_.mainform().show();
    m_.mainform().enable();
    m_.list().MAINFORM_START();
    m_.busy(false);
}

}  // namespace qv
