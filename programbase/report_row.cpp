#include "programbase/report_row.h"

#include "common/cp932.h"
#include "common/list_row.h"
#include "common/numbers.h"
#include "common/sjis_text.h"

#include <cmath>

namespace qv {

using list_row::kSeparator;
using list_row::print_plan;
using list_row::put_left;
using list_row::put_right;

const std::string& ReportRowFormatter::name(int column, std::string_view index_text) {
    static const std::string none;
    const double index = std::floor(stored_val(index_text));
    if (!(index >= 0 && index <= static_cast<double>(kRequestEntries))) return none;
    const auto k = static_cast<std::size_t>(index);
    std::optional<std::string>& cached = encoded_[static_cast<std::size_t>(column)][k];
    if (!cached) cached = to_cp932(trimmed(column == 0 ? requesters_[k] : checkups_[k]));
    return *cached;
}

std::string ReportRowFormatter::text(int position, const CollectedVisit& visit, bool blank_date) {
    std::string row;
    row.reserve(104);
    put_right(row, std::to_string(position), 5);
    row += kSeparator;
    put_right(row, std::to_string(visit.record), 8);
    row += kSeparator;
    put_left(row, visit.kanji_name, 14);
    row += kSeparator;
    put_left(row, blank_date ? std::string_view() : std::string_view(visit.exam_date), 10);
    row += kSeparator;
    put_left(row, name(0, visit.requester_index), 12);
    row += kSeparator;
    put_left(row, name(1, visit.checkup_index), 12);
    row += kSeparator;
    row += print_plan(visit.print_status);
    row += kSeparator;
    row += stored_val(visit.report_flag) > 0 ? " DONE      " : "          ";
    // A control character stored in a name or an ID (CR, LF, ESC, NUL) shows as a blank: the row keeps
    // its columns and its one line.
    return display_text(cp932_to_utf8(row));
}

std::vector<ReportRow> report_rows(const std::vector<CollectedVisit>& visits, const RequestNames& requesters,
                                   const RequestNames& checkups, RowRules rules) {
    std::vector<ReportRow> rows;
    rows.reserve(visits.size());
    ReportRowFormatter format(requesters, checkups);
    std::string previous_date;
    int position = 0;
    for (const CollectedVisit& v : visits) {
        ++position;
        if (rules.omits_unnamed && v.kanji_name.empty()) continue;
        const bool blank_date = rules.blanks_repeated_dates && v.exam_date == previous_date;
        rows.push_back({format.text(position, v, blank_date), v.record});
        previous_date = v.exam_date;
    }
    return rows;
}

}  // namespace qv
