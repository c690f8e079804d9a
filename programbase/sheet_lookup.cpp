// The visits of one examinee in a sheet program: chosen in the roster program (rosterpick) or typed
// into the ID box, found through the examinee index and the visit chain, and listed for a direct
// hand-over when they include visits of the chosen check-ups.
#include "common/cp932.h"
#include "common/id_lookup.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"
#include "programbase/sheet_module.h"
#include "programbase/storable_text.h"
#include "programbase/window_scan.h"

#include <cmath>

namespace qv {

namespace {

constexpr const char* kNotRegistered = "このＩＤの受診者は登録されていません。　　  ";

bool names_an_examinee(double id) { return id >= 1 && id == std::floor(id) && id < 1e9; }

}  // namespace

SheetLookup::SheetLookup(SheetModule& m) : m_(m) {
    m.bind(*this, {{"BUTTON17_ON", &SheetLookup::BUTTON17_ON},
                   {"EDIT316_CHANGE", &SheetLookup::EDIT316_CHANGE},
                   {"EDIT316_SETFOCUS", &SheetLookup::EDIT316_SETFOCUS}});
}

std::optional<SheetLookup::Found> SheetLookup::visits_of(double id) {
    if (!names_an_examinee(id)) return std::nullopt;
    const std::filesystem::path& folder = m_.state().DB_FOLDER;
    Found found;
    std::optional<std::vector<long>> chain;
    reads_for_window(m_.mainform(),
                     [&](const BusyRetry& retry) { chain = visits_of_examinee(folder, static_cast<long>(id), retry); });
    if (!chain || chain->empty()) return found;
    ScanSpec spec;
    spec.row = m_.config().list.rows;
    spec.records = *chain;
    spec.matches = [this](const VisitView& v) { return m_.chosen(v.data); };
    spec.also_each_undeleted = [&found](const RecordView& data) {
        found.last_name = cp932_to_utf8(trim_cp932(data.cp932(data_file::KANJI_NAME_1)));
        return true;
    };
    found.visits = m_.scan_without_events(spec).visits;
    return found;
}

// The next rebuild shows these visits; a double-click hands one over by the road the caller set.
void SheetLookup::show_examinee(const std::vector<CollectedVisit>& visits) {
    m_.mainform().set_focus();
    m_.prepare_rows(visits);
    m_.show_prepared();
}

void SheetLookup::BUTTON17_ON() {
    SheetState& s = m_.s();
    Form& main = m_.mainform();
    m_.board().close();
    s.PERSON_LIST_MODE = 1;
    m_.busy(true);
    if (!m_.list().build()) return;
    const std::optional<std::string> chosen = m_.pick_examinee();
    if (!chosen || chosen->empty() || val(*chosen) == 0) return;
    m_.busy(true);
    const std::optional<Found> found = visits_of(val(*chosen));
    if (!found) {
        m_.busy(false);
        m_.rt().msgbox(kNotRegistered, "NOT EXIST DATA");
        return;
    }
    if (!found->visits.empty()) {
        if (m_.config().roster_road == RosterRoad::Direct) s.PERSON_LIST_MODE = 1;
        show_examinee(found->visits);
        return;
    }
    m_.busy(false);
    m_.rt().msgbox(found->last_name + "   様\r\n\r\n" + std::string(m_.config().texts.roster_never_examined) +
                       "\r\n( または、このＩＤは使用できません。)   ",
                   "NO DATA");
    m_.ctl("LIST1").clear_items();
    m_.bring_to_front();
    main.show();
    main.enable();
    m_.rebuild();
}

void SheetLookup::EDIT316_CHANGE() {
    SheetState& s = m_.s();
    s.PERSON_LIST_MODE = 1;
    const std::optional<double> typed = m_.typed_id();
    if (!typed) return;
    const double id = *typed;
    Control& box = m_.ctl("EDIT316");
    m_.busy(true);
    // A number above the last issued one, and one that no examinee can have (below 1, a fraction), is
    // not registered; an issued number without visits of the chosen check-ups has none.
    std::optional<Found> found;
    long highest = 0;
    reads_for_window(m_.mainform(),
                     [&](const BusyRetry& retry) { highest = read_highest_issued_id(s.DB_FOLDER, retry); });
    if (id <= static_cast<double>(highest)) found = visits_of(id);
    if (found && !found->visits.empty()) {
        show_examinee(found->visits);
        return;
    }
    m_.busy(false);
    box.set_text("");
    m_.rt().msgbox(found ? std::string(m_.config().texts.id_never_examined) : kNotRegistered, "NOT EXIST DATA");
    box.set_text("");
    // Where the list is kept, an examinee never examined leaves it and its road as they were.
    if (found && m_.config().id_without_visits == IdWithoutVisits::KeepsList) {
        box.set_focus();
        return;
    }
    m_.ctl("LIST1").clear_items();
    box.set_focus();
    s.PERSON_LIST_MODE = 0;
    m_.rebuild();
}

void SheetLookup::EDIT316_SETFOCUS() {
    m_.board().close();
    m_.strip().erase();
    m_.empty_typed_searches();
    m_.first_date();
    if (const std::string_view checkups = m_.config().checkup_search; !checkups.empty())
        m_.ctl(checkups).set_list_index(0);
    m_.mainform().set_ime_mode(ImeMode::Off);
}

}  // namespace qv
