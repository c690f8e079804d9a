// A run's marks written into their file: where the file is replaced at its path while they go in (a
// backup restored, a folder synced), the marks end up in the file now at the path, or the file is named
// with each mark it did not take.
#include "common/visit_reader.h"
#include "common/sjis_text.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

constexpr Field MARK{"MARK", 0, 4};
constexpr Field FIELDS[] = {MARK};
constexpr Layout layout{"MARKS", 16, FIELDS};

// The mark file replaced whole by one of `records` blank records, renamed over it; none: removed.
void replace_file(const testsupport::ScratchFolder& tmp, int records) {
    if (records < 0) {
        std::filesystem::remove(tmp / layout.name);
        return;
    }
    std::string bytes;
    for (int n = 0; n < records; ++n) bytes += Record(layout).bytes();
    testsupport::put_bytes(tmp / "MARKS.new", bytes);
    std::filesystem::rename(tmp / "MARKS.new", tmp / layout.name);
}

TEST(VisitReaderMarks, AFileReplacedWhileTheMarksGoInGetsThemOrIsNamed) {
    struct Case {
        const char* name;
        int replacement;        // records of the file renamed over the mark file; -1: the file is removed
        bool every_write;       // replaced before each write after the first, the second pass's too
        std::set<long> marked;  // the records of the file at the path that hold the mark afterwards
        std::set<long> failed;  // the records whose mark is told as not written
    };
    const Case cases[] = {
        {"by a copy as it was", 4, false, {1, 2, 3, 4}, {}},
        {"by a file two records short", 2, false, {1, 2}, {3, 4}},
        {"and removed", -1, false, {}, {1, 2, 3, 4}},
        {"again while the marks go in again", 4, true, {}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchFolder tmp;
        replace_file(tmp, 4);
        int steps = 0;
        // Every write goes through the reader's retry: the file is replaced there, before the step.
        VisitReader reader(tmp.path, [&](const std::function<void()>& step) {
            ++steps;
            if (steps == 2 || (c.every_write && steps > 2)) replace_file(tmp, c.replacement);
            step();
        });
        std::vector<std::vector<MarkWrite>> marks;  // four visits, each marked in the one file
        for (long n = 1; n <= 4; ++n) marks.push_back({{&layout, &MARK, 1, "1", n}});
        std::set<std::string> named;
        std::set<long> failed;
        reader.write_all(marks, [&](const UnreadableRecord& e, const MarkWrite& mark) {
            named.insert(e.file().filename().string());
            failed.insert(mark.record);
        });

        EXPECT_EQ(named, c.failed.empty() ? std::set<std::string>{} : std::set<std::string>{"MARKS"});
        EXPECT_EQ(failed, c.failed) << "each mark not written is told";
        if (c.replacement < 0 || c.every_write) continue;
        RecordFile now(tmp / layout.name, layout, OpenMode::read_only);
        EXPECT_EQ(now.whole_record_count(), static_cast<std::size_t>(c.replacement)) << "no record added";
        for (long n = 1; n <= c.replacement; ++n)
            EXPECT_EQ(trimmed(now.read(static_cast<std::size_t>(n), layout).get(MARK)), c.marked.contains(n) ? "1" : "")
                << "record " << n;
    }
}

// A visit marked in two files, its first file replaced by a blank copy once both records are written, and
// the second then blanked by another writer: the visit goes again whole, both records taken together, so
// that the two files agree.
TEST(VisitReaderMarks, AVisitWrittenAgainAfterAFileWasReplacedIsWrittenInBothFiles) {
    constexpr Layout other{"OTHER", 16, FIELDS};
    testsupport::ScratchFolder tmp;
    replace_file(tmp, 2);
    testsupport::put_bytes(tmp / other.name, Record(other).bytes() + Record(other).bytes());
    int depth = 0;
    bool replaced = false;
    VisitReader reader(tmp.path, [&](const std::function<void()>& step) {
        ++depth;
        step();
        if (--depth == 0 && !std::exchange(replaced, true)) {
            replace_file(tmp, 2);
            RecordFile(tmp / other.name, other, OpenMode::read_write).write(2, Record(other));
        }
    });
    const std::vector<std::vector<MarkWrite>> visits{{{&layout, &MARK, 1, "1", 2}, {&other, &MARK, 1, "2", 2}}};
    bool failed = false;
    reader.write_all(visits, [&](const UnreadableRecord&, const MarkWrite&) { failed = true; });
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(failed);
    EXPECT_EQ(trimmed(RecordFile(tmp / layout.name, layout, OpenMode::read_only).read(2, layout).get(MARK)), "1");
    EXPECT_EQ(trimmed(RecordFile(tmp / other.name, other, OpenMode::read_only).read(2, other).get(MARK)), "2")
        << "the file that was not replaced is written again with the other";
}

// A mark that adds records, into a file that ends inside a record at or before its own (a crash or the
// other suite's unfinished append left it so): the write fails with 54 whatever record the cut lies in,
// the cause carried by the failure itself, and the file keeps every byte.
TEST(VisitReaderMarks, AMarkThatMeetsAFileEndingInsideARecordFailsForThatCause) {
    struct Case {
        const char* name;
        std::size_t whole;  // records before the cut, of 16 bytes each; then 5 bytes
    };
    const Case cases[] = {{"in the mark's record", 3}, {"in an earlier record", 2}, {"in the first record", 0}};
    for (const Case& c : cases) {
        for (const MissingRecord missing : {MissingRecord::Added, MissingRecord::AddedInExistingFile}) {
            SCOPED_TRACE(std::string("cut ") + c.name + (missing == MissingRecord::Added ? "" : ", existing file"));
            testsupport::ScratchFolder tmp;
            std::string bytes;
            for (std::size_t n = 0; n < c.whole; ++n) bytes += Record(layout).bytes();
            bytes += "12345";
            testsupport::put_bytes(tmp / layout.name, bytes);
            VisitReader reader(tmp.path);
            int code = 0;
            try {
                reader.write({&layout, &MARK, 1, "1", 4, missing});
            } catch (const UnreadableRecord& e) {
                code = e.code();
                EXPECT_EQ(e.file().filename(), layout.name);
            }
            EXPECT_EQ(code, err::record_cut_short);
            EXPECT_EQ(testsupport::get_bytes(tmp / layout.name), bytes);
        }
    }
}

}  // namespace
}  // namespace qv
