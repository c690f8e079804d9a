/*
 * Lays out and fills the rows of the examinee list. Two ten-column layouts are built at compile
 * time from one function and differ only in the file and field behind the last column;
 * examinee_row picks one of them. rows_of then hands the scan's visits, the chosen layout and the
 * names from the request master to the shared list builder.
 */
#include "labedit/examinee_row.h"

#include "common/layouts_visit.h"

#include <array>

namespace qv::labedit {

namespace {

using list_row::Align;
using list_row::Column;
using list_row::Content;

// The array size must follow the list: an eleventh entry would not compile, while a missing one
// would leave a default Column at the end of the row.
constexpr std::array<Column, 10> examinee_columns(const Layout& done_file, const Field& done_field) {
    return {{
        list_row::kPositionColumn,
        list_row::kRecordColumn,
        {.content = Content::Stored,
         .width = 6,
         .align = Align::Right,
         .source = {&data_file::LAYOUT, &data_file::PATIENT_ID},
         .after = "  | "},
        list_row::kKanjiNameColumn,
        {.content = Content::Stored, .width = 10, .source = {&tuketa::LAYOUT, &tuketa::CHART_ID}},
        list_row::kExamDateColumn,
        list_row::kRequesterColumn,
        list_row::kCheckupColumn,
        list_row::print_plan_column(tuketa::LAYOUT, tuketa::PRINT_STATUS),
        list_row::report_done_column(done_file, done_field),
    }};
}

constexpr auto kRowB4 = examinee_columns(tuketa::LAYOUT, tuketa::REPORTED_B4);
constexpr auto kRowA4 = examinee_columns(tuketa_2::LAYOUT, tuketa_2::REPORTED_A4);

}  // namespace

list_row::RowLayout examinee_row(bool report_b4) { return report_b4 ? kRowB4 : kRowA4; }

std::vector<ExamineeRow> rows_of(const ScanResult& result, list_row::RowLayout layout, const RequestMaster& master,
                                 list_row::RowRules rules) {
    // The requesting sources (column 2 of the master) and the check-up names (column 3).
    const list_row::NameTable names[] = {{master.MASTER_COL[2]}, {master.MASTER_COL[3]}};
    return list_row::list_rows(result.visits, layout, names, rules);
}

}  // namespace qv::labedit
