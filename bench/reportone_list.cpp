// The report programs' full list rebuild and kana-name search on a 100,000-visit
// demonstration folder (with reportone's and reportwide's configurations), each
// beside a plain sequential read of the bytes of the files it reads.
//
// The folder is built once under $QV_BENCH_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run:
// build/bench/bench_reportone_list
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/list_reads.h"
#include "bench/quiet_platform.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "demo/demo_builder.h"
#include "reportone/reportone_module.h"
#include "reportwide/reportwide_module.h"
#include "runtime/system_platform.h"

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 100000;
constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";  // one full name: a few hundred matches; the whole file is read

const fs::path& folder() {
    static const fs::path path = bench_support::demo_folder("QV_BENCH_FOLDER", "qv-bench-report-100k", kVisits);
    return path;
}

fs::path labfile(const char* name) { return folder() / "LABFILES" / name; }

// A report program running on the folder, with the list count given.
template <class ReportProgram>
struct Program {
    bench_support::QuietPlatform services;
    qv::Runtime rt{services.platform()};
    std::unique_ptr<ReportProgram> module;

    explicit Program(long list_count) {
        qv::write_setting(folder(), qv::settings::REPORT_KENSUU, std::to_string(list_count));
        module = std::make_unique<ReportProgram>(rt, folder());
        rt.start(*module);
    }
};

using bench_support::plain_read;

template <class ReportProgram>
void BM_FullRebuild(benchmark::State& state) {
    folder();  // built before the timing starts
    Program<ReportProgram> program(state.range(0));
    bench_support::time_rebuild(state, program.rt.main_form(), "BUTTON16");
}

void BM_PlainReadOfRebuildFiles(benchmark::State& state) {
    folder();  // built before the timing starts
    const long list_count = state.range(0);
    const long lowest = bench_support::lowest_record_of_list_build(labfile("DATA"), list_count);
    const std::uint64_t data_size = fs::file_size(labfile("DATA"));
    const std::uint64_t companion_size = fs::file_size(labfile("TUKETA"));
    const std::uint64_t companion_tail = static_cast<std::uint64_t>(list_count) * qv::companion::RECORD_LENGTH;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = plain_read(labfile("DATA"), static_cast<std::uint64_t>(lowest - 1) * qv::data_file::RECORD_LENGTH,
                           data_size);
        for (const char* companion : {"TUKETA", "TUKETA_2"})
            bytes += plain_read(labfile(companion), companion_size - std::min(companion_size, companion_tail),
                                companion_size);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

template <class ReportProgram>
void BM_KanaSearch(benchmark::State& state) {
    folder();  // built before the timing starts
    Program<ReportProgram> program(100);
    bench_support::time_typed_search(state, program.rt.main_form(), "EDIT3", kKanaKey);
}

void BM_PlainReadOfKanaSearchFiles(benchmark::State& state) {
    bench_support::time_plain_read_whole(state, folder() / "LABFILES", {"DATA", "TUKE_2021"});
}

BENCHMARK_TEMPLATE(BM_FullRebuild, qv::reportone::Reportone)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FullRebuild, qv::reportwide::Reportwide)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfRebuildFiles)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_KanaSearch, qv::reportone::Reportone)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_KanaSearch, qv::reportwide::Reportwide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfKanaSearchFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
