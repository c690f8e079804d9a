/*
 * Fills the visit columns of a form from stored records. A chain of visits is laid out as one
 * record number per column, a number's text is checked against the file's record count, and the
 * records are spread over the arrays of VisitColumns. Missing files and unreadable records turn
 * into blank records, so that a column can still be loaded; only a refused access is passed on as
 * an error.
 */
#include "common/visit_columns.h"
#include "common/result_rules.h"

#include "common/data_path.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"

namespace qv {

namespace {

// An item as the result table holds it, into `out`: right-aligned in 10.
[[gnu::always_inline]] inline void load_item(std::string& out, std::string_view record, const Field& field,
                                             std::size_t index, BlankItem blank, std::string& scratch) {
    const std::string_view t = field_bytes::text(record, field, index, scratch);
    const std::size_t n = t.size();
    if (n == 0) {
        out.assign(blank == BlankItem::TenBlanks ? 10 : 0, ' ');
        return;
    }
    if (is_stray_key(t)) {
        out.clear();
        return;
    }
    // Most values are half-width (viewed in the record itself, not decoded) and fit: blanks, then the value.
    if (n <= 10 && t.data() != scratch.data()) {
        out.assign(10 - n, ' ');
        out.append(t);
        return;
    }
    out = right_align(t, 10);
    // A value wider than the column keeps its last ten columns: what is left is what counts.
    if (sjis_width(t) > 10) {
        // The cut can leave only blanks or a stray key, which is no value either.
        const std::string_view kept = trimmed_view(out);
        if (kept.empty() || is_stray_key(kept)) out.clear();
    }
}

}  // namespace

std::optional<RecordFile> open_visit_file(const std::filesystem::path& path, std::size_t length) {
    if (std::optional<RecordFile> file = open_if_present(path, length)) return file;
    const std::optional<std::filesystem::path> found = find_existing(path);
    if (!found || *found == path) return std::nullopt;
    return open_if_present(*found, length);
}

bool read_or_blank(std::optional<RecordFile>& file, long n, Record& into) {
    // A failed read leaves the record blank itself.
    if (!file || n < 1) {
        // Blanked so that a record reused by the caller keeps nothing of an earlier read.
        into.clear();
        return false;
    }
    try {
        file->read(static_cast<std::size_t>(n), into);
        return true;
    } catch (const RuntimeError& e) {
        if (e.code() == err::access_refused) throw;
        into.clear();
        return false;
    }
}

long record_of(std::string_view text, std::size_t count) {
    const double n = val_unbounded(text);
    // The negated test also turns away a NaN, and both limits are checked before the cast, which
    // is undefined for a value outside long. With a count of 50, 12.7 gives 12 and 50.5 gives 0.
    if (!(n >= 1) || n > static_cast<double>(count)) return 0;
    return static_cast<long>(n);
}

ColumnRecords chain_columns(const std::vector<std::string>& visits) {
    ColumnRecords columns;
    const std::size_t n = visits.size();
    if (n == 0) return columns;
    for (int c = kVisitColumns; c >= 1; --c) {
        const auto from_end = static_cast<std::size_t>(kVisitColumns - c);
        // Filled from the right: for visits A and B, column 4 takes B, column 3 takes A, and
        // columns 2 and 1 take "0"; of five visits the first is dropped.
        columns[static_cast<std::size_t>(c)] = from_end < n ? visits[n - 1 - from_end] : "0";
    }
    return columns;
}

void load_visit_column(VisitColumns& v, int c, const Record& data, const Record& t1, const Record& t2, const Record& t3,
                       BlankItem blank) {
    const auto col = static_cast<std::size_t>(c);
    const std::string_view d = data.bytes();
    for (const VisitField& f : kDataHeader) field_bytes::get(d, *f.field, 1, (v.*f.column)[col]);
    for (const VisitName& n : kVisitNames) (v.*n.column)[col] = read_split(*n.text, data.view(), t3.view());
    for (int k = 4; k <= 15; ++k)
        field_bytes::get(d, data_file::choice_field(k), 1, v.VISIT_CHOICE[static_cast<std::size_t>(k)][col]);
    field_bytes::get(d, data_file::PATIENT_ID, 1, v.COLUMN_PATIENT_ID[col]);
    field_bytes::get(d, data_file::EXAM_DATE, 1, v.COLUMN_EXAM_DATE[col]);
    v.VISIT_REMARKS[col] = data.raw(data_file::REMARKS);
    // Has to follow the header loop, which has just filled this field.
    if (is_stray_key(v.VISIT_URINE_SG[col])) v.VISIT_URINE_SG[col].clear();
    for (int file = 1; file <= 2; ++file)
        for (int k = 1; k <= 5; ++k)
            field_bytes::get((file == 1 ? t1 : t2).bytes(), companion::text_field(k), 1,
                             companion_text(v, file, k)[col]);
    auto& results = v.RESULTS[col];
    const std::string_view r1 = t1.bytes(), r2 = t2.bytes();
    std::string scratch;
    for (int n = 1; n <= 100; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // The three records share one item range: index 37 lands in item 37 from DATA, in 137 from
        // t1 and in 237 from t2.
        load_item(results[i], d, data_file::ITEM_VALUE, i, blank, scratch);
        load_item(results[i + 100], r1, companion::SLOT, i, blank, scratch);
        load_item(results[i + 200], r2, companion::SLOT, i, blank, scratch);
    }
    // A sediment line, whole in its first item.
    const auto record_of_file = [&](const Layout* layout) -> const Record& {
        // Layouts are told apart by address, and one that is neither DATA nor TUKETA is taken as
        // t2.
        return layout == &data_file::LAYOUT ? data : layout == &tuketa::LAYOUT ? t1 : t2;
    };
    // Runs after the item loop because it overwrites the pieces which that loop has put into the
    // head and tail items.
    for (const SplitText& line : split_texts::sediment_lines()) {
        std::string whole = read_split(line, record_of_file(line.head.layout).view(), t2.view());
        const std::string_view t = trimmed_view(whole);
        std::string& head = results[static_cast<std::size_t>(line.head_item)];
        if (t.empty()) head.assign(blank == BlankItem::TenBlanks ? 10 : 0, ' ');
        else if (is_stray_key(t)) head.clear();
        else head = std::move(whole);
        // The head item stands for the whole line, so the tail becomes a blank item of the chosen
        // kind instead of showing part of the text again.
        results[static_cast<std::size_t>(line.tail_item)].assign(blank == BlankItem::TenBlanks ? 10 : 0, ' ');
    }
}

}  // namespace qv
