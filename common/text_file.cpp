/*
 * Moves text between CP932 files and UTF-8 strings. Reading loads the whole file, cuts it into
 * lines by bytes and decodes each piece. Writing lines encodes the complete text before a file is
 * opened, so a character without a CP932 form raises while the disk is still untouched. Appending
 * goes straight to the file, whereas a rewrite fills a temporary file beside it, gives it its mode
 * and contents and only then renames it over the old one.
 */
#include "common/text_file.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/file_io.h"
#include "common/runtime_error.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cctype>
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
        // Cutting before decoding works because no second byte of a CP932 character has the value
        // of CR or LF.
        std::size_t e = bytes.find_first_of("\r\n", p);
        if (e == std::string::npos) e = bytes.size();
        lines.push_back(cp932_to_utf8(std::string_view(bytes).substr(p, e - p)));
        // CR LF counts as one line end, else each would add a blank line: in "a\r\nb" the cut is
        // at 1, e moves to 2 and the next line starts at 3.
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
    append_whole(fd.get(), bytes, resolved);
    // Closed by hand because a write error may surface only here; release gives up the descriptor
    // so that it is not closed twice.
    if (::close(fd.release()) != 0) throw_errno(errno, "close " + resolved.string());
}

namespace {

// A temporary file of a rewrite: "." + the file's name + "." + six letters or digits.
bool is_temporary_of(std::string_view entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    // The exact length keeps out temporaries of files with longer names: for "A.TXT" the prefix
    // has 7 characters, so an entry must have 13.
    if (entry.size() != prefix.size() + 6 || !entry.starts_with(prefix)) return false;
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Creates a temporary file of `name` in the folder, exclusively, under a name of its own.
std::pair<Fd, std::string> create_temporary(int folder_fd, const std::string& name) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0;; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            throw_errno(errno, "create a temporary file for " + name);
        std::string temp = "." + name + ".";
        // The remainder maps a byte to one of 62 characters: 200 gives 14, an O. Uniqueness does
        // not rest on the draw, since O_EXCL refuses a name already taken.
        for (unsigned char r : random) temp += kLetters[r % kLetters.size()];
        Fd fd(::openat(folder_fd, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() >= 0) return {std::move(fd), std::move(temp)};
        // Only a name already taken is worth another draw, up to 101 in all; errno is left for the
        // caller, which reports it.
        if (errno != EEXIST || attempt >= 100) return {Fd(-1), std::move(temp)};
    }
}

}  // namespace

void rewrite_file(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = resolve_path(path);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string name = target.filename().string();
    // Everything happens relative to the folder, opened beneath the data folder: no link leads the
    // temporary file or the rename outside.
    const Fd dir(open_beneath(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) throw_open_failure(errno, target);
    clear_stale_temporaries(dir.get(), [&](std::string_view entry) { return is_temporary_of(entry, name); });
    auto [fd, temp] = create_temporary(dir.get(), name);
    if (fd.get() < 0) throw_open_failure(errno, folder / temp);
    try {
        hold_temporary(fd.get());  // marks it as in use until the rename
        struct stat old {};
        mode_t mode;
        // A symbolic link under this name counts as no old file: what it points to lends neither
        // mode nor owner, and the rename replaces the link itself.
        if (::fstatat(dir.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
            mode = old.st_mode & 07777;
            // The file stays with its owner and group: a rewrite by another user must not take it over.
            // Where that is not permitted, at least the group is kept when this user belongs to it.
            if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
                [[maybe_unused]] const int ignored = ::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid);
            }
        } else {
            // The mask can only be read by setting it, so it is put back at once; a mask of 022
            // gives a new file 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        // Set after the owner, because a change of owner can clear the set-user-ID and
        // set-group-ID bits.
        if (::fchmod(fd.get(), mode) != 0) throw_errno(errno, "chmod " + temp);
        write_whole(fd.get(), bytes, WriteAt::offset, 0, 0, folder / temp);
        // The contents must be on disk before the rename, else a power loss could leave the name
        // on a file cut short.
        if (::fsync(fd.get()) != 0) throw_errno(errno, "sync " + temp);
        if (::close(fd.release()) != 0) throw_errno(errno, "close " + temp);
        if (::renameat(dir.get(), temp.c_str(), dir.get(), name.c_str()) != 0)
            throw_errno(errno, "rename over " + target.string());
    } catch (...) {
        ::unlinkat(dir.get(), temp.c_str(), 0);
        throw;
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(dir.get());
}

}  // namespace qv
