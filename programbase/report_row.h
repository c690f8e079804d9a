#pragma once
// The row of a report program's visit list: the exact 101- or 102-byte text that every list builder
// writes, with the visit's record number carried beside it for the print run.
#include "common/layouts_visit.h"
#include "common/list_row.h"
#include "common/visit_scan.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using ReportRow = ListRow;
using RowRules = list_row::RowRules;

// Requesting-source and check-up names by IRAI.DA line (entry 0 and lines past the file are empty).
inline constexpr std::size_t kRequestEntries = 300;
using RequestNames = std::array<std::string, kRequestEntries + 1>;

// The row layout with the report-done mark of a paper: the B4 sheet's (TUKETA) or the A4 report's
// (TUKETA_2).
constexpr std::array<list_row::Column, 8> report_row(const Layout& done_file, const Field& done_field) {
    return {{
        list_row::kPositionColumn,
        list_row::kRecordColumn,
        list_row::kKanjiNameColumn,
        list_row::kExamDateColumn,
        list_row::kRequesterColumn,
        list_row::kCheckupColumn,
        list_row::print_plan_column(tuketa::LAYOUT, tuketa::PRINT_STATUS),
        list_row::report_done_column(done_file, done_field),
    }};
}
inline constexpr auto kReportRowB4 = report_row(tuketa::LAYOUT, tuketa::REPORTED_B4);
inline constexpr auto kReportRowA4 = report_row(tuketa_2::LAYOUT, tuketa_2::REPORTED_A4);

// A row's text with its report-done mark as a visit's stored mark shows it (`reported`: a value above 0), the columns
// before it kept: how a listed row shows a mark read or written after the list was built.
std::string with_report_mark(std::string_view row, bool reported);

// The rows of a scan's visits, numbered from 1 by visit, each date compared with the row above.
std::vector<ReportRow> report_rows(const std::vector<CollectedVisit>& visits, list_row::RowLayout layout,
                                   const RequestNames& requesters, const RequestNames& checkups, RowRules rules = {});

}  // namespace qv
