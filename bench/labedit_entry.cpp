// labedit's data-entry form on a demonstration folder: opening a visit with four columns from the list
// (the form loaded, every visit file of the four read, page 0 drawn) and registering it, beside plain
// reads and writes of the same records in the same run.
//
// The folder is built once under $QV_BENCH_ENTRY_FOLDER (default: a folder in the temporary directory),
// copied beside it, and kept for later runs. Run: build/bench/bench_labedit_entry
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/labedit_visits.h"
#include "bench/quiet_platform.h"
#include "bench/timed_turns.h"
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
using bench_support::columns_of;
using bench_support::first_of_pair;
using bench_support::folder;
using bench_support::labfile;

using bench_support::Program;

// Each iteration registers the second visit and opens the first (<<), then registers the first and
// opens the second (>>): two openings and two registrations, and the 20 ms pause that ends each move.
void BM_RegisterAndWalk(benchmark::State& state) {
    const long r = first_of_pair();
    Program program(r + 1);
    for (auto _ : state) {
        program.control("BUTTON68").user_click();
        program.control("BUTTON69").user_click();
        benchmark::DoNotOptimize(program.control("EDIT247").text());
    }
    state.counters["record"] = static_cast<double>(program.module->state().CURRENT_RECORD);
}

// The same records read and written plainly: the four files of every column, KENS and KAIGO_DAT of
// the visit, the WBCC file of a column where it has one. As any reader of the shared folder must, an
// opening opens its files anew (another workstation may have replaced them) and holds a shared lock on
// each record while it reads it.
struct PlainFiles {
    struct File {
        const char* name;
        std::size_t length;
        bool read_at_opening;
    };
    static constexpr File kColumnFiles[] = {{"DATA", qv::data_file::RECORD_LENGTH, true},
                                            {"TUKETA", qv::companion::RECORD_LENGTH, true},
                                            {"TUKETA_2", qv::companion::RECORD_LENGTH, true},
                                            {"TUKE_2021", qv::companion::RECORD_LENGTH, true}};
    static constexpr File kVisitFiles[] = {{"KENS", qv::kens::RECORD_LENGTH, true},
                                           {"KAIGO_DAT", qv::kaigo_dat::RECORD_LENGTH, false}};
    std::vector<char> buffer = std::vector<char>(4096);

    static bool lock(int fd, short type, off_t at, std::size_t length) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = at;
        fl.l_len = static_cast<off_t>(length);
        return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
    }
    std::size_t transfer(int fd, const File& f, long record, bool write) {
        const auto at = static_cast<off_t>(static_cast<std::size_t>(record - 1) * f.length);
        if (!lock(fd, write ? F_WRLCK : F_RDLCK, at, f.length)) return 0;
        ssize_t n = ::pread(fd, buffer.data(), f.length, at);
        if (write && n > 0) n = ::pwrite(fd, buffer.data(), static_cast<std::size_t>(n), at);
        lock(fd, F_UNLCK, at, f.length);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // Each file opened for the step, its records read (and written back) under their locks, and closed.
    std::size_t transfer_file(const File& f, const std::vector<long>& records, bool write) {
        const int fd = ::open(labfile(f.name).c_str(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        std::size_t bytes = 0;
        for (long r : records) bytes += transfer(fd, f, r, write);
        ::close(fd);
        return bytes;
    }
    enum class Step { Open, OpenAndRegister };
    std::size_t transfer_visit(const std::vector<long>& columns, Step step) {
        std::size_t bytes = 0;
        const long visit = columns.back();
        for (const File& f : kColumnFiles) bytes += transfer_file(f, columns, false);
        for (const File& f : kVisitFiles)
            if (f.read_at_opening) bytes += transfer_file(f, {visit}, false);
        for (long c : columns) {
            const fs::path wbcc = labfile(qv::wbcc::relative_path(c));
            if (fs::exists(wbcc)) bytes += qv::wbcc::read_values(wbcc).size();
        }
        if (step == Step::Open) return bytes;
        for (const File& f : kColumnFiles) bytes += transfer_file(f, {visit}, true);
        for (const File& f : kVisitFiles) bytes += transfer_file(f, {visit}, true);
        return bytes;
    }
};

void BM_PlainReadAndWrite(benchmark::State& state) {
    const long r = first_of_pair();
    const auto first = columns_of(r), second = columns_of(r + 1);
    PlainFiles files;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = files.transfer_visit(first, PlainFiles::Step::OpenAndRegister) +
                files.transfer_visit(second, PlainFiles::Step::OpenAndRegister);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The reads of one opening alone.
void BM_PlainRead(benchmark::State& state) {
    const auto columns = columns_of(first_of_pair() + 1);
    PlainFiles files;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = files.transfer_visit(columns, PlainFiles::Step::Open);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Opening a visit from the list: the list's double-click handler on the chosen row, which loads the
// data-entry form and reads the visit into it (the return to the list and the click that chooses the row
// again, with the memo board it shows and its pause, come between the openings, untimed). Beside it, in turns: the
// plain reads of the same opening with the data-entry form's controls made straight through the runtime
// (as many, of the same kinds, without the form's resource), and the plain reads alone.
void BM_OpenVisitFromList(benchmark::State& state) {
    Program program(first_of_pair() + 1);
    const auto to_the_chosen_row = [&] {
        program.back_to_list();
        program.choose_row();
    };
    to_the_chosen_row();
    const auto columns = columns_of(program.record);
    PlainFiles files;
    std::vector<qv::ControlSpec> kinds;
    for (const qv::ControlSpec& c : program.rt.resources().find("form4")->controls)
        kinds.push_back(qv::ControlSpec{.kind = c.kind, .name = c.name});
    qv::Form host(program.rt, qv::FormSpec{.resource = "bench", .name = "BENCH"});
    std::vector<std::unique_ptr<qv::Control>> made;
    made.reserve(kinds.size());
    std::vector<bench_support::Side> sides{
        {.name = "open", .run = [&] { program.double_click_row(); }, .after = to_the_chosen_row},
        {.name = "baseline",
         .run =
             [&] {
                 benchmark::DoNotOptimize(files.transfer_visit(columns, PlainFiles::Step::Open));
                 for (const qv::ControlSpec& c : kinds) made.push_back(std::make_unique<qv::Control>(host, c));
             },
         .after = [&] { made.clear(); }},
        {.name = "reads",
         .run = [&] { benchmark::DoNotOptimize(files.transfer_visit(columns, PlainFiles::Step::Open)); }},
    };
    bench_support::run_in_turns(state, sides);
    state.counters["controls"] = static_cast<double>(kinds.size());
}

BENCHMARK(BM_OpenVisitFromList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegisterAndWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainReadAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
