// 500 comprehensive check-up sheets printed to PDF through the print run (each examinee's visit chain
// read and graded, the framed page drawn with every text turned, the visit marked), beside Qt drawing
// the same texts, rules and boxes straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_GEN_FOLDER (default: a folder in the temporary
// directory) and kept for later runs. Run: build/bench/bench_sheetgen_pdf
#include "bench/qt_bench_main.h"
#include "bench/qt_direct_pdf.h"
#include "bench/quiet_platform.h"
#include "programbase/print_run.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "sheetgen/general_checkup_sheet.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 2000;
constexpr long kSheets = 500;

const fs::path& folder() {
    static const fs::path path = bench_support::demo_folder("QV_BENCH_GEN_FOLDER", "qv-bench-sheetgen", kVisits);
    return path;
}

fs::path pdf_folder() {
    const fs::path p = fs::temp_directory_path() / "quorvale_bench_sheetgen_pdf";
    fs::create_directories(p);
    return p;
}

struct PrintingDialogs : bench_support::QuietDialogs {
    qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {true, "", 1, ""}; }
};

// The newest visits of the folder, printed as final reports through the run on the printer of `make`.
struct Run {
    bench_support::QuietPlatform services;
    PrintingDialogs dialogs;
    qv::Runtime rt{qv::Platform{services.clock, dialogs, services.programs, services.clipboard, services.sound,
                                services.instance, services.desktop}};
    qv::sheetgen::GeneralCheckupSheet sheet;
    std::vector<long> records = std::vector<long>(kSheets);

    void print(std::function<std::shared_ptr<qv::Printer>()> make) {
        std::iota(records.begin(), records.end(), kVisits - kSheets + 1);
        qv::PrintRun run(rt, sheet,
                         {folder() / "LABFILES", folder(), "sheetgen",
                          [make](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return make(); }});
        qv::RunProblems problems;
        run.print(records, problems);
    }
};

const qv::RecordedDocument& recorded_run() {
    static const qv::RecordedDocument document = [] {
        auto printer = std::make_shared<qv::RecordingPrinter>();
        Run().print([printer] { return printer; });
        return printer->document();
    }();
    return document;
}

void BM_PrintRunToPdf(benchmark::State& state) {
    folder();  // built before the timing starts
    Run run;
    std::shared_ptr<qv::PdfPrinter> printer;
    int pages = 0;
    for (auto _ : state) {
        run.print([&printer] {
            printer = std::make_shared<qv::PdfPrinter>(qv::PrintSettings{"sheetgen", pdf_folder(), "PDF"});
            return printer;
        });
        state.PauseTiming();
        pages = printer->page_count();
        fs::remove(printer->last_file());
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_QtDirectToPdf(benchmark::State& state) {
    const qv::RecordedDocument& document = recorded_run();
    const fs::path file = pdf_folder() / "direct.pdf";
    for (auto _ : state) {
        bench_support::draw_direct_pdf(document, file, QPageSize::JisB4, QPageLayout::Portrait, 254.0,
                                       bench_support::Origin::PageEdge);
    }
    fs::remove(file);
    const auto pages = static_cast<double>(document.pages.size());
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_QtDirectToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PrintRunToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_qt_benchmarks(argc, argv); }
