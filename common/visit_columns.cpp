#include "common/visit_columns.h"

#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"

namespace qv {

namespace {

// Stray keys that the analyser links leave in a field: loaded as no value.
bool is_stray_key(std::string_view text) {
    static constexpr std::string_view KEYS[] = {"E", "e", "ｲ", "T", "t", "ｶ", "Q", "q", "ﾀ"};
    for (std::string_view key : KEYS)
        if (text == key) return true;
    return false;
}

// An item as the result table holds it: right-aligned in 10, or the sediment text as stored.
std::string loaded_item(int item, const RecordView& record, const Field& field, std::size_t index, BlankItem blank) {
    std::string scratch;
    const std::string_view t = record.text(field, index, scratch);
    if (t.empty()) return blank == BlankItem::TenBlanks ? std::string(10, ' ') : std::string();
    if (is_stray_key(t)) return {};
    if (is_sediment_item(item)) return record.raw(field, index);
    std::string value = right_align(t, 10);
    // A value wider than the column keeps its last ten columns: what is left is what counts.
    if (sjis_width(t) > 10) {
        const std::string kept = trimmed(value);
        if (kept.empty() || is_stray_key(kept)) return {};
    }
    return value;
}

}  // namespace

std::optional<RecordFile> open_visit_file(const std::filesystem::path& path, std::size_t length) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    return RecordFile(path, length, OpenMode::read_only);
}

bool read_or_blank(std::optional<RecordFile>& file, long n, Record& into) {
    into.clear();
    if (!file || n < 1) return false;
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
    for (std::size_t i = 1; i <= data_file::VISIT_LINK.count; ++i) {
        std::string link = data.get(data_file::VISIT_LINK, i);
        std::erase(link, ' ');
        links.push_back(link);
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
    for (const VisitField& f : kDataHeader) (v.*f.column)[col] = data.get(*f.field);
    for (int k = 4; k <= 15; ++k)
        v.VISIT_CHOICE[static_cast<std::size_t>(k)][col] = data.get(data_file::choice_field(k));
    v.COLUMN_PATIENT_ID[col] = data.get(data_file::PATIENT_ID);
    v.COLUMN_EXAM_DATE[col] = data.get(data_file::EXAM_DATE);
    v.VISIT_REMARKS[col] = data.raw(data_file::REMARKS);
    if (is_stray_key(v.VISIT_URINE_SG[col])) v.VISIT_URINE_SG[col].clear();
    for (int file = 1; file <= 2; ++file)
        for (int k = 1; k <= 5; ++k)
            companion_text(v, file, k)[col] = (file == 1 ? t1 : t2).get(companion::text_field(k));
    auto& results = v.RESULTS[col];
    for (int n = 1; n <= 100; ++n) {
        const auto i = static_cast<std::size_t>(n);
        results[i] = loaded_item(n, data.view(), data_file::ITEM_VALUE, i, blank);
        results[i + 100] = loaded_item(n + 100, t1.view(), companion::SLOT, i, blank);
        results[i + 200] = loaded_item(n + 200, t2.view(), companion::SLOT, i, blank);
    }
}

}  // namespace qv
