#pragma once
// The data-entry form's upkeep of the biochemistry comment lines: its timer shows slots 1 to 6 in the
// form's six comment boxes once a second and, unless the calculated lipid comments are made editable
// (CHECK3), rebuilds the calculated lipid lines; the time-after-meal choice records the choice and
// rebuilds the meal-time line and the two Friedewald lines.
#include "labedit/entry_form.h"
#include "labedit/labedit_context.h"
#include "runtime/module.h"

namespace qv::labedit {

class CommentRefresh {
public:
    CommentRefresh(Module& module, LabeditContext& cx, const EntryForm& entry);

    void TIMER1_TIMER();
    void COMBO17_CHANGE();

private:
    Runtime& rt() const { return cx_.rt(); }
    void show_comment_rows();

    LabeditContext& cx_;
    const EntryForm& entry_;
};

}  // namespace qv::labedit
