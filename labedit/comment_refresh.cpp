#include "labedit/comment_refresh.h"

#include "common/numbers.h"
#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/lipid_lines.h"
#include "labedit/reference_popup.h"

namespace qv::labedit {

namespace {

// The form's comment boxes of slots 1 to 6.
constexpr const char* kCommentRows[] = {"EDIT302", "EDIT303", "EDIT304", "EDIT305", "EDIT381", "EDIT312"};

}  // namespace

CommentRefresh::CommentRefresh(Module& module, LabeditContext& cx, const EntryForm& entry) : cx_(cx), entry_(entry) {
    module.bind(*this, {
                           {"TIMER1_TIMER", &CommentRefresh::TIMER1_TIMER},
                           {"COMBO17_CHANGE", &CommentRefresh::COMBO17_CHANGE},
                       });
}

void CommentRefresh::show_comment_rows() {
    Form& form = rt().form("FORM4");
    for (std::size_t k = 0; k < std::size(kCommentRows); ++k)
        form.control(kCommentRows[k]).set_text(trimmed(cx_.s.entry.COMMENT_SLOTS_A[k + 1]));
}

void CommentRefresh::TIMER1_TIMER() {
    // A tick that falls while a visit loads waits for the next one: the lines are never rebuilt from a
    // visit half read.
    if (entry_.loading()) return;
    show_comment_rows();
    EntryState& st = cx_.s.entry;
    if (stored_val(st.LIPID_EDIT_FLAG) > 0) return;
    Form& form = rt().form("FORM4");
    // Rows 1 to 6 of the biochemistry slots are the form's comment boxes; slots 10 to 13 have none.
    rebuild_lipid_lines(LipidRebuild::Timer, st, cx_.s.reference, [&](int row, const std::string& text) {
        if (row <= static_cast<int>(std::size(kCommentRows))) form.control(kCommentRows[row - 1]).set_text(text);
    });
}

void CommentRefresh::COMBO17_CHANGE() {
    close_reference_popup(rt());
    EntryState& st = cx_.s.entry;
    Form& form = rt().form("FORM4");
    const Control& meals = form.control("COMBO17");
    const int chosen = meals.list_index();
    st.MEAL_TIMING = std::to_string(chosen);
    place_meal_timing_line(st, chosen >= 0 ? meals.item(chosen) : std::string());
    rebuild_lipid_lines(LipidRebuild::MealChoice, st, cx_.s.reference);
    form.set_focus();
}

}  // namespace qv::labedit
