// Record 1 of the one-record files, read one way by every program: a short file is its bytes padded
// with blanks, an empty one is the default; and the highest issued examinee number of a data folder.
#include <gtest/gtest.h>

#include <filesystem>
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

TEST(HighestIssuedId, IsReadFromTheDataFoldersIdnoUpToItsFirstBlankRecord) {
    testsupport::ScratchFolder dir;
    EXPECT_EQ(read_highest_issued_id(dir.path), 0) << "a missing IDNO is no examinee";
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
    EXPECT_EQ(read_highest_issued_id(dir.path), 300) << "the last issued number, not record 1's";
}

}  // namespace
}  // namespace qv
