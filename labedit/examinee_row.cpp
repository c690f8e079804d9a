#include "labedit/examinee_row.h"

#include "common/cp932.h"
#include "common/list_row.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"

namespace qv::labedit {

namespace {

constexpr std::string_view SEP = list_row::kSeparator;
constexpr std::string_view SEP_WIDE = "  | ";
using list_row::print_plan;
using list_row::put_left;
using list_row::put_right;

}  // namespace

const std::string& ExamineeRowFormatter::name(std::size_t column, std::string_view index_text) {
    static const std::string none;
    const std::optional<std::size_t> index = code_entry(index_text, RequestMaster::ENTRIES + 1);
    if (!index) return none;
    std::optional<std::string>& cached = names_[column - 2][*index];
    if (!cached) cached = to_cp932(trimmed(master_.MASTER_COL[column][*index]));
    return *cached;
}

std::string ExamineeRowFormatter::text(int position, const CollectedVisit& visit, bool blank_date) {
    std::string row;
    row.reserve(128);
    put_right(row, std::to_string(position), 5);
    row += SEP;
    put_right(row, std::to_string(visit.record), 8);
    row += SEP;
    put_right(row, visit.patient_id, 6);
    row += SEP_WIDE;
    put_left(row, visit.kanji_name, 14);
    row += SEP;
    put_left(row, visit.chart_id, 10);
    row += SEP;
    put_left(row, blank_date ? std::string_view() : std::string_view(visit.exam_date), 10);
    row += SEP;
    put_left(row, name(2, visit.requester_index), 12);
    row += SEP;
    put_left(row, name(3, visit.checkup_index), 12);
    row += SEP;
    row += print_plan(visit.print_status);
    row += SEP;
    row += stored_val(visit.report_flag) > 0 ? " DONE      " : "          ";
    // A control character stored in a name or an ID (CR, LF, ESC, NUL) shows as a blank: the row keeps
    // its columns and its one line.
    return display_text(cp932_to_utf8(row));
}

std::vector<ExamineeRow> rows_of(const ScanResult& result, const ScanSpec& spec, const RequestMaster& master) {
    std::vector<ExamineeRow> rows;
    rows.reserve(result.visits.size());
    ExamineeRowFormatter format(master);
    std::string previous_date;
    int position = 0;
    for (const CollectedVisit& v : result.visits) {
        const bool blank = spec.blank_repeated_dates && v.exam_date == previous_date;
        rows.push_back({format.text(++position, v, blank), v.record});
        previous_date = v.exam_date;
    }
    return rows;
}

}  // namespace qv::labedit
