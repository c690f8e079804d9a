#pragma once
// What the print-to-PDF benchmarks share: the folder their PDF files go to and the printer that writes
// them, a printer that draws nothing, the pages counted, each run timed in wall and whole-process CPU
// time, Qt drawing a run's pages directly, and a main that sets the allocator as the printing programs
// do, times the run, that drawing and (where given) the run on the printer that draws nothing in
// interleaved rounds and compares them.
#include "bench/qt_bench_main.h"
#include "bench/qt_direct_pdf.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/qt/qt_app.h"
#include "runtime/recording_printer.h"

#include <sys/resource.h>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace bench_support {

// A folder in the temporary directory for the PDF files of `program`'s benchmark.
inline std::filesystem::path bench_pdf_folder(const std::string& program) {
    const std::filesystem::path p = std::filesystem::temp_directory_path() / ("quorvale_bench_" + program + "_pdf");
    std::filesystem::create_directories(p);
    return p;
}

// A PDF printer of `program` writing into that folder.
inline std::shared_ptr<qv::PdfPrinter> bench_pdf_printer(const std::string& program) {
    return std::make_shared<qv::PdfPrinter>(qv::PrintSettings{program, bench_pdf_folder(program), "PDF"});
}

// A printer that takes a run's pages and draws nothing on them: a run printed on it costs what the run does
// beyond drawing (the visits read, the pages laid out, the page model, the marks), without the drawing.
// It keeps the frame pictures its pages place, as every printer keeps them for its document: a picture
// nobody holds is painted again at its next use.
class UndrawnPrinter : public qv::RecordingPrinter {
protected:
    void device_text(const qv::DeviceText&) override {}
    void device_line(double, double, double, double, const qv::DevicePen&) override {}
    void device_rect(double, double, double, double, const qv::DevicePen*, const qv::Rgb*) override {}
};

// The pages of one run, and the pages a second.
inline void count_pages(benchmark::State& state, double pages) {
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

// The pages of the printer's last document; its file removed.
inline int pages_printed(const qv::PdfPrinter& printer) {
    const int pages = printer.page_count();
    std::filesystem::remove(printer.last_file());
    return pages;
}

// The whole process's CPU time so far, every thread's, user and system, in seconds; and the system part.
struct ProcessCpu {
    double total, system;
};
inline ProcessCpu process_cpu() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), seconds(usage.ru_stime)};
}

// One side's timed runs, in seconds: the system part of the CPU time apart, as the kernel's share (file
// reads, record locks, the document written) is what a run adds beyond drawing.
struct SideTimes {
    std::vector<double> wall, cpu, system;
};

// Times `work` as the benchmark's one run: its wall time is the benchmark's time; the whole process's CPU
// time over it is the counter "process_cpu_ms" (the benchmark's own CPU column counts only the thread
// that times), its system part "process_sys_ms". All are kept in `times`.
template <class Work>
void time_run(benchmark::State& state, SideTimes& times, Work&& work) {
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const ProcessCpu cpu_started = process_cpu();
        work();
        const ProcessCpu cpu_ended = process_cpu();
        const double cpu = cpu_ended.total - cpu_started.total, system = cpu_ended.system - cpu_started.system;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(wall);
        state.counters["process_cpu_ms"] = cpu * 1e3;
        state.counters["process_sys_ms"] = system * 1e3;
        times.wall.push_back(wall);
        times.cpu.push_back(cpu);
        times.system.push_back(system);
    }
}

// Qt drawing a run's recorded pages straight into a PDF, timed.
inline void time_direct_pdf(benchmark::State& state, SideTimes& times, const qv::RecordedDocument& document,
                            const std::string& program, QPageSize::PageSizeId size,
                            QPageLayout::Orientation orientation, double units_per_inch,
                            Origin origin = Origin::PrintableArea) {
    const std::filesystem::path file = bench_pdf_folder(program) / "direct.pdf";
    time_run(state, times, [&] { draw_direct_pdf(document, file, size, orientation, units_per_inch, origin); });
    std::filesystem::remove(file);
    count_pages(state, static_cast<double>(document.pages.size()));
}

// The value of the option "--<name>=" on the command line, taken out of it (the last one if given twice).
inline std::optional<std::string> take_option(int& argc, char** argv, std::string_view name) {
    const std::string flag = "--" + std::string(name) + "=";
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with(flag)) continue;
        value = std::string(arg.substr(flag.size()));
        for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    return value;
}

// The rounds a bench runs: "--rounds=N" on the command line (taken out of it), else $QV_BENCH_ROUNDS, else
// `fallback`.
inline int rounds_wanted(int& argc, char** argv, int fallback) {
    int rounds = fallback;
    if (const char* chosen = std::getenv("QV_BENCH_ROUNDS")) rounds = std::atoi(chosen);
    if (const std::optional<std::string> chosen = take_option(argc, argv, "rounds"))
        rounds = std::atoi(chosen->c_str());
    return std::max(rounds, 1);
}

// The allocator set as the printing programs set it, unless "--allocator=default" (taken out of the
// command line) keeps glibc's own setting, to measure what the setting gains. Says which, for the closing
// summary.
inline const char* prepare_allocator(int& argc, char** argv) {
    const std::optional<std::string> chosen = take_option(argc, argv, "allocator");
    if (chosen && *chosen == "default") return "glibc's default";
    qv::prepare_print_allocator();
    return "as the printing programs set it";
}

// The process's resident memory now and at its peak, from /proc/self/status.
inline void tell_resident_memory() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        const std::string_view text = line;
        if (text.starts_with("VmRSS:") || text.starts_with("VmHWM:")) std::printf("%s", line);
    }
    std::fclose(status);
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The closing comparison: the run's median over the direct drawing's, wall and whole-process CPU, and the
// range of the rounds' own ratios; then, where it was timed, the run on the printer that draws nothing
// over the direct drawing: the least that run / direct can be, as the run draws its pages at least as
// dearly as the direct drawing does.
inline void tell_ratios(const SideTimes& direct, const SideTimes& run, const SideTimes& undrawn = {}) {
    if (direct.wall.empty() || direct.wall.size() != run.wall.size()) return;
    const auto ratios = [&](const std::vector<double>& d, const std::vector<double>& r) {
        std::vector<double> each;
        for (std::size_t k = 0; k < d.size(); ++k) each.push_back(d[k] > 0 ? r[k] / d[k] : 0.0);
        const auto [low, high] = std::minmax_element(each.begin(), each.end());
        std::printf("  direct %.0f ms, run %.0f ms: run / direct %.3f (the rounds' own %.3f to %.3f)\n",
                    median(d) * 1e3, median(r) * 1e3, median(d) > 0 ? median(r) / median(d) : 0.0, *low, *high);
    };
    std::printf("Medians of %zu rounds, the sides interleaved\n", direct.wall.size());
    std::printf("wall time\n");
    ratios(direct.wall, run.wall);
    std::printf("whole-process CPU time\n");
    ratios(direct.cpu, run.cpu);
    std::printf("of which system time\n");
    ratios(direct.system, run.system);
    if (undrawn.wall.size() != direct.wall.size()) return;
    std::printf("The run on a printer that draws nothing, as \"run\", against the same direct drawing\n");
    std::printf("whole-process CPU time\n");
    ratios(direct.cpu, undrawn.cpu);
    std::printf("of which system time\n");
    ratios(direct.system, undrawn.system);
}

// The main of a print-to-PDF bench: the direct drawing, the run and (where given) the run on a printer
// that draws nothing, each one whole run a round, in rounds (see rounds_wanted) that change which side
// goes first; then the ratios.
using Timed = void (*)(benchmark::State&, SideTimes&);
inline int run_pdf_benchmarks(int argc, char** argv, Timed direct, Timed run, Timed undrawn = nullptr, int rounds = 3) {
    rounds = rounds_wanted(argc, argv, rounds);
    const char* allocator = prepare_allocator(argc, argv);
    SideTimes direct_times, run_times, undrawn_times;
    const std::tuple<const char*, Timed, SideTimes*> all_sides[] = {{"BM_QtDirectToPdf", direct, &direct_times},
                                                                    {"BM_PrintRunToPdf", run, &run_times},
                                                                    {"BM_PrintRunUndrawn", undrawn, &undrawn_times}};
    const int count = undrawn ? 3 : 2;
    for (int round = 1; round <= rounds; ++round) {
        for (int k = 0; k < count; ++k) {
            // Round 1 direct first, round 2 the run first, and so on: each side goes first in turn.
            const auto& [name, timed, times] = all_sides[(k + round - 1) % count];
            benchmark::RegisterBenchmark((std::string(name) + "/round:" + std::to_string(round)).c_str(), timed,
                                         std::ref(*times))
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseManualTime();
        }
    }
    return run_qt_benchmarks(argc, argv, [&] {
        tell_ratios(direct_times, run_times, undrawn_times);
        std::printf("Allocator: %s\n", allocator);
        tell_resident_memory();
    });
}

}  // namespace bench_support
