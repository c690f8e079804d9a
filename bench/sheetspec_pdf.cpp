// 500 specific check-up sheets printed to PDF through the print run (every sheet read whole through the
// check-up sheets' engine, drawn, its visit marked), beside Qt drawing the same texts, rules, boxes and
// frame pictures straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_SPEC_FOLDER (default: a folder in the temporary
// directory) and kept for later runs. Run: build/bench/bench_sheetspec_pdf
#include "bench/qt_bench_main.h"
#include "bench/qt_direct_pdf.h"
#include "bench/quiet_platform.h"
#include "common/layouts_sheet.h"
#include "common/record_file.h"
#include "common/sheet_files.h"
#include "programbase/print_run.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "sheetspec/personal_run.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 2000;
constexpr long kSheets = 500;

// The demonstration folder with every check-up chosen and every check item on, so that the sheets
// carry their visit columns and grades.
const fs::path& folder() {
    static const fs::path path = [] {
        fs::path p = bench_support::demo_folder("QV_BENCH_SPEC_FOLDER", "qv-bench-sheetspec", kVisits);
        const fs::path labfiles = p / "LABFILES";
        qv::Record choices(qv::checkup_choice::KENSIN_TOK);
        for (std::size_t k = 1; k <= qv::checkup_choice::CHOICES; ++k) {
            choices.set(qv::checkup_choice::CHECKUP_CHOICE, std::to_string(k), k);
        }
        qv::RecordFile(labfiles / qv::checkup_choice::KENSIN_TOK.name, qv::checkup_choice::KENSIN_TOK)
            .write(1, choices);
        qv::Record switches(qv::toku_ck_2::LAYOUT);
        for (std::size_t i = 1; i <= qv::toku_ck_2::SWITCHES; ++i) switches.set(qv::toku_ck_2::ROW_SWITCH, "1", i);
        qv::RecordFile(labfiles / "TOKU_CK", qv::toku_ck_2::LAYOUT).write(1, switches);
        return p;
    }();
    return path;
}

fs::path pdf_folder() {
    const fs::path p = fs::temp_directory_path() / "quorvale_bench_sheetspec_pdf";
    fs::create_directories(p);
    return p;
}

struct PrintingDialogs : bench_support::QuietDialogs {
    qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {true, "", 1, ""}; }
};

// The newest visits of the folder, printed through the run on the printer of `make`.
struct Run {
    bench_support::QuietPlatform services;
    PrintingDialogs dialogs;
    qv::Runtime rt{qv::Platform{services.clock, dialogs, services.programs, services.clipboard, services.sound,
                                services.instance, services.desktop}};
    qv::sheetspec::PersonalSheet sheet;
    std::vector<long> records = std::vector<long>(kSheets);

    void print(std::function<std::shared_ptr<qv::Printer>()> make) {
        std::iota(records.begin(), records.end(), kVisits - kSheets + 1);
        qv::PrintRun run(rt, sheet,
                         {folder() / "LABFILES", folder(), "sheetspec",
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
            printer = std::make_shared<qv::PdfPrinter>(qv::PrintSettings{"sheetspec", pdf_folder(), "PDF"});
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
    for (auto _ : state) bench_support::draw_direct_pdf(document, file, QPageSize::JisB4, QPageLayout::Landscape, 1000);
    fs::remove(file);
    const auto pages = static_cast<double>(document.pages.size());
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_QtDirectToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_PrintRunToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_qt_benchmarks(argc, argv); }
