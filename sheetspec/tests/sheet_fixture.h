#pragma once
// A data folder written field by field: record n of a visit file with the fields a test names, every other
// byte blank, as the other suite leaves a field it never filled.
#include "common/layout.h"
#include "common/layouts_visit.h"
#include "common/masters_criteria.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sheet_files.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/visit_writer.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace qv::sheetspec::test {

using testsupport::Put;

struct SheetFolder {
    testsupport::ScratchFolder dir{"sheetspec"};
    void put(const Layout& layout, long n, std::initializer_list<Put> fields) {
        testsupport::put_fields(dir.path, layout, n, fields);
    }
    // Every check item chosen (TOKU_CK) and check-up 1 the one chosen (KENSIN_TOK).
    void choose_all() {
        RecordFile switches(dir / "TOKU_CK", toku_ck_2::LAYOUT);
        Record r(toku_ck_2::LAYOUT);
        for (std::size_t i = 1; i <= toku_ck_2::SWITCHES; ++i) r.set(toku_ck_2::ROW_SWITCH, "1", i);
        switches.write(1, r);
        put(checkup_choice::KENSIN_TOK, 1, {{&checkup_choice::CHECKUP_CHOICE, 1, "1"}});
    }
    // RECO: examinee ID -> the DATA record of its head.
    void index(const std::map<long, long>& heads) { testsupport::write_index(dir.path, 100, heads); }
    // The examinee's visits in the order of its head record's chain (the head is the first of them).
    void chain(const std::vector<long>& visits) {
        std::vector<Put> links;
        for (std::size_t j = 0; j < visits.size(); ++j) {
            put(data_file::LAYOUT, visits[j], {{&data_file::CHECKUP_INDEX, 1, "1"}});
            put(data_file::LAYOUT, visits.front(), {{&data_file::VISIT_LINK, j + 1, std::to_string(visits[j])}});
        }
    }
};

// Two examinees with every file the sheet reads: examinee 1 (ID 1) with a visit of 2011 (record 1) and
// the printed visit (record 2), who cannot sleep well; examinee 2 (ID 2, record 3) without a
// questionnaire record and without triglycerides; criteria in HANTEI and TOKUTEI_H.
inline void write_two_examinees(SheetFolder& f) {
    const auto visit = [&f](long n, std::initializer_list<Put> data) {
        f.put(data_file::LAYOUT, n, data);
        for (const Layout* l : {&tuketa::LAYOUT, &tuketa_2::LAYOUT, &kens::LAYOUT, &sind::LAYOUT, &toku::LAYOUT,
                                &sind2::LAYOUT, &kaigo_dat::LAYOUT}) {
            f.put(*l, n, {});
        }
    };
    const auto put_all = [&f](const Layout& layout, const std::vector<Put>& puts) {
        for (const Put& p : puts) f.put(layout, 1, {p});
    };
    using namespace data_file;
    // Examinee 1: a visit of 2011 (record 1) and the printed visit (record 2).
    f.choose_all();
    f.index({{1, 1}, {2, 3}});
    visit(1, {{&SEX, 1, "1"}, {&EXAM_DATE, 1, "2011/05/10"}, {&ITEM_VALUE, 28, "6.2"}});
    visit(2, {{&SEX, 1, "1"},
              {&PATIENT_ID, 1, "1"},
              {&EXAM_DATE, 1, "2024/05/10"},
              {&KANJI_NAME_1, 1, "山田太郎"},
              {&HEIGHT, 1, "170"},
              {&WEIGHT, 1, "65"},
              {&AGE, 1, "50"},
              {&ITEM_VALUE, 59, "140"},
              {&ITEM_VALUE, 60, "90"},
              {&ITEM_VALUE, 14, "200"},
              {&ITEM_VALUE, 13, "50"},
              {&ITEM_VALUE, 27, "95"},
              {&ITEM_VALUE, 28, "5.5"}});
    f.put(tuketa_2::LAYOUT, 2, {{&companion::SLOT, 30, "90"}});
    f.put(kens::LAYOUT, 2, {{&kens::KENS_TEXT, 3, "1"}, {&kens::KENS_NOTE30, 1, "山田太郎"}});
    f.put(sind2::LAYOUT, 2, {{&sind2::NOTE_B, 4, "1"}});
    f.put(kaigo_dat::LAYOUT, 2, {{&kaigo_dat::ANSWER, 28, "1"}});
    // Examinee 2 (record 3): no questionnaire record, no triglycerides.
    visit(3, {{&SEX, 1, "2"},
              {&PATIENT_ID, 1, "2"},
              {&EXAM_DATE, 1, "2024/05/11"},
              {&ITEM_VALUE, 59, "120"},
              {&ITEM_VALUE, 60, "70"}});
    f.put(tuketa_2::LAYOUT, 3, {{&companion::SLOT, 30, "70"}});
    f.put(kens::LAYOUT, 3, {{&kens::KENS_NOTE30, 1, "佐藤花子"}});
    std::filesystem::resize_file(f.dir / kaigo_dat::LAYOUT.name, 2 * kaigo_dat::RECORD_LENGTH);
    f.chain({1, 2});
    f.chain({3});

    testsupport::HanteiCriteria()
        .criterion(30, {"0", "149", "150", "299"})
        .criterion(40, {"18.5", "24.9", "0", "18.4", "25", "29.9"})
        .write(f.dir / hantei::FILE_NAME);
    using namespace tokutei_h;
    std::vector<Put> limits;
    for (auto [field, value] : {std::pair{JUDGE_WAIST_M, "85"},
                                {JUDGE_WAIST_F, "90"},
                                {JUDGE_GLUCOSE, "110"},
                                {JUDGE_HBA1C, "6.0"},
                                {JUDGE_TG, "150"},
                                {JUDGE_HDL, "40"},
                                {JUDGE_SYSTOLIC, "130"},
                                {JUDGE_DIASTOLIC, "85"},
                                {GUIDE_WAIST_M, "85"},
                                {GUIDE_WAIST_F, "90"},
                                {GUIDE_TG, "150"},
                                {GUIDE_SYSTOLIC, "130"},
                                {GUIDE_DIASTOLIC, "85"},
                                {GUIDE_SKIP_MISSING, "1"}}) {
        limits.push_back({&CRITERION_FIELD, field, value});
    }
    put_all(tokutei_h::LAYOUT, limits);
}

}  // namespace qv::sheetspec::test
