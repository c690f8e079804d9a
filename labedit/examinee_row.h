#pragma once
// The row layout of the examinee list. Every list builder lays its rows out by it, so the columns line
// up whichever builder filled the list; the record number travels beside the text.
#include "common/list_row.h"
#include "common/visit_scan.h"
#include "labedit/labedit_state.h"

#include <vector>

namespace qv::labedit {

// The row layout with the report-done mark of the B4 sheet (TUKETA) or of the A4 report (TUKETA_2).
list_row::RowLayout examinee_row(bool report_b4);

// The list rows of a scan's visits, numbered from 1; repeated dates are blanked where `rules` says.
std::vector<ExamineeRow> rows_of(const ScanResult& result, list_row::RowLayout layout, const RequestMaster& master,
                                 list_row::RowRules rules);

}  // namespace qv::labedit
