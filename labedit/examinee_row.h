#pragma once
// The row format of the examinee list. Every list builder writes it, so the columns line up whichever
// builder filled the list; the record number travels beside the text in ExamineeRow.
#include "labedit/labedit_state.h"

#include <array>
#include <optional>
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

// Lays out the rows of one list; the master names are encoded once per list.
class ExamineeRowFormatter {
public:
    explicit ExamineeRowFormatter(const RequestMaster& master) : master_(master) {}
    // Row `position` of the list. blank_date: the date column shows ten blanks (the row above has
    // the same date).
    std::string text(int position, const CollectedVisit& visit, bool blank_date);

private:
    // The CP932 form of a requester (column 2) or check-up name (column 3).
    const std::string& name(std::size_t column, std::string_view index_text);

    const RequestMaster& master_;
    std::array<std::array<std::optional<std::string>, RequestMaster::ENTRIES + 1>, 2> names_;
};

}  // namespace qv::labedit
