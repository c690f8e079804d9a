#pragma once
// Another workstation's write lock on one record of a file, as it holds it for the length of a write: an
// open-file-description lock on the record's bytes, taken at construction and given up at destruction.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/record_file.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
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

}  // namespace qv::testsupport
