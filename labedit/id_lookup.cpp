// Listing an examinee's visits by examinee number (the lookup over the index files is common's): the
// ID search field and the roster pick through the suite's roster program.
#include "common/id_lookup.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "labedit/list_window.h"
#include "programbase/roster_pick.h"
#include "programbase/window_scan.h"

#include <cmath>

namespace qv::labedit {

namespace {

const std::string kNoPatientText = "このＩＤは使用されていません。　　　　　";

}  // namespace

// Reads the examinee's visit chain, then scans it into list rows. Refused means no chain came back
// and leaves the shared list state untouched. NoVisits means the scan kept none of the chain's
// visits: only the count goes to 0 and EXAMINEE_ROWS keeps its earlier rows, so the count must be
// read first. Listed replaces rows and count together.
ListWindow::Lookup ListWindow::LOOKUP_BY_ID(double number, ReportMark mark, ScanEvents events) {
    long id = 0;
    try {
        // A fraction goes to the nearest whole number, so 12.6 looks up 13. After an overflow id
        // stays 0 and the lookup runs with that.
        id = checked_long(std::round(number));
    } catch (const RuntimeError& e) {
        // A number that no integer holds is beyond every issued ID: no examinee, as any unknown number.
        if (e.code() != err::overflow) throw;
    }
    // The optional keeps a missing chain apart from one that is present but empty.
    std::optional<std::vector<long>> chain;
    reads_for_window(mainform(),
                     [&](const BusyRetry& retry) { chain = visits_of_examinee(cx_.data_folder(), id, retry); });
    if (!chain) return Lookup::Refused;
    ScanSpec spec;
    spec.records = std::move(*chain);
    spec.events = events;
    // OfChosenPaper follows the paper choice held in the state; B4 passes true whatever that
    // choice is.
    spec.row = examinee_row(mark == ReportMark::OfChosenPaper ? report_b4() : true);
    const ScanResult result = scan_in_turn(spec);
    if (result.visits.empty()) {
        s_.EXAMINEE_ROW_COUNT = 0;
        return Lookup::NoVisits;
    }
    s_.EXAMINEE_ROWS = rows_of(result, spec.row, s_.request, {.blanks_repeated_dates = false});
    s_.EXAMINEE_ROW_COUNT = static_cast<int>(s_.EXAMINEE_ROWS.size());
    s_.PERSON_LIST_READY = 1;
    return Lookup::Listed;
}

// Nothing happens until entered_key yields a key; an empty one moves on to EDIT3. The storable
// check and the test for 0 come before busy(true), so their early returns leave no busy state
// behind.
void ListWindow::EDIT316_CHANGE() {
    Control& field = ctl("EDIT316");
    const std::optional<std::string> entered = entered_key(field);
    if (!entered) return;
    const std::string& key = *entered;
    if (key.empty()) {
        ctl("EDIT3").set_focus();
        return;
    }
    if (!typed_text_storable(field)) return;
    const double number = val(key);
    if (number == 0) {
        refuse();
        field.set_text("");
        return;
    }
    busy(true);
    switch (LOOKUP_BY_ID(number, ReportMark::OfChosenPaper, ScanEvents::EveryListedVisit)) {
    case Lookup::Refused:
        busy(false);
        rt().msgbox(kNoPatientText, "NO PATIENT");
        field.set_text("");
        field.set_focus();
        break;
    case Lookup::NoVisits:
        busy(false);
        rt().msgbox(kNoPatientText, "NO PATIENT");
        MAINFORM_START();
        strip().erase();
        ctl("EDIT3").set_text("");
        ctl("EDIT5").set_text("");
        break;
    case Lookup::Listed:
        mainform().show();
        mainform().enable();
        MAINFORM_START();
        busy(false);
        break;
    }
}

void ListWindow::EDIT316_SETFOCUS() { search_field_focus("EDIT316"); }

// Clears the list window and its search fields before the roster opens, so a cancelled pick
// returns to an emptied window. A chosen number takes the same lookup as the typed field, but
// always with B4 marks and ScanEvents::Never.
void ListWindow::BUTTON17_ON() {
    close_form(FORM8);
    busy(true);
    MAINFORM_START();
    mainform().set_ime_mode(ImeMode::HalfKatakana);
    strip().erase();
    reset_search_fields();
    mainform().set_focus();
    busy(false);

    mainform().hide();
    const std::optional<std::string> chosen = pick_from_roster(rt());
    // Shown again before the result is tested, since the cancel and zero paths return without
    // another show.
    mainform().show();
    if (!chosen) return;
    const double number = val(*chosen);
    if (number == 0) {
        refuse();
        return;
    }
    busy(true);
    switch (LOOKUP_BY_ID(number, ReportMark::B4, ScanEvents::Never)) {
    // Refused gives only the sound here, while the typed field shows a message.
    case Lookup::Refused:
        busy(false);
        refuse();
        ctl("EDIT316").set_text("");
        break;
    case Lookup::NoVisits:
        rt().msgbox(kNoPatientText, "NO PATIENT");
        busy(false);
        MAINFORM_START();
        strip().erase();
        for (const char* field : {"EDIT3", "EDIT5", "EDIT316"}) ctl(field).set_text("");
        ctl("EDIT316").set_focus();
        break;
    case Lookup::Listed:
        mainform().bring_to_front();
        mainform().show();
        mainform().enable();
        MAINFORM_START();
        busy(false);
        break;
    }
}

}  // namespace qv::labedit
