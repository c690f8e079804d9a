#pragma once
// Visits for the data-entry form's tests: the list's visits with any field of their record files set,
// and the session that opens one of them from the list.
#include "labedit_fixture.h"

#include <algorithm>
#include <functional>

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

// Visits that register as they stand: a requesting source, an age, a kana name with its blank.
class Registrable : public EntryFolder {
public:
    // `adjust` changes visit k (from 1) before it is written.
    explicit Registrable(std::size_t count = 1, const std::function<void(Visit&, std::size_t)>& adjust = {}) {
        master("IRAI.DA", {irai_line("", "内科")});
        std::filesystem::create_directories(labfiles() / "WBCC");
        std::vector<Visit> all;
        for (std::size_t k = 1; k <= count; ++k) {
            Visit v = visit_with_chain({static_cast<long>(k)});
            v.requester = "1";
            v.kana = "ﾔﾏﾀﾞ ﾀﾛｳ" + std::to_string(k);
            if (adjust) adjust(v, k);
            all.push_back(v);
        }
        entry_visits(all);
        for (long n = 1; n <= static_cast<long>(count); ++n) {
            data(n, qv::data_file::AGE, "50");
            data(n, qv::data_file::BIRTH_DATE, "S49/01/01");
            set(qv::tuketa_2::LAYOUT, n, qv::tuketa_2::BIRTH_YEAR_WESTERN, "1974");
            set(qv::kens::LAYOUT, n, qv::kens::MEAL_TIMING, "1");
            set(qv::kens::LAYOUT, n, qv::kens::KENS_NOTE30, "山田太郎");
            set(qv::kaigo_dat::LAYOUT, n, qv::kaigo_dat::KAIGO_NOTE50, "山田太郎");
        }
    }
    // Every record of the six visit files of visit n, as stored.
    std::vector<std::string> all_bytes(long n) const {
        std::vector<std::string> out;
        for (const qv::Layout* l : {&qv::data_file::LAYOUT, &qv::tuketa::LAYOUT, &qv::tuketa_2::LAYOUT,
                                    &qv::tuke_2021::LAYOUT, &qv::kens::LAYOUT, &qv::kaigo_dat::LAYOUT})
            out.push_back(record_bytes(*l, n));
        return out;
    }
    // Bytes that no field of labedit's covers, and fields it never writes, with marks of their own.
    void mark_foreign_bytes(long n) {
        for (const qv::Layout* l : {&qv::data_file::LAYOUT, &qv::tuketa::LAYOUT, &qv::tuketa_2::LAYOUT,
                                    &qv::tuke_2021::LAYOUT, &qv::kens::LAYOUT, &qv::kaigo_dat::LAYOUT}) {
            qv::RecordFile f(file(l->name), l->record_length);
            std::string bytes = f.read_bytes(static_cast<std::size_t>(n));
            bytes.replace(0, 3, "#0#");
            bytes.replace(bytes.size() - 3, 3, "#Z#");
            f.write_bytes(static_cast<std::size_t>(n), bytes);
        }
        data(n, qv::data_file::PATIENT_ID, "4711");
        data(n, qv::data_file::VISIT_LINK, "99", 3);
        set(qv::tuketa::LAYOUT, n, qv::tuketa::PRINT_STATUS, "2");
        set(qv::tuketa::LAYOUT, n, qv::companion::COMMENT_LINE, "slot 21", 21);
        set(qv::kens::LAYOUT, n, qv::kens::KENS_TEXT, "questionnaire", 5);
        set(qv::kaigo_dat::LAYOUT, n, qv::kaigo_dat::ANSWER, "3", 7);
        set(qv::tuke_2021::LAYOUT, n, qv::tuke_2021::SALT_REPORTED, "1");
    }
};

// Four visits of one examinee: record 4 is opened, records 1 to 3 are its earlier visits in visit
// columns 1 to 3. Results and reference ranges are set per column and per range number.
class FourVisits : public Registrable {
public:
    FourVisits() : Registrable(4) {
        for (long k = 1; k <= 4; ++k)
            data(4, qv::data_file::VISIT_LINK, std::to_string(k), static_cast<std::size_t>(k));
    }
    // Item n (1 to 300) of visit column c.
    void result(long c, int item, const std::string& value) {
        const auto n = static_cast<std::size_t>(item);
        if (item <= 100) data(c, qv::data_file::ITEM_VALUE, value, n);
        else
            set(item <= 200 ? qv::tuketa::LAYOUT : qv::tuketa_2::LAYOUT, c, qv::companion::SLOT, value,
                (n - 1) % 100 + 1);
    }
    void person(long c, const std::string& sex, const std::string& age, const std::string& exam_date) {
        data(c, qv::data_file::SEX, sex);
        data(c, qv::data_file::AGE, age);
        data(c, qv::data_file::EXAM_DATE, exam_date);
    }
    // Reference range k of KIJUN.DA: male low and high, female low and high.
    void range(std::size_t k, const std::string& low_m, const std::string& high_m, const std::string& low_f,
               const std::string& high_f) {
        master("KIJUN.DA", ranges_.range(k, low_m, high_m, low_f, high_f).lines());
    }

private:
    KijunMaster ranges_;
};

struct Open {
    Session s;
    const Labedit& m;
    Open(Registrable& f, long n) : m(s.start(f)) { open_visit(s, n); }
};

}  // namespace labedit_test
