#pragma once
// Random-access files of fixed-length records, as the original runtime kept them. Record n (from 1)
// occupies bytes (n - 1) * length to n * length - 1; the record count counts a partial last record.
// Locks are open-file-description byte-range locks on one record, so two workstations on a shared folder
// exclude each other. Linux locks are advisory, so every read holds a shared lock and every write an
// exclusive one on the record's bytes for the length of the transfer: no reader sees half a record that
// another writer of ours is writing. A transfer lock lasts microseconds and is waited for briefly; a
// record that stays locked (another program's locking read) is refused (75) as the original refused it.
// Records are appended whole with O_APPEND, one append of a file at a time; a trailing partial record is an append in
// progress or the remnant of a crash: scans stop before it, a direct read of it is 54 after one short retry, and the
// next append of blank records completes one that is the start of its blank record and stays so for a while. Files
// under a data folder (data_path.h, open_beneath) are opened beneath it.
#include "common/layout.h"
#include "common/runtime_error.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace err {
inline constexpr int record_cut_short = 54;  // the file holds only part of the record
inline constexpr int record_past_end = 70;   // the record starts at or beyond the end of the file
}  // namespace err

enum class OpenMode {
    create,      // read and write; a missing file is created empty
    read_only,   // read; a missing file is an error
    locking,     // read and write of an existing file; reading a record locks it until it is written back
    read_write,  // read and write of an existing file; a missing file is an error
};

inline constexpr std::size_t default_record_length = 256;

// A record that another program holds (75), named by its file and number: what follows an action can tell a record
// the action has already waited for from one it never met.
class RecordHeld : public RuntimeError {
public:
    RecordHeld(const std::filesystem::path& file, std::size_t record);
    std::size_t record() const { return record_; }

private:
    std::size_t record_;
};

// How long a record lock is asked for again before the record counts as held by another program (75): far
// longer than another reader's or writer's transfer lasts.
inline constexpr std::chrono::milliseconds kRecordLockPatience{30};

// Counts, while it lives, the record lock patiences that this thread begins (a lock refused at once and asked
// for again): what a held record costs a reader, as a test sees it.
class LockPatienceCount {
public:
    LockPatienceCount();
    ~LockPatienceCount();
    LockPatienceCount(const LockPatienceCount&) = delete;
    LockPatienceCount& operator=(const LockPatienceCount&) = delete;
    int waits() const { return waits_; }

private:
    int* outer_;
    int waits_ = 0;
};

// While it lives, the record locks that this thread asks for (and the end locks of its appends, file_io.h) wait no
// patience on a file of `refused`, and a file whose lock stays refused through its patience joins `refused`: once a
// wait's deadline has passed, a held file costs one patience at most, however many of its records are asked for after
// it.
class LockPatienceSpent {
public:
    explicit LockPatienceSpent(std::set<std::filesystem::path>& refused);
    ~LockPatienceSpent();
    LockPatienceSpent(const LockPatienceSpent&) = delete;
    LockPatienceSpent& operator=(const LockPatienceSpent&) = delete;

private:
    std::set<std::filesystem::path>* outer_;
};

class RecordFile {
public:
    // The path is looked up case-insensitively when its exact name is missing (data_path.h).
    explicit RecordFile(const std::filesystem::path& path, std::size_t record_length = default_record_length,
                        OpenMode mode = OpenMode::create);
    RecordFile(const std::filesystem::path& path, const Layout& layout, OpenMode mode = OpenMode::create)
        : RecordFile(path, layout.record_length, mode) {}
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::size_t record_length() const { return length_; }
    OpenMode mode() const { return mode_; }
    const std::filesystem::path& path() const { return path_; }
    int fd() const { return fd_; }

    std::uint64_t size() const;
    std::size_t record_count() const;
    // Records present whole: a trailing partial record is not counted (lists, searches and counters).
    std::size_t whole_record_count() const;

    // Reads record n. Fails with 5 for n < 1, 70 past the end, 54 for a record cut short, 75 when another
    // program holds it (in the locking mode, also when the lock cannot be taken). On failure `into` is
    // left blank, never holding an earlier record.
    void read(std::size_t n, Record& into);
    Record read(std::size_t n, const Layout& layout);
    std::string read_bytes(std::size_t n);

    // Writes record n whole: the given bytes, then zero bytes up to the record length. A record past the
    // end extends the file. In the locking mode only a record read (and so locked) before can be written,
    // and writing it releases its lock.
    void write(std::size_t n, const Record& record) { write_bytes(n, record.bytes()); }
    void write_bytes(std::size_t n, std::string_view bytes);

    // Appends one record at the end of the file (the bytes, then zero bytes up to the record length) with
    // a single O_APPEND write, serialised with every other append of the file (lock_end), so that a
    // record another workstation writes meanwhile is never overwritten. Returns its number. A file that
    // ends in a partial record is refused (54); a failed append (a full disk) removes its own bytes and
    // throws.
    std::size_t append_bytes(std::string_view bytes);
    std::size_t append(const Record& record) { return append_bytes(record.bytes()); }

    // Releases the lock of record n without writing (a reader that changes nothing).
    void unlock(std::size_t n);

    // Runs `step` with record n held exclusively, as a locking read holds it, for a step that tests and
    // writes a record in one go (a lock record). Within it, read_bytes and write_bytes of record n take no
    // lock of their own, and a write_bytes of record n ends the hold. 75 when another program holds it.
    void hold_record(std::size_t n, const std::function<void()>& step);

    // Records this open file holds locked (locking mode).
    bool holds(std::size_t n) const;
    bool holds_any() const { return !locked_.empty(); }

    void close();

private:
    friend std::optional<RecordFile> open_if_present(const std::filesystem::path& path, std::size_t record_length);
    // A file opened read-only by the caller, its descriptor taken over.
    struct Adopted {};
    RecordFile(Adopted, const std::filesystem::path& path, std::size_t record_length, int fd)
        : path_(path), length_(record_length), mode_(OpenMode::read_only), fd_(fd) {}

    std::uint64_t offset_of(std::size_t n) const;
    void read_into(std::size_t n, char* out);

    std::filesystem::path path_;
    std::size_t length_ = default_record_length;
    OpenMode mode_ = OpenMode::create;
    int fd_ = -1;
    std::vector<std::size_t> locked_;  // records this file holds locked (locking mode)
};

// The file at `path` opened read-only, or nothing when it is missing (a step that only reads treats a
// missing file as empty and never creates it). A missing folder is still an error (63).
std::optional<RecordFile> open_existing(const std::filesystem::path& path, std::size_t record_length);

// The file at `path` opened read-only under the name as given, or nothing when no file has that name
// (nor its folder): one open and no look-up before it, for a step that reads many files and treats a
// missing one as empty. Any other failure to open is an error as for RecordFile.
std::optional<RecordFile> open_if_present(const std::filesystem::path& path, std::size_t record_length);

// Blank records are appended in blocks of this many bytes at most: a file far short of its visit needs no
// buffer of the whole gap. The end is held for a stretch of blocks (tens of milliseconds) at a time, so that
// another workstation's append waits for one stretch and the pauses between them cost a few percent.
inline constexpr std::size_t kBlankBlockBytes = std::size_t{4} << 20;

// What a test does inside append_blank_records, where another workstation or a crash can come.
struct BlankAppendHooks {
    // Between the first look at the file's size and the first lock on its end: another workstation appends.
    std::function<void()> after_size_look;
    // Under a hold of the lock on the end, before each block of blank records is written to `appender`: a test
    // writes part of the block itself and throws, as a process killed inside the write leaves the file, or
    // waits, as a slow share makes the block last.
    std::function<void(int appender, std::string_view block)> before_block_write;
    // In place of each wait between two looks at a partial tail that may be a killed append's, the end lock
    // let go: a test does what the tail's writer would meanwhile, or nothing, instead of waiting.
    std::function<void(std::chrono::milliseconds)> tail_wait;
};

// Appends blank records until the file holds `count` whole records. They go in blocks (O_APPEND writes)
// under holds of the lock on the file's end, each hold counting the records again and lasting a stretch of
// blocks, with a pause between holds: two workstations extending one file to the same visit add its records
// once between them, a record another appends meanwhile is kept, and another workstation's append waits for
// one stretch, not for the whole gap. Each hold covers only the end still to come: a record appended is let
// go as its block ends, so that another workstation's lock on it is had at once. A file that ends in the
// first bytes of `blank` that stay unchanged far longer than a writer pauses inside a record (what an append
// of ours killed in its write left) has that record completed first; one whose tail changes meanwhile is
// built on only once its record is whole. A file that still ends in any other part of a record after a short
// wait (the other suite's append in progress) is not extended. Returns the whole records the file holds at
// the end.
std::size_t append_blank_records(RecordFile& file, std::size_t count, std::string_view blank,
                                 const BlankAppendHooks& hooks = {});

// The bytes a scan reads a block into. A block starts on a cache line, where the kernel copies into it
// fastest.
struct ScanBlockDelete {
    void operator()(char* p) const { ::operator delete[](p, std::align_val_t{64}); }
};
using ScanBlock = std::unique_ptr<char[], ScanBlockDelete>;

// Hands out the records of a file in order, reading large blocks so that a scan is not a system call per
// record. Each block is read under one shared lock; where another program holds a record of it, the free
// records before the held one are read under a lock of theirs, and the held one is waited for only when
// reached.
class RecordScanner {
public:
    enum class Order { up, down };

    // Records low..high (high 0 = the last whole record at construction), upwards or downwards. Each block
    // is read under a shared lock on its bytes. A partial record at the end of the file ends the scan.
    RecordScanner(const RecordFile& file, const Layout& layout, Order order = Order::up, std::size_t low = 1,
                  std::size_t high = 0, std::size_t block_bytes = std::size_t{1} << 20);
    // The block buffer goes back to this thread's spares, for the next scan to read into.
    ~RecordScanner();
    RecordScanner(RecordScanner&&) noexcept;
    RecordScanner& operator=(RecordScanner&&) noexcept;

    // Moves to the next record; false at the end. Fails as RecordFile::read does (70, 54, 75); after a
    // failure the same record is tried again by the next call.
    bool next();
    std::size_t number() const { return current_; }
    RecordView view() const { return RecordView(*layout_, current_bytes_); }

private:
    struct Block {
        std::size_t first, last;
    };
    // The records of the block that the scan reads to reach record n.
    Block block_of(std::size_t n) const;
    void load_block(std::size_t n);
    // Reads the block [first, last] that holds record n itself (where the block's lock is refused, the part
    // of it from record n on that is free).
    void read_block(std::size_t n, std::size_t first, std::size_t last);

    const RecordFile* file_;
    const Layout* layout_;
    Order order_;
    std::size_t low_;
    std::size_t high_;
    std::size_t block_records_;
    std::size_t next_;  // record to hand out next; 0 when done
    std::size_t current_ = 0;
    std::string_view current_bytes_;
    // The block's bytes: read into without clearing first, and kept for the next block.
    ScanBlock block_;
    std::size_t block_capacity_ = 0;
    std::size_t block_size_ = 0;   // bytes read into block_
    std::size_t block_first_ = 0;  // record number of the first record in block_
    std::size_t block_count_ = 0;  // whole records in block_
};

}  // namespace qv
