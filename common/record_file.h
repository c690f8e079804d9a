#pragma once
// Random-access files of fixed-length records, as the original runtime kept them. Record n (from 1)
// occupies bytes (n - 1) * length to n * length - 1; the record count counts a partial last record.
// Locks are open-file-description byte-range locks on one record, so two workstations on a shared folder
// exclude each other; because Linux locks are advisory, every read and write first tests for a
// conflicting lock on its record and is refused (75) as the original platform refused it.
#include "common/layout.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace err {
inline constexpr int record_cut_short = 54;  // the file holds only part of the record
inline constexpr int record_past_end = 70;   // the record starts at or beyond the end of the file
}  // namespace err

enum class OpenMode {
    create,     // read and write; a missing file is created empty
    read_only,  // read; a missing file is an error
    locking,    // read and write of an existing file; reading a record locks it until it is written back
};

inline constexpr std::size_t default_record_length = 256;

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

    // Releases the lock of record n without writing (a reader that changes nothing).
    void unlock(std::size_t n);

    void close();

private:
    std::uint64_t offset_of(std::size_t n) const;
    void check_not_locked_by_other(std::size_t n) const;
    void read_into(std::size_t n, char* out);

    std::filesystem::path path_;
    std::size_t length_ = default_record_length;
    OpenMode mode_ = OpenMode::create;
    int fd_ = -1;
    std::vector<std::size_t> locked_;  // records this file holds locked (locking mode)
};

// Hands out the records of a file in order, reading large blocks so that a scan is not a system call per
// record. Records are checked for locks held by other programs one block at a time.
class RecordScanner {
public:
    enum class Order { up, down };

    // Records low..high (high 0 = the last record at construction), upwards or downwards.
    RecordScanner(const RecordFile& file, const Layout& layout, Order order = Order::up, std::size_t low = 1,
                  std::size_t high = 0, std::size_t block_bytes = std::size_t{1} << 20);

    // Moves to the next record; false at the end. Fails as RecordFile::read does (70, 54, 75); after a
    // failure the same record is tried again by the next call.
    bool next();
    std::size_t number() const { return current_; }
    RecordView view() const { return RecordView(*layout_, current_bytes_); }

private:
    void load_block(std::size_t n);

    const RecordFile* file_;
    const Layout* layout_;
    Order order_;
    std::size_t low_;
    std::size_t high_;
    std::size_t block_records_;
    std::size_t next_;      // record to hand out next; 0 when done
    std::size_t current_ = 0;
    std::string_view current_bytes_;
    std::string block_;
    std::size_t block_first_ = 0;  // record number of the first record in block_
    std::size_t block_count_ = 0;  // whole records in block_
    bool block_has_locks_ = false;  // another program holds a lock inside the block: test record by record
};

}  // namespace qv
