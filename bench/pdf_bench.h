#pragma once
// What the print-to-PDF benchmarks of the report and sheet programs share: the folder their PDF files go
// to and the printer that writes them, the pages counted, Qt drawing a run's pages directly, and a main
// that times the run beside that drawing.
#include "bench/qt_bench_main.h"
#include "bench/qt_direct_pdf.h"
#include "runtime/qt/pdf_printer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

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

// The pages of one run, and the pages a second.
inline void count_pages(benchmark::State& state, double pages) {
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

// The pages of the printer's last document, outside the timing; its file removed.
inline int pages_printed(benchmark::State& state, const qv::PdfPrinter& printer) {
    state.PauseTiming();
    const int pages = printer.page_count();
    std::filesystem::remove(printer.last_file());
    state.ResumeTiming();
    return pages;
}

// Qt drawing a run's recorded pages straight into a PDF, timed.
inline void time_direct_pdf(benchmark::State& state, const qv::RecordedDocument& document, const std::string& program,
                            QPageSize::PageSizeId size, QPageLayout::Orientation orientation, double units_per_inch,
                            Origin origin = Origin::PrintableArea) {
    const std::filesystem::path file = bench_pdf_folder(program) / "direct.pdf";
    for (auto _ : state) draw_direct_pdf(document, file, size, orientation, units_per_inch, origin);
    std::filesystem::remove(file);
    count_pages(state, static_cast<double>(document.pages.size()));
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
