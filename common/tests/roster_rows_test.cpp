// Reading the kana roster files as the roster windows list them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "common/text_file.h"
#include "testsupport/scratch_folder.h"

namespace qv {
namespace {

using Folder = qv::testsupport::ScratchFolder;

TEST(RosterRows, EachRowCarriesTheIdOfItsLine) {
    Folder folder;
    const auto path = folder.path / "Z_ZENT";
    EXPECT_FALSE(roster::built(folder.path));
    // An unquoted kana name of 9 bytes moves the ID to bytes 10 to 13 of its row, where bytes 17 to 22
    // hold part of the kanji name: the ID comes from the line instead.
    write_lines(path, {"\"1234\",\"山田花子\",\"ﾔﾏﾀﾞ ﾊﾅｺ        \",\"2\",\"S45/01/02\",\"1\"",
                       "1235,鈴木一郎,ｽｽﾞｷ ｲﾁﾛｳ,1,S40/02/03,2", ",空,ｶﾗ,1,,1", "9,後,ｱﾄ,1,,1"});
    EXPECT_TRUE(roster::built(folder.path));
    const std::vector<std::string> areas = {"中央区"};
    const std::vector<roster::Row> rows = roster::read_rows(path, areas);
    ASSERT_EQ(rows.size(), 2u) << "the roster ends at the first blank ID";
    EXPECT_EQ(rows[0].id, "1234");
    EXPECT_EQ(sjis_mid(rows[0].text, 17, 4), "1234");
    EXPECT_EQ(rows[1].id, "1235");
    EXPECT_EQ(sjis_mid(rows[1].text, 10, 4), "1235");

    write_lines(path, {});
    EXPECT_TRUE(roster::read_rows(path, areas).empty());
}

TEST(RosterRows, AtMost200000Lines) {
    Folder folder;
    const auto path = folder.path / "Z_AAGY";
    std::vector<std::string> lines(200003, "7,阿部,ｱﾍﾞ,1,H01/01/01,0");
    write_lines(path, lines);
    EXPECT_EQ(roster::read_rows(path, {}).size(), 200000u);
}

}  // namespace
}  // namespace qv
