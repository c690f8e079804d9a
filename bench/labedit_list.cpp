// labedit's examinee list build and its kana-name, kanji-name and memo-text searches on a 100,000-visit
// demonstration folder, each beside a plain sequential read of the bytes of the files it reads.
//
// The folder is built once under $QV_BENCH_FOLDER (default: a folder in the temporary directory) and
// kept for later runs. Run: build/bench/bench_labedit_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/list_bench.h"
#include "bench/list_reads.h"
#include "bench/qt_bench_main.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "labedit/labedit_module.h"

namespace {

namespace fs = std::filesystem;
using bench_support::KeyEntry;
using bench_support::plain_read;

constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";   // one full name: a few hundred matches, so the whole file is read
constexpr const char* kNoNameKey = "ﾇﾇﾇﾇ ﾇﾇ";  // held by no name: every record is tested, none listed
constexpr const char* kKanjiKey = "山田　花子";
// Held by the memo boards that the benchmark writes on a few hundred visits (the demonstration's own
// memos, on every thirtieth visit or so, say 次回、空腹で採血予定): the whole of DATA and SIND2 is read.
constexpr const char* kMemoKey = "再検査";
constexpr long kMemoEvery = 397;  // the visits whose memo board holds the key: every 397th record

struct Labedit {
    using Module = qv::labedit::Labedit;
    static constexpr const char* folder_variable = "QV_BENCH_FOLDER";
    static constexpr const char* folder_name = "qv-bench-labedit-100k";
    static constexpr const char* rebuild_button = "BUTTON57";
    static void set_list_count(const fs::path& folder, long count) {
        // Free the in-use lock that an earlier run took.
        qv::RecordFile(folder / "LABFILES" / "LBQ_CHE", qv::lock_record::LAYOUT)
            .write_bytes(1, qv::lock_record::record(false));
        qv::write_setting(folder / "LABFILES", qv::settings::LABEDIT_KENSUU, std::to_string(count));
    }
    // A memo in lower-case half-width letters and kana on some visits: the memo search upper-cases and
    // widens it before it compares.
    static void prepare(const fs::path& folder) {
        qv::RecordFile memos(folder / "LABFILES" / "SIND2", qv::sind2::LAYOUT);
        qv::Record memo(qv::sind2::LAYOUT);
        for (std::size_t r = kMemoEvery; r <= memos.whole_record_count(); r += kMemoEvery) {
            memo = memos.read(r, qv::sind2::LAYOUT);
            memo.set(qv::sind2::MEMO_LINE, "ecg: 再検査 ｹｲｶ ｶﾝｻﾂ", 2);
            memos.write(r, memo);
        }
    }
};
using Bench = bench_support::ListBench<Labedit>;

// The list rebuilt by its button beside a plain read of DATA from the lowest record the build reads and
// of the listed visits' companion records.
void BM_ListBuild(benchmark::State& state) {
    const fs::path& folder = Bench::folder();  // built before the timing starts
    const long list_count = state.range(0);
    const long lowest = bench_support::lowest_record_of_list_build(Bench::labfile("DATA"), list_count);
    const std::uint64_t data_size = fs::file_size(Bench::labfile("DATA"));
    const std::uint64_t companion_size = fs::file_size(Bench::labfile("TUKETA"));
    const std::uint64_t companion_tail = static_cast<std::uint64_t>(list_count) * qv::companion::RECORD_LENGTH;
    const bool b4_paper = qv::val(qv::read_setting(folder / "LABFILES", qv::settings::INSATU_MAIN)) == 1;
    Bench::rebuild(state, [&] {
        std::size_t bytes = plain_read(
            Bench::labfile("DATA"), static_cast<std::uint64_t>(lowest - 1) * qv::data_file::RECORD_LENGTH, data_size);
        bytes += plain_read(Bench::labfile("TUKETA"), companion_size - std::min(companion_size, companion_tail),
                            companion_size);
        // The printed mark of the A4 paper lies in TUKETA_2, which the list then reads as well.
        if (!b4_paper) {
            bytes += plain_read(Bench::labfile("TUKETA_2"), companion_size - std::min(companion_size, companion_tail),
                                companion_size);
        }
        return bytes;
    });
}

void BM_KanaSearch(benchmark::State& state) {
    Bench::search(state, "EDIT3", kKanaKey, 100, KeyEntry::Typed, {"DATA", "TUKE_2021"});
}
// The kana search through the window beside the same search on the model alone, for a key with matches
// and a key no name holds.
constexpr const char* kWindowKeys[] = {kKanaKey, kNoNameKey};
void BM_KanaSearchThroughWindow(benchmark::State& state) {
    const char* key = kWindowKeys[state.range(0)];
    const std::vector<fs::path> read_whole = Bench::paths({"DATA", "TUKE_2021"});
    Bench::through_window(
        state, 100, [key](Bench::Program& program) { Bench::enter_key(program, "EDIT3", key, KeyEntry::Typed); },
        [&] { return bench_support::plain_read_whole(read_whole); });
}
void BM_KanjiNameSearch(benchmark::State& state) {
    Bench::search(state, "EDIT10", kKanjiKey, 100, KeyEntry::Put, {"DATA", "TUKE_2021"});
}
void BM_MemoSearch(benchmark::State& state) {
    Bench::search(state, "EDIT12", kMemoKey, 100, KeyEntry::Put, {"DATA", "SIND2"});
}

BENCHMARK(BM_ListBuild)->Arg(100)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanaSearch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanaSearchThroughWindow)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanjiNameSearch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_qt_benchmarks<QApplication>(argc, argv); }
