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

    // When the file last changed as far as its times tell: the later of its modification time, which a
    // tool may set to any time (back, to make a changed file look old), and its change time, which only
    // the file system sets.
    timespec last_change() const {
        const bool later =
            changed.tv_sec != modified.tv_sec ? changed.tv_sec > modified.tv_sec : changed.tv_nsec > modified.tv_nsec;
        return later ? changed : modified;
    }

    // Not changed for two seconds: any later change moves the change time, however coarse the file
    // system's clock (a share's times may tick by the second). The time is the file server's, the clock
    // read here the workstation's: this trusts that the two agree. Where the server's clock runs behind,
    // a file it wrote a moment ago looks settled here, and a change within the same tick could leave the
    // stamp as it was; a reader that keeps a file for long should use KeptReading instead.
    bool settled() const {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return now.tv_sec - last_change().tv_sec >= 2;
    }
};

// Where a kept reading takes its stamps and its time from: the file system and the steady clock (a test
// gives stand-ins, such as a share keeping times to the second).
struct SystemStamps {
    using Clock = std::chrono::steady_clock;
    static std::optional<FileStamp> of_path(const char* path) { return FileStamp::of_path(path); }
};

// What a reader keeps of one file that it reads again and again: the value it read last, beside the
// file's stamp taken before that read, given again while a fresh stamp is the same. Only a value read from
// a file found under its name as given, with a settled stamp, is kept; a file that is missing, unreadable
// or gives nothing is read again every time.
//
// The stamp is settled when the reader saw it, unchanged, two seconds or more ago by its own steady clock.
// When the stamp came back the file server's clock had reached the file's change time; two seconds on,
// by a clock that runs at the server's pace whatever either clock's setting, it is past that time's tick,
// so any change after that gives the file a new change time. No time stored on the server says as much:
// the file's modification time may have been set back, and its folder's times set ahead (by a tool, or by
// a server clock since put right). A file is therefore read for every use in its first two seconds of
// being watched, then kept.
template <class Value, class Stamps = SystemStamps>
class KeptReading {
    using Clock = typename Stamps::Clock;

public:
    // `read(file)` gives the file's value, or nothing.
    template <class Read>
    std::optional<Value> read(const std::filesystem::path& file, Read&& read) {
        const typename Clock::time_point before = Clock::now();
        const std::optional<FileStamp> stamp = Stamps::of_path(file.c_str());
        const typename Clock::time_point after = Clock::now();
        if (stamp && kept_ && kept_->first == *stamp) return kept_->second;
        kept_.reset();
        std::optional<Value> got = read(file);
        if (!stamp) {
            seen_.reset();
        } else if (seen_long_ago(*stamp, before)) {
            if (got) kept_.emplace(*stamp, *got);
        } else if (!seen_ || !(seen_->stamp == *stamp)) {
            // The server's clock had reached the file's change time when the stamp came back.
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
        typename Clock::time_point at;
    };
    bool seen_long_ago(const FileStamp& stamp, typename Clock::time_point now) const {
        return seen_ && seen_->stamp == stamp && now - seen_->at >= std::chrono::seconds(2);
    }

    std::optional<std::pair<FileStamp, Value>> kept_;
    std::optional<Sighting> seen_;  // the first sighting of the stamp not yet settled
};

}  // namespace qv
