#pragma once
// What the print-to-PDF benchmarks of the report and sheet programs share: the folder their PDF files go
// to, the pages counted, and a main that times the run beside Qt drawing its pages directly.
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <utility>

namespace bench_support {

// A folder in the temporary directory for the PDF files of `program`'s benchmark.
inline std::filesystem::path bench_pdf_folder(const std::string& program) {
    const std::filesystem::path p = std::filesystem::temp_directory_path() / ("quorvale_bench_" + program + "_pdf");
    std::filesystem::create_directories(p);
    return p;
}

// The pages of one run, and the pages a second.
inline void count_pages(benchmark::State& state, double pages) {
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

// The main of a print-to-PDF bench: the direct drawing and the run, each one whole run, `repetitions` times.
using Timed = void (*)(benchmark::State&);
inline int run_pdf_benchmarks(int argc, char** argv, Timed direct, Timed run, int repetitions = 3) {
    for (const auto& [name, timed] : {std::pair{"BM_QtDirectToPdf", direct}, std::pair{"BM_PrintRunToPdf", run}})
        benchmark::RegisterBenchmark(name, timed)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(repetitions);
    return run_qt_benchmarks(argc, argv);
}

}  // namespace bench_support
