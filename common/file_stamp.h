#pragma once
// What tells a file or folder from its earlier states without reading it: the identity and times that
// stat(2) gives. A reader that keeps what it read beside the stamp it had may reuse it while a fresh stat
// gives the same stamp, provided the stamp was settled when it was taken: a change made within the file
// system's clock tick after the read could otherwise leave the times as they were.
#include <sys/stat.h>

#include <chrono>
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
    // (a share's timestamps may tick by the second). The time is the file server's, the clock read here
    // the workstation's: this trusts that the two agree. Where the server's clock runs behind, a file it
    // wrote a moment ago looks settled here, and a write within the same tick could leave the stamp as it
    // was; a caller that can should ask settled_by instead.
    bool settled() const {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return settled_by(now);
    }
    // Settled by a time that the file system's own clock has reached: the modification time of a stamp of
    // the same file system taken before this one (the file's folder, say), which no clock of the
    // workstation's sets.
    bool settled_by(const timespec& reached) const { return reached.tv_sec - modified.tv_sec >= 2; }
};

// What a reader keeps of one file that it reads again and again: the value it read last, beside the
// file's stamp taken before that read, given again while a fresh stamp is the same. Only a value read from
// a file found under its name as given, with a settled stamp, is kept; a file that is missing, unreadable
// or gives nothing is read again every time.
//
// Whether the stamp is settled is decided without the workstation's clock, which need not agree with the
// file server's: the stamp is settled when the file's folder was modified (a name in it added, removed or
// renamed) two seconds or more after the file, both times being the server's, or when the reader has seen
// the same stamp two seconds or more ago by its own steady clock, which runs at the server's pace whatever
// either clock's setting. A file written after the last change of its folder's names is therefore read for
// every use in its first two seconds of being watched, then kept.
template <class Value, class SteadyClock = std::chrono::steady_clock>
class KeptReading {
public:
    // `read(file)` gives the file's value, or nothing.
    template <class Read>
    std::optional<Value> read(const std::filesystem::path& file, Read&& read) {
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        const std::optional<FileStamp> folder_stamp = FileStamp::of_path(folder.c_str());
        const typename SteadyClock::time_point before = SteadyClock::now();
        const std::optional<FileStamp> stamp = FileStamp::of_path(file.c_str());
        const typename SteadyClock::time_point after = SteadyClock::now();
        if (stamp && kept_ && kept_->first == *stamp) return kept_->second;
        kept_.reset();
        std::optional<Value> got = read(file);
        if (!stamp) {
            seen_.reset();
        } else if ((folder_stamp && stamp->settled_by(folder_stamp->modified)) || seen_long_ago(*stamp, before)) {
            if (got) kept_.emplace(*stamp, *got);
        } else if (!seen_ || !(seen_->stamp == *stamp)) {
            // The server's clock had reached the file's time when the stamp came back.
            seen_ = Sighting{*stamp, after};
        }
        return got;
    }
    void forget() {
        kept_.reset();
        seen_.reset();
    }

private:
    struct Sighting {
        FileStamp stamp;
        typename SteadyClock::time_point at;
    };
    bool seen_long_ago(const FileStamp& stamp, typename SteadyClock::time_point now) const {
        return seen_ && seen_->stamp == stamp && now - seen_->at >= std::chrono::seconds(2);
    }

    std::optional<std::pair<FileStamp, Value>> kept_;
    std::optional<Sighting> seen_;  // the first sighting of the stamp not yet settled
};

}  // namespace qv
