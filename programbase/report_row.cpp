#include "programbase/report_row.h"

#include "common/sjis_text.h"

namespace qv {

namespace {

// The bytes of the columns before the mark: the place, the record number, the name, the date, the requester, the
// check-up and the print plan, each with the separator after it.
constexpr int kBytesBeforeMark = 91;

}  // namespace

std::string with_report_mark(std::string_view row, bool reported) {
    const list_row::Column& done = kReportRowB4.back();
    return sjis_left(row, kBytesBeforeMark) + std::string(reported ? done.marks.front().text : done.otherwise);
}

std::vector<ReportRow> report_rows(const std::vector<CollectedVisit>& visits, list_row::RowLayout layout,
                                   const RequestNames& requesters, const RequestNames& checkups, RowRules rules) {
    // The report programs take a name's line from the whole part of the stored number.
    using list_row::NameIndex;
    const list_row::NameTable names[] = {{requesters, NameIndex::WholePart}, {checkups, NameIndex::WholePart}};
    return list_row::list_rows(visits, layout, names, rules);
}

}  // namespace qv
