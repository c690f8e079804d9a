#pragma once
// The plain reads that the list benchmarks set beside a program's list build: bytes read straight from
// a file under the read locks that every reader of the shared folder takes, and how far down DATA a
// list build reads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "runtime/form.h"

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
// date, the rows to the list count.
inline long lowest_record_of_list_build(const std::filesystem::path& data_file, long list_count) {
    qv::RecordFile data(data_file, qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
    qv::RecordScanner scan(data, qv::data_file::LAYOUT, qv::RecordScanner::Order::down);
    long dates = 0, rows = 0, lowest = 0;
    std::string last;
    while (scan.next() && (dates < 151 || rows < list_count)) {
        lowest = static_cast<long>(scan.number());
        if (qv::is_deleted_visit(scan.view())) continue;
        ++rows;
        const std::string date(qv::trim_cp932(scan.view().cp932(qv::data_file::EXAM_DATE)));
        if (date != last) ++dates, last = date;
    }
    return lowest;
}

// The list window's typed search timed: the key typed into the field and committed by Enter.
inline void time_typed_search(benchmark::State& state, qv::Form& window, const char* field_name, const char* key) {
    qv::Control& field = window.control(field_name);
    for (auto _ : state) {
        field.set_text("");
        field.user_type(key);
        field.user_press_enter();
        benchmark::DoNotOptimize(window.control("LIST1").item_count());
    }
    state.counters["rows"] = window.control("LIST1").item_count();
}

// The list window's rebuild timed: a click on the button that starts it.
inline void time_rebuild(benchmark::State& state, qv::Form& window, const char* button_name) {
    qv::Control& button = window.control(button_name);
    for (auto _ : state) {
        button.user_click();
        benchmark::DoNotOptimize(window.control("LIST1").item_count());
    }
    state.counters["rows"] = window.control("LIST1").item_count();
}

// The files of the data folder read whole and plainly.
inline void time_plain_read_whole(benchmark::State& state, const std::filesystem::path& labfiles,
                                  std::initializer_list<const char*> files) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const char* f : files) bytes += plain_read(labfiles / f, 0, std::filesystem::file_size(labfiles / f));
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

}  // namespace bench_support
