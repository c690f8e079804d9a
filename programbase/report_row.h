#pragma once
// The row of a report program's visit list: the exact 101- or 102-byte text that every list builder
// writes, with the visit's record number carried beside it for the print run.
#include "common/visit_scan.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ReportRow {
    std::string text;  // UTF-8; 101 or 102 bytes in CP932
    long record = 0;
};

// Requesting-source and check-up names by IRAI.DA line (entry 0 and lines past the file are empty).
inline constexpr std::size_t kRequestEntries = 300;
using RequestNames = std::array<std::string, kRequestEntries + 1>;

// Lays out the rows of one list; each master name is encoded once per list.
class ReportRowFormatter {
public:
    ReportRowFormatter(const RequestNames& requesters, const RequestNames& checkups)
        : requesters_(requesters), checkups_(checkups) {}
    // Row `position`; blank_date: the row above has the same date, so the date column is blank.
    std::string text(int position, const CollectedVisit& visit, bool blank_date);

private:
    const std::string& name(int column, std::string_view index_text);

    const RequestNames& requesters_;
    const RequestNames& checkups_;
    std::array<std::array<std::optional<std::string>, kRequestEntries + 1>, 2> encoded_;
};

// How a list lays its rows out.
struct RowRules {
    bool blanks_repeated_dates = true;  // a date under the same date is left blank
    bool omits_unnamed = false;         // a visit without a kanji name gets no row (its number is skipped)
};

// The rows of a scan's visits, numbered from 1 by visit, each date compared with the row above.
std::vector<ReportRow> report_rows(const std::vector<CollectedVisit>& visits, const RequestNames& requesters,
                                   const RequestNames& checkups, RowRules rules = {});

}  // namespace qv
