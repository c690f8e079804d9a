#include "labedit/examinee_row.h"

#include "common/numbers.h"
#include "common/sjis_text.h"

#include <cmath>

namespace qv::labedit {

namespace {

constexpr std::string_view SEP = " | ";
constexpr std::string_view SEP_WIDE = "  | ";

std::string print_plan(std::string_view status) {
    const double v = val(status);
    if (v == 1) return "  READY  ";
    if (v == 2) return " no need ";
    return std::string(9, ' ');
}

}  // namespace

std::string master_entry(const Table<RequestMaster::ENTRIES>& column, std::string_view index_text) {
    const double index = std::round(val(trimmed(index_text)));
    if (index < 0 || index >= static_cast<double>(column.size())) return {};
    return trimmed(column[static_cast<std::size_t>(index)]);
}

std::string examinee_row_text(int position, const CollectedVisit& visit, const RequestMaster& master,
                              bool blank_date) {
    std::string row;
    row.reserve(160);
    row += right_align(std::to_string(position), 5);
    row += SEP;
    row += right_align(std::to_string(visit.record), 8);
    row += SEP;
    row += right_align(visit.patient_id, 6);
    row += SEP_WIDE;
    row += sjis_pad(visit.kanji_name, 14);
    row += SEP;
    row += sjis_pad(visit.chart_id, 10);
    row += SEP;
    row += blank_date ? std::string(10, ' ') : sjis_pad(visit.exam_date, 10);
    row += SEP;
    row += sjis_pad(master_entry(master.MASTER_COL[2], visit.requester_index), 12);
    row += SEP;
    row += sjis_pad(master_entry(master.MASTER_COL[3], visit.checkup_index), 12);
    row += SEP;
    row += print_plan(visit.print_status);
    row += SEP;
    row += val(visit.report_flag) > 0 ? " DONE      " : std::string(10, ' ');
    return row;
}

}  // namespace qv::labedit
