#pragma once
// Visits for the data-entry form's tests: the list's visits with any field of their record files set,
// and the session that opens one of them from the list.
#include "labedit_fixture.h"

#include <algorithm>

namespace labedit_test {

// The folder with field-level access to the visit files.
class EntryFolder : public Folder {
public:
    // Writes the visits and gives every one a KENS and a KAIGO_DAT record as well.
    void entry_visits(const std::vector<Visit>& all) {
        visits(all);
        for (const qv::Layout* layout : {&qv::kens::LAYOUT, &qv::kaigo_dat::LAYOUT}) {
            qv::RecordFile file(this->file(layout->name), layout->record_length);
            for (std::size_t k = 1; k <= all.size(); ++k) file.write(k, qv::Record(*layout));
        }
    }
    // Sets one field of record n of a visit file (the rest of the record kept).
    void set(const qv::Layout& layout, long n, const qv::Field& field, const std::string& value, std::size_t i = 1) {
        qv::RecordFile f(file(layout.name), layout.record_length);
        qv::Record r = f.read(static_cast<std::size_t>(n), layout);
        r.set(field, value, i);
        f.write(static_cast<std::size_t>(n), r);
    }
    std::string get(const qv::Layout& layout, long n, const qv::Field& field, std::size_t i = 1) const {
        qv::RecordFile f(file(layout.name), layout.record_length, qv::OpenMode::read_only);
        return f.read(static_cast<std::size_t>(n), layout).get(field, i);
    }
    // The record's bytes as stored.
    std::string record_bytes(const qv::Layout& layout, long n) const {
        qv::RecordFile f(file(layout.name), layout.record_length, qv::OpenMode::read_only);
        return f.read_bytes(static_cast<std::size_t>(n));
    }
    void data(long n, const qv::Field& field, const std::string& value, std::size_t i = 1) {
        set(qv::data_file::LAYOUT, n, field, value, i);
    }
    void wbcc(long n, const std::vector<std::string>& values) {
        std::filesystem::create_directories(labfiles() / "WBCC");
        qv::wbcc::write_values(labfiles() / ("WBCC/WBCC_" + std::to_string(n)), values);
    }
};

// A visit of an examinee whose chain ends with its own record.
inline Visit visit_with_chain(std::vector<long> chain) {
    Visit v;
    v.chain = std::move(chain);
    return v;
}

// Opens record n from the list (the row that carries it).
inline void open_visit(Session& s, long n) {
    const std::vector<long> records = s.records();
    const auto at = std::find(records.begin(), records.end(), n);
    ASSERT_NE(at, records.end()) << "record " << n << " is listed";
    s.d.double_click_row("LIST1", static_cast<int>(at - records.begin()));
}

inline const qv::labedit::EntryState& entry(const Labedit& m) { return m.state().entry; }

}  // namespace labedit_test
