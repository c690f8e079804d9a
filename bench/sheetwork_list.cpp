// sheetwork's list of the workplace check-ups (the RESET rebuild) and its kana-name search on a
// 100,000-visit demonstration folder, each timed side by side with a plain sequential read of the bytes of the files it
// reads, under the read locks that every reader of the shared folder takes.
//
// The folder is built once under $QV_BENCH_SHEET_FOLDER (default: a folder in the temporary directory)
// and kept for later runs. Run: build/bench/bench_sheetwork_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/list_bench.h"
#include "bench/list_reads.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "sheetwork/sheetwork_module.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";  // one full name: the whole file is read

struct Sheetwork {
    using Module = qv::sheetwork::Sheetwork;
    static constexpr const char* folder_variable = "QV_BENCH_SHEET_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheet-100k";
    static constexpr const char* rebuild_button = "BUTTON57";
    static void set_list_count(const fs::path& folder, long count) {
        qv::write_setting(folder / "LABFILES", qv::settings::KENSUU_JIG, std::to_string(count));
        qv::write_setting(folder / "LABFILES", {"PSLOCK_5", qv::SettingsPlace::DataFolder, 256, {"LOCK", 0, 20}, ""},
                          "");
    }
};
using Bench = bench_support::ListBench<Sheetwork>;

// The rows' status marks lie in SIND2 and TOKU_2, read for the listed visits only.
void BM_SheetRebuild(benchmark::State& state) {
    Bench::rebuild_beside_reads(state, bench_support::has_checkup,
                                {{"SIND2", qv::sind2::RECORD_LENGTH}, {"TOKU_2", qv::toku::RECORD_LENGTH}});
}

void BM_SheetKanaSearch(benchmark::State& state) {
    Bench::search(state, "EDIT3", kKanaKey, 50, bench_support::KeyEntry::Typed, {"DATA", "TUKE_2021"});
}

BENCHMARK(BM_SheetRebuild)->Arg(50)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetKanaSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
