#include "common/visit_columns.h"
#include "common/result_rules.h"

#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"

namespace qv {

namespace {

// The result items that hold sediment texts, by item number.
const std::array<bool, kVisitItems + 1>& sediment_items() {
    static const std::array<bool, kVisitItems + 1> items = [] {
        std::array<bool, kVisitItems + 1> a{};
        for (int i = 1; i <= kVisitItems; ++i) a[static_cast<std::size_t>(i)] = is_sediment_item(i);
        return a;
    }();
    return items;
}

// An item as the result table holds it, into `out`: right-aligned in 10, or the sediment text as stored.
[[gnu::always_inline]] inline void load_item(std::string& out, int item, std::string_view record, const Field& field,
                                             std::size_t index, BlankItem blank, std::string& scratch,
                                             const std::array<bool, kVisitItems + 1>& sediment) {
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
    if (sediment[static_cast<std::size_t>(item)]) {
        out = field_bytes::raw(record, field, index);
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
        const std::string_view kept = trimmed_view(out);
        if (kept.empty() || is_stray_key(kept)) out.clear();
    }
}

}  // namespace

std::optional<RecordFile> open_visit_file(const std::filesystem::path& path, std::size_t length) {
    return open_if_present(path, length);
}

bool read_or_blank(std::optional<RecordFile>& file, long n, Record& into) {
    // A failed read leaves the record blank itself.
    if (!file || n < 1) {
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
    if (!(n >= 1) || n > static_cast<double>(count)) return 0;
    return static_cast<long>(n);
}

std::vector<std::string> visit_links(const Record& data) {
    std::vector<std::string> links;
    links.reserve(data_file::VISIT_LINK.count);
    std::string scratch;
    for (std::size_t i = 1; i <= data_file::VISIT_LINK.count; ++i) {
        std::string& link = links.emplace_back(data.view().text(data_file::VISIT_LINK, i, scratch));
        if (link.find(' ') != std::string::npos) std::erase(link, ' ');
    }
    return links;
}

ColumnRecords chain_columns(const std::vector<std::string>& visits) {
    ColumnRecords columns;
    const std::size_t n = visits.size();
    if (n == 0) return columns;
    for (int c = kVisitColumns; c >= 1; --c) {
        const auto from_end = static_cast<std::size_t>(kVisitColumns - c);
        columns[static_cast<std::size_t>(c)] = from_end < n ? visits[n - 1 - from_end] : "0";
    }
    return columns;
}

void load_visit_column(VisitColumns& v, int c, const Record& data, const Record& t1, const Record& t2,
                       BlankItem blank) {
    const auto col = static_cast<std::size_t>(c);
    const std::string_view d = data.bytes();
    for (const VisitField& f : kDataHeader) field_bytes::get(d, *f.field, 1, (v.*f.column)[col]);
    for (int k = 4; k <= 15; ++k)
        field_bytes::get(d, data_file::choice_field(k), 1, v.VISIT_CHOICE[static_cast<std::size_t>(k)][col]);
    field_bytes::get(d, data_file::PATIENT_ID, 1, v.COLUMN_PATIENT_ID[col]);
    field_bytes::get(d, data_file::EXAM_DATE, 1, v.COLUMN_EXAM_DATE[col]);
    v.VISIT_REMARKS[col] = data.raw(data_file::REMARKS);
    if (is_stray_key(v.VISIT_URINE_SG[col])) v.VISIT_URINE_SG[col].clear();
    for (int file = 1; file <= 2; ++file)
        for (int k = 1; k <= 5; ++k)
            field_bytes::get((file == 1 ? t1 : t2).bytes(), companion::text_field(k), 1,
                             companion_text(v, file, k)[col]);
    auto& results = v.RESULTS[col];
    const std::string_view r1 = t1.bytes(), r2 = t2.bytes();
    std::string scratch;
    const auto& sediment = sediment_items();
    for (int n = 1; n <= 100; ++n) {
        const auto i = static_cast<std::size_t>(n);
        load_item(results[i], n, d, data_file::ITEM_VALUE, i, blank, scratch, sediment);
        load_item(results[i + 100], n + 100, r1, companion::SLOT, i, blank, scratch, sediment);
        load_item(results[i + 200], n + 200, r2, companion::SLOT, i, blank, scratch, sediment);
    }
}

}  // namespace qv
