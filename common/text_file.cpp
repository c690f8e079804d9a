#include "common/text_file.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/file_io.h"
#include "common/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

namespace qv {

namespace {

using Fd = FileDescriptor;

std::string read_all(const std::filesystem::path& path) {
    const std::filesystem::path resolved = resolve_path(path);
    Fd fd(open_beneath(resolved, O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw_open_failure(errno, resolved);
    std::string out;
    char buffer[65536];
    for (;;) {
        const ssize_t r = ::read(fd.get(), buffer, sizeof buffer);
        if (r < 0) {
            if (errno == EINTR) continue;
            throw_errno(errno, "read " + resolved.string());
        }
        if (r == 0) break;
        out.append(buffer, static_cast<std::size_t>(r));
    }
    return out;
}

}  // namespace

std::string encode_cp932(std::string_view utf8) {
    std::string out;
    if (!utf8_to_cp932(utf8, out)) throw RuntimeError(err::illegal_call, "text has no CP932 form");
    return out;
}

std::vector<std::string> read_lines(const std::filesystem::path& path) {
    const std::string bytes = read_all(path);
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < bytes.size()) {
        std::size_t e = bytes.find_first_of("\r\n", p);
        if (e == std::string::npos) e = bytes.size();
        lines.push_back(cp932_to_utf8(std::string_view(bytes).substr(p, e - p)));
        if (e < bytes.size() && bytes[e] == '\r' && e + 1 < bytes.size() && bytes[e + 1] == '\n') ++e;
        p = e + 1;
    }
    return lines;
}

void write_lines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes.append(encode_cp932(line)).append("\r\n");
    rewrite_file(path, bytes);
}

void append_line(const std::filesystem::path& path, std::string_view line) {
    const std::string bytes = encode_cp932(line) + "\r\n";
    const std::filesystem::path resolved = resolve_path(path);
    Fd fd(open_beneath(resolved, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (fd.get() < 0) throw_open_failure(errno, resolved);
    // One write of the whole line; on a full disk the part written is cut off again.
    write_whole(fd.get(), bytes, WriteAt::end, 0, file_size(fd.get(), resolved), resolved);
    if (::close(fd.release()) != 0) throw_errno(errno, "close " + resolved.string());
}

namespace {

// A temporary file of a rewrite: "." + the file's name + "." + six letters or digits (mkstemp's form).
bool is_temporary_of(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool lock_whole(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// A rewrite holds a lock on its temporary file until the rename; a temporary file that nobody holds and
// that is older than a rewrite takes is what a killed rewrite left: it is removed.
void clear_stale_temporaries(const std::filesystem::path& folder, const std::string& name) {
    constexpr auto kRewriteTime = std::chrono::seconds(10);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!is_temporary_of(entry, name)) continue;
        Fd fd(::openat(Fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)).get(), entry.c_str(),
                       O_RDWR | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0 || !lock_whole(fd.get())) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const auto modified = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
        if (std::chrono::system_clock::now() - modified < kRewriteTime) continue;
        ::unlink((folder / entry).c_str());
    }
}

}  // namespace

void rewrite_file(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = resolve_path(path);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    clear_stale_temporaries(folder, target.filename().string());
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) throw_open_failure(errno, target);
    try {
        lock_whole(fd.get());  // marks it as in use until the rename
        struct stat old {};
        mode_t mode;
        if (::stat(target.c_str(), &old) == 0) {
            mode = old.st_mode & 07777;
            // The file stays with its owner and group: a rewrite by another user must not take it over.
            // Where that is not permitted, at least the group is kept when this user belongs to it.
            if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
                [[maybe_unused]] const int ignored = ::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid);
            }
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd.get(), mode) != 0) throw_errno(errno, "chmod " + temp);
        write_whole(fd.get(), bytes, WriteAt::offset, 0, 0, temp);
        if (::fsync(fd.get()) != 0) throw_errno(errno, "sync " + temp);
        if (::close(fd.release()) != 0) throw_errno(errno, "close " + temp);
        if (::rename(temp.c_str(), target.c_str()) != 0) throw_errno(errno, "rename over " + target.string());
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // The rename itself reaches the disk with the folder.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace qv
