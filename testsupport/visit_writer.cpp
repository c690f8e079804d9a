/*
 * Builds test data folders by turning in-memory visits and index entries into fixed-layout
 * records. Each visit becomes one DATA record and, unless companions are left out, a record under
 * the same number in three companion files, so the number alone ties them together. The index
 * writer works separately: its head map refers to visits by those record numbers, and nothing here
 * checks that they exist.
 */
#include "testsupport/visit_writer.h"

#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/split_text.h"

namespace qv::testsupport {

namespace {

// The stored parts of the visit's split texts that lie in `r`.
void put_parts(const Visit& v, Record& r) {
    for (const StoredSplit& s : v.split_parts) {
        const SplitText& t = *s.text;
        // Layouts are matched by address, not content. Head and tail are tested separately because
        // the two halves may belong to different records.
        if (&r.layout() == t.head.layout) r.set_cp932(*t.head.field, s.head_cp932, t.head.index);
        if (&r.layout() == t.tail.layout) r.set_cp932(*t.tail.field, s.tail_cp932, t.tail.index);
    }
}

}  // namespace

Visit deleted_visit() {
    Visit v;
    v.kana = "del" + v.kana;
    return v;
}

void write_visits(const std::filesystem::path& labfiles, const std::vector<Visit>& visits, Companions companions) {
    RecordFile data(labfiles / data_file::FILE_NAME, data_file::RECORD_LENGTH);
    RecordFile tuketa_f(labfiles / tuketa::FILE_NAME, companion::RECORD_LENGTH);
    RecordFile tuketa_2f(labfiles / tuketa_2::FILE_NAME, companion::RECORD_LENGTH);
    RecordFile tuke_2021f(labfiles / tuke_2021::FILE_NAME, companion::RECORD_LENGTH);
    for (std::size_t k = 1; k <= visits.size(); ++k) {
        const Visit& v = visits[k - 1];
        Record d(data_file::LAYOUT);
        d.set(data_file::KANA_NAME_1, v.kana);
        d.set(data_file::KANJI_NAME_1, v.kanji);
        d.set(data_file::PATIENT_ID, v.id);
        d.set(data_file::EXAM_DATE, v.date);
        d.set(data_file::REQUESTER_INDEX, v.requester);
        d.set(data_file::CHECKUP_INDEX, v.checkup);
        // The chain counts from 0 but the field's index from 1, so chain[0] lands in
        // VISIT_LINK(1).
        for (std::size_t i = 0; i < v.chain.size(); ++i)
            d.set(data_file::VISIT_LINK, std::to_string(v.chain[i]), i + 1);
        // Must come after the plain fields are set, or they would overwrite the stored halves.
        put_parts(v, d);
        data.write(k, d);
        if (companions == Companions::Left) continue;
        Record t(tuketa::LAYOUT);
        t.set(tuketa::CHART_ID, v.chart);
        t.set(tuketa::PRINT_STATUS, v.plan);
        t.set(tuketa::REPORTED_B4, v.b4);
        put_parts(v, t);
        tuketa_f.write(k, t);
        Record t2(tuketa_2::LAYOUT);
        t2.set(tuketa_2::REPORTED_A4, v.a4);
        t2.set(companion::SLOT, v.salt, 92);
        put_parts(v, t2);
        tuketa_2f.write(k, t2);
        Record t3(tuke_2021::LAYOUT);
        t3.set(tuke_2021::KANA_NAME_2, v.kana2);
        t3.set(tuke_2021::SALT_REPORTED, v.salt_done);
        put_parts(v, t3);
        tuke_2021f.write(k, t3);
    }
}

void write_index(const std::filesystem::path& labfiles, long highest, const std::map<long, long>& heads) {
    RecordFile idno_f(labfiles / idno::FILE_NAME, idno::RECORD_LENGTH);
    for (long n = 1; n <= highest; ++n) {
        Record r(idno::LAYOUT);
        r.set(idno::INDEX_ID, std::to_string(n));
        idno_f.write(static_cast<std::size_t>(n), r);
    }
    RecordFile reco_f(labfiles / reco::FILE_NAME, reco::RECORD_LENGTH);
    const auto slots = static_cast<long>(reco::SLOTS_PER_RECORD);
    // Rounds up so a partly filled last record is still written: highest equal to slots gives 1
    // record, slots + 1 gives 2, and 0 gives none.
    const long records = (highest + slots - 1) / slots;
    for (long r = 1; r <= records; ++r) {
        Record rec(reco::LAYOUT);
        for (std::size_t s = 1; s <= reco::SLOTS_PER_RECORD; ++s) {
            // Slot s of record r stands for examinee (r - 1) * slots + s, so record 2 starts at
            // slots + 1. Numbers without a head leave their slot unset.
            auto it = heads.find((r - 1) * slots + static_cast<long>(s));
            if (it != heads.end()) rec.set(reco::VISIT_RECNO, std::to_string(it->second), s);
        }
        reco_f.write(static_cast<std::size_t>(r), rec);
    }
}

}  // namespace qv::testsupport
