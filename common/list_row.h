#pragma once
// The rows of a visit list, as every list program lays them out: a table of columns over the visit's
// stored values, each column CP932 bytes of its width, the visit's record number carried beside the
// text. The scan (visit_scan.h) collects the values a layout names; the rows are laid out from them.
#include "common/layout.h"
#include "common/layouts_visit.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct CollectedVisit;

// One row of a visit list: the text shown and the DATA record number of its visit.
struct ListRow {
    std::string text;  // UTF-8
    long record = 0;
};

namespace list_row {

inline constexpr std::string_view kSeparator = " | ";

// Where a column's value is stored: an element of a field of DATA or of a visit file beside it (record r
// of each belongs to visit r). A file that is missing or shorter than DATA reads blank.
struct Source {
    const Layout* file = nullptr;
    const Field* field = nullptr;
    std::size_t index = 1;
};

enum class Content {
    Position,  // the row's place in the list, from 1
    Record,    // the visit's DATA record number
    Stored,    // the stored text, trimmed
    Date,      // as Stored; blank under a row of the same date where the list blanks repeated dates
    Name,      // the entry of a name table that the stored number names
    Mark,      // the text of the first mark that the stored number passes, else `otherwise`
};

enum class Align { Left, Right };

// A mark of a status column: shown when the stored number equals `value` (or is above it), or when the
// trimmed stored text is `value` written as a whole number ("1", where "01" or "1.0" are not).
enum class MarkTest { Equals, Above, Written };
struct Mark {
    MarkTest test;
    double value;
    std::string_view text;
};

struct Column {
    Content content;
    // Bytes of the column: a longer left-aligned value is cut where a whole character ends (a blank in
    // place of a character that the cut would split); of a longer right-aligned one its last characters
    // that fit are shown. Marks are shown as they are written.
    std::size_t width = 0;
    Align align = Align::Left;
    Source source{};
    std::size_t names = 0;          // Name: the name table, by its place in the tables the rows are laid out with
    std::span<const Mark> marks{};  // UTF-8, as the row shows them
    std::string_view otherwise{};   // Mark: the text when no mark is passed
    std::string_view after = kSeparator;
};

using RowLayout = std::span<const Column>;

// A columns's values are collected for at most this many columns.
inline constexpr std::size_t kMaxColumns = 16;

// How a stored number names an entry of a name table: the nearest whole number, or its whole part.
enum class NameIndex { Nearest, WholePart };
struct NameTable {
    std::span<const std::string> entries;  // entry k is line k of the master; entry 0 is blank
    NameIndex index = NameIndex::Nearest;
};

// What a list does with its rows beside their layout.
struct RowRules {
    bool blanks_repeated_dates = true;  // a date under the same date is left blank
    bool omits_unnamed = false;         // a visit without a kanji name gets no row (its number is skipped)
};

// The columns every list shows: the row's place, the record number, and the print-plan and report-done
// marks of the visit's status files.
inline constexpr Column kPositionColumn{.content = Content::Position, .width = 5, .align = Align::Right};
inline constexpr Column kRecordColumn{.content = Content::Record, .width = 8, .align = Align::Right};
// The visit's columns that the examinee list and the report lists show alike: the kanji name, the
// examination date, the requesting source and the check-up (named from the first and the second name
// table of the rows).
inline constexpr Column kKanjiNameColumn{
    .content = Content::Stored, .width = 14, .source = {&data_file::LAYOUT, &data_file::KANJI_NAME_1}};
inline constexpr Column kExamDateColumn{
    .content = Content::Date, .width = 10, .source = {&data_file::LAYOUT, &data_file::EXAM_DATE}};
inline constexpr Column kRequesterColumn{
    .content = Content::Name, .width = 12, .source = {&data_file::LAYOUT, &data_file::REQUESTER_INDEX}, .names = 0};
inline constexpr Column kCheckupColumn{
    .content = Content::Name, .width = 12, .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}, .names = 1};
inline constexpr Mark kPrintPlanMarks[] = {{MarkTest::Equals, 1, "  READY  "}, {MarkTest::Equals, 2, " no need "}};
inline constexpr Mark kReportDoneMarks[] = {{MarkTest::Above, 0, " DONE      "}};
constexpr Column print_plan_column(const Layout& file, const Field& field) {
    return {.content = Content::Mark, .source = {&file, &field}, .marks = kPrintPlanMarks, .otherwise = "         "};
}
constexpr Column report_done_column(const Layout& file, const Field& field) {
    return {.content = Content::Mark,
            .source = {&file, &field},
            .marks = kReportDoneMarks,
            .otherwise = "          ",
            .after = ""};
}

// Where a row layout's report-done mark is stored (none: the layout shows none).
constexpr const Source* report_done_source(RowLayout layout) {
    for (const Column& c : layout)
        if (c.marks.data() == kReportDoneMarks) return &c.source;
    return nullptr;
}

// Lays out the rows of one list; each name is encoded once per list.
class RowFormatter {
public:
    RowFormatter(RowLayout layout, std::span<const NameTable> names, RowRules rules = {});
    // The rows of a scan's visits, numbered from 1 by visit, each date compared with the row above.
    std::vector<ListRow> rows(const std::vector<CollectedVisit>& visits);

private:
    std::string text(int position, const CollectedVisit& visit, bool blank_date);
    const std::string& name(std::size_t column, std::string_view stored);
    const std::string& mark(std::size_t column, std::string_view stored) const;

    RowLayout layout_;
    std::span<const NameTable> names_;
    RowRules rules_;
    // By column, in CP932 bytes: a name column's entries laid out in its width as they are first met,
    // then a blank one; a mark column's marks in order, then `otherwise`.
    std::vector<std::vector<std::optional<std::string>>> names_laid_out_;
    std::vector<std::vector<std::string>> marks_;
    std::optional<std::size_t> date_column_, name_column_;
    std::string bytes_;  // the row being laid out
};

inline std::vector<ListRow> list_rows(const std::vector<CollectedVisit>& visits, RowLayout layout,
                                      std::span<const NameTable> names, RowRules rules = {}) {
    return RowFormatter(layout, names, rules).rows(visits);
}

// CP932 bytes left-aligned in `width`: blank-padded, or cut where a whole character ends (a blank in
// place of a double-byte character that the cut would split).
void put_left(std::string& row, std::string_view s, std::size_t width);
// CP932 bytes right-aligned in `width`; of a longer text its last characters that fit.
void put_right(std::string& row, std::string_view s, std::size_t width);

}  // namespace list_row

}  // namespace qv
