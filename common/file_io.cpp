#include "common/file_io.h"

#include "common/runtime_error.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace qv {

void FileDescriptor::reset() {
    if (fd_ >= 0) ::close(fd_);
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
        const ssize_t w = where == WriteAt::end ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                                : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                                           static_cast<off_t>(offset + done));
        if (w < 0 && errno == EINTR) continue;
        if (w > 0) {
            done += static_cast<std::size_t>(w);
            continue;
        }
        const int e = w < 0 ? errno : ENOSPC;
        struct stat st {};
        if (::fstat(fd, &st) == 0) {
            const auto now = static_cast<std::uint64_t>(st.st_size);
            const std::uint64_t ours_end = where == WriteAt::end ? old_size + bytes.size() : offset + bytes.size();
            if (now > old_size && now <= std::max(ours_end, old_size + bytes.size())) {
                [[maybe_unused]] const int ignored = ::ftruncate(fd, static_cast<off_t>(old_size));
            }
        }
        throw_errno(e, "write " + path.string());
    }
}

}  // namespace qv
