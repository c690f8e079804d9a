#pragma once
// Another workstation's write lock on one record of a file, as it holds it for the length of a write: an
// open-file-description lock on the record's bytes, taken at construction and given up at destruction.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/record_file.h"
#include "common/runtime_error.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qv::testsupport {

class HeldRecord {
public:
    HeldRecord(const std::filesystem::path& file, long record, std::size_t record_length)
        : fd_(::open(file.c_str(), O_RDWR | O_CLOEXEC)) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = static_cast<off_t>(static_cast<std::size_t>(record - 1) * record_length);
        fl.l_len = static_cast<off_t>(record_length);
        EXPECT_EQ(::fcntl(fd_, F_OFD_SETLK, &fl), 0) << "the lock on record " << record << " of " << file;
    }
    ~HeldRecord() { ::close(fd_); }
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;

private:
    int fd_;
};

// What a busy retry on a record held all along waited, in seconds: its waits of `pause` as the test clock
// recorded them. The test clock measures the retry's deadline, and the attempts take no time on it.
inline double busy_waiting(const std::vector<double>& sleeps, double pause) {
    return static_cast<double>(std::count(sleeps.begin(), sleeps.end(), pause)) * pause;
}

// One half of a visit's report mark kept in two files: the field of the visit's record in `file`.
struct MarkHalf {
    std::filesystem::path file;
    const Layout* layout;
    const Field* field;
    std::size_t index;
    std::string value;
};

// Another workstation's board writing a visit's mark, on the thread that calls it, as the boards write it:
// the record of `first` taken (read under its lock), then that of `second`, `second` written and then
// `first`. A record held meanwhile is asked for again until it is had, `refused` told each time; false when
// it never was (the test gives up rather than hang).
inline bool mark_as_another_board(long record, const MarkHalf& first, const MarkHalf& second,
                                  const std::function<void()>& refused) {
    constexpr int kAttempts = 1000;  // each waits out the record lock's patience
    const auto n = static_cast<std::size_t>(record);
    const auto take = [&](RecordFile& file, Record& into) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            try {
                file.read(n, into);
                return true;
            } catch (const RuntimeError& e) {
                if (e.code() != err::access_refused) throw;
                refused();
            }
        }
        return false;
    };
    RecordFile first_file(first.file, *first.layout, OpenMode::locking);
    RecordFile second_file(second.file, *second.layout, OpenMode::locking);
    Record first_record(*first.layout);
    Record second_record(*second.layout);
    if (!take(first_file, first_record) || !take(second_file, second_record)) return false;
    second_record.set(*second.field, second.value, second.index);
    second_file.write(n, second_record);
    first_record.set(*first.field, first.value, first.index);
    first_file.write(n, first_record);
    return true;
}

}  // namespace qv::testsupport
