#pragma once
// The calculated lipid lines of the visit being entered (calculated LDL-C, calculated total
// cholesterol, LDL-C/HDL-C ratio, non-HDL-C), rebuilt among the biochemistry rows of COMMENT_SLOTS_A
// by every place of the form that keeps them. The places differ in small rules of their own; the table
// in lipid_lines.cpp holds them all, one row per place and line.
#include "labedit/comment_lines.h"
#include "labedit/entry_state.h"
#include "labedit/labedit_state.h"

namespace qv::labedit {

enum class LipidRebuild {
    FormLoad,          // a visit opened in the data-entry form
    CommentFormStart,  // the report-comment window opened for the biochemistry comments
    MealChoice,        // the time after the meal chosen
    Timer,             // the data-entry form's once-a-second refresh
    TcCommit,          // total cholesterol committed in its grid row
    HdlOrTgCommit,     // HDL-C or triglycerides committed in their grid rows
    LdlCommit,         // the measured LDL-C committed in its grid row
};

// Rebuilds the lines that `when` keeps, in their order: each removes every slot holding its caption
// and places its new line, when there is one, in the first empty slot; with `rows`, the rows that show
// the biochemistry slots follow every slot changed.
void rebuild_lipid_lines(LipidRebuild when, EntryState& st, const ReferenceMaster& ref, const RowEcho& rows = {});

}  // namespace qv::labedit
