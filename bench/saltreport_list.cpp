// saltreport's list of salt visits (the RESET rebuild, which examines the 1,999 newest records at most)
// and its kana-name search on a 100,000-visit demonstration folder, each timed side by side with a plain sequential
// read of the bytes of the files it reads, under the read locks that every reader of the shared folder takes.
//
// The folder is built once under $QV_BENCH_SALT_FOLDER (default: a folder in the temporary directory)
// and kept for later runs. Run: build/bench/bench_saltreport_list
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/list_bench.h"
#include "bench/list_reads.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "saltreport/saltreport_module.h"

namespace {

namespace fs = std::filesystem;

constexpr long kRebuildReads = 1999;
constexpr const char* kKanaKey = "ﾔﾏﾀﾞ ﾊﾅｺ";  // one full name: the whole file is read

struct Salt {
    using Module = qv::saltreport::Saltreport;
    static constexpr const char* folder_variable = "QV_BENCH_SALT_FOLDER";
    static constexpr const char* folder_name = "qv-bench-saltreport-100k";
    static constexpr const char* rebuild_button = "BUTTON16";
    static void set_list_count(const fs::path& folder, long count) {
        qv::write_setting(folder, qv::settings::KENSUU_EN, std::to_string(count));
    }
};
using Bench = bench_support::ListBench<Salt>;

// How far down the rebuild reads: DATA and TUKETA_2 (the salt test) to the lowest record examined, the
// listed rows' TUKETA and TUKE_2021 to the lowest record listed. The rebuild reads on past its rows for
// the date choice (151 dates), never past the bound.
struct RebuildSpan {
    long examined = 0, listed = 0;
};
RebuildSpan rebuild_span(long list_count) {
    qv::RecordFile data(Bench::labfile("DATA"), qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
    qv::RecordFile salt(Bench::labfile("TUKETA_2"), qv::companion::RECORD_LENGTH, qv::OpenMode::read_only);
    qv::RecordScanner data_scan(data, qv::data_file::LAYOUT, qv::RecordScanner::Order::down);
    qv::RecordScanner salt_scan(salt, qv::tuketa_2::LAYOUT, qv::RecordScanner::Order::down, 1,
                                data.whole_record_count());
    RebuildSpan span;
    long examined = 0, rows = 0, dates = 0;
    std::string last;
    while (examined < kRebuildReads && data_scan.next() && salt_scan.next() && (dates < 151 || rows < list_count)) {
        ++examined;
        span.examined = static_cast<long>(data_scan.number());
        if (qv::is_deleted_visit(data_scan.view())) continue;
        if (!qv::saltreport::has_salt_value(salt_scan.view().cp932(qv::saltreport::kSaltSlot))) continue;
        if (rows < list_count) ++rows, span.listed = span.examined;
        const std::string date(qv::trim_cp932(data_scan.view().cp932(qv::data_file::EXAM_DATE)));
        if (date != last) ++dates, last = date;
    }
    return span;
}

void BM_SaltRebuild(benchmark::State& state) {
    Bench::folder();  // built before the timing starts
    const RebuildSpan span = rebuild_span(state.range(0));
    Bench::rebuild(state, [&] {
        std::size_t bytes = Bench::plain_read_from("DATA", qv::data_file::RECORD_LENGTH, span.examined);
        bytes += Bench::plain_read_from("TUKETA_2", qv::companion::RECORD_LENGTH, span.examined);
        for (const char* listed : {"TUKETA", "TUKE_2021"})
            bytes += Bench::plain_read_from(listed, qv::companion::RECORD_LENGTH, span.listed);
        return bytes;
    });
}

void BM_SaltKanaSearch(benchmark::State& state) {
    Bench::search(state, "EDIT3", kKanaKey, 50, bench_support::KeyEntry::Typed, {"DATA", "TUKETA_2", "TUKE_2021"});
}

BENCHMARK(BM_SaltRebuild)->Arg(50)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaltKanaSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
