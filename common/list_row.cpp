#include "common/list_row.h"

#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "common/visit_scan.h"

#include <cmath>

namespace qv::list_row {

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
    std::size_t pos = 0;
    while (pos < start) pos += cp932_char_length(s, pos);
    row.append(pos - start, ' ');
    row.append(s.substr(pos));
}

RowFormatter::RowFormatter(RowLayout layout, std::span<const NameTable> names, RowRules rules)
    : layout_(layout), names_(names), rules_(rules), encoded_(names.size()), marks_(layout.size()) {
    for (std::size_t k = 0; k < names.size(); ++k) encoded_[k].resize(names[k].entries.size());
    for (std::size_t c = 0; c < layout.size(); ++c) {
        for (const Mark& m : layout[c].marks) marks_[c].push_back(to_cp932(m.text));
        marks_[c].push_back(to_cp932(layout[c].otherwise));
        if (layout[c].content == Content::Date && !date_column_) date_column_ = c;
        if (layout[c].source.field == &data_file::KANJI_NAME_1 && !name_column_) name_column_ = c;
    }
}

const std::string& RowFormatter::name(std::size_t table, std::string_view stored) {
    static const std::string none;
    const NameTable& t = names_[table];
    std::optional<std::size_t> k;
    if (t.index == NameIndex::Nearest) {
        k = code_entry(stored, t.entries.size());
    } else {
        const double index = std::floor(stored_val(stored));
        if (index >= 0 && index < static_cast<double>(t.entries.size())) k = static_cast<std::size_t>(index);
    }
    if (!k) return none;
    std::optional<std::string>& cached = encoded_[table][*k];
    if (!cached) cached = to_cp932(trimmed(t.entries[*k]));
    return *cached;
}

std::string_view RowFormatter::mark(std::size_t column, std::string_view stored) const {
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
    return marks_[column].back();
}

std::string RowFormatter::text(int position, const CollectedVisit& visit, bool blank_date) {
    std::string row;
    row.reserve(128);
    for (std::size_t c = 0; c < layout_.size(); ++c) {
        const Column& col = layout_[c];
        std::string number;
        std::string_view value;
        switch (col.content) {
        case Content::Position: value = number = std::to_string(position); break;
        case Content::Record: value = number = std::to_string(visit.record); break;
        case Content::Stored: value = visit.value(c); break;
        case Content::Date: value = blank_date ? std::string_view() : visit.value(c); break;
        case Content::Name: value = name(col.names, visit.value(c)); break;
        case Content::Mark: value = mark(c, visit.value(c)); break;
        }
        if (col.content == Content::Mark) row += value;
        else if (col.align == Align::Right) put_right(row, value, col.width);
        else put_left(row, value, col.width);
        row += col.after;
    }
    // A control character stored in a name or an ID (CR, LF, ESC, NUL) shows as a blank: the row keeps
    // its columns and its one line.
    return display_text(cp932_to_utf8(row));
}

std::vector<ListRow> RowFormatter::rows(const std::vector<CollectedVisit>& visits) {
    std::vector<ListRow> rows;
    rows.reserve(visits.size());
    std::string_view previous_date;
    int position = 0;
    for (const CollectedVisit& v : visits) {
        ++position;
        if (rules_.omits_unnamed && name_column_ && v.value(*name_column_).empty()) continue;
        const std::string_view date = date_column_ ? v.value(*date_column_) : std::string_view();
        const bool blank_date = rules_.blanks_repeated_dates && date == previous_date;
        rows.push_back({text(position, v, blank_date), v.record});
        previous_date = date;
    }
    return rows;
}

}  // namespace qv::list_row
