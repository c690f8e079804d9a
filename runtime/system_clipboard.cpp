/*
 * Keeps the clipboard text in a single file, through which programs hand text to one another. A
 * write fills a temporary file, renames it into place and then runs the change callback; a read
 * opens the file afresh, so no text is cached here. Clearing is a write of empty text, and the
 * test for text is a full read.
 */
#include "common/runtime_error.h"
#include "runtime/system_platform.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {
// A hand-over text is short; a larger file is no clipboard text of ours.
constexpr std::size_t max_clipboard_bytes = 1 << 20;
}  // namespace

FileClipboard::FileClipboard(std::string path) : path_(std::move(path)) {}

std::string FileClipboard::default_path() { return user_runtime_folder() + "/quorvale-clipboard"; }

void FileClipboard::set_text(const std::string& text) {
    // Written beside the old file and renamed over it: a reader sees the old text or the new one.
    std::string temp = path_ + ".XXXXXX";
    // mkstemp fills in the X's inside temp itself, so temp then holds the real name for rename and
    // unlink.
    int fd = mkstemp(temp.data());
    if (fd < 0) throw_errno(errno, "write clipboard " + path_);
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int e = errno;
            close(fd);
            unlink(temp.c_str());
            throw_errno(e, "write clipboard " + path_);
        }
        done += static_cast<std::size_t>(n);
    }
    // Closing first lets a late write error stop the rename, so the old text stays.
    if (close(fd) != 0 || rename(temp.c_str(), path_.c_str()) != 0) {
        int e = errno;
        unlink(temp.c_str());
        throw_errno(e, "write clipboard " + path_);
    }
    if (on_change_) on_change_(text);
}

void FileClipboard::clear() { set_text(""); }

std::string FileClipboard::text() {
    int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        throw_errno(errno, "read clipboard " + path_);
    }
    std::string out;
    char buf[4096];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // The cap is 1048576 bytes, 256 full buffers: exactly that much passes uncut.
        if (out.size() > max_clipboard_bytes) {
            out.resize(max_clipboard_bytes);
            break;
        }
    }
    close(fd);
    return out;
}

bool FileClipboard::has_text() { return !text().empty(); }

}  // namespace qv
