// A large extension with blank records (a companion file 1,000,000 visits short, as menuhub's start-up or a
// mark on visit 1,000,000 meets it) beside a plain loop writing the same bytes in blocks of the same size,
// timed in turns in one run. Meanwhile a second process takes the lock on the extended file's end again and
// again, as another workstation's append would, and tells its longest wait for it.
// Counters: per run of each side (µs, wall and CPU), extension ÷ plain loop (the loop runs twice a round, to
// show the run's own spread), and the other process's waits for the end (longest and mean, ms) and their
// number.
// Run: build/bench/bench_blank_extension
#include "common/file_io.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "timed_turns.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kVisits = 1'000'000;

struct Extended {
    const char* name;
    const qv::Layout* layout;
};
const Extended kFiles[] = {{"TUKE_2021", &qv::tuke_2021::LAYOUT}, {"TOKU_2", &qv::toku::LAYOUT_2}};

fs::path bench_file(const char* what) {
    return fs::temp_directory_path() / (std::string("qv_bench_extension.") + what);
}

struct Waits {
    double longest_ms = 0;
    double total_ms = 0;
    long count = 0;
};

// The other workstation: until told to stop, takes the end lock of `path` (when the file is there), lets it
// go at once and looks again a few milliseconds later; then writes its waits to `report`.
[[noreturn]] void other_workstation(const fs::path& path, int stop, int report) {
    Waits waits;
    for (;;) {
        pollfd p{stop, POLLIN, 0};
        if (::poll(&p, 1, 0) > 0) break;
        if (const qv::FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)); fd.get() >= 0) {
            const auto start = std::chrono::steady_clock::now();
            qv::lock_end(fd.get(), path);  // let go at once, as the descriptor closes
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            waits.longest_ms = std::max(waits.longest_ms, ms);
            waits.total_ms += ms;
            ++waits.count;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const bool sent = ::write(report, &waits, sizeof waits) == static_cast<ssize_t>(sizeof waits);
    std::_Exit(sent ? 0 : 1);
}

void extension_beside_plain_loop(benchmark::State& state) {
    const Extended& file = kFiles[state.range(0)];
    const std::size_t length = file.layout->record_length;
    const std::string blank = qv::Record(*file.layout).bytes();
    const fs::path extended = bench_file(file.name), plain = bench_file("plain");
    fs::remove(extended);
    fs::remove(plain);

    int stop[2], report[2];
    if (::pipe(stop) != 0 || ::pipe(report) != 0) std::abort();
    const pid_t other = ::fork();
    if (other == 0) {
        ::close(stop[1]);
        ::close(report[0]);
        other_workstation(extended, stop[0], report[1]);
    }
    ::close(stop[0]);
    ::close(report[1]);

    std::string block;
    for (std::size_t k = 0; k < qv::kBlankBlockBytes / length; ++k) block += blank;
    std::vector<bench_support::Side> sides;
    sides.push_back({"extension",
                     [&] {
                         qv::RecordFile f(extended, *file.layout);
                         if (qv::append_blank_records(f, kVisits, blank) != kVisits) std::abort();
                     },
                     [&] { fs::remove(extended); }});
    const auto plain_loop = [&] {
        const qv::FileDescriptor fd(::open(plain.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        for (std::size_t left = kVisits * length; left > 0;) {
            const std::size_t n = std::min(left, block.size());
            if (::write(fd.get(), block.data(), n) != static_cast<ssize_t>(n)) std::abort();
            left -= n;
        }
    };
    // The plain loop twice: three sides take the first turn in rotation, and the two loops' ratios show the
    // run's own spread.
    for (const char* name : {"plain loop", "plain loop again"})
        sides.push_back({name, plain_loop, [&] { fs::remove(plain); }});
    bench_support::run_in_turns(state, sides);

    Waits waits;
    const bool told = ::write(stop[1], "x", 1) == 1 && ::read(report[0], &waits, sizeof waits) == sizeof waits;
    int status = 0;
    ::waitpid(other, &status, 0);
    ::close(stop[1]);
    ::close(report[0]);
    if (!told) state.SkipWithError("the other workstation told nothing");
    state.SetLabel(file.name);
    state.counters["other's longest wait ms"] = waits.longest_ms;
    state.counters["other's mean wait ms"] = waits.count > 0 ? waits.total_ms / static_cast<double>(waits.count) : 0;
    state.counters["other's waits"] = static_cast<double>(waits.count);
}
BENCHMARK(extension_beside_plain_loop)->DenseRange(0, 1)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
