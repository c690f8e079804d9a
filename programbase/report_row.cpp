#include "programbase/report_row.h"

#include "common/numbers.h"
#include "common/sjis_text.h"

namespace qv {

namespace {

std::string request_name(const RequestNames& names, std::string_view index) {
    const double v = round_whole(val(index));
    if (v < 1 || v >= static_cast<double>(names.size())) return "";
    return trimmed(names[static_cast<std::size_t>(v)]);
}

}  // namespace

std::string requester_text(const RequestNames& requesters, const RequestNames& checkups,
                           std::string_view requester_index, std::string_view checkup_index) {
    std::string text = request_name(requesters, requester_index);
    if (stored_val(checkup_index) > 0) text += "(" + sjis_left(request_name(checkups, checkup_index), 22) + ")";
    return text;
}

std::vector<ReportRow> report_rows(const std::vector<CollectedVisit>& visits, list_row::RowLayout layout,
                                   const RequestNames& requesters, const RequestNames& checkups, RowRules rules) {
    // The report programs take a name's line from the whole part of the stored number.
    using list_row::NameIndex;
    const list_row::NameTable names[] = {{requesters, NameIndex::WholePart}, {checkups, NameIndex::WholePart}};
    return list_row::list_rows(visits, layout, names, rules);
}

}  // namespace qv
