#include "programbase/report_row.h"

namespace qv {

std::vector<ReportRow> report_rows(const std::vector<CollectedVisit>& visits, list_row::RowLayout layout,
                                   const RequestNames& requesters, const RequestNames& checkups, RowRules rules) {
    // The report programs take a name's line from the whole part of the stored number.
    using list_row::NameIndex;
    const list_row::NameTable names[] = {{requesters, NameIndex::WholePart}, {checkups, NameIndex::WholePart}};
    return list_row::list_rows(visits, layout, names, rules);
}

}  // namespace qv
