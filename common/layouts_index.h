#pragma once
// The examinee index files IDNO and RECO, and the visit chain that leads from an examinee's head
// record in DATA to all of that examinee's visits.
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/layout.h"
#include "common/visit_reader.h"

namespace qv {

// IDNO: one issued examinee number per record, the highest in the last record.
namespace idno {
inline constexpr std::string_view FILE_NAME = "IDNO";
inline constexpr std::size_t RECORD_LENGTH = 800;
inline constexpr Field INDEX_ID{"INDEX_ID", 0, 10};
inline constexpr Field FIELDS[] = {INDEX_ID};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace idno

// RECO: record r holds the head DATA records of examinee numbers 20 (r - 1) + 1 to 20 r.
namespace reco {
inline constexpr std::string_view FILE_NAME = "RECO";
inline constexpr std::size_t RECORD_LENGTH = 800;
inline constexpr std::size_t SLOTS_PER_RECORD = 20;
inline constexpr Field VISIT_RECNO{"VISIT_RECNO", 0, 8, SLOTS_PER_RECORD, 8};
inline constexpr Field FIELDS[] = {VISIT_RECNO};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());

struct Position {
    long record;
    std::size_t slot;
    bool operator==(const Position&) const = default;
};
// Where examinee number n (from 1) stands: record ceil(n / 20), slot ((n - 1) mod 20) + 1.
// A number below 1 would ask for record 0 or below: RuntimeError code 5, as the record file refuses it.
Position position(long examinee_number);
}  // namespace reco

// The highest issued examinee number from the INDEX_ID fields of IDNO in record order: the scan
// stops at a blank or zero record, so a blank record ends the issued numbers. 0 for an empty file.
long highest_issued_id(const std::vector<RecordView>& idno_records);
// The same, read from IDNO itself up to that record. A record another workstation holds is read again by
// `retry`; one still held after it is HeldInScan naming IDNO.
class RecordFile;
long highest_issued_id(const RecordFile& idno_file, const BusyRetry& retry);

}  // namespace qv
