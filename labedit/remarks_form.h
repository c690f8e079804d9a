#pragma once
// The remarks form (FORM7): the three remark lines of the visit being entered, kept in its remarks
// text at fixed byte positions (1-63, 65-127, 129-191, commas between), opened from the data-entry
// form's remarks button and left through its ＯＫ button.
#include "labedit/labedit_context.h"
#include "runtime/module.h"

#include <string>

namespace qv::labedit {

class RemarksForm {
public:
    RemarksForm(Module& module, LabeditContext& cx);

    void BUTTON41_ON();
    void FORM7_START();
    // EDIT360_CHANGE .. EDIT362_CHANGE and their _SETFOCUS: the row by the box.
    void ROW_CHANGE(Event& event);
    void ROW_SETFOCUS(Event& event);
    void BUTTON54_ON();

private:
    Runtime& rt() const { return cx_.rt(); }
    Form& window() const { return rt().form("FORM7"); }
    Control& ctl(const std::string& name) const { return window().control(name); }

    LabeditContext& cx_;
    std::string REMARK_1, REMARK_2, REMARK_3;
};

}  // namespace qv::labedit
