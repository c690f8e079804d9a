#pragma once
// Descriptor-level helpers that the record and text files share: an owned descriptor, and a write that
// leaves no half record or half line behind when the disk fills.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>
#include <utility>

namespace qv {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset();

private:
    int fd_;
};

enum class WriteAt { offset, end };  // a positioned write, or a write of an O_APPEND descriptor

// Writes all of `bytes`. On a failure (a full disk) the bytes this call added past `old_size` are cut off
// again, unless another writer has extended the file beyond them meanwhile, and RuntimeError is thrown.
void write_whole(int fd, std::string_view bytes, WriteAt where, std::uint64_t offset, std::uint64_t old_size,
                 const std::filesystem::path& path);

// The size of the open file.
std::uint64_t file_size(int fd, const std::filesystem::path& path);

// The appends of one file are serialised by an exclusive lock from the file's end onwards, taken on `fd`, a
// description of the appender's own opened with O_APPEND, before the size is looked at and held until `fd`
// closes, across the write and any cut-back: a failed append (a full disk) removes only its own bytes, never
// what another appender wrote. The lock is waited for a bounded time, asked for again at least every
// kEndLockPoll; then 75. Past a deadline (LockPatienceSpent, record_file.h) it is waited for
// kEndLockPatienceSpent at most, longer than one stretch of another workstation's extension holds it, and not at
// all once the file has refused it or a record.
inline constexpr auto kEndLockPoll = std::chrono::milliseconds(1);
inline constexpr auto kEndLockPatienceSpent = std::chrono::milliseconds(100);
void lock_end(int fd, const std::filesystem::path& path);

// The locks of this thread once a deadline has passed (LockPatienceSpent, record_file.h, sets `refused`; none outside
// it): a file of `refused` is asked once with no patience, and a file whose lock stays refused through its patience
// joins it. Returns the set it replaces.
std::set<std::filesystem::path>* ask_without_patience(std::set<std::filesystem::path>* refused);
// Whether a deadline has passed for this thread's locks (a LockPatienceSpent lives).
bool patience_spent();
// Past a deadline: whether `path` has refused a lock since, and so is asked with no patience.
bool refused_past_the_deadline(const std::filesystem::path& path);
// Past a deadline: `path` refused a lock through its patience.
void note_refused_past_the_deadline(const std::filesystem::path& path);

// Moves the lock on the end that `fd` holds (lock_end) on to `offset`, the bytes before it being whole
// records its appends have finished: they are let go, so that another workstation's lock on one of them is
// had at once, while the end from `offset` on stays held.
void keep_end_from(int fd, std::uint64_t offset, const std::filesystem::path& path);

// Appends `bytes` to the file of `fd` under the lock on its end (lock_end) and returns the offset they start
// at. `check(size)` runs under that lock before the write.
std::uint64_t append_whole(int fd, std::string_view bytes, const std::filesystem::path& path,
                           const std::function<void(std::uint64_t size)>& check = {});

// Temporary files beside their final place (a rewrite's, a print file being written) are held by their
// writer with an exclusive lock on the whole file until they are renamed or removed: one that nobody
// holds and that has not changed for kStaleAfter is what a killed writer left. hold_temporary takes that
// lock (false when it could not). clear_stale_temporaries removes every such file of the folder open as
// `folder_fd` whose name `is_temporary` recognises.
inline constexpr auto kStaleAfter = std::chrono::seconds(10);
bool hold_temporary(int fd);
void clear_stale_temporaries(int folder_fd, const std::function<bool(std::string_view name)>& is_temporary);

}  // namespace qv
