// sheetspec's list of the specific check-ups (the RESET rebuild) and its kana-name search on a
// 100,000-visit demonstration folder, each timed side by side with a plain sequential read of the bytes
// of the files it reads, under the read locks that every reader of the shared folder takes.
//
// The folder is built once under $QV_BENCH_SPEC_LIST_FOLDER (default: a folder in the temporary
// directory) and kept for later runs. Run: build/bench/bench_sheetspec_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/list_bench.h"
#include "bench/list_reads.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "sheetspec/sheetspec_module.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";  // one full name: the whole file is read

struct Sheetspec {
    using Module = qv::sheetspec::Sheetspec;
    static constexpr const char* folder_variable = "QV_BENCH_SPEC_LIST_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheetspec-100k";
    static constexpr const char* rebuild_button = "BUTTON57";
    static void set_list_count(const fs::path& folder, long count) {
        qv::write_setting(folder / "LABFILES", qv::settings::KENSUU_KEN, std::to_string(count));
        qv::write_setting(folder / "LABFILES",
                          {qv::lock_files::SHEETSPEC, qv::SettingsPlace::DataFolder, 256, {"LOCK", 0, 20}, ""}, "");
    }
};
using Bench = bench_support::ListBench<Sheetspec>;

// The rows' status marks lie in SIND2 and TOKU, read for the listed visits only.
void BM_SheetspecRebuild(benchmark::State& state) {
    Bench::rebuild_beside_reads(state, bench_support::has_checkup,
                                {{"SIND2", qv::sind2::RECORD_LENGTH}, {"TOKU", qv::toku::RECORD_LENGTH}});
}

void BM_SheetspecKanaSearch(benchmark::State& state) {
    Bench::search(state, "EDIT3", kKanaKey, 50, bench_support::KeyEntry::Typed, {"DATA", "TUKE_2021"});
}

BENCHMARK(BM_SheetspecRebuild)->Arg(50)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetspecKanaSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
