#include "common/list_row.h"

#include "common/cp932.h"
#include "common/cp932_table.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "common/visit_scan.h"

#include <charconv>
#include <cmath>
#include <iterator>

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

namespace {

// True when the CP932 bytes, read from a character's start, end in the first byte of a double-byte
// character: decoded together with a byte that may follow such a byte, the two are one character.
bool ends_in_lead_byte(std::string_view bytes) {
    if (bytes.empty() || !is_cp932_lead(static_cast<unsigned char>(bytes.back()))) return false;
    std::size_t p = 0;
    while (p + 1 < bytes.size()) p += cp932_char_length(bytes, p);
    return p + 1 == bytes.size();
}

bool is_trail_byte(char b) {
    const auto u = static_cast<unsigned char>(b);
    return u >= cp932_table::kTrailFirst && u <= cp932_table::kTrailLast;
}

void lay_out(std::string& row, const Column& col, std::string_view value) {
    if (col.align == Align::Right) put_right(row, value, col.width);
    else put_left(row, value, col.width);
}

}  // namespace

RowFormatter::Piece::Piece(std::string bytes) : cp932(std::move(bytes)) {
    cp932_to_utf8(cp932, shown);  // as show_pending() shows bytes
    make_displayable(shown);
    plain = shown == cp932;
}

RowFormatter::RowFormatter(RowLayout layout, std::span<const NameTable> names, RowRules rules)
    : layout_(layout), names_(names), rules_(rules), names_laid_out_(layout.size()), marks_(layout.size()) {
    for (std::size_t c = 0; c < layout.size(); ++c) {
        const Column& col = layout[c];
        if (col.content == Content::Name) names_laid_out_[c].resize(names[col.names].entries.size() + 1);
        for (const Mark& m : col.marks) marks_[c].emplace_back(to_cp932(m.text));
        marks_[c].emplace_back(to_cp932(col.otherwise));
        after_.emplace_back(std::string(col.after));
        if (col.content == Content::Date && !date_column_) date_column_ = c;
        if (col.source.field == &data_file::KANJI_NAME_1 && !name_column_) name_column_ = c;
    }
}

const RowFormatter::Piece& RowFormatter::name(std::size_t column, std::string_view stored) {
    const NameTable& t = names_[layout_[column].names];
    std::optional<std::size_t> k;
    if (t.index == NameIndex::Nearest) {
        k = code_entry(stored, t.entries.size());
    } else {
        const double index = std::floor(stored_val(stored));
        if (index >= 0 && index < static_cast<double>(t.entries.size())) k = static_cast<std::size_t>(index);
    }
    std::optional<Piece>& cached = names_laid_out_[column][k.value_or(t.entries.size())];
    if (!cached) {
        std::string bytes;
        lay_out(bytes, layout_[column], k ? to_cp932(trimmed(t.entries[*k])) : std::string());
        cached.emplace(std::move(bytes));
    }
    return *cached;
}

const RowFormatter::Piece& RowFormatter::mark(std::size_t column, std::string_view stored) const {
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

// The row is the decoded form of all its bytes. A piece laid out before is added as the text it shows,
// unless the bytes before it end in a first byte that its first byte would complete: then its bytes go
// with theirs, as they would be decoded together.
void RowFormatter::add(const Piece& piece) {
    if (piece.plain || (!piece.cp932.empty() && is_trail_byte(piece.cp932.front()) && ends_in_lead_byte(pending_))) {
        pending_ += piece.cp932;
        return;
    }
    show_pending();
    shown_ += piece.shown;
}

// A control character stored in a name or an ID (CR, LF, ESC, NUL) shows as a blank: the row keeps its
// columns and its one line.
void RowFormatter::show_pending() {
    if (pending_.empty()) return;
    cp932_to_utf8(pending_, decoded_);
    make_displayable(decoded_);
    shown_ += decoded_;
    pending_.clear();
}

std::string RowFormatter::text(int position, const CollectedVisit& visit, bool blank_date) {
    shown_.clear();
    pending_.clear();
    for (std::size_t c = 0; c < layout_.size(); ++c) {
        const Column& col = layout_[c];
        char digits[24];
        const auto number = [&digits](long n) {
            return std::string_view(digits,
                                    static_cast<std::size_t>(std::to_chars(digits, std::end(digits), n).ptr - digits));
        };
        switch (col.content) {
        case Content::Position: lay_out(pending_, col, number(position)); break;
        case Content::Record: lay_out(pending_, col, number(visit.record)); break;
        case Content::Stored: lay_out(pending_, col, visit.value(c)); break;
        case Content::Date: lay_out(pending_, col, blank_date ? std::string_view() : visit.value(c)); break;
        case Content::Name: add(name(c, visit.value(c))); break;
        case Content::Mark: add(mark(c, visit.value(c))); break;
        }
        add(after_[c]);
    }
    show_pending();
    return shown_;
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
