// Two workstations on one visit file: one process appends visits and rewrites them (a locked read and
// its write-back), while the other builds the list (a downward scan of the whole file, the kana name of
// every record) and reads and updates single records, 10,000 operations each. Every record carries a
// fill letter over its whole free part, so a read that mixes two letters has seen half a write, and two
// counters, one per process, so that an update undone by the other process shows in the sums.
//
// Runs twice: with the file layer's transfer locks, and with the reads of an unlocked reader (a lock
// test, then the read, as before the transfer locks) to give their cost. Counters: torn reads, lost
// updates, and the mean list build in milliseconds, under load and on a quiet file.
// Run: build/bench/bench_shared_access
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/runtime_error.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLength = qv::data_file::RECORD_LENGTH;
constexpr std::size_t kStartRecords = 5000;
constexpr int kOperations = 10000;
constexpr std::size_t kWriterCount = 0;   // bytes 0-9: the writing process's updates of the record
constexpr std::size_t kReaderCount = 10;  // bytes 10-19: the listing process's updates
constexpr std::size_t kFill = 20;         // bytes 20-: one letter

const fs::path& shared_file() {
    static const fs::path p = fs::temp_directory_path() / "qv_bench_shared_access.DATA";
    return p;
}

std::string record_bytes(long writer, long reader, char letter) {
    std::string r(kLength, letter);
    std::snprintf(r.data(), 11, "%10ld", writer);
    r[10] = ' ';
    std::snprintf(r.data() + kReaderCount, 11, "%10ld", reader);
    r[kFill] = letter;
    return r;
}

long counter(std::string_view r, std::size_t at) {
    return std::strtol(std::string(r.substr(at, 10)).c_str(), nullptr, 10);
}

bool torn(std::string_view r) { return r.find_first_not_of(r[kFill], kFill) != std::string_view::npos; }

void make_file() {
    fs::remove(shared_file());
    const int fd = ::open(shared_file().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    std::string block;
    for (std::size_t n = 0; n < kStartRecords; ++n) block += record_bytes(0, 0, 'A');
    if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) std::abort();
    ::close(fd);
}

// Retries an operation refused while the other process holds the record (75), as a user would.
template <class Step>
void until_done(Step&& step) {
    for (;;) {
        try {
            step();
            return;
        } catch (const qv::RuntimeError& e) {
            if (e.code() != qv::err::access_refused) throw;
        }
    }
}

// The writing workstation: every fourth operation appends a visit, the others rewrite one. Exits with
// the number of rewrites it made.
[[noreturn]] void writer_process() {
    qv::RecordFile file(shared_file(), kLength, qv::OpenMode::locking);
    qv::RecordFile appender(shared_file(), kLength, qv::OpenMode::read_write);
    std::mt19937 random(1);
    long rewrites = 0;
    for (int i = 0; i < kOperations; ++i) {
        if (i % 4 == 0) {
            until_done([&] { appender.append_bytes(record_bytes(0, 0, 'A')); });
            continue;
        }
        const std::size_t n = random() % file.whole_record_count() + 1;
        until_done([&] {
            const std::string r = file.read_bytes(n);
            file.write_bytes(n, record_bytes(counter(r, kWriterCount) + 1, counter(r, kReaderCount),
                                             static_cast<char>('A' + i % 26)));
        });
        ++rewrites;
    }
    std::_Exit(static_cast<int>(rewrites % 256));  // the parent recomputes the exact figure
}

long expected_rewrites() {
    long rewrites = 0;
    for (int i = 0; i < kOperations; ++i) rewrites += i % 4 != 0;
    return rewrites;
}

// The list as labedit builds it: newest first, the kana name of every record.
std::size_t locked_list(const qv::RecordFile& file, std::size_t& torn_reads) {
    qv::RecordScanner scan(file, qv::data_file::LAYOUT, qv::RecordScanner::Order::down);
    std::size_t rows = 0;
    while (scan.next()) {
        torn_reads += torn(scan.view().bytes());
        ++rows;
    }
    return rows;
}

// The same list read as before the transfer locks: one lock test per block, then the read.
std::size_t unlocked_list(int fd, std::size_t& torn_reads) {
    const std::size_t count = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)) / kLength;
    constexpr std::size_t kBlock = (std::size_t{1} << 20) / kLength;
    std::string block;
    std::size_t rows = 0;
    for (std::size_t high = count; high >= 1;) {
        const std::size_t low = high > kBlock ? high - kBlock + 1 : 1;
        block.resize((high - low + 1) * kLength);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_start = static_cast<off_t>((low - 1) * kLength);
        fl.l_len = static_cast<off_t>(block.size());
        ::fcntl(fd, F_OFD_GETLK, &fl);
        const ssize_t got = ::pread(fd, block.data(), block.size(), fl.l_start);
        for (std::size_t k = static_cast<std::size_t>(got) / kLength; k-- > 0; ++rows) {
            torn_reads += torn(std::string_view(block).substr(k * kLength, kLength));
        }
        high = low - 1;
    }
    return rows;
}

std::string unlocked_read(int fd, std::size_t n) {
    std::string r(kLength, '\0');
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_start = static_cast<off_t>((n - 1) * kLength);
    fl.l_len = kLength;
    ::fcntl(fd, F_OFD_GETLK, &fl);
    if (fl.l_type != F_UNLCK) throw qv::RuntimeError(qv::err::access_refused, "held");
    if (::pread(fd, r.data(), kLength, fl.l_start) != static_cast<ssize_t>(kLength))
        throw qv::RuntimeError(qv::err::bad_file_mode, "short");
    return r;
}

struct Figures {
    std::size_t torn_reads = 0;
    long lost_updates = 0;
    double list_ms_loaded = 0;
    double list_ms_quiet = 0;
};

template <class Clock = std::chrono::steady_clock>
double ms_since(typename Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Figures run(bool with_locks) {
    make_file();
    Figures f;
    const pid_t writer = ::fork();
    if (writer == 0) writer_process();

    qv::RecordFile reader(shared_file(), kLength, qv::OpenMode::read_only);
    qv::RecordFile updater(shared_file(), kLength, qv::OpenMode::locking);
    const int raw = ::open(shared_file().c_str(), O_RDONLY | O_CLOEXEC);
    std::mt19937 random(2);
    long reader_updates = 0;
    int lists = 0;
    double list_ms = 0;
    for (int i = 0; i < kOperations; ++i) {
        if (i % 100 == 0) {
            const auto start = std::chrono::steady_clock::now();
            if (with_locks) {
                locked_list(reader, f.torn_reads);
            } else {
                unlocked_list(raw, f.torn_reads);
            }
            list_ms += ms_since(start);
            ++lists;
            continue;
        }
        const std::size_t n = random() % kStartRecords + 1;
        if (i % 10 == 0) {
            until_done([&] {
                const std::string r = updater.read_bytes(n);
                updater.write_bytes(n, record_bytes(counter(r, kWriterCount), counter(r, kReaderCount) + 1, r[kFill]));
            });
            ++reader_updates;
            continue;
        }
        until_done([&] { f.torn_reads += torn(with_locks ? reader.read_bytes(n) : unlocked_read(raw, n)); });
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    f.list_ms_loaded = list_ms / lists;

    long writer_sum = 0;
    long reader_sum = 0;
    {
        std::size_t ignored = 0;
        qv::RecordScanner scan(reader, qv::data_file::LAYOUT);
        while (scan.next()) {
            writer_sum += counter(scan.view().bytes(), kWriterCount);
            reader_sum += counter(scan.view().bytes(), kReaderCount);
        }
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < 20; ++k) {
            if (with_locks) {
                locked_list(reader, ignored);
            } else {
                unlocked_list(raw, ignored);
            }
        }
        f.list_ms_quiet = ms_since(start) / 20;
    }
    f.lost_updates = (expected_rewrites() - writer_sum) + (reader_updates - reader_sum);
    ::close(raw);
    return f;
}

void two_processes(benchmark::State& state) {
    const bool with_locks = state.range(0) != 0;
    Figures f;
    for (auto _ : state) {
        f = run(with_locks);
        state.SetIterationTime(f.list_ms_loaded / 1000);
    }
    state.SetLabel(with_locks ? "transfer locks" : "no read locks");
    state.counters["torn_reads"] = static_cast<double>(f.torn_reads);
    state.counters["lost_updates"] = static_cast<double>(f.lost_updates);
    state.counters["list_ms_loaded"] = f.list_ms_loaded;
    state.counters["list_ms_quiet"] = f.list_ms_quiet;
}
BENCHMARK(two_processes)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The list build alone on a quiet file, with and without the read locks, timed over many runs.
void quiet_list(benchmark::State& state) {
    const bool with_locks = state.range(0) != 0;
    make_file();
    qv::RecordFile reader(shared_file(), kLength, qv::OpenMode::read_only);
    const int raw = ::open(shared_file().c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t torn_reads = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(with_locks ? locked_list(reader, torn_reads) : unlocked_list(raw, torn_reads));
    }
    ::close(raw);
    state.SetLabel(with_locks ? "transfer locks" : "no read locks");
}
BENCHMARK(quiet_list)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove(shared_file());
    return 0;
}
