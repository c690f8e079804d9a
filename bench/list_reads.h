#pragma once
// The plain reads that the list benchmarks set beside a program's list build: bytes read straight from
// a file under the read locks that every reader of the shared folder takes, and how far down DATA a
// list build reads.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/layouts_visit.h"
#include "common/record_file.h"

namespace bench_support {

// Reads bytes [from, to) of a file in 1 MB blocks, each under a shared lock on its bytes.
inline std::size_t plain_read(const std::filesystem::path& path, std::uint64_t from, std::uint64_t to) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(std::size_t{1} << 20);
    std::size_t total = 0;
    auto lock = [fd](short type, std::uint64_t at, std::size_t length) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = static_cast<off_t>(at);
        fl.l_len = static_cast<off_t>(length);
        ::fcntl(fd, F_OFD_SETLK, &fl);
    };
    for (std::uint64_t at = from; at < to;) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), to - at));
        lock(F_RDLCK, at, want);
        const ssize_t got = ::pread(fd, buffer.data(), want, static_cast<off_t>(at));
        lock(F_UNLCK, at, want);
        if (got <= 0) break;
        total += static_cast<std::size_t>(got);
        at += static_cast<std::uint64_t>(got);
    }
    ::close(fd);
    return total;
}

// The lowest DATA record that a list build reads: the examination-date choices go back to the 151st
// date of the visits that `dated` takes, the rows to the list count of the visits that `listed` takes
// (every undeleted visit where none is given).
using VisitTest = std::function<bool(const qv::RecordView&)>;
inline long lowest_record_of_list_build(const std::filesystem::path& data_file, long list_count,
                                        const VisitTest& listed = {}, const VisitTest& dated = {}) {
    qv::RecordFile data(data_file, qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
    qv::RecordScanner scan(data, qv::data_file::LAYOUT, qv::RecordScanner::Order::down);
    long dates = 0, rows = 0, lowest = 0;
    std::string last;
    while (scan.next() && (dates < 151 || rows < list_count)) {
        lowest = static_cast<long>(scan.number());
        if (qv::is_deleted_visit(scan.view())) continue;
        if (!listed || listed(scan.view())) ++rows;
        const std::string date(qv::trim_cp932(scan.view().cp932(qv::data_file::EXAM_DATE)));
        if ((!dated || dated(scan.view())) && date != last) ++dates, last = date;
    }
    return lowest;
}

}  // namespace bench_support
