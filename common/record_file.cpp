#include "common/record_file.h"

#include "common/data_path.h"
#include "common/runtime_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

[[noreturn]] void fail(int code, const std::filesystem::path& path, const std::string& what) {
    throw RuntimeError(code, path.string() + ": " + what);
}

// True when a description other than ours holds a lock overlapping [start, start + len).
bool locked_by_other(int fd, std::uint64_t start, std::uint64_t len, const std::filesystem::path& path) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(start);
    fl.l_len = static_cast<off_t>(len);
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) throw_errno(errno, "lock test " + path.string());
    return fl.l_type != F_UNLCK;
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

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t record_length, OpenMode mode)
    : path_(resolve_path(path)), length_(record_length), mode_(mode) {
    if (length_ == 0) fail(err::illegal_call, path_, "record length 0");
    int flags = O_CLOEXEC;
    switch (mode_) {
    case OpenMode::create: flags |= O_RDWR | O_CREAT; break;
    case OpenMode::read_only: flags |= O_RDONLY; break;
    case OpenMode::locking: flags |= O_RDWR; break;
    }
    fd_ = ::open(path_.c_str(), flags, 0666);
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

std::uint64_t RecordFile::size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw_errno(errno, "stat " + path_.string());
    return static_cast<std::uint64_t>(st.st_size);
}

std::size_t RecordFile::record_count() const {
    return static_cast<std::size_t>((size() + length_ - 1) / length_);
}

std::uint64_t RecordFile::offset_of(std::size_t n) const {
    if (n < 1) fail(err::illegal_call, path_, "record number " + std::to_string(n));
    return static_cast<std::uint64_t>(n - 1) * length_;
}

void RecordFile::check_not_locked_by_other(std::size_t n) const {
    if (locked_by_other(fd_, offset_of(n), length_, path_)) {
        fail(err::access_refused, path_, "record " + std::to_string(n) + " is held by another program");
    }
}

void RecordFile::read_into(std::size_t n, char* out) {
    const std::uint64_t at = offset_of(n);
    if (mode_ == OpenMode::locking) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = static_cast<off_t>(at);
        fl.l_len = static_cast<off_t>(length_);
        if (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) {
            const int e = errno;
            if (e == EAGAIN || e == EACCES) {
                fail(err::access_refused, path_, "record " + std::to_string(n) + " is held by another program");
            }
            throw_errno(e, "lock " + path_.string());
        }
        if (std::find(locked_.begin(), locked_.end(), n) == locked_.end()) locked_.push_back(n);
    } else {
        check_not_locked_by_other(n);
    }
    try {
        std::size_t got = 0;
        pread_all(fd_, out, length_, at, got, path_);
        if (got == 0) fail(err::record_past_end, path_, "record " + std::to_string(n) + " past the end");
        if (got < length_) fail(err::record_cut_short, path_, "record " + std::to_string(n) + " cut short");
    } catch (...) {
        if (mode_ == OpenMode::locking) unlock(n);  // no record read, so nothing may be written back
        throw;
    }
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
    const bool holds = std::find(locked_.begin(), locked_.end(), n) != locked_.end();
    if (mode_ == OpenMode::locking && !holds) {
        fail(err::illegal_call, path_, "write-back of record " + std::to_string(n) + " that was not read");
    }
    if (!holds) check_not_locked_by_other(n);
    std::string buffer(bytes.substr(0, length_));
    buffer.resize(length_, '\0');
    std::size_t done = 0;
    while (done < length_) {
        const ssize_t w = ::pwrite(fd_, buffer.data() + done, length_ - done, static_cast<off_t>(at + done));
        if (w < 0) {
            if (errno == EINTR) continue;
            throw_errno(errno, "write " + path_.string());
        }
        done += static_cast<std::size_t>(w);
    }
    if (holds) unlock(n);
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

RecordScanner::RecordScanner(const RecordFile& file, const Layout& layout, Order order, std::size_t low,
                             std::size_t high, std::size_t block_bytes)
    : file_(&file), layout_(&layout), order_(order), low_(std::max<std::size_t>(low, 1)),
      high_(high == 0 ? file.record_count() : high),
      block_records_(std::max<std::size_t>(1, block_bytes / file.record_length())) {
    next_ = low_ > high_ ? 0 : (order_ == Order::up ? low_ : high_);
}

void RecordScanner::load_block(std::size_t n) {
    const std::size_t len = file_->record_length();
    std::size_t first = n;
    std::size_t last = n;
    if (order_ == Order::up) {
        last = std::min(high_, n + block_records_ - 1);
    } else {
        first = n - std::min(n - low_, block_records_ - 1);
    }
    const std::size_t records = last - first + 1;
    block_.resize(records * len);
    const std::uint64_t at = static_cast<std::uint64_t>(first - 1) * len;
    std::size_t got = 0;
    pread_all(file_->fd(), block_.data(), block_.size(), at, got, file_->path());
    block_first_ = first;
    block_count_ = got / len;
    // A partial record at the end stays in the buffer only to be refused when it is reached.
    block_.resize(got);
    block_has_locks_ = locked_by_other(file_->fd(), at, block_.size() == 0 ? len : block_.size(), file_->path());
}

bool RecordScanner::next() {
    if (next_ == 0) return false;
    const std::size_t n = next_;
    const std::size_t len = file_->record_length();
    if (block_.empty() || n < block_first_ || n >= block_first_ + block_count_) load_block(n);
    const std::filesystem::path& path = file_->path();
    if (n >= block_first_ + block_count_) {
        const bool partial = block_.size() > (n - block_first_) * len;
        fail(partial ? err::record_cut_short : err::record_past_end, path,
             "record " + std::to_string(n) + (partial ? " cut short" : " past the end"));
    }
    if (block_has_locks_ && locked_by_other(file_->fd(), static_cast<std::uint64_t>(n - 1) * len, len, path)) {
        block_.clear();  // test again from the file on the next call
        fail(err::access_refused, path, "record " + std::to_string(n) + " is held by another program");
    }
    current_ = n;
    current_bytes_ = std::string_view(block_).substr((n - block_first_) * len, len);
    if (order_ == Order::up) {
        next_ = n == high_ ? 0 : n + 1;
    } else {
        next_ = n == low_ ? 0 : n - 1;
    }
    return true;
}

}  // namespace qv
