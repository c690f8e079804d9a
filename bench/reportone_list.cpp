// The report programs' full list rebuild and kana-name search on a 100,000-visit
// demonstration folder (with reportone's and reportwide's configurations), each
// timed side by side with a plain sequential read of the bytes of the files it reads.
//
// The folder is built once under $QV_BENCH_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run:
// build/bench/bench_reportone_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/list_bench.h"
#include "bench/list_reads.h"
#include "bench/qt_bench_main.h"
#include "common/layouts_visit.h"
#include "common/settings_files.h"
#include "reportone/reportone_module.h"
#include "reportwide/reportwide_module.h"

namespace {

namespace fs = std::filesystem;
using bench_support::plain_read;

constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";  // one full name: a few hundred matches; the whole file is read

// Both report programs on one folder.
template <class ReportProgram>
struct Report {
    using Module = ReportProgram;
    static constexpr const char* folder_variable = "QV_BENCH_FOLDER";
    static constexpr const char* folder_name = "qv-bench-report-100k";
    static constexpr const char* rebuild_button = "BUTTON16";
    static void set_list_count(const fs::path& folder, long count) {
        qv::write_setting(folder, qv::settings::REPORT_KENSUU, std::to_string(count));
    }
};
using Reportone = bench_support::ListBench<Report<qv::reportone::Reportone>>;
using Reportwide = bench_support::ListBench<Report<qv::reportwide::Reportwide>>;

// A plain read of DATA from the lowest record that a rebuild of `list_count` rows reads and of the listed
// visits' companion records.
template <class Bench>
auto rebuild_reads(long list_count) {
    Bench::folder();  // built before the timing starts
    const long lowest = bench_support::lowest_record_of_list_build(Bench::labfile("DATA"), list_count);
    const std::uint64_t data_size = fs::file_size(Bench::labfile("DATA"));
    const std::uint64_t companion_size = fs::file_size(Bench::labfile("TUKETA"));
    const std::uint64_t companion_tail = static_cast<std::uint64_t>(list_count) * qv::companion::RECORD_LENGTH;
    return [=] {
        std::size_t bytes = plain_read(
            Bench::labfile("DATA"), static_cast<std::uint64_t>(lowest - 1) * qv::data_file::RECORD_LENGTH, data_size);
        for (const char* companion : {"TUKETA", "TUKETA_2"})
            bytes += plain_read(Bench::labfile(companion), companion_size - std::min(companion_size, companion_tail),
                                companion_size);
        return bytes;
    };
}

template <class Bench>
void BM_FullRebuild(benchmark::State& state) {
    Bench::rebuild(state, rebuild_reads<Bench>(state.range(0)));
}

// The full rebuild through the window beside the same rebuild on the model alone.
template <class Bench>
void BM_FullRebuildThroughWindow(benchmark::State& state) {
    Bench::through_window(state, state.range(0), Bench::click_rebuild, rebuild_reads<Bench>(state.range(0)));
}

template <class Bench>
void BM_KanaSearch(benchmark::State& state) {
    Bench::search(state, "EDIT3", kKanaKey, 100, bench_support::KeyEntry::Typed, {"DATA", "TUKE_2021"});
}

BENCHMARK(BM_FullRebuild<Reportone>)
    ->Name("BM_FullRebuild<qv::reportone::Reportone>")
    ->Arg(100)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRebuildThroughWindow<Reportone>)
    ->Name("BM_FullRebuildThroughWindow<qv::reportone::Reportone>")
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRebuild<Reportwide>)
    ->Name("BM_FullRebuild<qv::reportwide::Reportwide>")
    ->Arg(100)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanaSearch<Reportone>)
    ->Name("BM_KanaSearch<qv::reportone::Reportone>")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanaSearch<Reportwide>)
    ->Name("BM_KanaSearch<qv::reportwide::Reportwide>")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_qt_benchmarks<QApplication>(argc, argv); }
