#pragma once
// Single fields of visit files put into a test folder: the values that the visit writer leaves blank
// (birth date, list choices, memo lines).
#include "common/roster_files.h"
#include "labedit_fixture.h"

namespace labedit_test {

// Puts a value into a field of record r of a visit file (the record read first when the file holds it).
inline void put(const Folder& f, const qv::Layout& layout, long r, const qv::Field& field, const std::string& value,
                std::size_t i = 1) {
    qv::RecordFile file(f.file(layout.name), layout);
    qv::Record record(layout);
    if (file.record_count() >= static_cast<std::size_t>(r)) file.read(static_cast<std::size_t>(r), record);
    record.set(field, value, i);
    file.write(static_cast<std::size_t>(r), record);
}

inline void put_data(const Folder& f, long r, const qv::Field& field, const std::string& value) {
    put(f, qv::data_file::LAYOUT, r, field, value);
}

// SIND2 records 1..n, memo lines as given (line k of record r at all[r - 1][k - 1]).
inline void memos(const Folder& f, const std::vector<std::vector<std::string>>& all) {
    qv::RecordFile file(f.file("SIND2"), qv::sind2::LAYOUT);
    for (std::size_t r = 1; r <= all.size(); ++r) {
        qv::Record record(qv::sind2::LAYOUT);
        for (std::size_t k = 1; k <= all[r - 1].size(); ++k) record.set(qv::sind2::MEMO_LINE, all[r - 1][k - 1], k);
        file.write(r, record);
    }
}

}  // namespace labedit_test
