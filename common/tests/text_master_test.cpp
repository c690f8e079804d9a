/*
 * Checks reading and writing of CP932 text files, from the splitting of one line into values up to
 * the replacement of a whole file. Value lines go through a parser that knows quotes, commas and
 * colons, while whole-line files take the same characters as plain text. Most cases put exact
 * bytes in a scratch folder, call the reader or writer, then compare values or bytes. The last two
 * tests cover rewriting: a replaced file keeps its mode, and a failed write leaves the old content
 * in place.
 */
#include "common/text_master.h"

#include "common/cp932.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>

namespace qv {
namespace {

using testsupport::get_bytes;
using testsupport::put_bytes;
using Values = std::vector<std::string>;

TEST(TextMasterTest, LineValuesFollowQuotesCommasAndColons) {
    struct Case {
        const char* line;
        Values values;
    };
    const Case cases[] = {
        {R"("a","b,c","d:e")", {"a", "b,c", "d:e"}},
        {"a, b  ,c", {"a", "b", "c"}},            // blanks before a value skipped, after it lost
        {"a:b,c", {"a", "b", "c"}},               // an unquoted colon separates like a comma
        {R"(  "  pad  " ,x)", {"  pad  ", "x"}},  // a quoted value keeps its blanks
        {R"("x"junk,y)", {"x", "y"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"", {""}},
        {R"("open,end)", {"open,end"}},
        {R"(山田,"ｶﾅ, ﾃｽﾄ",１２：３)", {"山田", "ｶﾅ, ﾃｽﾄ", "１２：３"}},  // full-width colon is text
    };
    for (const auto& c : cases) EXPECT_EQ(parse_master_line(c.line), c.values) << c.line;
}

TEST(TextMasterTest, FileLinesKeepTheirNumbersBlankLinesIncluded) {
    testsupport::ScratchFolder dir;
    // The input holds an empty second line and a last line without a line end; both must still
    // give an entry, so that index plus one stays the line number.
    put_bytes(dir / "KIJUN.DA", to_cp932("\"1\",\"3.5\",\"男性\"\r\n\r\n 2 , 4:x,y,z\r\n\"last\""));
    // The 3 fixes the values per line: " 2 , 4:x,y,z" splits into five and keeps 2, 4 and x, while
    // "last" is filled up with two empty ones.
    const auto lines = read_text_master(dir / "KIJUN.DA", 3);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (Values{"1", "3.5", "男性"}));
    EXPECT_EQ(lines[1], (Values{"", "", ""}));
    EXPECT_EQ(lines[2], (Values{"2", "4", "x"}));   // extra values dropped
    EXPECT_EQ(lines[3], (Values{"last", "", ""}));  // missing values empty
}

TEST(TextMasterTest, WriterQuotesEveryValueAndRoundTrips) {
    testsupport::ScratchFolder dir;
    const std::vector<Values> lines = {{"12.5%", "a,b", "c:d", " x "}, {"", "検査"}};
    write_text_master(dir / "WBCC_7", lines);
    EXPECT_EQ(get_bytes(dir / "WBCC_7"), to_cp932("\"12.5%\",\"a,b\",\"c:d\",\" x \"\r\n\"\",\"検査\"\r\n"));
    // Without a count each line keeps its own length, here four values and two.
    EXPECT_EQ(read_text_master(dir / "WBCC_7"), lines);
    // A quote inside a value would end that value when read back, so the writer refuses it.
    EXPECT_THROW(format_master_line({"say \"hi\""}), RuntimeError);
}

TEST(TextMasterTest, WholeLineReaderTakesCommasAndQuotesAsText) {
    testsupport::ScratchFolder dir;
    put_bytes(dir / "KOME.DA", to_cp932("要再検査, \"至急\"\r\n\u3000 \r\nline three\nfour"));
    EXPECT_EQ(read_lines(dir / "KOME.DA"), (Values{"要再検査, \"至急\"", "\u3000 ", "line three", "four"}));
    append_line(dir / "KOME.DA", "五");
    EXPECT_EQ(read_lines(dir / "KOME.DA").back(), "four五");  // the last line had no line end
    append_line(dir / "NEW.DA", "一");
    EXPECT_EQ(get_bytes(dir / "NEW.DA"), to_cp932("一\r\n"));
    // A missing file and a missing folder must give different error codes.
    for (const auto& [path, code] : {std::pair{dir / "MISSING", err::file_not_found},
                                     std::pair{dir / "NOFOLDER" / "KOME.DA", err::path_not_found}}) {
        try {
            read_lines(path);
            ADD_FAILURE() << path;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code(), code) << path;
        }
    }
}

TEST(TextMasterTest, RewriteReplacesWholeAndKeepsPermissions) {
    testsupport::ScratchFolder dir;
    put_bytes(dir / "KOME.DA", "old\r\n");
    ::chmod((dir / "KOME.DA").c_str(), 0640);
    write_lines(dir / "KOME.DA", {"新", "", "lines"});
    EXPECT_EQ(get_bytes(dir / "KOME.DA"), to_cp932("新\r\n\r\nlines\r\n"));
    struct stat st {};
    ::stat((dir / "KOME.DA").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_THROW(write_lines(dir / "KOME.DA", {"\U0001F600"}), RuntimeError);  // no CP932 form
    // The failed conversion must not have touched the file written before.
    EXPECT_EQ(get_bytes(dir / "KOME.DA"), to_cp932("新\r\n\r\nlines\r\n"));
}

TEST(TextMasterTest, FailedRewriteLeavesTheOldFileWhole) {
    testsupport::ScratchFolder dir;
    const std::string old = "first\r\nsecond\r\n";
    put_bytes(dir / "KOME.DA", old);

    // A file-size limit makes the write fail part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // The old 15 bytes fit under 64 but the 4096 new ones do not. Only the soft limit is lowered,
    // so the saved one can be put back. With SIGXFSZ ignored, the write returns an error instead
    // of ending the process.
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Stays 0 if nothing is thrown, which lets the check wait until the limit is restored.
    int code = 0;
    try {
        rewrite_file(dir / "KOME.DA", std::string(4096, 'x'));
    } catch (const RuntimeError& e) {
        code = e.code();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(code, err::system_call);
    EXPECT_EQ(get_bytes(dir / "KOME.DA"), old);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path)) ++files;
    EXPECT_EQ(files, 1u) << "the temporary file is removed";
}

}  // namespace
}  // namespace qv
