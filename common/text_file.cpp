#include "common/text_file.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/runtime_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace qv {

namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void write_all(int fd, std::string_view bytes, const std::string& what) {
    while (!bytes.empty()) {
        const ssize_t w = ::write(fd, bytes.data(), bytes.size());
        if (w < 0) {
            if (errno == EINTR) continue;
            throw_errno(errno, what);
        }
        bytes.remove_prefix(static_cast<std::size_t>(w));
    }
}

std::string read_all(const std::filesystem::path& path) {
    const std::filesystem::path resolved = resolve_path(path);
    Fd fd(::open(resolved.c_str(), O_RDONLY | O_CLOEXEC));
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
    Fd fd(::open(resolved.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (fd.get() < 0) throw_open_failure(errno, resolved);
    write_all(fd.get(), bytes, "write " + resolved.string());
    if (::close(fd.release()) != 0) throw_errno(errno, "close " + resolved.string());
}

void rewrite_file(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = resolve_path(path);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd fd(::mkstemp(temp.data()));
    if (fd.get() < 0) throw_open_failure(errno, target);
    try {
        struct stat old {};
        mode_t mode;
        if (::stat(target.c_str(), &old) == 0) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd.get(), mode) != 0) throw_errno(errno, "chmod " + temp);
        write_all(fd.get(), bytes, "write " + temp);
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
