#pragma once
// The memo board (FORM8): five lines of notes per visit, kept in SIND2, opened by a click on a row of
// the examinee list and stored by its ＯＫ button, after which the list window starts afresh.
#include "labedit/labedit_context.h"
#include "programbase/board_note.h"
#include "runtime/module.h"

#include <string>
#include <vector>

namespace qv::labedit {

class ListWindow;

class MemoBoard {
public:
    MemoBoard(Module& module, LabeditContext& cx, ListWindow& list);

    void FORM8_START();
    void EDIT374_SETFOCUS();
    void EDIT374_CHANGE();
    void EDIT375_SETFOCUS();
    void BUTTON71_ON();

private:
    Runtime& rt() const { return cx_.rt(); }
    Form& board() const { return rt().form("FORM8"); }
    Control& ctl(const std::string& name) const { return board().control(name); }
    // The record number of the current row of the examinee list, as text; empty when none is chosen.
    std::string chosen_record_text() const;
    void draw_header_panel();
    void draw_header(const Record& visit);
    void show_memo(const Record& memo);
    // Stores lines 1 to 5 into the visit's SIND2 record, or tells that the file holds no record for it;
    // false where the board stays with its text (another workstation changed the note or holds the
    // record: the person was told).
    bool store(const std::vector<std::string>& lines);

    LabeditContext& cx_;
    ListWindow& list_;
    long record_ = 0;        // the visit the board shows
    MemoLines opened_;       // its memo lines as stored when the board opened
    bool way_back_ = false;  // ＯＫ could not store the note: the list takes clicks again
};

}  // namespace qv::labedit
