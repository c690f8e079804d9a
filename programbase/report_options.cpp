// The print options of the main window and the focus guards of its display-only fields.
#include "common/numbers.h"
#include "common/settings_files.h"
#include "programbase/action_write.h"
#include "programbase/report_module.h"

namespace qv {

ReportOptions::ReportOptions(ReportModule& m) : m_(m) {
    m.bind(*this, {{"CHECK1_ON", &ReportOptions::CHECK1_ON},
                   {"CHECK2_ON", &ReportOptions::CHECK2_ON},
                   {"CHECK3_ON", &ReportOptions::CHECK3_ON},
                   {"EDIT12_SETFOCUS", &ReportOptions::FOCUS_GUARD},
                   {"EDIT13_SETFOCUS", &ReportOptions::FOCUS_GUARD},
                   {"EDIT14_SETFOCUS", &ReportOptions::FOCUS_GUARD},
                   {"EDIT17_SETFOCUS", &ReportOptions::FOCUS_GUARD},
                   {"EDIT336_SETFOCUS", &ReportOptions::FOCUS_GUARD}});
    // The same guard on the carried data-entry window's display-only boxes.
    for (const char* box : {"EDIT1", "EDIT2", "EDIT4", "EDIT7", "EDIT8", "EDIT9", "EDIT10", "EDIT335", "EDIT373"})
        m.bind(*this, {{std::string(box) + "_SETFOCUS", &ReportOptions::FOCUS_GUARD}});
}

void ReportOptions::store(std::string_view check) {
    ReportState& s = m_.s();
    for (const ReportOption& o : kReportOptions) {
        if (o.check != check) continue;
        Control& box = m_.ctl(std::string(check));
        const std::string value(1, box.value() == 1 ? '1' : '0');
        // The print reads the value held, which is the one stored; a refused click shows it again.
        if (written_or_told(m_.mainform(), o.file.name, [&] { write_setting(m_.option_folder(o), o.file, value); }))
            s.*o.value = value;
        else box.set_value(val(s.*o.value) > 0 ? 1 : 0);
    }
    m_.mainform().set_focus();
}

void ReportOptions::CHECK1_ON() { store("CHECK1"); }
void ReportOptions::CHECK2_ON() { store("CHECK2"); }
void ReportOptions::CHECK3_ON() { store("CHECK3"); }

void ReportOptions::FOCUS_GUARD() { m_.mainform().set_focus(); }

}  // namespace qv
