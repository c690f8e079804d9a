/*
 * Checks how a stored, Windows-style file name reaches a real file on Linux. A prefix kept in the
 * file DDRR is joined to a relative name, the LABFILES folder is picked out of the result, and the
 * file is then found or opened even when its name is spelled in another case. The tests work on
 * real files in a scratch folder, since the look-ups depend on directory contents and modification
 * times. Names meant to become one path component are checked separately.
 */
#include "common/data_path.h"

#include "common/cp932.h"
#include "common/data_drive.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "testsupport/scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace qv {
namespace {

using testsupport::get_bytes;
using testsupport::put_bytes;

// No separator is added between prefix and name, so the prefix must bring its own trailing one; an
// empty prefix leaves a relative path.
TEST(DataPathTest, JoinsAsWrittenWithSlashes) {
    EXPECT_EQ(data_path("D:\\LAB\\", "LABFILES\\KIJUN.DA"), "D:/LAB/LABFILES/KIJUN.DA");
    EXPECT_EQ(data_path("", "LABFILES\\DATA"), "LABFILES/DATA");
    EXPECT_EQ(data_path("/srv/share/", "LABFILES\\WBCC\\WBCC_123"), "/srv/share/LABFILES/WBCC/WBCC_123");
}

TEST(DataPathTest, TheDataFolderIsTheInnermostLabfilesThatSomethingFollows) {
    struct Case {
        const char* path;
        std::optional<std::string> folder;
    };
    // The folder must match as a whole component, in any case, and the last match wins. A trailing
    // slash already counts as something that follows, so /srv/LABFILES/ has a data folder and
    // /srv/LABFILES has none.
    const Case cases[] = {
        {"/srv/share/LABFILES/DATA", "/srv/share/LABFILES"},
        {"/srv/LabFiles/WBCC/WBCC_12", "/srv/LabFiles"},
        {"/a/LABFILES/b/labfiles/DATA", "/a/LABFILES/b/labfiles"},
        {"/srv//share//LABFILES//DATA", "/srv/share/LABFILES"},
        {"LABFILES/DATA", "LABFILES"},
        {"/srv/LABFILES/", "/srv/LABFILES"},
        {"/srv/LABFILES", std::nullopt},
        {"/srv/LABFILESX/DATA", std::nullopt},
        {"/srv/share/DATA", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::filesystem::path> folder = data_folder_of(c.path);
        // Stops the case on a mismatch, because the comparison below dereferences c.folder without
        // testing it.
        ASSERT_EQ(folder.has_value(), c.folder.has_value());
        if (folder) {
            // Compared as paths, component by component, so doubled slashes make no difference to
            // the result.
            EXPECT_EQ(*folder, std::filesystem::path(*c.folder));
        }
    }
}

TEST(DataPathTest, AFileIsOpenedBeneathItsDataFolderHowEverItsPathIsWritten) {
    testsupport::ScratchFolder dir;
    std::filesystem::create_directories(dir / "LABFILES" / "WBCC");
    put_bytes(dir / "LABFILES" / "WBCC" / "WBCC_1", "x");
    // Joined as a plain string so that the doubled slash and the "." component reach open_beneath
    // as written.
    const std::string written = (dir / "LABFILES").native() + "//WBCC/./WBCC_1";
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "beneath a held data folder" : "on its own");
        std::optional<DataFolderHeld> hold;
        // The path handed over names a file DATA that was never created; only the LABFILES part
        // above it exists. The hold lasts until the end of this pass, after the descriptor is
        // closed.
        if (held) hold.emplace(dir / "LABFILES" / "DATA");
        const int fd = open_beneath(written, O_RDONLY | O_CLOEXEC, 0);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ::close(fd);
    }
}

TEST(DataPathTest, ExistingFilesAreFoundIgnoringCase) {
    testsupport::ScratchFolder dir;
    // On a case-sensitive file system LabFiles and LABFILES are different names, so the folder has
    // to be matched ignoring case as well as the file.
    std::filesystem::create_directories(dir / "LabFiles");
    put_bytes(dir / "LabFiles" / "kijun.da", "x");
    EXPECT_EQ(resolve_path(dir / "LABFILES" / "KIJUN.DA"), dir / "LabFiles" / "kijun.da");
    EXPECT_EQ(find_existing(dir / "labfiles" / "Kijun.Da"), dir / "LabFiles" / "kijun.da");
    // For a missing file find_existing reports nothing, while resolve_path still returns a path
    // that a new file can be created under.
    EXPECT_EQ(find_existing(dir / "LABFILES" / "IRAI.DA"), std::nullopt);
    // A new file goes into the existing folder under the name as spelled.
    EXPECT_EQ(resolve_path(dir / "LABFILES" / "NEW"), dir / "LabFiles" / "NEW");
    // RecordFile gets a spelling that matches neither name on disk, which shows that opening a
    // file includes the look-up.
    RecordFile file(dir / "LABFILES" / "kijun.DA", 1, OpenMode::read_only);
    EXPECT_EQ(file.read_bytes(1), "x");

    // The exact name wins when both exist.
    put_bytes(dir / "LabFiles" / "KIJUN.DA", "y");
    EXPECT_EQ(resolve_path(dir / "LabFiles" / "KIJUN.DA"), dir / "LabFiles" / "KIJUN.DA");
}

TEST(DataPathTest, AFolderThatChangesIsReadAgainForNamesOfAnotherCase) {
    testsupport::ScratchFolder dir;
    const auto wbcc = dir / "WBCC";
    std::filesystem::create_directories(wbcc);
    put_bytes(wbcc / "WBCC_1", "x");
    // A folder unchanged for a while: its names are kept between look-ups.
    const timespec old_times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, wbcc.c_str(), old_times, 0), 0);
    // This miss reads the folder while its time is old; the name must still be found once a
    // matching file has been added.
    EXPECT_EQ(find_existing(wbcc / "wbcc_2"), std::nullopt);
    EXPECT_EQ(find_existing(wbcc / "wbcc_1"), wbcc / "WBCC_1");
    // Another workstation adds a file spelled in its own case, and removes one: both are seen at once.
    put_bytes(wbcc / "Wbcc_2", "y");
    EXPECT_EQ(find_existing(wbcc / "WBCC_2"), wbcc / "Wbcc_2");
    // Set back before the removal, not after it: removing an entry updates the folder's
    // modification time, and that change has to remain visible to the next look-up.
    ASSERT_EQ(::utimensat(AT_FDCWD, wbcc.c_str(), old_times, 0), 0);
    std::filesystem::remove(wbcc / "WBCC_1");
    EXPECT_EQ(find_existing(wbcc / "wbcc_1"), std::nullopt);
    EXPECT_EQ(find_existing(wbcc / "wbcc_2"), wbcc / "Wbcc_2");
}

TEST(DataPathTest, CheckedNameRefusesAnythingThatLeavesTheFolder) {
    for (const char* ok : {"12345", "山田", "WBCC_7", "a.b"}) EXPECT_EQ(checked_name(ok), ok);
    // Both slash forms, a colon and a line break are refused anywhere in the name; dots are
    // refused only when they are the whole name, so a.b passes.
    for (const char* bad : {"", ".", "..", "a/b", "..\\x", "C:", "a\nb"}) {
        try {
            checked_name(bad);
            // Reached only when nothing was thrown; it records the failure and the loop goes on to
            // the next name.
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code(), err::path_not_found);
        }
    }
}

TEST(DataPathTest, DataDrivePrefixFile) {
    testsupport::ScratchFolder dir;
    // Reading where no DDRR exists gives an empty prefix and leaves an empty file behind.
    EXPECT_EQ(read_data_drive(dir.path), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "DDRR"));
    EXPECT_EQ(std::filesystem::file_size(dir / "DDRR"), 0u);

    write_data_drive(dir.path, "D:\\LAB\\");
    const std::string bytes = get_bytes(dir / "DDRR");
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(bytes.substr(0, 50), "D:\\LAB\\" + std::string(43, ' '));
    EXPECT_EQ(bytes.substr(50), std::string(206, '\0'));
    EXPECT_EQ(read_data_drive(dir.path), "D:\\LAB\\");

    // An empty prefix still fills its field with blanks, which read back as empty.
    write_data_drive(dir.path, "");
    EXPECT_EQ(get_bytes(dir / "DDRR").substr(0, 50), std::string(50, ' '));
    EXPECT_EQ(read_data_drive(dir.path), "");

    struct Case {
        std::string bytes;
        const char* prefix;
    };
    // Half-width and full-width blanks are both trimmed around the prefix, and a field of nothing
    // else reads as empty. The last case holds 3 + 47 = 50 bytes, so the rest of the record may be
    // absent.
    const Case cases[] = {
        {to_cp932("\u3000 /srv/lab/ \u3000") + std::string(256 - 14, ' '), "/srv/lab/"},
        {to_cp932("\u3000\u3000") + std::string(254, ' '), ""},
        {"E:\\" + std::string(47, ' '), "E:\\"},  // a file of the prefix field alone
    };
    for (const auto& c : cases) {
        put_bytes(dir / "DDRR", c.bytes);
        EXPECT_EQ(read_data_drive(dir.path), c.prefix);
    }
}

}  // namespace
}  // namespace qv
