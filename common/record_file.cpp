#include "common/record_file.h"

#include "common/data_path.h"
#include "common/file_io.h"
#include "common/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace qv {

namespace {

[[noreturn]] void fail(int code, const std::filesystem::path& path, const std::string& what) {
    throw RuntimeError(code, path.string() + ": " + what, path);
}

[[noreturn]] void fail_held(const std::filesystem::path& path, std::size_t n) { throw RecordHeld(path, n); }

bool set_lock(int fd, short type, std::uint64_t start, std::uint64_t len, const std::filesystem::path& path) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(start);
    fl.l_len = static_cast<off_t>(len);
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    const int e = errno;
    if (e == EAGAIN || e == EACCES) return false;
    throw_errno(e, (type == F_UNLCK ? "unlock " : "lock ") + path.string());
}

// The patiences this thread has begun, while a LockPatienceCount counts them.
thread_local int* patiences_begun = nullptr;

// Takes a shared (F_RDLCK) or exclusive (F_WRLCK) lock on [start, start + len). Another reader's or
// writer's transfer lock lasts microseconds, so a refusal is tried again for kRecordLockPatience; false
// when the bytes stay locked (another program's locking read holds the record).
bool take_lock(int fd, short type, std::uint64_t start, std::uint64_t len, const std::filesystem::path& path) {
    if (set_lock(fd, type, start, len, path)) return true;
    if (refused_past_the_deadline(path)) return false;
    if (patiences_begun) ++*patiences_begun;
    auto pause = std::chrono::microseconds(20);
    const auto deadline = std::chrono::steady_clock::now() + kRecordLockPatience;
    for (;;) {
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(2));
        if (set_lock(fd, type, start, len, path)) return true;
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    note_refused_past_the_deadline(path);
    return false;
}

void release_lock(int fd, std::uint64_t start, std::uint64_t len, const std::filesystem::path& path) {
    set_lock(fd, F_UNLCK, start, len, path);
}

void pread_all(int fd, char* out, std::size_t len, std::uint64_t offset, std::size_t& got,
               const std::filesystem::path& path) {
    got = 0;
    while (got < len) {
        const ssize_t r = ::pread(fd, out + got, len - got, static_cast<off_t>(offset + got));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw_errno(errno, "read " + path.string());
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
}

// Block buffers of ended scans, kept for the next scan of the same thread: a list rebuilt again reads into
// memory that is already mapped instead of faulting fresh pages in for every block of every scan.
struct SpareBlock {
    ScanBlock bytes;
    std::size_t capacity = 0;
};
constexpr std::size_t kSpareBlocks = 8;  // a scan of DATA and of the files it reads beside
thread_local std::vector<SpareBlock> spare_blocks;

// The smallest spare that holds the bytes; else a fresh block of the next power of two, so that blocks
// of nearly equal sizes (a file's whole blocks, its last one) serve one another.
ScanBlock take_block(std::size_t bytes, std::size_t& capacity) {
    auto best = spare_blocks.end();
    for (auto it = spare_blocks.begin(); it != spare_blocks.end(); ++it)
        if (it->capacity >= bytes && (best == spare_blocks.end() || it->capacity < best->capacity)) best = it;
    if (best == spare_blocks.end()) {
        capacity = std::bit_ceil(bytes);
        return ScanBlock(static_cast<char*>(::operator new[](capacity, std::align_val_t{64})));
    }
    ScanBlock block = std::move(best->bytes);
    capacity = best->capacity;
    spare_blocks.erase(best);
    return block;
}

// Kept unless the spares are full and all are larger: the smallest spare goes first.
void give_back_block(ScanBlock block, std::size_t capacity) {
    if (!block) return;
    if (spare_blocks.size() >= kSpareBlocks) {
        const auto smallest =
            std::min_element(spare_blocks.begin(), spare_blocks.end(),
                             [](const SpareBlock& a, const SpareBlock& b) { return a.capacity < b.capacity; });
        if (smallest->capacity >= capacity) return;
        spare_blocks.erase(smallest);
    }
    spare_blocks.push_back({std::move(block), capacity});
}

// A description of the file's own for appending, since O_APPEND would also move the file's positioned
// writes to the end; its close ends the appenders' lock.
FileDescriptor open_appender(const RecordFile& file) {
    if (file.mode() == OpenMode::read_only) fail(err::bad_file_mode, file.path(), "opened for reading only");
    const std::string self = "/proc/self/fd/" + std::to_string(file.fd());
    FileDescriptor appender(::open(self.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (appender.get() < 0) throw_errno(errno, "append to " + file.path().string());
    return appender;
}

// The size of the file under the appenders' lock. No append of ours is in progress then, so a partial
// record at the end is the other suite's append in progress, given a moment once, or a crash's remnant.
std::uint64_t settled_size(int appender, std::size_t length, const std::filesystem::path& path) {
    const std::uint64_t size = file_size(appender, path);
    if (size % length == 0) return size;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return file_size(appender, path);
}

// Appends `bytes` under the appenders' lock, the file being `size` long, and returns the offset they start
// at. A writer that takes no lock (the other suite) may have written meanwhile: where `lands(start)` refuses
// the place they went to, ours are removed again and the append fails (54).
template <class Lands>
std::uint64_t append_landing(int appender, std::string_view bytes, std::uint64_t size,
                             const std::filesystem::path& path, Lands lands) {
    write_whole(appender, bytes, WriteAt::end, 0, size, path);
    const off_t end = ::lseek(appender, 0, SEEK_CUR);
    const std::uint64_t start = end >= 0 ? static_cast<std::uint64_t>(end) - bytes.size() : size;
    if (!lands(start)) {
        struct stat st {};
        if (::fstat(appender, &st) == 0 && static_cast<std::uint64_t>(st.st_size) == start + bytes.size()) {
            [[maybe_unused]] const int ignored = ::ftruncate(appender, static_cast<off_t>(start));
        }
        fail(err::record_cut_short, path, "the file ends in a partial record");
    }
    return start;
}

// Appends whole records: after a partial record another left meanwhile they would never line up again.
std::uint64_t append_records(int appender, std::string_view records, std::uint64_t size, std::size_t length,
                             const std::filesystem::path& path) {
    return append_landing(appender, records, size, path, [length](std::uint64_t start) { return start % length == 0; });
}

std::string bytes_at(int fd, std::uint64_t offset, std::size_t len, const std::filesystem::path& path) {
    std::string bytes(len, '\0');
    std::size_t got = 0;
    pread_all(fd, bytes.data(), len, offset, got, path);
    bytes.resize(got);
    return bytes;
}

// A partial blank tail is looked at again this often, the end lock let go between looks (so that another
// workstation's append is not shut out), and taken for a killed append's only when it stays unchanged
// through kTailLooks of them: far longer than a writer pauses between two pieces of one record, as long as
// lock_end waits.
constexpr auto kTailLookInterval = std::chrono::milliseconds(50);
constexpr int kTailLooks = 40;

// The size of the file under the appenders' lock held by `appender`, for an append of blank records `blank`.
// A partial record at the end that holds the first bytes of `blank` and stays so, bytes and size, through
// every look (each under a new hold in `appender`) is what an append of ours left when its process was killed:
// the rest of `blank` is appended after it. It is never cut off (the other suite may finish its record at any
// time) nor written over. A tail that changes between looks is another program's record on its way: the size
// it has then is returned, to be built on where the record is whole. Any other partial record is left as it
// is after a short wait: blanks after its bytes would make a half-blank record that reads as real.
std::uint64_t completed_blank_size(const RecordFile& file, FileDescriptor& appender, std::string_view blank,
                                   const std::function<void(std::chrono::milliseconds)>& wait) {
    const std::size_t length = file.record_length();
    const std::filesystem::path& path = file.path();
    const std::uint64_t size = file_size(appender.get(), path);
    const auto part = static_cast<std::size_t>(size % length);
    if (part == 0) return size;
    const std::uint64_t at = size - part;
    const std::string tail = bytes_at(file.fd(), at, part, path);
    if (tail != blank.substr(0, part)) return settled_size(appender.get(), length, path);
    for (int look = 0; look < kTailLooks; ++look) {
        appender = FileDescriptor();
        if (wait) {
            wait(kTailLookInterval);
        } else {
            std::this_thread::sleep_for(kTailLookInterval);
        }
        appender = open_appender(file);
        lock_end(appender.get(), path);
        const std::uint64_t now = file_size(appender.get(), path);
        if (now != size || bytes_at(file.fd(), at, part, path) != tail) return now;
    }
    append_landing(appender.get(), blank.substr(part), size, path,
                   [size](std::uint64_t start) { return start == size; });
    return size + (length - part);
}

// Blocks of blank records go under one hold of the end lock for this long (one block at least; a block that
// would end past it, going by the last one, waits for the next hold), so that a large extension pauses a few
// percent of its time and another workstation's append waits for about one stretch.
constexpr auto kEndHoldStretch = std::chrono::milliseconds(60);

// The end lock is let go for this long between holds, several of lock_end's polls, so that another
// workstation waiting for it gets in.
constexpr auto kPauseBetweenHolds = 3 * kEndLockPoll;

}  // namespace

RecordHeld::RecordHeld(const std::filesystem::path& file, std::size_t record)
    : RuntimeError(err::access_refused,
                   file.string() + ": record " + std::to_string(record) + " is held by another program", file),
      record_(record) {}

LockPatienceCount::LockPatienceCount() : outer_(std::exchange(patiences_begun, &waits_)) {}

LockPatienceCount::~LockPatienceCount() { patiences_begun = outer_; }

LockPatienceSpent::LockPatienceSpent(std::set<std::filesystem::path>& refused)
    : outer_(ask_without_patience(&refused)) {}

LockPatienceSpent::~LockPatienceSpent() { ask_without_patience(outer_); }

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t record_length, OpenMode mode)
    : path_(path), length_(record_length), mode_(mode) {
    if (length_ == 0) fail(err::illegal_call, path_, "record length 0");
    int flags = O_CLOEXEC;
    switch (mode_) {
    case OpenMode::create: flags |= O_RDWR | O_CREAT; break;
    case OpenMode::read_only: flags |= O_RDONLY; break;
    case OpenMode::locking:
    case OpenMode::read_write: flags |= O_RDWR; break;
    }
    // The name as given is opened at once; only a name missing as given is looked up ignoring case (and
    // only then created), so that a file that exists costs no look-up before its open.
    fd_ = open_beneath(path_, flags & ~O_CREAT, 0666);
    if (fd_ < 0 && errno == ENOENT) {
        std::filesystem::path resolved = resolve_path(path);
        if (resolved != path || (flags & O_CREAT) != 0) {
            path_ = std::move(resolved);
            fd_ = open_beneath(path_, flags, 0666);
        }
    }
    if (fd_ < 0) throw_open_failure(errno, path_);
}

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)), length_(other.length_), mode_(other.mode_), fd_(other.fd_),
      locked_(std::move(other.locked_)) {
    other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        length_ = other.length_;
        mode_ = other.mode_;
        fd_ = other.fd_;
        locked_ = std::move(other.locked_);
        other.fd_ = -1;
    }
    return *this;
}

void RecordFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);  // releases every lock of this description
        fd_ = -1;
    }
    locked_.clear();
}

std::uint64_t RecordFile::size() const { return file_size(fd_, path_); }

std::size_t RecordFile::record_count() const { return static_cast<std::size_t>((size() + length_ - 1) / length_); }

std::size_t RecordFile::whole_record_count() const { return static_cast<std::size_t>(size() / length_); }

bool RecordFile::holds(std::size_t n) const { return std::find(locked_.begin(), locked_.end(), n) != locked_.end(); }

std::uint64_t RecordFile::offset_of(std::size_t n) const {
    if (n < 1) fail(err::illegal_call, path_, "record number " + std::to_string(n));
    return static_cast<std::uint64_t>(n - 1) * length_;
}

void RecordFile::read_into(std::size_t n, char* out) {
    const std::uint64_t at = offset_of(n);
    const bool locking = mode_ == OpenMode::locking;
    const bool held_before = holds(n);
    if (!held_before) {
        if (!take_lock(fd_, locking ? F_WRLCK : F_RDLCK, at, length_, path_)) fail_held(path_, n);
        if (locking) locked_.push_back(n);
    }
    // A locking read keeps its lock until the record is written back; a plain read holds it only for the
    // transfer.
    auto release = [&] {
        if (locking) {
            unlock(n);
        } else {
            release_lock(fd_, at, length_, path_);
        }
    };
    try {
        std::size_t got = 0;
        pread_all(fd_, out, length_, at, got, path_);
        if (got > 0 && got < length_) {
            // An append in progress on another workstation: give it a moment once.
            if (!locking) release_lock(fd_, at, length_, path_);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!locking && !take_lock(fd_, F_RDLCK, at, length_, path_)) fail_held(path_, n);
            pread_all(fd_, out, length_, at, got, path_);
        }
        if (got == 0) fail(err::record_past_end, path_, "record " + std::to_string(n) + " past the end");
        if (got < length_) fail(err::record_cut_short, path_, "record " + std::to_string(n) + " cut short");
    } catch (...) {
        release();  // no record read, so nothing may be written back
        throw;
    }
    if (!locking) release();
}

void RecordFile::read(std::size_t n, Record& into) {
    std::string& bytes = into.bytes();
    try {
        bytes.resize(length_);
        read_into(n, bytes.data());
        bytes.resize(into.layout().record_length, ' ');
    } catch (...) {
        into.clear();
        throw;
    }
}

Record RecordFile::read(std::size_t n, const Layout& layout) {
    Record r(layout);
    read(n, r);
    return r;
}

std::string RecordFile::read_bytes(std::size_t n) {
    std::string bytes(length_, '\0');
    read_into(n, bytes.data());
    return bytes;
}

void RecordFile::write_bytes(std::size_t n, std::string_view bytes) {
    const std::uint64_t at = offset_of(n);
    const bool held = holds(n);
    if (mode_ == OpenMode::locking && !held) {
        fail(err::illegal_call, path_, "write-back of record " + std::to_string(n) + " that was not read");
    }
    if (mode_ == OpenMode::read_only) fail(err::bad_file_mode, path_, "opened for reading only");
    if (!held && !take_lock(fd_, F_WRLCK, at, length_, path_)) fail_held(path_, n);
    std::string buffer(bytes.substr(0, length_));
    buffer.resize(length_, '\0');
    try {
        write_whole(fd_, buffer, WriteAt::offset, at, size(), path_);
    } catch (...) {
        if (held) {
            unlock(n);
        } else {
            release_lock(fd_, at, length_, path_);
        }
        throw;
    }
    if (held) {
        unlock(n);
    } else {
        release_lock(fd_, at, length_, path_);
    }
}

std::size_t RecordFile::append_bytes(std::string_view bytes) {
    std::string buffer(bytes.substr(0, length_));
    buffer.resize(length_, '\0');
    const FileDescriptor appender = open_appender(*this);
    lock_end(appender.get(), path_);
    const std::uint64_t size = settled_size(appender.get(), length_, path_);
    if (size % length_ != 0) fail(err::record_cut_short, path_, "the file ends in a partial record");
    return static_cast<std::size_t>(append_records(appender.get(), buffer, size, length_, path_) / length_) + 1;
}

void RecordFile::unlock(std::size_t n) {
    auto it = std::find(locked_.begin(), locked_.end(), n);
    if (it == locked_.end()) return;
    locked_.erase(it);
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset_of(n));
    fl.l_len = static_cast<off_t>(length_);
    if (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) throw_errno(errno, "unlock " + path_.string());
}

void RecordFile::hold_record(std::size_t n, const std::function<void()>& step) {
    if (holds(n)) {
        step();
        return;
    }
    if (!take_lock(fd_, F_WRLCK, offset_of(n), length_, path_)) fail_held(path_, n);
    locked_.push_back(n);
    try {
        step();
    } catch (...) {
        unlock(n);
        throw;
    }
    unlock(n);
}

std::optional<RecordFile> open_existing(const std::filesystem::path& path, std::size_t record_length) {
    const std::optional<std::filesystem::path> found = find_existing(path);
    if (!found) {
        // A link that leads nowhere (a lost share behind it, a loop) is a failure to open, not an empty file.
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)))
            return RecordFile(path, record_length, OpenMode::read_only);
        // A missing folder (a lost share) is still the path error; only a missing file is "no records".
        const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
        if (!find_existing(folder)) throw_open_failure(ENOENT, path);
        return std::nullopt;
    }
    return RecordFile(*found, record_length, OpenMode::read_only);
}

std::optional<RecordFile> open_if_present(const std::filesystem::path& path, std::size_t record_length) {
    if (record_length == 0) fail(err::illegal_call, path, "record length 0");
    const int fd = open_beneath(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR) return std::nullopt;
        throw_open_failure(e, path);
    }
    return RecordFile(RecordFile::Adopted{}, path, record_length, fd);
}

std::size_t append_blank_records(RecordFile& file, std::size_t count, std::string_view blank,
                                 const BlankAppendHooks& hooks) {
    const std::size_t length = file.record_length();
    // Records are only ever added to: a file that holds the visit's record already needs no lock.
    const std::size_t seen = file.whole_record_count();
    if (seen >= count) return seen;
    if (hooks.after_size_look) hooks.after_size_look();
    std::string record(blank.substr(0, length));
    record.resize(length, '\0');
    const std::size_t block_records = std::min(count - seen, std::max<std::size_t>(1, kBlankBlockBytes / length));
    std::string block;
    block.reserve(block_records * length);
    for (std::size_t k = 0; k < block_records; ++k) block += record;
    for (bool first = true;; first = false) {
        if (!first) std::this_thread::sleep_for(kPauseBetweenHolds);
        // Counted again under each hold: another workstation's records appended meanwhile count, and theirs
        // are never half written while it is held. The appender's close ends the hold.
        FileDescriptor appender = open_appender(file);
        lock_end(appender.get(), file.path());
        try {
            std::uint64_t size = completed_blank_size(file, appender, record, hooks.tail_wait);
            using Clock = std::chrono::steady_clock;
            const Clock::time_point held_since = Clock::now();
            Clock::time_point block_start = held_since, now = held_since;
            do {
                block_start = now;
                const auto whole = static_cast<std::size_t>(size / length);
                if (size % length != 0 || whole >= count) return whole;
                // Only what is still to come stays under the hold: a record finished before it (a completed
                // tail, the blocks of this hold) is had by another workstation's record lock at once.
                keep_end_from(appender.get(), size, file.path());
                const std::size_t records = std::min(count - whole, block_records);
                const std::string_view bytes = std::string_view(block).substr(0, records * length);
                if (hooks.before_block_write) hooks.before_block_write(appender.get(), bytes);
                const std::size_t end = static_cast<std::size_t>(
                                            append_records(appender.get(), bytes, size, length, file.path()) / length) +
                                        records;
                if (end >= count) return end;
                size = file_size(appender.get(), file.path());
                now = Clock::now();
                // A partial record another appended meanwhile is looked at under the next hold.
            } while (size % length == 0 && (now - held_since) + (now - block_start) < kEndHoldStretch);
        } catch (const RuntimeError& e) {
            if (e.code() != err::record_cut_short) throw;
            return file.whole_record_count();
        }
    }
}

RecordScanner::RecordScanner(const RecordFile& file, const Layout& layout, Order order, std::size_t low,
                             std::size_t high, std::size_t block_bytes)
    : file_(&file), layout_(&layout), order_(order), low_(std::max<std::size_t>(low, 1)),
      high_(high == 0 ? file.whole_record_count() : high),
      block_records_(std::max<std::size_t>(1, block_bytes / file.record_length())) {
    next_ = low_ > high_ ? 0 : (order_ == Order::up ? low_ : high_);
}

RecordScanner::~RecordScanner() { give_back_block(std::move(block_), block_capacity_); }

// A scanner moved from holds no block (give_back_block passes over it).
RecordScanner::RecordScanner(RecordScanner&&) noexcept = default;
RecordScanner& RecordScanner::operator=(RecordScanner&&) noexcept = default;

RecordScanner::Block RecordScanner::block_of(std::size_t n) const {
    if (order_ == Order::up) return {n, std::min(high_, n + block_records_ - 1)};
    return {n - std::min(n - low_, block_records_ - 1), n};
}

void RecordScanner::load_block(std::size_t n) {
    auto [first, last] = block_of(n);
    read_block(n, first, last);
}

void RecordScanner::read_block(std::size_t n, std::size_t first, std::size_t last) {
    const std::size_t len = file_->record_length();
    const std::filesystem::path& path = file_->path();
    const int fd = file_->fd();
    auto at_of = [len](std::size_t k) { return static_cast<std::uint64_t>(k - 1) * len; };
    // The block is read under one shared lock, asked for once. Where it is refused (another program holds a
    // record of it) or this file holds records itself (a lock of ours must not be changed), the records from n
    // on are locked one by one, each asked for once, up to the first that is refused or ours: that free part is
    // read, and only record n itself, which the scan needs now, waits the record lock's patience. So a held
    // record costs its patience only when the scan reaches it, and nothing to a scan that ends before it.
    bool locked =
        !file_->holds_any() && first != last && set_lock(fd, F_RDLCK, at_of(first), (last - first + 1) * len, path);
    if (!locked) {
        const std::size_t from = first, to = last;
        first = last = n;
        if (!file_->holds(n)) {
            if (!take_lock(fd, F_RDLCK, at_of(n), len, path)) {
                block_size_ = 0;
                block_count_ = 0;
                fail_held(path, n);
            }
            locked = true;
            // Locks of neighbouring records merge into one lock over the part.
            auto free = [&](std::size_t k) { return !file_->holds(k) && set_lock(fd, F_RDLCK, at_of(k), len, path); };
            try {
                if (order_ == Order::up) {
                    while (last < to && free(last + 1)) ++last;
                } else {
                    while (first > from && free(first - 1)) --first;
                }
            } catch (...) {
                release_lock(fd, at_of(first), (last - first + 1) * len, path);
                throw;
            }
        }
    }
    const std::size_t records = last - first + 1;
    if (!block_ || block_capacity_ < records * len) {
        give_back_block(std::move(block_), block_capacity_);
        block_ = take_block(records * len, block_capacity_);
    }
    std::size_t got = 0;
    try {
        pread_all(fd, block_.get(), records * len, at_of(first), got, path);
    } catch (...) {
        if (locked) release_lock(fd, at_of(first), records * len, path);
        block_size_ = 0;
        block_count_ = 0;
        throw;
    }
    if (locked) release_lock(fd, at_of(first), records * len, path);
    block_first_ = first;
    block_count_ = got / len;
    block_size_ = got;
}

bool RecordScanner::next() {
    if (next_ == 0) return false;
    const std::size_t n = next_;
    const std::size_t len = file_->record_length();
    if (block_size_ == 0 || n < block_first_ || n >= block_first_ + block_count_) load_block(n);
    if (n >= block_first_ + block_count_) {
        if (block_size_ > (n - block_first_) * len) {
            // A partial record at the end: an append in progress, or a remnant. It is passed over: an upward
            // scan ends before it, a downward one goes on below it.
            if (order_ == Order::up || n == low_) {
                next_ = 0;
                return false;
            }
            next_ = n - 1;
            return next();
        }
        fail(err::record_past_end, file_->path(), "record " + std::to_string(n) + " past the end");
    }
    current_ = n;
    current_bytes_ = std::string_view(block_.get() + (n - block_first_) * len, len);
    if (order_ == Order::up) {
        next_ = n == high_ ? 0 : n + 1;
    } else {
        next_ = n == low_ ? 0 : n - 1;
    }
    return true;
}

}  // namespace qv
