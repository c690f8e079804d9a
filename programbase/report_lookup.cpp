// The visits of one examinee: chosen in the roster program (rosterpick) or typed into the ID box.
// Both read the database folder, so that a listed row is the visit that prints.
#include "common/id_lookup.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "programbase/report_module.h"
#include "programbase/storable_text.h"
#include "programbase/window_scan.h"

#include <cmath>

namespace qv {

namespace {

// The ID of a roster reply: digits only, else none (0).
double reply_id(const std::string& text) {
    // At most 15 digits are taken, so a double holds the number exactly: 999999999999999 lies
    // below 2^53. A reply of zeros such as "000" also gives 0, so the caller refuses it like an
    // empty one.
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
    m_.busy(true);
    // The list changes before the roster program is asked, so a pick that returns nothing does not
    // bring back the earlier rows.
    if (m_.config().list.pick_empties_list) m_.ctl("LIST1").clear_items();
    else m_.rebuild();
    const std::optional<std::string> chosen = m_.pick_examinee();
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
    m_.strip().clear_count();
    m_.empty_typed_searches();
    m_.first_date();
    if (m_.config().list.id_box_empties_list) m_.ctl("LIST1").clear_items();
    const std::optional<double> id = m_.typed_id();
    if (!id) return;
    m_.busy(true);
    LOOKUP_BY_ID(*id, Caller::IdBox);
}

void ReportLookup::EDIT316_SETFOCUS() {
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.strip().erase();
    m_.empty_typed_searches();
    m_.first_date();
}

std::vector<CollectedVisit> ReportLookup::chain_visits(long id) {
    const std::filesystem::path& db = m_.state().DB_FOLDER;
    std::optional<std::vector<long>> chain;
    reads_for_window(m_.mainform(), [&](const BusyRetry& retry) { chain = visits_of_examinee(db, id, retry); });
    // An examinee without a chain and one whose chain is empty both give no visits; LOOKUP_BY_ID
    // answers them alike.
    if (!chain || chain->empty()) return {};
    ScanSpec spec = m_.list().list_spec();
    // The scan is confined to the chained records but keeps the list's own conditions from
    // list_spec, so even a filled chain can yield no visits.
    spec.records = *chain;
    return m_.scan_without_events(spec).visits;
}

void ReportLookup::LOOKUP_BY_ID(double number, Caller caller) {
    const std::filesystem::path& db = m_.state().DB_FOLDER;
    const Refusals& refusals = m_.config().list.refusals;
    // IDs are whole numbers from 1 up; a fraction names no examinee.
    bool issued = number >= 1 && number == std::floor(number);
    reads_for_window(m_.mainform(), [&](const BusyRetry& retry) {
        // The test runs on the double before any cast to long. A 15-digit entry may not fit a
        // 32-bit long, but it fails here against the highest issued ID. A fraction such as 12.5 is
        // already out and costs no read.
        issued = issued && number <= static_cast<double>(read_highest_issued_id(db, retry));
        if (issued && m_.config().list.id_without_head_refused)
            issued = visits_of_examinee(db, static_cast<long>(number), retry).has_value();
    });
    // This refusal clears only the ID box and leaves the list as the caller left it; the one for
    // an examinee without visits rebuilds the list.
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
        // The rebuild ends by giving the main window the focus, so the ID box can take it only
        // afterwards.
        m_.rebuild();
        m_.strip().erase();
        m_.empty_search_boxes();
        m_.ctl("EDIT316").set_focus();
        return;
    }
    m_.prepare_rows(visits);
    m_.show_prepared();
}

}  // namespace qv
