#pragma once
// The row format of the examinee list. Every list builder writes it, so the columns line up whichever
// builder filled the list; the record number travels beside the text in ExamineeRow.
#include "labedit/labedit_state.h"

#include <string>
#include <string_view>

namespace qv::labedit {

// The values of one listed visit as its record files hold them: CP932 bytes, blanks trimmed. The row
// is laid out on these bytes, as its widths count them, and decoded once.
struct CollectedVisit {
    long record = 0;
    std::string patient_id;
    std::string kanji_name;
    std::string chart_id;
    std::string exam_date;
    std::string requester_index;
    std::string checkup_index;
    std::string print_status;
    std::string report_flag;  // the report-done mark of the main report paper
};

// Entry `index_text` of a master column (the index rounded to a whole number), trimmed; blank for an
// index the table does not have.
std::string master_entry(const Table<RequestMaster::ENTRIES>& column, std::string_view index_text);

// Row `position` of the list. blank_date: the date column shows ten blanks (the row above has the
// same date).
std::string examinee_row_text(int position, const CollectedVisit& visit, const RequestMaster& master,
                              bool blank_date);

}  // namespace qv::labedit
