#include "common/layouts_index.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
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
long record_number(std::string_view cp932_field) { return static_cast<long>(val(cp932_field)); }

}  // namespace

std::vector<long> visit_chain(const RecordView& data_record) {
    std::vector<long> chain;
    for (std::size_t i = 1; i <= data_file::VISIT_LINK.count; ++i) {
        const long entry = record_number(data_record.cp932(data_file::VISIT_LINK, i));
        if (entry == 0) break;
        chain.push_back(entry);
    }
    return chain;
}

long highest_issued_id(const std::vector<RecordView>& idno_records) {
    long highest = 0;
    for (const RecordView& r : idno_records) {
        const long v = record_number(r.cp932(idno::INDEX_ID));
        if (v == 0) break;
        highest = v;
    }
    return highest;
}

}  // namespace qv
