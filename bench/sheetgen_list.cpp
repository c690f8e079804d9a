// sheetgen's kanji-name search over a 100,000-visit demonstration folder, beside a plain sequential read
// of the bytes of the files it reads (DATA and TUKE_2021 whole), under the read locks that every reader
// of the shared folder takes.
//
// The folder is built once under $QV_BENCH_GEN_LIST_FOLDER (default: a folder in the temporary
// directory) and kept for later runs. Run: build/bench/bench_sheetgen_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/list_reads.h"
#include "bench/quiet_platform.h"
#include "common/settings_files.h"
#include "sheetgen/sheetgen_module.h"

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 100000;
constexpr const char* kKanjiKey = "山田　花子";  // one full name: the whole file is read

const fs::path& folder() {
    static const fs::path path =
        bench_support::demo_folder("QV_BENCH_GEN_LIST_FOLDER", "qv-bench-sheetgen-100k", kVisits);
    return path;
}

fs::path labfile(const char* name) { return folder() / "LABFILES" / name; }

void BM_SheetgenKanjiSearch(benchmark::State& state) {
    folder();  // built before the timing starts
    bench_support::QuietPlatform services;
    qv::Runtime rt{services.platform()};
    qv::write_setting(folder() / "LABFILES", {"PSLOCK", qv::SettingsPlace::DataFolder, 256, {"LOCK", 0, 20}, ""}, "");
    auto module = std::make_unique<qv::sheetgen::Sheetgen>(rt, folder());
    rt.start(*module);
    qv::Control& field = rt.main_form().control("EDIT50");
    for (auto _ : state) {
        field.set_text("");
        field.user_type(kKanjiKey);
        field.user_press_enter();
        benchmark::DoNotOptimize(rt.main_form().control("LIST1").item_count());
    }
    state.counters["rows"] = rt.main_form().control("LIST1").item_count();
}

void BM_PlainReadOfKanjiSearchFiles(benchmark::State& state) {
    folder();  // built before the timing starts
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = bench_support::plain_read(labfile("DATA"), 0, fs::file_size(labfile("DATA")));
        bytes += bench_support::plain_read(labfile("TUKE_2021"), 0, fs::file_size(labfile("TUKE_2021")));
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_PlainReadOfKanjiSearchFiles)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SheetgenKanjiSearch)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
