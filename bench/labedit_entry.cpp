// labedit's data-entry form on a demonstration folder: opening a visit with four columns (every visit
// file of the four read, page 0 drawn) and registering it, beside plain reads and writes of the same
// records in the same run.
//
// The folder is built once under $QV_BENCH_ENTRY_FOLDER (default: a folder in the temporary directory)
// and kept for later runs. Run: build/bench/bench_labedit_entry
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/labedit_visits.h"
#include "bench/quiet_platform.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "demo/demo_builder.h"
#include "labedit/labedit_module.h"
#include "runtime/system_platform.h"

namespace {

namespace fs = std::filesystem;
using bench_support::columns_of;
using bench_support::first_of_pair;
using bench_support::folder;
using bench_support::labfile;

using bench_support::Program;

void BM_OpenVisit(benchmark::State& state) {
    const long r = first_of_pair();
    Program program(r + 1);
    for (auto _ : state) {
        program.rt.raise("FORM4_START");
        benchmark::DoNotOptimize(program.control("EDIT247").text());
    }
}

// Each iteration registers the second visit and opens the first (<<), then registers the first and
// opens the second (>>): two openings and two registrations, and the 20 ms pause that ends each move.
void BM_RegisterAndWalk(benchmark::State& state) {
    const long r = first_of_pair();
    Program program(r + 1);
    for (auto _ : state) {
        program.control("BUTTON68").user_click();
        program.control("BUTTON69").user_click();
        benchmark::DoNotOptimize(program.control("EDIT247").text());
    }
    state.counters["record"] = static_cast<double>(program.module->state().CURRENT_RECORD);
}

// The same records read and written plainly: the four files of every column, KENS and KAIGO_DAT of
// the visit, the WBCC file of a column where it has one.
struct PlainFiles {
    struct File {
        int fd;
        std::size_t length;
    };
    std::vector<File> column_files, visit_files;
    std::vector<char> buffer = std::vector<char>(4096);

    PlainFiles() {
        for (std::string_view name : {"DATA", "TUKETA", "TUKETA_2", "TUKE_2021"})
            column_files.push_back({::open(labfile(name).c_str(), O_RDWR),
                                    name == "DATA" ? qv::data_file::RECORD_LENGTH : qv::companion::RECORD_LENGTH});
        visit_files.push_back({::open(labfile("KENS").c_str(), O_RDWR), qv::kens::RECORD_LENGTH});
        visit_files.push_back({::open(labfile("KAIGO_DAT").c_str(), O_RDWR), qv::kaigo_dat::RECORD_LENGTH});
    }
    ~PlainFiles() {
        for (const File& f : column_files) ::close(f.fd);
        for (const File& f : visit_files) ::close(f.fd);
    }
    PlainFiles(const PlainFiles&) = delete;
    PlainFiles& operator=(const PlainFiles&) = delete;

    std::size_t transfer(const File& f, long record, bool write) {
        const auto at = static_cast<off_t>(static_cast<std::size_t>(record - 1) * f.length);
        ssize_t n = ::pread(f.fd, buffer.data(), f.length, at);
        if (write && n > 0) n = ::pwrite(f.fd, buffer.data(), static_cast<std::size_t>(n), at);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    enum class Step { Open, OpenAndRegister };
    std::size_t transfer_visit(const std::vector<long>& columns, Step step) {
        std::size_t bytes = 0;
        for (long c : columns) {
            for (const File& f : column_files) bytes += transfer(f, c, false);
            const fs::path wbcc = labfile(qv::wbcc::relative_path(c));
            if (fs::exists(wbcc)) bytes += qv::wbcc::read_values(wbcc).size();
        }
        const long visit = columns.back();
        for (const File& f : visit_files) bytes += transfer(f, visit, false);
        if (step == Step::Open) return bytes;
        for (const File& f : column_files) bytes += transfer(f, visit, true);
        for (const File& f : visit_files) bytes += transfer(f, visit, true);
        return bytes;
    }
};

void BM_PlainReadAndWrite(benchmark::State& state) {
    const long r = first_of_pair();
    const auto first = columns_of(r), second = columns_of(r + 1);
    PlainFiles files;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = files.transfer_visit(first, PlainFiles::Step::OpenAndRegister) +
                files.transfer_visit(second, PlainFiles::Step::OpenAndRegister);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The reads of one opening alone.
void BM_PlainRead(benchmark::State& state) {
    const auto columns = columns_of(first_of_pair() + 1);
    PlainFiles files;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = files.transfer_visit(columns, PlainFiles::Step::Open);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_OpenVisit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegisterAndWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainReadAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
