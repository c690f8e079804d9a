#include "common/layouts_index.h"

#include <optional>

#include "common/held_reads.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/runtime_error.h"

namespace qv {

namespace reco {

Position position(long n) {
    if (n < 1) throw RuntimeError(err::illegal_call, "RECO position of examinee number " + std::to_string(n));
    const long record = (n - 1) / static_cast<long>(SLOTS_PER_RECORD) + 1;
    const auto slot = static_cast<std::size_t>((n - 1) % static_cast<long>(SLOTS_PER_RECORD)) + 1;
    return {record, slot};
}

}  // namespace reco

namespace {

// A record number as the index and chain fields hold it (decimal digits; blank reads 0).
long record_number(std::string_view cp932_field) { return stored_integer(cp932_field); }

}  // namespace

namespace {

// The issued numbers in record order up to the first of value 0; `next` hands out the next record.
template <class Next>
long highest_of(Next&& next) {
    long highest = 0;
    while (const std::optional<RecordView> r = next()) {
        const long v = record_number(r->cp932(idno::INDEX_ID));
        if (v == 0) break;
        highest = v;
    }
    return highest;
}

}  // namespace

long highest_issued_id(const std::vector<RecordView>& idno_records) {
    auto it = idno_records.begin();
    return highest_of([&]() -> std::optional<RecordView> {
        if (it == idno_records.end()) return std::nullopt;
        return *it++;
    });
}

long highest_issued_id(const RecordFile& idno_file, const BusyRetry& retry) {
    const std::filesystem::path folder = idno_file.path().parent_path();
    const HeldRecordReads reads(folder, retry);
    RecordScanner scan(idno_file, idno::LAYOUT);
    return highest_of([&]() -> std::optional<RecordView> {
        if (!reads(idno::LAYOUT, [&] { return scan.next(); })) return std::nullopt;
        return scan.view();
    });
}

}  // namespace qv
