// Finding an examinee's visits by examinee number: the index files IDNO and RECO, the ID search
// field and the roster pick through the suite's roster program.
#include "common/clipboard_messages.h"
#include "common/id_lookup.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/sjis_text.h"
#include "labedit/data_files.h"
#include "labedit/labedit_module.h"

#include <cmath>

namespace qv::labedit {

namespace {

const std::string NO_PATIENT_TEXT = "このＩＤは使用されていません。　　　　　";

}  // namespace

Labedit::Lookup Labedit::LOOKUP_BY_ID(double number, bool report_by_paper, bool events_per_visit) {
    std::optional<std::vector<long>> chain = visits_of_examinee(data_folder(s_), std::lround(number));
    if (!chain) return Lookup::Refused;
    ScanSpec spec;
    spec.records = std::move(*chain);
    spec.events = events_per_visit ? ScanEvents::EveryListedVisit : ScanEvents::Never;
    spec.report_b4 = report_by_paper ? report_b4() : true;
    const ScanResult result = scan_visits(data_folder(s_), spec, row_limit(), scan_hooks());
    if (result.visits.empty()) {
        s_.EXAMINEE_ROW_COUNT = 0;
        return Lookup::NoVisits;
    }
    s_.EXAMINEE_ROWS = rows_of(result, spec, s_.request);
    s_.EXAMINEE_ROW_COUNT = static_cast<int>(s_.EXAMINEE_ROWS.size());
    s_.PERSON_LIST_READY = 1;
    return Lookup::Listed;
}

void Labedit::EDIT316_CHANGE() {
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
    switch (LOOKUP_BY_ID(number, true, true)) {
    case Lookup::Refused:
        busy(false);
        rt().msgbox(NO_PATIENT_TEXT, "NO PATIENT");
        field.set_text("");
        field.set_focus();
        break;
    case Lookup::NoVisits:
        busy(false);
        rt().msgbox(NO_PATIENT_TEXT, "NO PATIENT");
        MAINFORM_START();
        paint_progress_strip();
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

void Labedit::EDIT316_SETFOCUS() { search_field_focus("EDIT316", ImeMode::Off); }

bool Labedit::ROSTER_PICK(std::string& chosen_id_text) {
    Clipboard& clipboard = rt().clipboard();
    clipboard.clear();
    rt().programs().start(std::string(roster_pick::PICKER_PROGRAM), true, ShowMode::NoActivate);
    // rosterpick has ended: what it left is read once more, and nothing there means nothing chosen
    // (waiting on would never end).
    std::optional<std::string> reply;
    if (clipboard.has_text()) reply = clipboard.text();
    std::optional<std::string> chosen;
    if (!roster_pick::is_waiting(reply)) chosen = roster_pick::chosen_id_text(*reply);
    clipboard.clear();
    if (!chosen) return false;
    chosen_id_text = *chosen;
    return true;
}

void Labedit::BUTTON17_ON() {
    close_form(FORM8);
    busy(true);
    MAINFORM_START();
    mainform().set_ime_mode(ImeMode::HalfKatakana);
    paint_progress_strip();
    reset_search_fields();
    mainform().set_focus();
    busy(false);

    std::string chosen;
    mainform().hide();
    const bool picked = ROSTER_PICK(chosen);
    mainform().show();
    if (!picked) return;
    const double number = val(chosen);
    if (number == 0) {
        refuse();
        return;
    }
    busy(true);
    switch (LOOKUP_BY_ID(number, false, false)) {
    case Lookup::Refused:
        busy(false);
        refuse();
        ctl("EDIT316").set_text("");
        break;
    case Lookup::NoVisits:
        rt().msgbox(NO_PATIENT_TEXT, "NO PATIENT");
        busy(false);
        MAINFORM_START();
        paint_progress_strip();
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
