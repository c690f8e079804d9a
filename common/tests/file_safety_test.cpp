// Shared files under the conditions of a clinic's shared folder: a second workstation (a forked process)
// reading and writing the same records, a full disk (a file-size limit makes writes fail part-way, as
// ENOSPC does), symbolic links in the data folder, a read-only share and killed rewrites.
#include "common/data_drive.h"
#include "common/data_path.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/text_file.h"
#include "testsupport/child_process.h"
#include "testsupport/read_only_share.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace qv {
namespace {

using test::ChildProcess;
using testsupport::get_bytes;
using testsupport::on_read_only_share;
using testsupport::put_bytes;

constexpr Field fields[] = {{"NO", 0, 6}, {"NAME", 6, 20}};
constexpr Layout small{"SMALL", 100, fields};

int code_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.code();
    }
    return 0;
}

// Writes beyond `limit` bytes of any file fail part-way, as on a full disk, until the guard ends.
class DiskFullAt {
public:
    explicit DiskFullAt(std::uint64_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~DiskFullAt() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

constexpr std::size_t kLength = 10000;
constexpr Field whole_fields[] = {{"ALL", 0, kLength}};
constexpr Layout wide{"WIDE", kLength, whole_fields};

// Record n of a file of `length`-byte records, filled with one letter: a reader that sees two letters
// in one record has seen half of a write.
std::string filled(std::size_t length, std::size_t generation) {
    return std::string(length, static_cast<char>('A' + generation % 26));
}

bool torn(std::string_view record) { return record.find_first_not_of(record.front()) != std::string_view::npos; }

TEST(FileSafety, NoReaderSeesHalfARecordThatAnotherProcessWrites) {
    testsupport::ScratchFolder dir;
    // Records that span memory pages, so that an unlocked read can overtake a write.
    constexpr std::size_t kRecords = 8;
    {
        RecordFile file(dir / "DATA", kLength);
        for (std::size_t n = 1; n <= kRecords; ++n) file.write_bytes(n, filled(kLength, 0));
    }
    ChildProcess writer([&] {
        RecordFile file(dir / "DATA", kLength);
        for (std::size_t i = 1; i <= 4000; ++i) {
            // On a loaded machine a reader may hold the record for longer than a writer waits: the write
            // is refused as busy and made again.
            for (;;) {
                try {
                    file.write_bytes(i % kRecords + 1, filled(kLength, i));
                    break;
                } catch (const RuntimeError& e) {
                    if (e.code() != err::access_refused) throw;
                }
            }
        }
        return 0;
    });
    RecordFile reader(dir / "DATA", kLength, OpenMode::read_only);
    std::size_t torn_reads = 0;
    std::size_t reads = 0;
    while (!writer.finished()) {
        // A loaded machine can keep the writer off the processor while it holds a record for longer
        // than a reader waits: that read is refused as busy, which is no torn read.
        try {
            for (std::size_t n = 1; n <= kRecords; ++n, ++reads) torn_reads += torn(reader.read_bytes(n));
            RecordScanner scan(reader, wide, RecordScanner::Order::down, 1, 0, 3 * kLength);
            for (; scan.next(); ++reads) torn_reads += torn(scan.view().bytes());
        } catch (const RuntimeError& e) {
            if (e.code() != err::access_refused) throw;
        }
    }
    EXPECT_EQ(writer.wait(), 0);
    EXPECT_GT(reads, 0u);
    EXPECT_EQ(torn_reads, 0u) << "every read holds a shared lock on the record's bytes while it reads";
}

TEST(FileSafety, APlainWriteIsNeverUndoneByALockingWriteBack) {
    testsupport::ScratchFolder dir;
    {
        RecordFile file(dir / "DATA", small);
        Record r(small);
        r.set("NO", "0");
        file.write(1, r);
    }
    // The second workstation writes 1, 2, 3 ... into NO; before each write it checks that its last one
    // is still there.
    ChildProcess plain([&] {
        RecordFile file(dir / "DATA", small);
        int lost = 0;
        for (int k = 1; k <= 3000; ++k) {
            Record r(small);
            for (;;) {
                try {
                    file.read(1, r);
                    break;
                } catch (const RuntimeError&) {}
            }
            if (r.get("NO") != std::to_string(k - 1)) ++lost;
            r.set("NO", std::to_string(k));
            for (;;) {
                try {
                    file.write(1, r);
                    break;
                } catch (const RuntimeError&) {}
            }
        }
        return std::min(lost, 100);
    });
    // This one reads record 1 locked and writes it back as it was read, as an editor that saves.
    RecordFile locking(dir / "DATA", small, OpenMode::locking);
    while (!plain.finished()) {
        try {
            Record r = locking.read(1, small);
            locking.write(1, r);
        } catch (const RuntimeError&) {}
    }
    EXPECT_EQ(plain.wait(), 0)
        << "updates lost: a write landed between another program's locked read and its write-back";
}

TEST(FileSafety, AFailedAppendOrExtendingWriteLeavesTheFileAsItWas) {
    testsupport::ScratchFolder dir;
    RecordFile file(dir / "DATA", small);
    Record r(small);
    r.set("NO", "1");
    file.write(1, r);
    file.append(r);
    ASSERT_EQ(file.size(), 200u);
    struct Case {
        const char* what;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"append", [&] { file.append(r); }},
        {"write past the end", [&] { file.write(3, r); }},
        {"write far past the end", [&] { file.write(9, r); }},
        {"text line", [&] { append_line(dir / "LOG", std::string(400, 'x')); }},
    };
    put_bytes(dir / "LOG", std::string(200, 'l'));
    for (const Case& c : cases) {
        DiskFullAt full(250);  // room for half a record only
        EXPECT_NE(code_of(c.step), 0) << c.what << ": a full disk is a failure the user sees";
    }
    EXPECT_EQ(std::filesystem::file_size(dir / "DATA"), 200u) << "no half record is left behind";
    EXPECT_EQ(get_bytes(dir / "LOG"), std::string(200, 'l')) << "no half line is left behind";
    EXPECT_EQ(file.append(r), 3u) << "the next append lands on a record boundary";
}

TEST(FileSafety, AFailedAppendRemovesOnlyItsOwnBytesNeverAnotherWorkstationsRecords) {
    testsupport::ScratchFolder dir;
    put_bytes(dir / "DATA", "");
    constexpr int kAppends = 2000;
    const auto record = [](char who, int k) {
        Record r(small);
        r.set("NO", who + std::to_string(k));
        return r;
    };
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    // A workstation appends its numbered records; each one it is told was stored must stay.
    ChildProcess reception([&] {
        RecordFile file(dir / "DATA", small);
        char go;
        [[maybe_unused]] const ssize_t r = ::read(started[0], &go, 1);  // once the other one runs
        for (int k = 1; k <= kAppends; ++k) {
            for (;;) {
                try {
                    file.append(record('W', k));
                    break;
                } catch (const RuntimeError& e) {
                    if (e.code() != err::access_refused) throw;
                }
            }
        }
        return 0;
    });
    // Another finds its disk full half a record past the end it saw, for as long as the first appends:
    // its appends fail part-way, or at once when the file has grown meanwhile.
    ChildProcess full_disk([&] {
        RecordFile file(dir / "DATA", small);
        std::signal(SIGXFSZ, SIG_IGN);
        [[maybe_unused]] const ssize_t w = ::write(started[1], "s", 1);
        int stored = 0;
        std::uint64_t size = 0;
        for (int attempt = 0; attempt < 10 * kAppends && (size = file.size()) < kAppends * small.record_length;
             ++attempt) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = size + small.record_length / 2;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                file.append(record('F', 0));
                ++stored;
            } catch (const RuntimeError&) {}
        }
        return std::min(stored, 100);
    });
    EXPECT_EQ(reception.wait(), 0) << "the workstation's appends were refused";
    for (int fd : started) ::close(fd);
    EXPECT_EQ(full_disk.wait(), 0) << "an append past the full disk was called stored";
    RecordFile file(dir / "DATA", small, OpenMode::read_only);
    EXPECT_EQ(file.size() % small.record_length, 0u) << "no half record is left behind";
    std::vector<std::string> found;
    for (RecordScanner scan(file, small); scan.next();) found.push_back(scan.view().get("NO"));
    std::vector<std::string> expected;
    for (int k = 1; k <= kAppends; ++k) expected.push_back(record('W', k).get("NO"));
    EXPECT_EQ(found, expected) << "a failed append removes its own bytes only: appends of a file are serialised";
}

TEST(FileSafety, APartialLastRecordIsNoErrorForCountsAndScansButIsForADirectRead) {
    testsupport::ScratchFolder dir;
    {
        RecordFile file(dir / "DATA", small);
        Record r(small);
        for (int n = 1; n <= 3; ++n) {
            r.set("NO", std::to_string(n));
            file.append(r);
        }
    }
    {
        std::ofstream out(dir / "DATA", std::ios::binary | std::ios::app);
        out << std::string(40, 'p');  // an append in progress, or a crash's remnant
    }
    RecordFile file(dir / "DATA", small, OpenMode::read_only);
    EXPECT_EQ(file.whole_record_count(), 3u);
    for (auto order : {RecordScanner::Order::up, RecordScanner::Order::down}) {
        RecordScanner scan(file, small, order);
        std::size_t seen = 0;
        EXPECT_EQ(code_of([&] {
                      while (scan.next()) ++seen;
                  }),
                  0);
        EXPECT_EQ(seen, 3u);
    }
    EXPECT_EQ(code_of([&] { file.read_bytes(4); }), err::record_cut_short);
    RecordFile writer(dir / "DATA", small);
    EXPECT_EQ(code_of([&] { writer.append(Record(small)); }), err::record_cut_short)
        << "an append after a partial record would never line up again";
}

TEST(FileSafety, BlankRecordsAreAppendedBesideAnotherWorkstationsWritesWithoutLosingThem) {
    testsupport::ScratchFolder dir;
    constexpr std::size_t kRecords = 400;
    Record blank(small);
    put_bytes(dir / "TUKE", "");
    // Reception writes record after record, each at its number, as a new visit is written.
    ChildProcess reception([&] {
        RecordFile file(dir / "TUKE", small);
        Record r(small);
        for (std::size_t n = 1; n <= kRecords; ++n) {
            r.set("NO", std::to_string(n));
            file.write(n, r);
        }
        return 0;
    });
    RecordFile file(dir / "TUKE", small);
    while (!reception.finished()) append_blank_records(file, file.whole_record_count() + 1, blank.bytes());
    ASSERT_EQ(reception.wait(), 0);
    for (std::size_t n = 1; n <= kRecords; ++n) {
        EXPECT_EQ(file.read(n, small).get("NO"), std::to_string(n)) << "record " << n << " was blanked";
    }

    put_bytes(dir / "ODD", std::string(150, ' '));
    RecordFile odd(dir / "ODD", small);
    EXPECT_EQ(append_blank_records(odd, 5, blank.bytes()), 1u);
    EXPECT_EQ(odd.size(), 150u) << "a file that is not a whole number of records is left alone";
}

// Two workstations extending one file to the same visit at once, round after round, as two boards or a
// print run and a board add a missing status record: each finds the visit's record to write, and the file
// ends at the visit, never a record past it.
TEST(FileSafety, TwoWorkstationsExtendingOneFileToAVisitAddItsRecordsOnce) {
    testsupport::ScratchFolder dir;
    constexpr std::size_t kRounds = 300;
    constexpr std::size_t kVisit = 37;
    const auto file_of = [&](std::size_t round) { return dir / ("TOKU" + std::to_string(round)); };
    for (std::size_t round = 0; round < kRounds; ++round) put_bytes(file_of(round), "");
    // Failed rounds: the visit's record not there to read and write.
    const auto extend = [&](std::size_t round, const char* who) {
        try {
            RecordFile file(file_of(round), small);
            const Record blank(small);
            if (append_blank_records(file, kVisit, blank.bytes()) < kVisit) return 1;
            Record r = file.read(kVisit, small);
            r.set("NAME", who);
            file.write(kVisit, r);
            return 0;
        } catch (const RuntimeError&) {
            return 1;
        }
    };
    // Both start each round together: the other says it is ready, this one lets it go.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    ChildProcess other([&] {
        ::close(go[1]);  // so that this one's end of the rounds ends the other's wait
        int failed = 0;
        char c = 0;
        for (std::size_t round = 0; round < kRounds; ++round) {
            if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) return 255;
            failed += extend(round, "other");
        }
        return std::min(failed, 254);
    });
    int failed = 0;
    std::size_t rounds = 0;
    for (char c = 0; rounds < kRounds && ::read(ready[0], &c, 1) == 1 && ::write(go[1], &c, 1) == 1; ++rounds)
        failed += extend(rounds, "this");
    ::close(go[1]);
    EXPECT_EQ(other.wait(), 0) << "rounds in which the other workstation's write failed";
    for (int fd : {ready[0], ready[1], go[0]}) ::close(fd);
    ASSERT_EQ(rounds, kRounds);
    EXPECT_EQ(failed, 0) << "rounds in which this workstation's write failed";
    std::vector<std::size_t> wrong;
    for (std::size_t round = 0; round < kRounds; ++round)
        if (std::filesystem::file_size(file_of(round)) != kVisit * small.record_length) wrong.push_back(round);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " rounds did not end at record " << kVisit << ", the first "
                               << (wrong.empty() ? 0 : wrong.front());
}

// One workstation fills a long gap (a visit far past the file's end, on a slow share: each block lasts a
// while), another appends beyond it meanwhile. The end is held a block at a time, so the other waits for
// one block, not for the gap (which outlasts its patience): both succeed, and the file ends at the other's
// record, each record once.
TEST(FileSafety, AWorkstationAppendsWhileAnotherFillsAGapLongerThanItWouldWait) {
    testsupport::ScratchFolder dir;
    put_bytes(dir / "SIND2", "");
    const std::size_t gap = 12 * kBlankBlockBytes / small.record_length, beyond = gap + 3;
    const Record blank(small);
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    ChildProcess filler([&] {
        ::close(started[0]);
        BlankAppendHooks hooks;
        hooks.before_block_write = [&](int, std::string_view) {
            if (started[1] >= 0) {
                const char c = 0;
                if (::write(started[1], &c, 1) != 1) std::_Exit(255);
                ::close(std::exchange(started[1], -1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        };
        RecordFile file(dir / "SIND2", small);
        return append_blank_records(file, gap, blank.bytes(), hooks) >= gap ? 0 : 1;
    });
    ::close(started[1]);
    char c = 0;
    ASSERT_EQ(::read(started[0], &c, 1), 1) << "the filler holds the end";
    ::close(started[0]);
    RecordFile file(dir / "SIND2", small);
    std::size_t whole = 0;
    EXPECT_EQ(code_of([&] { whole = append_blank_records(file, beyond, blank.bytes()); }), 0);
    EXPECT_EQ(whole, beyond);
    EXPECT_EQ(filler.wait(), 0);
    const std::string bytes = get_bytes(dir / "SIND2");
    ASSERT_EQ(bytes.size(), beyond * small.record_length);
    std::size_t not_blank = 0;
    for (std::size_t n = 1; n <= beyond; ++n)
        not_blank += bytes.compare((n - 1) * small.record_length, small.record_length, blank.bytes()) != 0;
    EXPECT_EQ(not_blank, 0u);
}

// One workstation extends a file by several blocks under one hold of its end (the second block on a slow
// share), another locks records of the first block meanwhile, as a board or a mark on a visit just added
// would: the records finished are let go while the end stays held, so the lock is had within its patience,
// and the extension goes on around what the other wrote.
TEST(FileSafety, ARecordAnExtensionHasAppendedIsHadWithinTheLocksPatienceWhileItHoldsTheEnd) {
    testsupport::ScratchFolder dir;
    put_bytes(dir / "TOKU_2", "");
    const std::size_t block = kBlankBlockBytes / small.record_length, count = 3 * block;
    const Record blank(small);
    int second_block[2], go_on[2];
    ASSERT_EQ(::pipe(second_block), 0);
    ASSERT_EQ(::pipe(go_on), 0);
    ChildProcess extender([&] {
        ::close(second_block[0]);
        ::close(go_on[1]);
        int blocks = 0;
        BlankAppendHooks hooks;
        hooks.before_block_write = [&](int, std::string_view) {
            // The first block went fast, so the second comes under the same hold; it waits for the other.
            char c = 0;
            if (++blocks == 2 && (::write(second_block[1], &c, 1) != 1 || ::read(go_on[0], &c, 1) != 1))
                std::_Exit(255);
        };
        RecordFile file(dir / "TOKU_2", small);
        return append_blank_records(file, count, blank.bytes(), hooks) == count ? 0 : 1;
    });
    ::close(second_block[1]);
    ::close(go_on[0]);
    char c = 0;
    ASSERT_EQ(::read(second_block[0], &c, 1), 1) << "the extender is before its second block";
    RecordFile file(dir / "TOKU_2", small, OpenMode::locking);
    {
        // The end is still held: another append waits.
        const int fd = ::open((dir / "TOKU_2").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_END;
        EXPECT_NE(::fcntl(fd, F_OFD_SETLK, &fl), 0) << "the extension holds the end";
        ::close(fd);
    }
    for (const std::size_t n : {std::size_t{1}, block}) {
        Record r(small);
        EXPECT_EQ(code_of([&] { file.read(n, r); }), 0)
            << "record " << n << ", appended by the extension, is had within the record lock's patience";
        r.set("NAME", "other " + std::to_string(n));
        EXPECT_EQ(code_of([&] { file.write(n, r); }), 0);
    }
    ASSERT_EQ(::write(go_on[1], &c, 1), 1);
    EXPECT_EQ(extender.wait(), 0);
    ::close(second_block[0]);
    ::close(go_on[1]);
    const std::string bytes = get_bytes(dir / "TOKU_2");
    ASSERT_EQ(bytes.size(), count * small.record_length) << "the extension ends at its visit";
    std::size_t not_blank = 0;
    for (std::size_t n = 1; n <= count; ++n) {
        const Record r(small, std::string_view(bytes).substr((n - 1) * small.record_length, small.record_length));
        if (n == 1 || n == block) {
            EXPECT_EQ(r.get("NAME"), "other " + std::to_string(n)) << "the other's write stays";
        } else {
            not_blank += r.bytes() != blank.bytes();
        }
    }
    EXPECT_EQ(not_blank, 0u);
}

TEST(FileSafety, ALinkInTheDataFolderLeadsNoWriteOutsideIt) {
    testsupport::ScratchFolder dir;
    std::filesystem::create_directories(dir / "LABFILES" / "GAZO");
    std::filesystem::create_directories(dir / "elsewhere");
    put_bytes(dir / "elsewhere" / "victim", "keep");
    put_bytes(dir / "LABFILES" / "REAL", std::string(100, 'r'));
    std::filesystem::create_symlink("../elsewhere/victim", dir / "LABFILES" / "DATA");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "LABFILES" / "OUT");
    std::filesystem::create_symlink("REAL", dir / "LABFILES" / "INSIDE");
    std::filesystem::create_symlink(dir / "LABFILES" / "REAL", dir / "LABFILES" / "GAZO" / "ABSOLUTE");

    // Files opened one by one, and a visit's files opened beneath one descriptor of the folder.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "beneath a held data folder" : "each file on its own");
        std::optional<DataFolderHeld> data_folder;
        if (held) data_folder.emplace(dir / "LABFILES" / "DATA");
        for (const char* name : {"DATA", "OUT/victim", "OUT/new"}) {
            try {
                RecordFile file(dir / "LABFILES" / name, small);
                file.write_bytes(1, "x");
                ADD_FAILURE() << name << ": opened";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.code(), err::permission_denied) << name;
                EXPECT_NE(std::string(e.what()).find("outside the data folder"), std::string::npos) << e.what();
            }
            EXPECT_EQ(code_of([&] { append_line(dir / "LABFILES" / name, "x"); }), err::permission_denied) << name;
        }
        // A file rewritten whole (a WBCC file, the comment master) in a folder that is a link to outside.
        for (const char* name : {"OUT/victim", "OUT/new"})
            EXPECT_EQ(code_of([&] { write_lines(dir / "LABFILES" / name, {"x"}); }), err::permission_denied) << name;
        EXPECT_EQ(std::filesystem::directory_iterator(dir / "elsewhere")->path().filename(), "victim")
            << "not even a temporary file is made outside";
        EXPECT_EQ(get_bytes(dir / "elsewhere" / "victim"), "keep");
        EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere" / "new"));
        // Links that stay inside the folder are followed.
        EXPECT_EQ(RecordFile(dir / "LABFILES" / "INSIDE", small).read_bytes(1), std::string(100, 'r'));
        EXPECT_EQ(RecordFile(dir / "LABFILES" / "GAZO" / "ABSOLUTE", small).read_bytes(1), std::string(100, 'r'));
    }
}

TEST(FileSafety, AReadOnlyShareListsAndCountsAndRefusesWrites) {
    testsupport::ScratchFolder dir;
    const std::filesystem::path share = dir / "LABFILES";
    std::filesystem::create_directories(share);
    {
        RecordFile file(share / "DATA", small);
        for (int n = 1; n <= 3; ++n) file.append(Record(small));
    }
    write_setting(share, settings::LABEDIT_KENSUU, "50");
    const int status = on_read_only_share(share, [&] {
        int failures = 0;
        if (read_setting(share, settings::LABEDIT_KENSUU) != "50") failures |= 1;
        if (read_setting(share, settings::IN_DATA) != settings::IN_DATA.default_value) failures |= 2;
        std::optional<RecordFile> data = open_existing(share / "DATA", small.record_length);
        if (!data || data->whole_record_count() != 3) failures |= 4;
        if (open_existing(share / "TUKETA", small.record_length)) failures |= 8;
        if (code_of([&] { write_setting(share, settings::LABEDIT_KENSUU, "60"); }) != err::permission_denied)
            failures |= 16;
        if (code_of([&] { RecordFile(share / "DATA", small, OpenMode::read_write); }) != err::permission_denied)
            failures |= 32;
        return failures;
    });
    EXPECT_EQ(status, 0) << "failed checks (bits): 1 setting, 2 missing setting, 4 count, 8 missing file, 16/32 writes";
    EXPECT_FALSE(std::filesystem::exists(share / "IN_DATA")) << "reading creates nothing";
    EXPECT_FALSE(std::filesystem::exists(share / "TUKETA"));
    EXPECT_EQ(code_of([&] { open_existing(dir / "UNMOUNTED" / "DATA", 100); }), err::path_not_found)
        << "a missing folder is the path error, never an empty list";
}

TEST(FileSafety, TwoStartsAtTheSameInstantCannotBothTakeALock) {
    testsupport::ScratchFolder dir;
    int both = 0;
    for (int round = 0; round < 40; ++round) {
        put_bytes(dir / "LBQ_CHE", "");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        ChildProcess other([&] {
            char go;
            [[maybe_unused]] const ssize_t r = ::read(fds[0], &go, 1);
            return lock_record::take(dir / "LBQ_CHE").taken ? 1 : 0;
        });
        [[maybe_unused]] const ssize_t w = ::write(fds[1], "g", 1);
        const bool mine = lock_record::take(dir / "LBQ_CHE").taken;
        const int theirs = other.wait();
        ::close(fds[0]);
        ::close(fds[1]);
        ASSERT_NE(theirs, -1);
        ASSERT_TRUE(mine || theirs == 1) << "one of them takes the free lock";
        both += mine && theirs == 1;
    }
    EXPECT_EQ(both, 0);
    const lock_record::TakeResult held = lock_record::take(dir / "LBQ_CHE");
    EXPECT_FALSE(held.taken);
    EXPECT_EQ(held.found, "CHECH");
    EXPECT_EQ(get_bytes(dir / "LBQ_CHE"), lock_record::record(true));
}

TEST(FileSafety, ARewriteKeepsOwnerGroupAndModeAndClearsWhatAKilledOneLeft) {
    testsupport::ScratchFolder dir;
    const std::filesystem::path master = dir / "KOME.DA";
    write_lines(master, {"old"});
    ::chmod(master.c_str(), 0640);
    const bool can_chown = ::chown(master.c_str(), 65534, 65534) == 0;
    // A killed rewrite's temporary file, an hour old; and one that a running rewrite holds.
    put_bytes(dir / ".KOME.DA.k1ll3d", std::string(4096, 'x'));
    const timespec an_hour_ago[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, (dir / ".KOME.DA.k1ll3d").c_str(), an_hour_ago, 0);
    put_bytes(dir / ".KOME.DA.runnin", "y");
    ::utimensat(AT_FDCWD, (dir / ".KOME.DA.runnin").c_str(), an_hour_ago, 0);
    put_bytes(dir / ".KOME.DA.notes-of-the-user", "z");
    // Two pipes: the child says when it holds its lock, the test says when its rewrite is done.
    int locked_pipe[2];
    int done_pipe[2];
    ASSERT_EQ(::pipe(locked_pipe), 0);
    ASSERT_EQ(::pipe(done_pipe), 0);
    ChildProcess running([&] {
        const int fd = ::open((dir / ".KOME.DA.runnin").c_str(), O_RDWR);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &fl);
        [[maybe_unused]] const ssize_t w = ::write(locked_pipe[1], "l", 1);
        char done;
        [[maybe_unused]] const ssize_t r = ::read(done_pipe[0], &done, 1);
        return 0;
    });
    char locked;
    ASSERT_EQ(::read(locked_pipe[0], &locked, 1), 1);

    write_lines(master, {"new"});
    [[maybe_unused]] const ssize_t w = ::write(done_pipe[1], "d", 1);
    running.wait();
    for (int fd : {locked_pipe[0], locked_pipe[1], done_pipe[0], done_pipe[1]}) ::close(fd);

    EXPECT_EQ(read_lines(master), std::vector<std::string>{"new"});
    struct stat st {};
    ASSERT_EQ(::stat(master.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (can_chown) {
        EXPECT_EQ(st.st_uid, 65534u) << "the file stays its owner's";
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / ".KOME.DA.k1ll3d")) << "a killed rewrite's file is cleared";
    EXPECT_TRUE(std::filesystem::exists(dir / ".KOME.DA.runnin")) << "a running rewrite's file is kept";
    EXPECT_TRUE(std::filesystem::exists(dir / ".KOME.DA.notes-of-the-user"));
}

TEST(FileSafety, ADataDrivePrefixWithAControlCharacterIsRefused) {
    testsupport::ScratchFolder dir;
    for (std::string_view bad : {std::string_view("D:\\LAB\0X\\", 9), std::string_view("D:\\L\x1b"
                                                                                       "AB\\")}) {
        write_data_drive(dir.path, bad);
        EXPECT_EQ(code_of([&] { read_data_drive(dir.path); }), err::path_not_found);
    }
    write_data_drive(dir.path, " D:\\LAB\\ ");
    EXPECT_EQ(read_data_drive(dir.path), "D:\\LAB\\");
}

}  // namespace
}  // namespace qv
