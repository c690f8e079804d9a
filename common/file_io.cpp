/*
 * Low-level file steps for programs that append to the same files: writes that finish or take back
 * their growth, locks on the end of a file, and removal of leftover temporary files.
 * append_whole() ties the first two together by locking the end, reading the size, running the
 * caller's check and then writing. The lock remains after it returns, until keep_end_from()
 * narrows it or the open file is closed. How long lock_end() waits depends on a per-thread set of
 * refused paths that ask_without_patience() installs.
 */
#include "common/file_io.h"

#include "common/runtime_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace qv {

void FileDescriptor::reset() {
    if (fd_ >= 0) ::close(fd_);
    // The -1 makes a second reset() harmless; without it the number could by then belong to
    // another open file.
    fd_ = -1;
}

std::uint64_t file_size(int fd, const std::filesystem::path& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw_errno(errno, "stat " + path.string());
    return static_cast<std::uint64_t>(st.st_size);
}

void write_whole(int fd, std::string_view bytes, WriteAt where, std::uint64_t offset, std::uint64_t old_size,
                 const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() goes to the descriptor's own position, so for WriteAt::end it must be open for
        // appending or stand at the end already. Short writes continue from `done`.
        const ssize_t w = where == WriteAt::end ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                                : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                                           static_cast<off_t>(offset + done));
        if (w < 0 && errno == EINTR) continue;
        if (w > 0) {
            done += static_cast<std::size_t>(w);
            continue;
        }
        // Saved before fstat() and ftruncate() can change errno. A write of 0 bytes sets no error
        // and is reported as a full disk.
        const int e = w < 0 ? errno : ENOSPC;
        struct stat st {};
        if (::fstat(fd, &st) == 0) {
            const auto now = static_cast<std::uint64_t>(st.st_size);
            const std::uint64_t ours_end = where == WriteAt::end ? old_size + bytes.size() : offset + bytes.size();
            // Only growth that this write can explain is cut off. With an old size of 1000 and 200
            // bytes to append, a file of 1080 goes back to 1000, but one of 1300 holds someone
            // else's data and stays.
            if (now > old_size && now <= std::max(ours_end, old_size + bytes.size())) {
                [[maybe_unused]] const int ignored = ::ftruncate(fd, static_cast<off_t>(old_size));
            }
        }
        throw_errno(e, "write " + path.string());
    }
}

namespace {

thread_local std::set<std::filesystem::path>* refused_since_the_deadline = nullptr;

}  // namespace

// The set is borrowed, so it must outlive its use here. The caller gets the previous pointer back
// and can restore it with a second call.
std::set<std::filesystem::path>* ask_without_patience(std::set<std::filesystem::path>* refused) {
    return std::exchange(refused_since_the_deadline, refused);
}

bool patience_spent() { return refused_since_the_deadline != nullptr; }

bool refused_past_the_deadline(const std::filesystem::path& path) {
    return refused_since_the_deadline && refused_since_the_deadline->contains(path.lexically_normal());
}

void note_refused_past_the_deadline(const std::filesystem::path& path) {
    if (refused_since_the_deadline) refused_since_the_deadline->insert(path.lexically_normal());
}

// Every appender asks for an exclusive lock from the end of the file onwards. Such ranges overlap
// whatever the end was when each was asked for, so appenders exclude one another; a reader's lock on a
// whole record never reaches into them.
void lock_end(int fd, const std::filesystem::path& path) {
    constexpr auto kPatience = std::chrono::seconds(2);
    // A path already refused gets a single attempt and no wait.
    const bool waits = !refused_past_the_deadline(path);
    auto pause = std::chrono::microseconds(20);
    const auto deadline = std::chrono::steady_clock::now() + (patience_spent() ? kEndLockPatienceSpent : kPatience);
    for (;;) {
        // The zeroed start and length mean from the current end onwards without limit, so bytes
        // appended later are covered too.
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_END;
        // The lock belongs to the open file description, so two separate opens within one process
        // also exclude each other.
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return;
        if (errno != EAGAIN && errno != EACCES) throw_errno(errno, "lock the end of " + path.string());
        if (!waits || std::chrono::steady_clock::now() >= deadline) {
            if (waits) note_refused_past_the_deadline(path);
            throw RuntimeError(err::access_refused, path.string() + ": another program is appending to it", path);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, kEndLockPoll);
    }
}

void keep_end_from(int fd, std::uint64_t offset, const std::filesystem::path& path) {
    // A length of 0 would mean up to the end of the file and beyond, and would release the whole
    // lock.
    if (offset == 0) return;
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = static_cast<off_t>(offset);
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) throw_errno(errno, "unlock the records of " + path.string());
}

std::uint64_t append_whole(int fd, std::string_view bytes, const std::filesystem::path& path,
                           const std::function<void(std::uint64_t size)>& check) {
    lock_end(fd, path);
    // The size is read under the lock, and the check runs before any byte is written, so a check
    // that throws leaves the file as it was.
    const std::uint64_t old = file_size(fd, path);
    if (check) check(old);
    write_whole(fd, bytes, WriteAt::end, 0, old, path);
    // Where the bytes went: only a writer that takes no lock (the other suite) can have moved the end.
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    return end >= 0 ? static_cast<std::uint64_t>(end) - bytes.size() : old;
}

bool hold_temporary(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

void clear_stale_temporaries(int folder_fd, const std::function<bool(std::string_view name)>& is_temporary) {
    // Opened anew because closedir() closes the descriptor it was given; folder_fd stays the
    // caller's.
    const int listing = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!is_temporary(name)) continue;
        // Write access is needed for the exclusive lock. O_NOFOLLOW refuses a symbolic link, and
        // O_NONBLOCK keeps the open from waiting on a special file.
        const FileDescriptor fd(::openat(folder_fd, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0 || !hold_temporary(fd.get())) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const auto changed = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
        // A temporary that is unlocked but recent is spared, as its writer may not have locked it
        // yet.
        if (std::chrono::system_clock::now() - changed < kStaleAfter) continue;
        ::unlinkat(folder_fd, name.c_str(), 0);
    }
}

}  // namespace qv
