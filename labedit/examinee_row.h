#pragma once
// The row format of the examinee list. Every list builder writes it, so the columns line up whichever
// builder filled the list; the record number travels beside the text in ExamineeRow.
#include "common/visit_scan.h"
#include "labedit/labedit_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::labedit {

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

// The list rows of a scan's visits, numbered from 1.
std::vector<ExamineeRow> rows_of(const ScanResult& result, const ScanSpec& spec, const RequestMaster& master);

}  // namespace qv::labedit
