#include "common/record_file.h"

#include "common/runtime_error.h"
#include "testsupport/code_of.h"
#include "testsupport/held_record.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace qv {
namespace {

using testsupport::get_bytes;
using testsupport::put_bytes;

constexpr Field fields[] = {{"NO", 0, 6}, {"NAME", 6, 20}};
constexpr Layout small{"SMALL", 100, fields};
constexpr Layout visit{"VISIT", 2000, fields};

using testsupport::code_of;

// A file of `count` records of `small`, record n holding NO = n.
void make_numbered(const std::filesystem::path& path, std::size_t count) {
    RecordFile file(path, small);
    for (std::size_t n = 1; n <= count; ++n) {
        Record r(small);
        r.set("NO", std::to_string(n));
        file.write(n, r);
    }
}

TEST(RecordFileTest, CreatingModeMakesAnEmptyFileAndDefaultLengthIs256) {
    testsupport::ScratchFolder dir;
    RecordFile file(dir / "DDRR");
    EXPECT_TRUE(std::filesystem::exists(dir / "DDRR"));
    EXPECT_EQ(file.record_length(), 256u);
    EXPECT_EQ(file.record_count(), 0u);

    Record r(small);  // a layout whose fields end at 26: the rest of the 256 bytes are zero
    r.set("NAME", "D:\\LAB\\");
    file.write(1, r);
    const std::string bytes = get_bytes(dir / "DDRR");
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(bytes.substr(0, 26), std::string(6, ' ') + "D:\\LAB\\" + std::string(13, ' '));
    EXPECT_EQ(bytes.substr(26), std::string(230, '\0'));
}

TEST(RecordFileTest, PartialLastRecordCountsButCannotBeRead) {
    testsupport::ScratchFolder dir;
    put_bytes(dir / "DATA", std::string(4001, 'a'));
    RecordFile file(dir / "DATA", visit);
    EXPECT_EQ(file.record_count(), 3u);
    EXPECT_EQ(file.read_bytes(2), std::string(2000, 'a'));

    Record r(visit);
    r.set("NAME", "前の記録");
    struct Case {
        std::size_t n;
        int code;
    };
    for (const Case c : {Case{3, err::record_cut_short}, Case{4, err::record_past_end}, Case{0, err::illegal_call}}) {
        EXPECT_EQ(code_of([&] { file.read(c.n, r); }), c.code) << c.n;
        EXPECT_EQ(r.get("NAME"), "") << "a failed read leaves a blank record";
    }
}

TEST(RecordFileTest, WritePastTheEndExtendsTheFile) {
    testsupport::ScratchFolder dir;
    make_numbered(dir / "F", 2);
    RecordFile file(dir / "F", small);
    Record r(small);
    r.set("NO", "5");
    file.write(5, r);
    EXPECT_EQ(file.record_count(), 5u);
    EXPECT_EQ(file.read(5, small).get("NO"), "5");
    EXPECT_EQ(file.read(2, small).get("NO"), "2");
}

TEST(RecordFileTest, OpenFailuresCarryTheirCodes) {
    testsupport::ScratchFolder dir;
    EXPECT_EQ(code_of([&] { RecordFile(dir / "MISSING", small, OpenMode::read_only); }), err::file_not_found);
    EXPECT_EQ(code_of([&] { RecordFile(dir / "MISSING", small, OpenMode::locking); }), err::file_not_found);
    EXPECT_EQ(code_of([&] { RecordFile(dir / "NOFOLDER" / "DATA", small); }), err::path_not_found);
    make_numbered(dir / "F", 1);
    RecordFile reader(dir / "F", small, OpenMode::read_only);
    EXPECT_EQ(code_of([&] { reader.write(1, Record(small)); }), err::bad_file_mode);
}

TEST(RecordFileTest, LockedRecordIsRefusedToEveryOtherOpenFile) {
    testsupport::ScratchFolder dir;
    make_numbered(dir / "DATA", 3);
    RecordFile writer(dir / "DATA", small, OpenMode::locking);
    RecordFile other(dir / "DATA", small);
    RecordFile second_writer(dir / "DATA", small, OpenMode::locking);

    Record r = writer.read(2, small);
    EXPECT_EQ(code_of([&] { other.read(2, small); }), err::access_refused);
    EXPECT_EQ(code_of([&] { other.write(2, Record(small)); }), err::access_refused);
    EXPECT_EQ(code_of([&] { second_writer.read(2, small); }), err::access_refused);
    EXPECT_EQ(other.read(1, small).get("NO"), "1");  // the other records stay free
    EXPECT_EQ(other.read(3, small).get("NO"), "3");

    r.set("NAME", "更新");
    writer.write(2, r);  // the write-back releases the lock
    EXPECT_EQ(other.read(2, small).get("NAME"), "更新");
    EXPECT_EQ(second_writer.read(2, small).get("NO"), "2");
}

// Past a deadline a held file costs one lock patience at most: its first refusal waits the patience, every later
// record of it is asked once, and a free record of it is still had at once; a file that never refused keeps its
// patience, and outside the scope every refusal waits again.
TEST(RecordFileTest, UnderASpentPatienceAFileThatRefusedIsAskedOnceARecord) {
    testsupport::ScratchFolder dir;
    make_numbered(dir / "DATA", 3);
    make_numbered(dir / "OTHER", 3);
    RecordFile holder(dir / "DATA", small, OpenMode::locking);
    RecordFile other_holder(dir / "OTHER", small, OpenMode::locking);
    holder.read(2, small);
    other_holder.read(2, small);
    RecordFile data(dir / "DATA", small);
    RecordFile other(dir / "OTHER", small);
    std::set<std::filesystem::path> refused;
    {
        const LockPatienceCount patiences;
        const LockPatienceSpent spent(refused);
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(code_of([&] { data.read(2, small); }), err::access_refused);
            EXPECT_EQ(code_of([&] { data.write(2, Record(small)); }), err::access_refused);
        }
        EXPECT_EQ(patiences.waits(), 1) << "the file's first refusal only";
        EXPECT_EQ(data.read(3, small).get("NO"), "3") << "a free record of it is still read";
        EXPECT_EQ(code_of([&] { other.read(2, small); }), err::access_refused);
        EXPECT_EQ(patiences.waits(), 2) << "another file's first refusal waits its own patience";
    }
    const LockPatienceCount patiences;
    EXPECT_EQ(code_of([&] { data.read(2, small); }), err::access_refused);
    EXPECT_EQ(patiences.waits(), 1) << "outside the scope a refusal waits again";
}

// The same for the end of a file another workstation holds whole: past a deadline an append waits one stretch of
// another's extension at most, and not at all once the file has refused, however many appends are asked of it.
TEST(RecordFileTest, UnderASpentPatienceAnAppendToAFileHeldWholeIsRefusedWithoutItsEndsPatience) {
    testsupport::ScratchFolder dir;
    make_numbered(dir / "DATA", 3);
    const testsupport::HeldRecord whole(dir / "DATA", 1, std::size_t{1} << 30);
    RecordFile data(dir / "DATA", small);
    std::set<std::filesystem::path> refused;
    const LockPatienceSpent spent(refused);
    const auto began = std::chrono::steady_clock::now();
    for (int append = 0; append < 20; ++append)
        EXPECT_EQ(code_of([&] { data.append(Record(small)); }), err::access_refused);
    // Twenty appends that each waited the end's own patience would take forty seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_EQ(data.record_count(), 3U);
}

TEST(RecordFileTest, LockingModeWritesBackOnlyARecordItRead) {
    testsupport::ScratchFolder dir;
    make_numbered(dir / "DATA", 2);
    RecordFile writer(dir / "DATA", small, OpenMode::locking);
    EXPECT_EQ(code_of([&] { writer.write(1, Record(small)); }), err::illegal_call);
    // A read that fails leaves nothing to write back, and no lock behind.
    EXPECT_EQ(code_of([&] { writer.read(3, small); }), err::record_past_end);
    EXPECT_EQ(code_of([&] { writer.write(3, Record(small)); }), err::illegal_call);
    EXPECT_EQ(std::filesystem::file_size(dir / "DATA"), 200u);

    writer.read(1, small);
    RecordFile other(dir / "DATA", small);
    EXPECT_EQ(code_of([&] { other.read(1, small); }), err::access_refused);
    writer.close();  // closing releases every lock
    EXPECT_EQ(other.read(1, small).get("NO"), "1");
}

// Another workstation appends between this one's first look at the file's size and its append of the
// blank records up to a visit. They are counted again under the lock on the file's end: the file ends at
// the visit (or where the other left it, past it), the other's records kept, and a partial record left
// there is never built upon.
TEST(RecordFileTest, BlankRecordsUpToAVisitCountWhatAnotherWorkstationAppendedMeanwhile) {
    struct Case {
        const char* meanwhile;
        std::size_t before, visit;
        std::size_t others_records;  // whole records the other appends
        std::size_t part;            // bytes of a record the other leaves unfinished
        std::size_t whole;           // records at the end
    };
    const Case cases[] = {
        {"the other appends the visit's record", 2, 3, 1, 0, 3},
        {"the other appends past the visit", 2, 3, 2, 0, 4},
        {"the other appends part of the way", 1, 4, 1, 0, 4},
        {"the other's append is left unfinished", 2, 4, 0, 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        testsupport::ScratchFolder dir;
        make_numbered(dir / "TOKU", c.before);
        bool appended = false;
        BlankAppendHooks hooks;
        hooks.after_size_look = [&] {
            appended = true;
            RecordFile other(dir / "TOKU", small);
            Record r(small);
            r.set("NAME", "other");
            for (std::size_t k = 0; k < c.others_records; ++k) other.append(r);
            std::ofstream(dir / "TOKU", std::ios::binary | std::ios::app) << std::string(c.part, 'p');
        };
        RecordFile file(dir / "TOKU", small);
        const std::size_t whole = append_blank_records(file, c.visit, Record(small).bytes(), hooks);
        EXPECT_TRUE(appended);
        EXPECT_EQ(whole, c.whole);
        EXPECT_EQ(file.size(), c.whole * small.record_length + c.part) << "records appended once, in line";
        for (std::size_t n = c.before + 1; n <= c.before + c.others_records; ++n)
            EXPECT_EQ(file.read(n, small).get("NAME"), "other") << "record " << n << " the other appended is kept";
    }
}

// A process killed inside a block of blank records leaves the file inside one of them. The next append of
// blank records completes that record, after it, and gives exactly the records asked for; a tail of any other
// bytes (another program's record being written) is left as it is and nothing is appended after it.
TEST(RecordFileTest, BlankRecordsCompleteOnlyTheBlankRecordAKilledAppendLeftPartWritten) {
    struct Killed {};
    const std::string blank = Record(small).bytes();
    struct Case {
        const char* left;
        std::size_t block;            // the block whose write is stopped
        std::size_t cut;              // bytes of it written
        std::optional<char> changed;  // the last byte written, changed after the kill
    };
    constexpr std::size_t kBefore = 3;
    const std::size_t block_records = kBlankBlockBytes / small.record_length;
    const std::size_t killed_at = 2 * block_records + 50, asked = killed_at + 100;
    const Case cases[] = {
        {"the first byte of a blank record", 1, 1, {}},
        {"a page's worth into the second block", 2, 4096 * 3, {}},
        {"all but the last byte of a blank record", 1, small.record_length * 7 - 1, {}},
        {"the start of another program's record", 2, 4096, 'p'},
        {"a zero byte where a blank record has a blank", 1, 20, '\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        testsupport::ScratchFolder dir;
        make_numbered(dir / "TOKU", kBefore);
        BlankAppendHooks hooks;
        std::size_t blocks = 0;
        hooks.before_block_write = [&](int appender, std::string_view block) {
            if (++blocks < c.block) return;
            ASSERT_EQ(::write(appender, block.data(), c.cut), static_cast<ssize_t>(c.cut));
            throw Killed{};
        };
        {
            RecordFile killed(dir / "TOKU", small);
            EXPECT_THROW(append_blank_records(killed, killed_at, blank, hooks), Killed);
        }
        std::string bytes = get_bytes(dir / "TOKU");
        ASSERT_NE(bytes.size() % small.record_length, 0u) << "the kill left the file inside a record";
        if (c.changed) {
            bytes.back() = *c.changed;
            put_bytes(dir / "TOKU", bytes);
        }
        RecordFile file(dir / "TOKU", small);
        BlankAppendHooks no_wait;
        no_wait.tail_wait = [](std::chrono::milliseconds) {};
        const std::size_t whole = append_blank_records(file, asked, blank, no_wait);
        const std::string after = get_bytes(dir / "TOKU");
        if (c.changed) {
            EXPECT_EQ(whole, bytes.size() / small.record_length);
            EXPECT_EQ(after, bytes) << "the tail is left as it is";
            continue;
        }
        EXPECT_EQ(whole, asked);
        ASSERT_EQ(after.size(), asked * small.record_length);
        for (std::size_t n = 1; n <= kBefore; ++n) EXPECT_EQ(file.read(n, small).get("NO"), std::to_string(n));
        std::size_t not_blank = 0;
        for (std::size_t n = kBefore + 1; n <= asked; ++n)
            not_blank += after.compare((n - 1) * small.record_length, small.record_length, blank) != 0;
        EXPECT_EQ(not_blank, 0u) << "records after the ones before are blank";
    }
}

// A tail that starts like the blank record may be another writer's record between two of its pieces. It is
// looked at again and again, the end let go between looks, and completed only when it stayed unchanged
// through all of them; where its writer goes on meanwhile it is left to it.
TEST(RecordFileTest, ABlankTailIsCompletedOnlyWhenNoWriterChangesItWhileItIsWatched) {
    const std::string blank = Record(small).bytes();
    constexpr std::size_t kBefore = 3, kPart = 50, kAsked = 10;
    const std::string rest(small.record_length - kPart, 'w');  // the writer's second piece
    struct Case {
        const char* meanwhile;
        int at_wait;                              // the wait in which the writer acts (0: none)
        std::function<void(std::string&)> write;  // what it does to the file's bytes
        std::string tail_record;                  // record kBefore + 1 at the end ("" where the tail is left)
    };
    const Case cases[] = {
        {"its writer completes the record", 3, [&](std::string& bytes) { bytes += rest; },
         blank.substr(0, kPart) + rest},
        {"its writer adds a piece, the record still partial", 3, [](std::string& bytes) { bytes += "wwwww"; }, ""},
        {"its writer writes over the tail in place, before the last look", 40,
         [](std::string& bytes) { bytes.back() = 'p'; }, ""},
        {"nobody (a killed append's tail)", 0, {}, blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        testsupport::ScratchFolder dir;
        make_numbered(dir / "TOKU", kBefore);
        std::ofstream(dir / "TOKU", std::ios::binary | std::ios::app) << blank.substr(0, kPart);
        int waits = 0;
        std::chrono::milliseconds waited{0};
        std::string changed;
        BlankAppendHooks hooks;
        hooks.tail_wait = [&](std::chrono::milliseconds wait) {
            waited += wait;
            const int fd = ::open((dir / "TOKU").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            struct flock end {};
            end.l_type = F_WRLCK;
            end.l_whence = SEEK_END;
            EXPECT_EQ(::fcntl(fd, F_OFD_SETLK, &end), 0) << "the end is let go between looks";
            ::close(fd);
            if (++waits == c.at_wait) {
                changed = get_bytes(dir / "TOKU");
                c.write(changed);
                put_bytes(dir / "TOKU", changed);
            }
        };
        RecordFile file(dir / "TOKU", small);
        const std::size_t whole = append_blank_records(file, kAsked, blank, hooks);
        const std::string after = get_bytes(dir / "TOKU");
        for (std::size_t n = 1; n <= kBefore; ++n) EXPECT_EQ(file.read(n, small).get("NO"), std::to_string(n));
        if (c.tail_record.empty()) {
            EXPECT_EQ(whole, kBefore);
            EXPECT_EQ(after, changed) << "the tail is left to its writer, nothing after it";
            continue;
        }
        EXPECT_EQ(whole, kAsked);
        ASSERT_EQ(after.size(), kAsked * small.record_length);
        EXPECT_EQ(file.read_bytes(kBefore + 1), c.tail_record);
        for (std::size_t n = kBefore + 2; n <= kAsked; ++n) EXPECT_EQ(file.read_bytes(n), blank) << n;
        if (c.at_wait == 0) {
            EXPECT_GE(waited, std::chrono::seconds(1)) << "watched far longer than a writer pauses";
        }
    }
}

std::vector<std::size_t> scan(RecordScanner& s) {
    std::vector<std::size_t> seen;
    while (s.next()) {
        EXPECT_EQ(s.view().get("NO"), std::to_string(s.number()));
        seen.push_back(s.number());
    }
    return seen;
}

TEST(RecordFileTest, ScannerHandsOutRecordsInEitherOrderAcrossBlocks) {
    testsupport::ScratchFolder dir;
    make_numbered(dir / "DATA", 10);
    RecordFile file(dir / "DATA", small, OpenMode::read_only);
    using V = std::vector<std::size_t>;
    RecordScanner up(file, small, RecordScanner::Order::up, 1, 0, 300);
    EXPECT_EQ(scan(up), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    RecordScanner down(file, small, RecordScanner::Order::down, 1, 0, 300);
    EXPECT_EQ(scan(down), (V{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    RecordScanner part(file, small, RecordScanner::Order::down, 4, 8, 250);
    EXPECT_EQ(scan(part), (V{8, 7, 6, 5, 4}));

    RecordFile empty(dir / "EMPTY", small);
    RecordScanner none(empty, small, RecordScanner::Order::down);
    EXPECT_FALSE(none.next());
}

TEST(RecordFileTest, ScannerRefusesLockedRecordsWhereTheyAreAndStopsBeforeAPartialOne) {
    testsupport::ScratchFolder dir;
    make_numbered(dir / "DATA", 6);
    {
        std::ofstream out(dir / "DATA", std::ios::binary | std::ios::app);
        out << "7";  // a partial seventh record
    }
    RecordFile writer(dir / "DATA", small, OpenMode::locking);
    Record r = writer.read(3, small);

    RecordFile file(dir / "DATA", small, OpenMode::read_only);
    RecordScanner s(file, small, RecordScanner::Order::up, 1, 7, 1000);
    ASSERT_TRUE(s.next());
    ASSERT_TRUE(s.next());
    EXPECT_EQ(code_of([&] { s.next(); }), err::access_refused);
    writer.write(3, r);
    ASSERT_TRUE(s.next());  // the same record again, now free
    EXPECT_EQ(s.number(), 3u);
    while (s.number() < 6) ASSERT_TRUE(s.next());
    EXPECT_FALSE(s.next()) << "a partial record at the end is an append in progress, not an error of the scan";
    RecordScanner down(file, small, RecordScanner::Order::down, 1, 7, 1000);
    ASSERT_TRUE(down.next());
    EXPECT_EQ(down.number(), 6u) << "a downward scan starts below the partial record";
}

}  // namespace
}  // namespace qv
