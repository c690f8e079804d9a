#pragma once
// The plain reads that the list benchmarks set beside a program's list build: bytes read straight from
// a file under the read locks that every reader of the shared folder takes, one thread, and how far down
// DATA a list build reads; the page cache filled as a clinic's machine fills it; and the two timed side
// by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/timed_turns.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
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

// Every byte of the files read whole.
inline std::size_t plain_read_whole(const std::vector<std::filesystem::path>& files) {
    std::size_t bytes = 0;
    for (const auto& f : files) bytes += plain_read(f, 0, std::filesystem::file_size(f));
    return bytes;
}

// The speed (GB/s) at which the last filling read the folder's files back from the page cache.
inline double reread_gb_per_second = 0;

// Holds the folder's files in the page cache as a clinic's machine holds them: read in, not written
// record by record as the demonstration builder writes them (the kernel serves such pages several times
// slower). Each file is written out, dropped from the cache and read back; the speed of a second read is
// kept in reread_gb_per_second and told on stderr.
inline void fill_cache_by_reading(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    std::vector<char> buffer(std::size_t{1} << 20);
    std::size_t bytes = 0;
    for (const auto& f : files) {
        const int fd = ::open(f.c_str(), O_RDONLY);
        if (fd < 0) continue;
        ::fsync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) bytes += static_cast<std::size_t>(got);
        ::close(fd);
    }
    const auto start = std::chrono::steady_clock::now();
    const std::size_t again = plain_read_whole(files);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    reread_gb_per_second = static_cast<double>(again) / 1e9 / took.count();
    std::fprintf(stderr, "%s: %.0f MB read into the page cache; read again at %.1f GB/s\n", folder.c_str(),
                 static_cast<double>(bytes) / 1e6, reread_gb_per_second);
}

// The wall and whole-process CPU time (all threads, getrusage) of a step, in seconds.
struct Cost {
    double wall = 0, cpu = 0;
    Cost& operator+=(const Cost& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};
template <class Step>
Cost cost_of(Step&& step) {
    const double cpu = process_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), process_cpu_seconds() - cpu};
}

// The program's step and the plain read timed in turn, each iteration both, the first of them taking
// turns. The benchmark's time (manual) is the program's wall time; the counters give each side's wall
// and whole-process CPU time per iteration (ms), the ratios of the program's to the plain read's, the
// plain read's bytes (MB) and the page cache's speed.
template <class ProgramStep, class PlainStep>
void side_by_side(benchmark::State& state, ProgramStep&& program, PlainStep&& plain) {
    Cost program_total, plain_total;
    std::size_t bytes = 0;
    long n = 0;
    for (auto _ : state) {
        Cost p, b;
        auto run_plain = [&] { b = cost_of([&] { bytes = plain(); }); };
        if (n++ % 2 == 0) {
            p = cost_of(program);
            run_plain();
        } else {
            run_plain();
            p = cost_of(program);
        }
        state.SetIterationTime(p.wall);
        program_total += p;
        plain_total += b;
    }
    const double per = n > 0 ? 1e3 / static_cast<double>(n) : 0;
    state.counters["wall_ms"] = program_total.wall * per;
    state.counters["cpu_ms"] = program_total.cpu * per;
    state.counters["plain_wall_ms"] = plain_total.wall * per;
    state.counters["plain_cpu_ms"] = plain_total.cpu * per;
    state.counters["wall_ratio"] = plain_total.wall > 0 ? program_total.wall / plain_total.wall : 0;
    state.counters["cpu_ratio"] = plain_total.cpu > 0 ? program_total.cpu / plain_total.cpu : 0;
    state.counters["plain_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["cache_GBps"] = reread_gb_per_second;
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

// The visits whose dates the sheets' date lists take: those with a numbered check-up.
inline bool has_checkup(const qv::RecordView& data) {
    return qv::stored_val(data.cp932(qv::data_file::CHECKUP_INDEX)) != 0;
}

}  // namespace bench_support
