#pragma once
// The report-comment window (FORM6): the ten comment lines of one report section of the visit being
// entered, opened from the data-entry form's four comment buttons. A row is stored into its slot by
// Enter or by the store button, which also closes the window; a number button and a pick from the
// comment master put a phrase into a row. Opened for the biochemistry section, its start first brings
// the calculated lipid lines up to date.
#include "labedit/comment_lines.h"
#include "labedit/labedit_context.h"
#include "runtime/module.h"

#include <string>

namespace qv::labedit {

class ReportComments {
public:
    ReportComments(Module& module, LabeditContext& cx);

    // BUTTON37_ON .. BUTTON40_ON of FORM4: one body, the section by the button.
    void OPEN_ON(Event& event);
    void FORM6_START();
    // BUTTON44_ON .. BUTTON53_ON: the row by the button.
    void NUMBER_ON(Event& event);
    void COMBO16_CHANGE();
    // EDIT349_CHANGE .. EDIT358_CHANGE and their _SETFOCUS: the row by the box.
    void ROW_CHANGE(Event& event);
    void ROW_SETFOCUS();
    void EDIT376_SETFOCUS();
    void BUTTON70_ON();

private:
    Runtime& rt() const { return cx_.rt(); }
    Form& window() const { return rt().form("FORM6"); }
    Control& ctl(const std::string& name) const { return window().control(name); }
    // The slots that the rows show in the open section; none when the window is not open for one.
    const SlotOrder* rows_order() const;
    void fill_phrase_list();
    void show_numbers();

    LabeditContext& cx_;
    int FORM6_MODE = 0;
    int FORM6_ROW = 0;
};

}  // namespace qv::labedit
