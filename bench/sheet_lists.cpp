// The sheet programs' lists (sheetwork, sheetspec, sheetgen): the RESET rebuild and the name search of each
// on a 100,000-visit demonstration folder of its own, timed side by side with a plain sequential read of the
// bytes of the files they read, under the read locks that every reader of the shared folder takes.
//
// Each folder is built once under its variable (QV_BENCH_SHEET_FOLDER, QV_BENCH_SPEC_LIST_FOLDER,
// QV_BENCH_GEN_LIST_FOLDER; default: a folder in the temporary directory) and kept for later runs.
// Run: build/bench/bench_sheet_lists
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/list_bench.h"
#include "bench/list_reads.h"
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"

namespace {

namespace fs = std::filesystem;
using RowFiles = std::vector<bench_support::RowFile>;

// One full name: a few matches, so the whole of DATA and TUKE_2021 is read.
constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";
constexpr const char* kKanjiKey = "山田　花子";

// The list count, with the program's single-user lock freed from an earlier run.
void start_with(const fs::path& folder, const qv::SettingsFile& list_count, std::string_view lock, long count) {
    qv::write_setting(folder / "LABFILES", list_count, std::to_string(count));
    qv::write_setting(folder / "LABFILES", {lock, qv::SettingsPlace::DataFolder, 256, {"LOCK", 0, 20}, ""}, "");
}

// Each program: its folder, its list count and lock, the files its rows' marks lie in (read for the listed
// visits only), and its name search.
struct Sheetwork {
    using Module = qv::sheetwork::Sheetwork;
    static constexpr const char* folder_variable = "QV_BENCH_SHEET_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheet-100k";
    static constexpr const char* rebuild_button = "BUTTON57";
    static void set_list_count(const fs::path& f, long n) {
        start_with(f, qv::settings::KENSUU_JIG, qv::lock_files::SHEETWORK, n);
    }
    static RowFiles row_files() { return {{"SIND2", qv::sind2::RECORD_LENGTH}, {"TOKU_2", qv::toku::RECORD_LENGTH}}; }
    static constexpr const char* search_box = "EDIT3";
    static constexpr const char* search_key = kKanaKey;
    static constexpr long search_rows = 50;
};
struct Sheetspec {
    using Module = qv::sheetspec::Sheetspec;
    static constexpr const char* folder_variable = "QV_BENCH_SPEC_LIST_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheetspec-100k";
    static constexpr const char* rebuild_button = "BUTTON57";
    static void set_list_count(const fs::path& f, long n) {
        start_with(f, qv::settings::KENSUU_KEN, qv::lock_files::SHEETSPEC, n);
    }
    static RowFiles row_files() { return {{"SIND2", qv::sind2::RECORD_LENGTH}, {"TOKU", qv::toku::RECORD_LENGTH}}; }
    static constexpr const char* search_box = "EDIT3";
    static constexpr const char* search_key = kKanaKey;
    static constexpr long search_rows = 50;
};
struct Sheetgen {
    using Module = qv::sheetgen::Sheetgen;
    static constexpr const char* folder_variable = "QV_BENCH_GEN_LIST_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheetgen-100k";
    static constexpr const char* rebuild_button = "BUTTON57";
    static void set_list_count(const fs::path& f, long n) {
        start_with(f, qv::settings::KENSUU_KEN, qv::lock_files::SHEETGEN, n);
    }
    static RowFiles row_files() {
        return {{"TUKETA", qv::companion::RECORD_LENGTH},
                {"SIND2", qv::sind2::RECORD_LENGTH},
                {"INSATU", qv::insatu::RECORD_LENGTH}};
    }
    static constexpr const char* search_box = "EDIT50";
    static constexpr const char* search_key = kKanjiKey;
    static constexpr long search_rows = 100;
};

template <class Program>
void BM_SheetRebuild(benchmark::State& state) {
    bench_support::ListBench<Program>::rebuild_beside_reads(state, bench_support::has_checkup, Program::row_files());
}

template <class Program>
void BM_SheetSearch(benchmark::State& state) {
    bench_support::ListBench<Program>::search(state, Program::search_box, Program::search_key, Program::search_rows,
                                              bench_support::KeyEntry::Typed, {"DATA", "TUKE_2021"});
}

template <class Program>
void register_program(const char* name, std::vector<long> row_counts) {
    auto* rebuild =
        benchmark::RegisterBenchmark((std::string("BM_SheetRebuild<") + name + ">").c_str(), BM_SheetRebuild<Program>);
    for (long rows : row_counts) rebuild->Arg(rows);
    rebuild->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_SheetSearch<") + name + ">").c_str(), BM_SheetSearch<Program>)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_program<Sheetwork>("sheetwork", {50, 2000});
    register_program<Sheetspec>("sheetspec", {50, 2000});
    register_program<Sheetgen>("sheetgen", {100, 2000});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
