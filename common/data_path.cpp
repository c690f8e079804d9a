#include "common/data_path.h"

#include "common/file_stamp.h"
#include "common/runtime_error.h"

#include <sys/stat.h>
#include <vector>

#include <mutex>
#include <optional>
#include <unordered_map>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <system_error>

namespace qv {

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The names of a folder by their lower-case form, kept while the folder's stamp is unchanged, so that
// looking up many names that are not there (most visits have no per-visit file) does not read a large
// folder again for each. A listing is kept only when its stamp was settled: a file that another
// workstation adds within the file system's clock tick can then not be missed.
class FolderNames {
public:
    std::optional<std::string> find(const std::filesystem::path& folder, const std::string& wanted) {
        const std::optional<FileStamp> stamp = FileStamp::of_path(folder.c_str());
        if (!stamp) return std::nullopt;
        const std::string key = folder.string();
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = listings_.find(key);
        if (it == listings_.end() || !(it->second.stamp == *stamp)) {
            Listing listing = read(folder, *stamp);
            if (!listing.stamp.settled()) {
                listings_.erase(key);
                return lookup(listing, wanted);
            }
            if (listings_.size() >= kMaxFolders) listings_.clear();
            it = listings_.insert_or_assign(key, std::move(listing)).first;
        }
        return lookup(it->second, wanted);
    }

private:
    static constexpr std::size_t kMaxFolders = 64;
    struct Listing {
        FileStamp stamp;
        std::unordered_map<std::string, std::string> by_lower;
    };

    static Listing read(const std::filesystem::path& folder, const FileStamp& stamp) {
        Listing listing{stamp, {}};
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            listing.by_lower.emplace(lower_ascii(name), name);  // the first of names alike but for case
        }
        return listing;
    }

    static std::optional<std::string> lookup(const Listing& listing, const std::string& wanted) {
        auto found = listing.by_lower.find(lower_ascii(wanted));
        if (found == listing.by_lower.end()) return std::nullopt;
        return found->second;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Listing> listings_;
};

FolderNames& folder_names() {
    static FolderNames names;
    return names;
}

}  // namespace

std::filesystem::path data_path(std::string_view prefix, std::string_view relative) {
    std::string joined;
    joined.reserve(prefix.size() + relative.size());
    joined.append(prefix).append(relative);
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return std::filesystem::path(joined);
}

namespace {

bool passes_through(const std::filesystem::path& part) {
    return part == "/" || part == "." || part == ".." || part.empty();
}

// resolve_path of a path known to be missing under its exact name: its folder is resolved (walking up
// only as far as folders are missing), then its last name is looked up in that folder ignoring case.
std::filesystem::path resolve_missing(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    const std::filesystem::path parent = path.parent_path();
    if (!path.has_relative_path() || parent == path) return path;
    std::error_code ec;
    std::filesystem::path folder = parent;
    if (!parent.empty() && !std::filesystem::exists(parent, ec)) folder = resolve_missing(parent);
    // A trailing separator leaves an empty last name: the path is the folder's.
    if (passes_through(name)) return folder / name;
    // The exact name under a folder found by another case is tried first.
    if (folder != parent && std::filesystem::exists(folder / name, ec)) return folder / name;
    const std::optional<std::string> found =
        folder_names().find(folder.empty() ? std::filesystem::path(".") : folder, name.string());
    return found ? folder / *found : folder / name;
}

}  // namespace

std::filesystem::path resolve_path(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    return resolve_missing(path);
}

std::optional<std::filesystem::path> find_existing(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    std::filesystem::path resolved = resolve_missing(path);
    // Missing as given a moment ago: only another case can find it.
    if (resolved != path && std::filesystem::exists(resolved, ec)) return resolved;
    return std::nullopt;
}

std::optional<std::filesystem::path> data_folder_of(const std::filesystem::path& path) {
    std::filesystem::path folder;
    std::optional<std::filesystem::path> found;
    for (auto it = path.begin(); it != path.end(); ++it) {
        folder /= *it;
        if (std::next(it) != path.end() && same_ignoring_case(it->string(), "LABFILES")) found = folder;
    }
    return found;
}

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Kernels without openat2: every component opened without following a link. A link is refused even
// when it stays inside, which only costs a data folder that links within itself.
int open_walking(int root, const std::filesystem::path& relative, int flags, unsigned mode) {
    std::vector<std::string> parts;
    for (const auto& part : relative) {
        if (part == "..") {
            errno = EXDEV;
            return -1;
        }
        if (!part.empty() && part != ".") parts.push_back(part.string());
    }
    if (parts.empty()) return ::openat(root, ".", flags, mode);
    int dir = ::dup(root);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        Descriptor current(dir);
        dir = ::openat(current.get(), parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dir < 0) {
            if (errno == ENOTDIR) {
                struct stat st {};
                if (::fstatat(current.get(), parts[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                    errno = EXDEV;
            }
            return -1;
        }
    }
    Descriptor last(dir);
    const int fd = ::openat(last.get(), parts.back().c_str(), flags | O_NOFOLLOW, mode);
    if (fd < 0 && errno == ELOOP) errno = EXDEV;
    return fd;
}

}  // namespace

namespace {
thread_local const DataFolderHeld* innermost_held = nullptr;
}  // namespace

DataFolderHeld::DataFolderHeld(const std::filesystem::path& inside) : outer_(innermost_held) {
    if (std::optional<std::filesystem::path> folder = data_folder_of(inside)) {
        folder_ = std::move(*folder);
        fd_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    innermost_held = this;
}

DataFolderHeld::~DataFolderHeld() {
    innermost_held = outer_;
    if (fd_ >= 0) ::close(fd_);
}

int DataFolderHeld::descriptor_of(const std::filesystem::path& folder) {
    for (const DataFolderHeld* h = innermost_held; h != nullptr; h = h->outer_)
        if (h->fd_ >= 0 && h->folder_ == folder) return h->fd_;
    return -1;
}

int open_beneath(const std::filesystem::path& path, int flags, unsigned mode) {
    const std::optional<std::filesystem::path> folder = data_folder_of(path);
    if (!folder) return ::open(path.c_str(), flags, mode);
    const int held = DataFolderHeld::descriptor_of(*folder);
    Descriptor root(held >= 0 ? -1 : ::open(folder->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    const int root_fd = held >= 0 ? held : root.get();
    if (root_fd < 0) return -1;
    const std::filesystem::path relative = path.lexically_relative(*folder);
    struct open_how how {};
    how.flags = static_cast<std::uint64_t>(flags);
    how.mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, root_fd, relative.c_str(), &how, sizeof how);
    if (fd >= 0) return static_cast<int>(fd);
    if (errno == ENOSYS) return open_walking(root_fd, relative, flags, mode);
    if (errno != EXDEV) return -1;
    // Refused: a link leads outside, or is absolute (which the kernel refuses even when it points inside).
    // The link's target is opened, beneath the folder again, when it lies inside.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec) {
        errno = ec.value();
        return -1;
    }
    const std::filesystem::path inside = target.lexically_relative(std::filesystem::canonical(*folder, ec));
    if (ec || inside.empty() || *inside.begin() == "..") {
        errno = EXDEV;
        return -1;
    }
    const long again = ::syscall(SYS_openat2, root_fd, inside.c_str(), &how, sizeof how);
    return again >= 0 ? static_cast<int>(again) : -1;
}

void throw_open_failure(int e, const std::filesystem::path& path) {
    if (e == EXDEV) {
        throw RuntimeError(err::permission_denied,
                           path.string() + ": a symbolic link leads outside the data folder; the file is not opened");
    }
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (e == ENOENT && !std::filesystem::is_directory(folder, ec)) {
        throw RuntimeError(err::path_not_found, path.string() + ": folder not found");
    }
    throw_errno(e, "open " + path.string());
}

std::string checked_name(std::string_view name) {
    const bool bad = name.empty() || name == "." || name == ".." || std::any_of(name.begin(), name.end(), [](char c) {
                         return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                     });
    if (bad) throw RuntimeError(err::path_not_found, "not a file name: " + std::string(name));
    return std::string(name);
}

}  // namespace qv
