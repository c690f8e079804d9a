// The demonstration folder as the programs will meet it: every file present, the same bytes from the
// same seed, and visit chains and index files that agree with each other.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "common/data_drive.h"
#include "common/layouts_index.h"
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/masters.h"
#include "common/masters_criteria.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/runtime_error.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "common/visit_reader.h"
#include "demo/demo_builder.h"
#include "demo/demo_masters.h"
#include "testsupport/scratch_folder.h"

namespace qv::demo {
namespace {

namespace fs = std::filesystem;

// GoogleTest makes a new fixture object for each test, so every test builds into its own scratch
// folder and no test sees files that another one left.
class DemoFolder : public ::testing::Test {
protected:
    testsupport::ScratchFolder scratch{"qv-demo"};
    // Declared after scratch because members are initialised in declaration order and this one
    // reads scratch.path.
    fs::path root = scratch.path;
};

std::string file_bytes(const fs::path& p) { return testsupport::get_bytes(p); }

// Keys are paths relative to the folder, so two trees built in different places compare file by
// file. Only regular files enter the map: a tree of empty directories gives an empty map, which
// the empty data folder test relies on.
std::map<std::string, std::string> folder_bytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = file_bytes(entry.path());
    }
    return files;
}

TEST_F(DemoFolder, LaysOutEveryFileOfTheProgramAndDataFolders) {
    const Summary s = build_demo(root);
    EXPECT_EQ(s.examinees, 300);
    EXPECT_GT(s.visits, 600);
    EXPECT_GT(s.deleted_visits, 0);
    const fs::path lab = root / "LABFILES";
    for (const char* f : {"DDRR", "CP.WAV", "DP.wav", "SISETUMEI"}) EXPECT_TRUE(fs::is_regular_file(root / f)) << f;
    for (const char* f :
         {"DATA",           "TUKETA",      "TUKETA_2",     "TUKE_2021",     "KENS",        "KAIGO_DAT",
          "SIND2",          "TOKU",        "TOKU_2",       "IDNO",          "RECO",        "KIJUN.DA",
          "IRAI.DA",        "C_KEI.da",    "EKG_LONG",     "EKG_SHORT",     "KOME.DA",     "ZOU_TUKETA",
          "ZOU_TUKE_KIJUN", "HANTEI",      "HANTEI_2",     "TOKUTEI_H",     "TANTOUI_SYA", "KENSASYA",
          "HAN_ISI",        "IN_DATA",     "INSATU_MAIN",  "VORER_MOKUHYO", "KENSIN_MIKA", "KENSUU",
          "LBQ_CHE",        "PSLOCK",      "PSLOCK_4",     "PSLOCK_5",      "Z_ZENT",      "Z_AAGY",
          "Z_JWGY",         "KOUMOKU_HL7", "INSATU_KAIGO", "KENSIN_JIG",    "TOKU_CK_2",   "DANTAIMEI_5"}) {
        EXPECT_TRUE(fs::is_regular_file(lab / f)) << f;
    }
    for (const char* d : {"GAZO", "WBCC", "JOUHOU"}) EXPECT_TRUE(fs::is_directory(lab / d)) << d;
    // The menu's first-run copies of a new data folder are the masters the data folder starts with.
    for (const char* f : {"KIJUN.DA", "HANTEI", "HANTEI_2", "KOUMOKU_HL7"}) {
        // Compares contents and not just presence, so the KOTAIHENDOU copy of a master and the one
        // in LABFILES must be changed together.
        EXPECT_EQ(file_bytes(root / "KOTAIHENDOU" / f), file_bytes(lab / f)) << f;
    }
    EXPECT_EQ(read_data_drive(root), "");
    const std::string wav = file_bytes(root / "CP.WAV");
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // Bytes 4 to 7 are skipped because a RIFF header keeps its length there, which depends on the
    // sound.
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_GT(wav.size(), 1000u);

    // Every companion file holds a record for every visit.
    const RecordFile data(lab / "DATA", data_file::LAYOUT, OpenMode::read_only);
    // A visit is found in the companion files by its DATA record number, so the loop below holds
    // each of them to this same count. One record too few would leave the last visit without its
    // companion data.
    EXPECT_EQ(data.record_count(), static_cast<std::size_t>(s.visits));
    for (const Layout* l : {&tuketa::LAYOUT, &tuketa_2::LAYOUT, &tuke_2021::LAYOUT, &kens::LAYOUT, &kaigo_dat::LAYOUT,
                            &sind2::LAYOUT, &sind::LAYOUT, &toku::LAYOUT, &toku::LAYOUT_2, &insatu_kaigo::LAYOUT}) {
        const RecordFile f(lab / l->name, *l, OpenMode::read_only);
        EXPECT_EQ(f.record_count(), data.record_count()) << l->name;
        // The count alone need not show a file that ends partway through a record; the remainder
        // does.
        EXPECT_EQ(f.size() % l->record_length, 0u) << l->name;
    }
    // A new visit's byte ranges outside the fields are blank, as the reception programs leave them.
    const std::string first = file_bytes(lab / "DATA").substr(0, 2000);
    EXPECT_EQ(first.substr(0, 14), std::string(14, ' '));
    EXPECT_EQ(first.substr(1414, 6), std::string(6, ' '));
    // 1830 + 170 = 2000, so this also fails if DATA is shorter than the 2000 bytes taken above.
    EXPECT_EQ(first.substr(1830), std::string(170, ' '));
}

TEST_F(DemoFolder, TheSameSeedGivesTheSameBytesAndAnotherSeedOtherVisits) {
    build_demo(root / "a");
    build_demo(root / "b");
    Options other;
    other.seed = 7;
    build_demo(root / "c", other);
    const auto a = folder_bytes(root / "a"), b = folder_bytes(root / "b"), c = folder_bytes(root / "c");
    EXPECT_EQ(a.size(), b.size());
    // The sizes were compared first, so finding each file of a in b is enough to prove that
    // neither folder has an extra one. The name is looked up before at() is called, which would
    // throw on a missing key.
    for (const auto& [name, bytes] : a) EXPECT_TRUE(b.contains(name) && b.at(name) == bytes) << name;
    EXPECT_NE(a.at("LABFILES/DATA"), c.at("LABFILES/DATA"));
    // The masters must not depend on the seed: only the generated visits may differ between data
    // sets.
    EXPECT_EQ(a.at("LABFILES/KIJUN.DA"), c.at("LABFILES/KIJUN.DA"));
}

TEST_F(DemoFolder, IndexFilesAndVisitChainsAgree) {
    const Summary s = build_demo(root);
    const fs::path lab = root / "LABFILES";
    RecordFile data(lab / "DATA", data_file::LAYOUT, OpenMode::read_only);
    RecordFile idno_file(lab / "IDNO", idno::LAYOUT, OpenMode::read_only);
    RecordFile reco_file(lab / "RECO", reco::LAYOUT, OpenMode::read_only);
    // IDNO holds one record per examinee, and the highest number issued must equal that count, so
    // the numbers 1 to s.examinees can drive the loop below.
    ASSERT_EQ(idno_file.record_count(), static_cast<std::size_t>(s.examinees));

    std::vector<Record> ids;
    for (std::size_t k = 1; k <= idno_file.record_count(); ++k) ids.push_back(idno_file.read(k, idno::LAYOUT));
    std::vector<RecordView> id_views;
    // The views are taken in a second loop, once ids has stopped growing, so no reallocation can
    // move a record after its view was made.
    for (const Record& r : ids) id_views.push_back(r.view());
    EXPECT_EQ(highest_issued_id(id_views), s.examinees);

    RecordFile sind_file(lab / "SIND", sind::LAYOUT, OpenMode::read_only);
    std::set<long> seen;
    long deleted = 0;
    for (long n = 1; n <= s.examinees; ++n) {
        std::map<std::string, std::vector<std::string>> ecg_by_checkup;  // the examinee's ECG judgements so far
        // A RECO record holds the entries of several examinees, so the examinee number is turned
        // into a record and a slot within it. The entry there is the record number of the
        // examinee's newest visit.
        const reco::Position at = reco::position(n);
        const long head =
            static_cast<long>(val(reco_file.read(at.record, reco::LAYOUT).cp932(reco::VISIT_RECNO, at.slot)));
        // Zero means that RECO names no visit for this examinee, so there is no chain to follow.
        if (head == 0) continue;
        const Record head_record = data.read(head, data_file::LAYOUT);
        // The chain runs from the oldest visit to the newest and ends with the visit it was read
        // from. If an examinee's chain is 3, 8, 15, then RECO must name 15, and visit 8 read by
        // itself must give 3, 8.
        const std::vector<long> chain = visit_chain(head_record.view(), qv::ChainStop::FirstZero);
        ASSERT_FALSE(chain.empty()) << n;
        EXPECT_EQ(chain.back(), head) << n;
        for (std::size_t j = 0; j < chain.size(); ++j) {
            const Record visit = data.read(chain[j], data_file::LAYOUT);
            EXPECT_EQ(visit.get(data_file::PATIENT_ID), std::to_string(n));
            // Each visit's own chain is the examinee's chain up to itself, and the dates do not go back.
            EXPECT_EQ(visit_chain(visit.view(), qv::ChainStop::FirstZero),
                      std::vector<long>(chain.begin(), chain.begin() + j + 1));
            // The first visit has nothing before it to compare with. Equal dates pass, so two
            // visits on one day are allowed.
            if (j > 0) {
                EXPECT_GE(visit.get(data_file::EXAM_DATE),
                          data.read(chain[j - 1], data_file::LAYOUT).get(data_file::EXAM_DATE));
            }
            // The set is shared by all examinees, so a visit that appears twice in one chain or in
            // the chains of two people fails here. With the size check after the loop, this proves
            // that every visit belongs to exactly one chain.
            EXPECT_TRUE(seen.insert(chain[j]).second) << chain[j];
            // Deleted visits stay linked in their chain and count towards s.visits; only their
            // mark tells them apart.
            deleted += is_deleted_visit(visit.view()) ? 1 : 0;
            // A check-up visit's SIND carries the ECG judgements of its check-up's two visits before it.
            const Record sind_record = sind_file.read(chain[j], sind::LAYOUT);
            const std::string ecg = sind_record.get(sind::STATUS_CODE, sind::ECG_JUDGEMENT);
            // A visit without an ECG judgement is neither checked nor added to the history, so the
            // next judged visit looks past it.
            if (ecg.empty()) continue;
            // The history is kept per check-up, and its map is made anew for each examinee.
            // Indexing creates an empty list at the first visit of a check-up, for which both
            // codes must then be blank.
            std::vector<std::string>& earlier = ecg_by_checkup[visit.get(data_file::CHECKUP_INDEX)];
            // With judgements A, B and C on three visits of one check-up, the third must carry B
            // in SIND_CODE_1 and A in SIND_CODE_2.
            EXPECT_EQ(sind_record.get(sind::SIND_CODE_1), earlier.empty() ? "" : earlier.back()) << chain[j];
            EXPECT_EQ(sind_record.get(sind::SIND_CODE_2), earlier.size() < 2 ? "" : earlier[earlier.size() - 2]);
            // A deleted visit has its own codes checked but passes nothing on. If the second of
            // the visits A, B, C is deleted, the third carries A in the first code and a blank in
            // the second.
            if (!is_deleted_visit(visit.view())) earlier.push_back(ecg);
        }
    }
    EXPECT_EQ(static_cast<long>(seen.size()), s.visits);
    EXPECT_EQ(deleted, s.deleted_visits);
}

// The loop gathers counts over all visits and the limits are checked at the end, so the data must
// be varied as a whole while no single visit has to be out of range.
TEST_F(DemoFolder, ResultsFallBelowAndAboveTheRangesOfTheMasterAndNamesSpanTheEras) {
    const Summary s = build_demo(root);
    const fs::path lab = root / "LABFILES";
    const auto kijun = read_master(lab / "KIJUN.DA", kijun_da::FORMAT);
    RecordFile data(lab / "DATA", data_file::LAYOUT, OpenMode::read_only);
    RecordFile tuke(lab / "TUKE_2021", tuke_2021::LAYOUT, OpenMode::read_only);
    RecordFile tuketa2(lab / "TUKETA_2", tuketa_2::LAYOUT, OpenMode::read_only);
    int low = 0, high = 0, tails = 0, cut_inside = 0, waists = 0;
    std::set<std::string> eras;
    for (long r = 1; r <= s.visits; ++r) {
        const Record visit = data.read(r, data_file::LAYOUT);
        const bool man = val(visit.get(data_file::SEX)) == 1;
        for (const DemoItem& item : demo_items()) {
            const std::string text = visit.get(data_file::ITEM_VALUE, item.item);
            // Items with a non-zero range_from_60 are left out because the lookup below uses only
            // item.range.
            if (text.empty() || item.range_from_60 != 0) continue;
            const MasterLine& line = kijun.at(item.range - 1);
            const double v = val(text);
            // The conditional applies to the whole comparison, so this adds 1 or 0. A value equal
            // to a limit counts as neither low nor high.
            low += v < val(value(line, man ? kijun_da::LOW_MALE : kijun_da::LOW_FEMALE)) ? 1 : 0;
            high += v > val(value(line, man ? kijun_da::HIGH_MALE : kijun_da::HIGH_FEMALE)) ? 1 : 0;
        }
        // The waist (result 230) lies where waists lie, past the limit now and then.
        const std::string waist = tuketa2.read(r, tuketa_2::LAYOUT).get(companion::SLOT, 30);
        // Not every visit has a waist. The empty ones are skipped here, and the final check asks
        // that more than half of the visits have one.
        if (!waist.empty()) {
            ++waists;
            EXPECT_GE(val(waist), 60.0) << "visit " << r;
            EXPECT_LE(val(waist), 125.0) << "visit " << r;
        }
        // The first character of the birth date is the letter of the Japanese era. A blank date
        // would put an empty string into the set and fail the exact comparison at the end.
        eras.insert(visit.get(data_file::BIRTH_DATE).substr(0, 1));
        const Record names = tuke.read(r, tuke_2021::LAYOUT);
        tails += names.get(tuke_2021::KANJI_NAME_2).empty() ? 0 : 1;
        // A long name cut inside a character, as the other suite cuts it, reads whole.
        const std::string_view head = visit.cp932(data_file::KANJI_NAME_1);
        // The two lengths differ only where the first name field ends in half of a two-byte
        // character. The name is then readable only by joining DATA's field with its tail in
        // TUKE_2021, which is why both views are passed.
        if (head_cp932(head).size() < trim_cp932(head).size()) {
            ++cut_inside;
            EXPECT_EQ(read_split(split_texts::KANJI_NAME, visit.view(), names.view()).find('?'), std::string::npos);
            EXPECT_GT(sjis_width(read_split(split_texts::KANJI_NAME, visit.view(), names.view())), 20);
        }
    }
    // Without this the checks on cut names could pass by never having run.
    EXPECT_GT(cut_inside, 0);
    EXPECT_GT(low, 100);
    EXPECT_GT(high, 100);
    EXPECT_EQ(eras, (std::set<std::string>{"M", "T", "S", "H", "R"}));
    EXPECT_GT(tails, 0);
    EXPECT_GT(waists, s.visits / 2);
}

TEST_F(DemoFolder, PrefixOnlyWritesTheProgramFolderFiles) {
    Options o;
    o.prefix = "/srv/lab/";
    o.data_folder = false;
    build_demo(root, o);
    EXPECT_EQ(read_data_drive(root), "/srv/lab/");
    EXPECT_TRUE(fs::is_regular_file(root / "CP.WAV"));
    EXPECT_TRUE(fs::is_regular_file(root / "DP.wav"));
    EXPECT_FALSE(fs::exists(root / "LABFILES"));
    for (const char* f : {"KIJUN.DA", "HANTEI", "HANTEI_2", "KOUMOKU_HL7"}) {
        EXPECT_TRUE(fs::is_regular_file(root / "KOTAIHENDOU" / f)) << f;
    }

    // This prefix is 52 characters long. The refusal must come before DDRR is written, since a
    // shortened prefix would still look like a valid folder.
    o.prefix = "/" + std::string(50, 'x') + "/";  // would be cut in DDRR and name another folder
    EXPECT_THROW(build_demo(root / "long", o), RuntimeError);
    EXPECT_FALSE(fs::exists(root / "long" / "DDRR"));
}

TEST_F(DemoFolder, EveryCriterionThatASheetGradesOrTheGuidePrintsIsFilled) {
    build_demo(root);
    // HANTEI: blood pressure, urine, blood counts (children's too), liver, lipids, glucose, HbA1c, kidney,
    // PSA and LDH by age, BMI, waist, occult blood, FIB-4; HANTEI_2: the glucose of a visit that is not
    // fasting.
    const std::size_t hantei_used[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                       18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                       35, 36, 37, 38, 39, 40, 42, 44, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    // Reads the whole first record as raw bytes, from which the callers pick single elements by
    // position.
    const auto criteria = [&](std::string_view file) {
        RecordFile f(root / "LABFILES" / file, hantei::RECORD_LENGTH, OpenMode::read_only);
        return f.read_bytes(1);
    };
    const std::string hantei_record = criteria(hantei::FILE_NAME);
    for (std::size_t item : hantei_used) {
        // Blank padding is trimmed away, so an element of spaces counts as unfilled. Only presence
        // is tested here, not whether the limit is sensible.
        const std::string high = trimmed(field_bytes::get(hantei_record, hantei::CRITERION, hantei::element(item, 2)));
        EXPECT_FALSE(high.empty()) << "HANTEI item " << item << " has no a range";
    }
    const std::string hantei_2 = criteria(hantei::FILE_NAME_2);
    EXPECT_FALSE(trimmed(field_bytes::get(hantei_2, hantei::CRITERION, hantei::element(1, 2))).empty());
    // The comprehensive sheet grades the items of each check-up's course file, named after the check-up.
    for (const std::string_view name : checkup_names()) {
        RecordFile f(root / "LABFILES" / name, checkup_course::RECORD_LENGTH, OpenMode::read_only);
        EXPECT_EQ(trimmed(field_bytes::get(f.read_bytes(1), checkup_course::ITEM_FLAG, 1)), "1") << name;
    }
}

TEST_F(DemoFolder, APrefixFolderWithoutADataFolderGetsAnEmptyOne) {
    const fs::path shared = root / "shared";
    fs::create_directories(shared);
    EXPECT_TRUE(lay_out_empty_data_folder(shared));
    for (const char* sub : {"LABFILES", "LABFILES/GAZO", "LABFILES/WBCC", "LABFILES/JOUHOU"})
        EXPECT_TRUE(fs::is_directory(shared / sub)) << sub;
    // Passes although the subfolders exist, because folder_bytes lists regular files only.
    EXPECT_TRUE(folder_bytes(shared).empty()) << "no file: the menu copies the first-run masters";

    // A data folder of any case is the clinic's: nothing is added to it.
    const fs::path copied = root / "copied";
    fs::create_directories(copied / "LabFiles");
    EXPECT_FALSE(lay_out_empty_data_folder(copied));
    // On a file system that tells upper from lower case, a second folder could appear beside
    // LabFiles, and the programs would then have two candidates for the same data.
    EXPECT_FALSE(fs::exists(copied / "LABFILES"));
    EXPECT_FALSE(fs::exists(copied / "LabFiles" / "GAZO"));
}

TEST_F(DemoFolder, AnExistingDataFolderIsKeptWhenAsked) {
    build_demo(root);
    const fs::path data = root / "LABFILES" / "DATA";
    // Cutting DATA to 2000 bytes makes a rebuild visible by size alone: a kept file stays at 2000,
    // a rebuilt one is larger.
    fs::resize_file(data, 2000);  // as if the user's own data
    Options keep;
    keep.keep_existing_data = true;
    EXPECT_TRUE(build_demo(root, keep).kept_existing_data);
    EXPECT_EQ(fs::file_size(data), 2000u);
    EXPECT_TRUE(fs::is_regular_file(root / "DDRR"));
    EXPECT_FALSE(build_demo(root).kept_existing_data);
    EXPECT_GT(fs::file_size(data), 2000u);
}

TEST_F(DemoFolder, LargeFoldersHaveExactlyTheVisitsAsked) {
    Options o;
    // A count that is not round shows whether the builder stops at the exact visit and not at the
    // end of a block or of an examinee's visits.
    o.visits = 5003;
    const Summary s = build_demo(root, o);
    EXPECT_EQ(s.visits, 5003);
    const RecordFile data(root / "LABFILES" / "DATA", data_file::LAYOUT, OpenMode::read_only);
    // The file is counted as well, since the summary could repeat the number asked for without
    // that many records being written.
    EXPECT_EQ(data.record_count(), 5003u);
}

}  // namespace
}  // namespace qv::demo
