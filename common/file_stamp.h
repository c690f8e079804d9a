#pragma once
// What tells a file or folder from its earlier states without reading it: the identity and times that
// stat(2) gives. A reader that keeps what it read beside the stamp it had may reuse it while a fresh stat
// gives the same stamp, provided the stamp was settled when it was taken: a change made within the file
// system's clock tick after the read could otherwise leave the times as they were.
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

namespace qv {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileStamp of(const struct stat& st) {
        return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    // The stamp of `path` now (following links), or nothing when it cannot be had (errno tells why).
    static std::optional<FileStamp> of_path(const char* path) {
        struct stat st {};
        if (::stat(path, &st) != 0) return std::nullopt;
        return of(st);
    }

    bool operator==(const FileStamp& o) const {
        auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return device == o.device && inode == o.inode && size == o.size && same(modified, o.modified) &&
               same(changed, o.changed);
    }

    // Not written for two seconds: any later write moves the time, however coarse the file system's clock
    // (a share's timestamps may tick by the second).
    bool settled() const {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return now.tv_sec - modified.tv_sec >= 2;
    }
};

// What a reader keeps of one file that it reads again and again: the value it read last, beside the
// file's stamp taken before that read, given again while a fresh stamp is the same. Only a value read from
// a file found under its name as given is kept; a file that is missing, unreadable or gives nothing is
// read again every time.
template <class Value>
class KeptReading {
public:
    // `read(file)` gives the file's value, or nothing.
    template <class Read>
    std::optional<Value> read(const std::filesystem::path& file, Read&& read) {
        const std::optional<FileStamp> stamp = FileStamp::of_path(file.c_str());
        if (stamp && kept_ && kept_->first == *stamp) return kept_->second;
        kept_.reset();
        std::optional<Value> got = read(file);
        if (stamp && got && stamp->settled()) kept_.emplace(*stamp, *got);
        return got;
    }
    void forget() { kept_.reset(); }

private:
    std::optional<std::pair<FileStamp, Value>> kept_;
};

}  // namespace qv
