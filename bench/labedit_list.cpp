// labedit's examinee list build and its kana-name, kanji-name and memo-text searches on a 100,000-visit
// demonstration folder, each beside a plain sequential read of the bytes of the files it reads.
//
// The folder is built once under $QV_BENCH_FOLDER (default: a folder in the temporary directory) and
// kept for later runs. Run: build/bench/bench_labedit_list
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
#include "common/lock_records.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "demo/demo_builder.h"
#include "labedit/labedit_module.h"
#include "runtime/system_platform.h"

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 100000;
constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";  // one full name: a few hundred matches, so the whole file is read
constexpr const char* kKanjiKey = "山田　花子";
// Found on no memo board (the demonstration's memos say 次回、空腹で採血予定), so the whole of DATA and
// SIND2 is read; the timing includes the not-found path's rebuild of the 100-row list.
constexpr const char* kMemoKey = "採血予定日";

const fs::path& folder() {
    static const fs::path path = bench_support::demo_folder("QV_BENCH_FOLDER", "qv-bench-labedit-100k", kVisits);
    return path;
}

fs::path labfile(const char* name) { return folder() / "LABFILES" / name; }

// labedit running on the folder, with the list count given.
struct Program {
    bench_support::QuietPlatform services;
    qv::Runtime rt{services.platform()};
    std::unique_ptr<qv::labedit::Labedit> module;

    explicit Program(long list_count) {
        // Free the in-use lock that an earlier run took.
        qv::RecordFile(labfile("LBQ_CHE"), qv::lock_record::LAYOUT).write_bytes(1, qv::lock_record::record(false));
        qv::write_setting(folder() / "LABFILES", qv::settings::LABEDIT_KENSUU, std::to_string(list_count));
        module = std::make_unique<qv::labedit::Labedit>(rt, folder());
        rt.start(*module);
    }
    qv::Control& control(const char* name) { return rt.main_form().control(name); }
};

using bench_support::plain_read;

void BM_ListBuild(benchmark::State& state) {
    folder();  // built before the timing starts
    Program program(state.range(0));
    qv::Control& reset = program.control("BUTTON57");
    for (auto _ : state) {
        reset.user_click();
        benchmark::DoNotOptimize(program.control("LIST1").item_count());
    }
    state.counters["rows"] = program.control("LIST1").item_count();
}

void BM_PlainReadOfListBuildFiles(benchmark::State& state) {
    folder();  // built before the timing starts
    const long list_count = state.range(0);
    const long lowest = bench_support::lowest_record_of_list_build(labfile("DATA"), list_count);
    const std::uint64_t data_size = fs::file_size(labfile("DATA"));
    const std::uint64_t companion_size = fs::file_size(labfile("TUKETA"));
    const std::uint64_t companion_tail = static_cast<std::uint64_t>(list_count) * qv::companion::RECORD_LENGTH;
    const bool b4_paper = qv::val(qv::read_setting(folder() / "LABFILES", qv::settings::INSATU_MAIN)) == 1;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = plain_read(labfile("DATA"), static_cast<std::uint64_t>(lowest - 1) * qv::data_file::RECORD_LENGTH,
                           data_size);
        bytes +=
            plain_read(labfile("TUKETA"), companion_size - std::min(companion_size, companion_tail), companion_size);
        // The printed mark of the A4 paper lies in TUKETA_2, which the list then reads as well.
        if (!b4_paper) {
            bytes += plain_read(labfile("TUKETA_2"), companion_size - std::min(companion_size, companion_tail),
                                companion_size);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_KanaSearch(benchmark::State& state) {
    folder();  // built before the timing starts
    Program program(100);
    qv::Control& field = program.control("EDIT3");
    for (auto _ : state) {
        field.set_text("");
        field.user_type(kKanaKey);
        field.user_press_enter();
        benchmark::DoNotOptimize(program.control("LIST1").item_count());
    }
    state.counters["rows"] = program.control("LIST1").item_count();
}

void BM_PlainReadOfKanaSearchFiles(benchmark::State& state) {
    folder();  // built before the timing starts
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = plain_read(labfile("DATA"), 0, fs::file_size(labfile("DATA")));
        bytes += plain_read(labfile("TUKE_2021"), 0, fs::file_size(labfile("TUKE_2021")));
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// An entered search of the list window: the key typed into its field and committed by Enter.
void entered_search(benchmark::State& state, const char* field_name, const char* key) {
    folder();  // built before the timing starts
    Program program(100);
    qv::Control& field = program.control(field_name);
    for (auto _ : state) {
        field.set_text(key);
        field.user_press_enter();
        benchmark::DoNotOptimize(program.control("LIST1").item_count());
    }
    state.counters["rows"] = program.control("LIST1").item_count();
}

void plain_read_whole(benchmark::State& state, std::initializer_list<const char*> files) {
    folder();  // built before the timing starts
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const char* f : files) bytes += plain_read(labfile(f), 0, fs::file_size(labfile(f)));
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_KanjiNameSearch(benchmark::State& state) { entered_search(state, "EDIT10", kKanjiKey); }
void BM_PlainReadOfKanjiNameSearchFiles(benchmark::State& state) { plain_read_whole(state, {"DATA", "TUKE_2021"}); }
void BM_MemoSearch(benchmark::State& state) { entered_search(state, "EDIT12", kMemoKey); }
void BM_PlainReadOfMemoSearchFiles(benchmark::State& state) { plain_read_whole(state, {"DATA", "SIND2"}); }

BENCHMARK(BM_ListBuild)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfListBuildFiles)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanaSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfKanaSearchFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanjiNameSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfKanjiNameSearchFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfMemoSearchFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
