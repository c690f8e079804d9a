#pragma once
// The pick list COMBO3 of the data-entry form: a line picked in it goes into the grid row whose focus
// handler offered the list (the row that its pick-target flag names), into the visit being entered and,
// for some rows, into a report comment line; then the list is hidden and the focus moves on.
#include "labedit/entry_form.h"
#include "labedit/labedit_context.h"
#include "runtime/module.h"

#include <string>

namespace qv::labedit {

class PickList {
public:
    PickList(Module& module, LabeditContext& cx, EntryForm& entry);

    void COMBO3_CHANGE();

private:
    Runtime& rt() const { return cx_.rt(); }

    LabeditContext& cx_;
    EntryForm& entry_;
};

}  // namespace qv::labedit
