// sheetgen's list rebuild and its kanji-name search over a 100,000-visit demonstration folder, each timed side by side
// with a plain sequential read of the bytes of the files it reads, under the read locks that every reader of the shared
// folder takes.
//
// The folder is built once under $QV_BENCH_GEN_LIST_FOLDER (default: a folder in the temporary
// directory) and kept for later runs. Run: build/bench/bench_sheetgen_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/list_bench.h"
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "sheetgen/sheetgen_module.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKanjiKey = "山田　花子";  // one full name: the whole file is read

struct Sheetgen {
    using Module = qv::sheetgen::Sheetgen;
    static constexpr const char* folder_variable = "QV_BENCH_GEN_LIST_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheetgen-100k";
    static constexpr const char* rebuild_button = "BUTTON57";
    static void set_list_count(const fs::path& folder, long count) {
        qv::write_setting(folder / "LABFILES", qv::settings::KENSUU_KEN, std::to_string(count));
        qv::write_setting(folder / "LABFILES", {"PSLOCK", qv::SettingsPlace::DataFolder, 256, {"LOCK", 0, 20}, ""}, "");
    }
};
using Bench = bench_support::ListBench<Sheetgen>;

// The rows' marks lie in TUKETA, SIND2 and INSATU, read for the listed visits only.
void BM_SheetgenRebuild(benchmark::State& state) {
    Bench::rebuild_beside_reads(state, bench_support::has_checkup,
                                {{"TUKETA", qv::companion::RECORD_LENGTH},
                                 {"SIND2", qv::sind2::RECORD_LENGTH},
                                 {"INSATU", qv::insatu::RECORD_LENGTH}});
}

void BM_SheetgenKanjiSearch(benchmark::State& state) {
    Bench::search(state, "EDIT50", kKanjiKey, 100, bench_support::KeyEntry::Typed, {"DATA", "TUKE_2021"});
}

BENCHMARK(BM_SheetgenRebuild)->Arg(100)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetgenKanjiSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
