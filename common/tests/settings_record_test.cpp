// Record 1 of the one-record files, read one way by every program: a short file is its bytes padded
// with blanks, an empty one is the default; and the highest issued examinee number of a data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "common/id_lookup.h"
#include "common/layouts_index.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "testsupport/scratch_folder.h"

namespace qv {
namespace {

using testsupport::put_bytes;

TEST(SettingsRecord, AShortFileReadsAsPaddedWithBlanks) {
    testsupport::ScratchFolder dir;
    struct Case {
        const SettingsFile* file;
        std::string bytes;  // what another tool left in the file
        const char* value;
    };
    const Case cases[] = {
        {&settings::IN_DATA, "2" + std::string(9, ' '), "2"},  // 10 bytes of a 2000-byte record
        {&settings::IN_DATA, "1", "1"},
        {&settings::DDRR, "/srv/lab/", "/srv/lab/"},
        {&settings::LABEDIT_KENSUU, " 300 ", "300"},
        {&settings::INSATU_MAIN, "", "1"},                    // empty: the default
        {&settings::KENSIN_MIKA, std::string(600, ' '), ""},  // longer than a record: record 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file->name) + " of " + std::to_string(c.bytes.size()) + " bytes");
        put_bytes(dir / c.file->name, c.bytes);
        EXPECT_EQ(read_setting(dir.path, *c.file), c.value) << "a short settings file is read as padded with blanks";
    }

    put_bytes(dir / "VORER_MOKUHYO", "8.0       7.0");
    const std::optional<Record> salt = read_first_record(dir / "VORER_MOKUHYO", vorer_mokuhyo::LAYOUT);
    ASSERT_TRUE(salt);
    EXPECT_EQ(salt->get(vorer_mokuhyo::SALT_TARGET_1), "8.0");
    EXPECT_EQ(salt->get(vorer_mokuhyo::SALT_TARGET_2), "7.0");
    EXPECT_EQ(salt->get(vorer_mokuhyo::TARGET, 3), "");
    EXPECT_FALSE(read_first_record(dir / "ZOU_TUKETA", zou_tuketa::LAYOUT));
    EXPECT_FALSE(std::filesystem::exists(dir / "ZOU_TUKETA")) << "reading never creates the file";
}

// A setting is read at every opening of the window that uses it, and kept from one read to the next
// only while its file (for a missing file, its folder) is as it was: each change that another program
// can make between two openings is seen by the next read.
TEST(SettingsRecord, AChangeMadeBetweenTwoReadsIsSeen) {
    namespace fs = std::filesystem;
    const SettingsFile& file = settings::LABEDIT_KENSUU;  // "100" when missing
    const std::string record = settings_record(file, "70");
    struct Case {
        const char* change;
        bool present_before;  // holding "50"
        std::function<void(const fs::path& folder)> make;
        const char* value;
    };
    const Case cases[] = {
        {"rewritten in place", true, [&](const fs::path& f) { write_setting(f, file, "70"); }, "70"},
        {"rewritten, its old time put back", true,
         [&](const fs::path& f) {
             const auto t = fs::last_write_time(f / "KENSUU");
             write_setting(f, file, "70");
             fs::last_write_time(f / "KENSUU", t);
         },
         "70"},
        {"replaced by another file", true,
         [&](const fs::path& f) {
             put_bytes(f / "KENSUU.new", record);
             fs::rename(f / "KENSUU.new", f / "KENSUU");
         },
         "70"},
        {"removed", true, [](const fs::path& f) { fs::remove(f / "KENSUU"); }, "100"},
        {"created", false, [&](const fs::path& f) { write_setting(f, file, "70"); }, "70"},
        {"created under another case", false, [&](const fs::path& f) { put_bytes(f / "kensuu", record); }, "70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        testsupport::ScratchFolder dir;
        // Written long ago, as a setting mostly is when a window is opened again.
        const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
        if (c.present_before) {
            write_setting(dir.path, file, "50");
            fs::last_write_time(dir / "KENSUU", long_ago);
        }
        fs::last_write_time(dir.path, long_ago);
        const char* before = c.present_before ? "50" : "100";
        ASSERT_EQ(read_setting(dir.path, file), before);
        ASSERT_EQ(read_setting(dir.path, file), before);
        c.make(dir.path);
        EXPECT_EQ(read_setting(dir.path, file), c.value) << "a setting changed since the last read is read anew";
    }
}

TEST(HighestIssuedId, IsReadFromTheDataFoldersIdnoUpToItsFirstBlankRecord) {
    testsupport::ScratchFolder dir;
    EXPECT_EQ(read_highest_issued_id(dir.path, {}), 0) << "a missing IDNO is no examinee";
    EXPECT_FALSE(std::filesystem::exists(dir / "IDNO")) << "reading never creates the file";
    {
        RecordFile idno_file(dir / "IDNO", idno::LAYOUT);
        for (long n = 1; n <= 300; ++n) {
            Record r(idno::LAYOUT);
            r.set(idno::INDEX_ID, std::to_string(n));
            idno_file.write(static_cast<std::size_t>(n), r);
        }
        idno_file.write(301, Record(idno::LAYOUT));
        Record stray(idno::LAYOUT);
        stray.set(idno::INDEX_ID, "999");
        idno_file.write(302, stray);
    }
    EXPECT_EQ(read_highest_issued_id(dir.path, {}), 300) << "the last issued number, not record 1's";
}

}  // namespace
}  // namespace qv
