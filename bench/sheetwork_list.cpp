// sheetwork's list of the workplace check-ups (the RESET rebuild) and its kana-name search on a
// 100,000-visit demonstration folder, each beside a plain sequential read of the bytes of the files it
// reads, under the read locks that every reader of the shared folder takes.
//
// The folder is built once under $QV_BENCH_SHEET_FOLDER (default: a folder in the temporary directory)
// and kept for later runs. Run: build/bench/bench_sheetwork_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/list_reads.h"
#include "bench/quiet_platform.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "sheetwork/sheetwork_module.h"

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 100000;
constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";  // one full name: the whole file is read

const fs::path& folder() {
    static const fs::path path = bench_support::demo_folder("QV_BENCH_SHEET_FOLDER", "qv-bench-sheet-100k", kVisits);
    return path;
}

fs::path labfile(const char* name) { return folder() / "LABFILES" / name; }

struct Program {
    bench_support::QuietPlatform services;
    qv::Runtime rt{services.platform()};
    std::unique_ptr<qv::sheetwork::Sheetwork> module;

    explicit Program(long list_count) {
        qv::write_setting(folder() / "LABFILES", qv::settings::KENSUU_JIG, std::to_string(list_count));
        qv::write_setting(folder() / "LABFILES", {"PSLOCK_5", qv::SettingsPlace::DataFolder, 256, {"LOCK", 0, 20}, ""},
                          "");
        module = std::make_unique<qv::sheetwork::Sheetwork>(rt, folder());
        rt.start(*module);
    }
};

// The lowest DATA record that the rebuild reads: the date list goes back to the 151st date of a visit
// with a check-up, the rows to the list count of visits of the chosen check-ups (2 and 4 by line).
long lowest_record_of_rebuild(long list_count) {
    qv::RecordFile data(labfile("DATA"), qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
    qv::RecordScanner scan(data, qv::data_file::LAYOUT, qv::RecordScanner::Order::down);
    long dates = 0, rows = 0, lowest = 0;
    std::string last;
    while (scan.next() && (dates < 151 || rows < list_count)) {
        lowest = static_cast<long>(scan.number());
        if (qv::is_deleted_visit(scan.view())) continue;
        const double checkup = qv::stored_val(scan.view().cp932(qv::data_file::CHECKUP_INDEX));
        if (checkup == 2 || checkup == 5) ++rows;
        const std::string date(qv::trim_cp932(scan.view().cp932(qv::data_file::EXAM_DATE)));
        if (checkup != 0 && date != last) ++dates, last = date;
    }
    return lowest;
}

void BM_SheetRebuild(benchmark::State& state) {
    folder();  // built before the timing starts
    Program program(state.range(0));
    bench_support::time_rebuild(state, program.rt.main_form(), "BUTTON57");
}

void BM_PlainReadOfSheetRebuildFiles(benchmark::State& state) {
    folder();  // built before the timing starts
    const long list_count = state.range(0);
    const long lowest = lowest_record_of_rebuild(list_count);
    const std::uint64_t data_size = fs::file_size(labfile("DATA"));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = bench_support::plain_read(
            labfile("DATA"), static_cast<std::uint64_t>(lowest - 1) * qv::data_file::RECORD_LENGTH, data_size);
        // The status records of the listed visits, read as one span from the lowest listed record.
        for (const auto& [name, length] :
             {std::pair{"SIND2", qv::sind2::RECORD_LENGTH}, {"TOKU_2", qv::toku::RECORD_LENGTH}}) {
            const std::uint64_t size = fs::file_size(labfile(name));
            bytes += bench_support::plain_read(labfile(name), static_cast<std::uint64_t>(lowest - 1) * length, size);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_SheetKanaSearch(benchmark::State& state) {
    folder();  // built before the timing starts
    Program program(50);
    bench_support::time_typed_search(state, program.rt.main_form(), "EDIT3", kKanaKey);
}

void BM_PlainReadOfSheetKanaSearchFiles(benchmark::State& state) {
    bench_support::time_plain_read_whole(state, folder() / "LABFILES", {"DATA", "TUKE_2021"});
}

BENCHMARK(BM_SheetRebuild)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfSheetRebuildFiles)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetKanaSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfSheetKanaSearchFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
