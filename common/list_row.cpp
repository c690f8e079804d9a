/*
 * Turns the visits collected by a scan into lines of fixed-width columns. The constructor prepares
 * what depends on the layout alone: the mark texts, the cache for names and the places of the date
 * and kanji name columns. rows() then decides which visits get a row and which dates go blank, and
 * text() builds each line in one shared buffer. Widths count CP932 bytes, so conversion to UTF-8
 * comes last.
 */
#include "common/list_row.h"

#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "common/visit_scan.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace qv::list_row {

// Whole-character steps keep taken within width, so the padding count cannot wrap. Three
// double-byte characters in width 5 give 4 bytes and one blank.
void put_left(std::string& row, std::string_view s, std::size_t width) {
    std::size_t taken = 0;
    while (taken < s.size() && taken + cp932_char_length(s, taken) <= width) taken += cp932_char_length(s, taken);
    row.append(s.substr(0, taken));
    row.append(width - taken, ' ');
}

void put_right(std::string& row, std::string_view s, std::size_t width) {
    if (s.size() <= width) {
        row.append(width - s.size(), ' ');
        row.append(s);
        return;
    }
    const std::size_t start = s.size() - width;
    // The walk starts at the first byte because a byte in the middle does not tell whether it
    // begins a character. Seven double-byte characters in width 5 give start 9; pos stops at 10,
    // so one blank and the last 4 bytes are written.
    std::size_t pos = 0;
    while (pos < start) pos += cp932_char_length(s, pos);
    row.append(pos - start, ' ');
    row.append(s.substr(pos));
}

namespace {

void lay_out(std::string& row, const Column& col, std::string_view value) {
    if (col.align == Align::Right) put_right(row, value, col.width);
    else put_left(row, value, col.width);
}

}  // namespace

// The layout and the name tables are kept as spans, so the arrays behind them must outlive the
// formatter.
RowFormatter::RowFormatter(RowLayout layout, std::span<const NameTable> names, RowRules rules)
    : layout_(layout), names_(names), rules_(rules), names_laid_out_(layout.size()), marks_(layout.size()) {
    for (std::size_t c = 0; c < layout.size(); ++c) {
        const Column& col = layout[c];
        // The extra last slot serves stored numbers that name no entry.
        if (col.content == Content::Name) names_laid_out_[c].resize(names[col.names].entries.size() + 1);
        for (const Mark& m : col.marks) marks_[c].push_back(to_cp932(m.text));
        marks_[c].push_back(to_cp932(col.otherwise));
        if (col.content == Content::Date && !date_column_) date_column_ = c;
        // The kanji name column is recognised by the address of its field, not by its content
        // kind.
        if (col.source.field == &data_file::KANJI_NAME_1 && !name_column_) name_column_ = c;
    }
}

const std::string& RowFormatter::name(std::size_t column, std::string_view stored) {
    const NameTable& t = names_[layout_[column].names];
    std::optional<std::size_t> k;
    if (t.index == NameIndex::Nearest) {
        k = code_entry(stored, t.entries.size());
    } else {
        const double index = std::floor(stored_val(stored));
        // The range is tested before the cast, which is undefined for a negative or too large
        // double. A stored 2.7 gives entry 2; -0.5 floors to -1 and gives none.
        if (index >= 0 && index < static_cast<double>(t.entries.size())) k = static_cast<std::size_t>(index);
    }
    std::optional<std::string>& cached = names_laid_out_[column][k.value_or(t.entries.size())];
    if (!cached) {
        cached.emplace();
        lay_out(*cached, layout_[column], k ? to_cp932(trimmed(t.entries[*k])) : std::string());
    }
    return *cached;
}

const std::string& RowFormatter::mark(std::size_t column, std::string_view stored) const {
    // A stored number too large to read is no value, as a blank is.
    const double v = stored_val(stored);
    const std::span<const Mark> marks = layout_[column].marks;
    const auto passes = [&](const Mark& m) {
        switch (m.test) {
        case MarkTest::Equals: return v == m.value;
        case MarkTest::Above: return v > m.value;
        case MarkTest::Written: return trim_cp932(stored) == std::to_string(static_cast<long>(m.value));
        }
        return false;
    };
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (passes(marks[k])) return marks_[column][k];
    // The constructor put `otherwise` after the marks, so back() exists even for a column without
    // marks.
    return marks_[column].back();
}

// The row is laid out in CP932 bytes and decoded whole, as the other suite shows it: a column that ends
// in the first byte of a double-byte character makes one character with the byte after it. A control
// character stored in a name or an ID (CR, LF, ESC, NUL) shows as a blank: the row keeps its columns and
// its one line.
std::string RowFormatter::text(int position, const CollectedVisit& visit, bool blank_date) {
    bytes_.clear();
    // Values are fetched by column number, so the visits must have been collected for this same
    // layout.
    for (std::size_t c = 0; c < layout_.size(); ++c) {
        const Column& col = layout_[c];
        char digits[24];
        const auto number = [&digits](long n) {
            return std::string_view(digits,
                                    static_cast<std::size_t>(std::to_chars(digits, std::end(digits), n).ptr - digits));
        };
        switch (col.content) {
        case Content::Position: lay_out(bytes_, col, number(position)); break;
        case Content::Record: lay_out(bytes_, col, number(visit.record)); break;
        case Content::Stored: lay_out(bytes_, col, visit.value(c)); break;
        case Content::Date: lay_out(bytes_, col, blank_date ? std::string_view() : visit.value(c)); break;
        case Content::Name: bytes_ += name(c, visit.value(c)); break;
        case Content::Mark: bytes_ += mark(c, visit.value(c)); break;
        }
        bytes_ += col.after;
    }
    std::string shown;
    cp932_to_utf8(bytes_, shown);
    make_displayable(shown);
    return shown;
}

std::vector<ListRow> RowFormatter::rows(const std::vector<CollectedVisit>& visits) {
    std::vector<ListRow> rows;
    rows.reserve(visits.size());
    std::string_view previous_date;
    int position = 0;
    for (const CollectedVisit& v : visits) {
        // Counted before the skip: when visit 2 of 3 is unnamed, the rows are numbered 1 and 3.
        ++position;
        if (rules_.omits_unnamed && name_column_ && v.value(*name_column_).empty()) continue;
        const std::string_view date = date_column_ ? v.value(*date_column_) : std::string_view();
        const bool blank_date = rules_.blanks_repeated_dates && date == previous_date;
        rows.push_back({text(position, v, blank_date), v.record});
        // Skipped visits do not reach this line, so a date is compared with that of the last row
        // kept.
        previous_date = date;
    }
    return rows;
}

}  // namespace qv::list_row
