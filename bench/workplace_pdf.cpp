// 500 workplace sheets from a folder of 100,000 visits printed to PDF through the print run (each sheet's
// visit walk, criteria files, grading, page and marks), beside Qt drawing the same texts, lines and frames
// straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_SHEET_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run: build/bench/bench_workplace_pdf
#include "bench/qt_bench_main.h"
#include "bench/qt_direct_pdf.h"
#include "bench/quiet_platform.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "common/sheet_files.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "sheetwork/workplace_sheet.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 100000;
constexpr std::size_t kSheets = 500;

const fs::path& folder() {
    static const fs::path path = bench_support::demo_folder("QV_BENCH_SHEET_FOLDER", "qv-bench-workplace", kVisits);
    return path;
}

fs::path pdf_folder() {
    const fs::path p = fs::temp_directory_path() / "quorvale_bench_workplace_pdf";
    fs::create_directories(p);
    return p;
}

// The newest 500 visits of the chosen workplace check-ups.
const std::vector<long>& sheets() {
    static const std::vector<long> records = [] {
        qv::RecordFile data(folder() / "LABFILES" / "DATA", qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
        const auto choices =
            qv::read_first_record(folder() / "LABFILES" / "KENSIN_JIG", qv::checkup_choice::KENSIN_JIG);
        qv::CheckupChoices chosen;
        for (std::size_t k = 1; choices && k <= qv::checkup_choice::CHOICES; ++k) {
            chosen.choice[k] = choices->get(qv::checkup_choice::CHECKUP_CHOICE, k);
        }
        std::vector<long> r;
        for (long n = static_cast<long>(data.record_count()); n >= 1 && r.size() < kSheets; --n) {
            const qv::Record v = data.read(static_cast<std::size_t>(n), qv::data_file::LAYOUT);
            if (!qv::is_deleted_visit(v.view()) && chosen.chosen(qv::stored_val(v.get(qv::data_file::CHECKUP_INDEX)))) {
                r.push_back(n);
            }
        }
        return r;
    }();
    return records;
}

struct PrintingDialogs : bench_support::QuietDialogs {
    qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {true, "", 1, ""}; }
};

void print(const std::shared_ptr<qv::Printer>& printer) {
    bench_support::QuietPlatform services;
    PrintingDialogs dialogs;
    qv::Runtime rt{qv::Platform{services.clock, dialogs, services.programs, services.clipboard, services.sound,
                                services.instance, services.desktop}};
    qv::sheetwork::WorkplaceSheet sheet(folder());
    qv::RunProblems problems;
    qv::PrintRun(rt, sheet,
                 {folder() / "LABFILES", folder(), "sheetwork",
                  [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; }})
        .print(sheets(), problems);
}

const qv::RecordedDocument& recorded_run() {
    static const qv::RecordedDocument document = [] {
        auto printer = std::make_shared<qv::RecordingPrinter>();
        print(printer);
        return printer->document();
    }();
    return document;
}

void BM_PrintRunToPdf(benchmark::State& state) {
    sheets();  // the folder built and the visits chosen before the timing starts
    int pages = 0;
    for (auto _ : state) {
        auto printer = std::make_shared<qv::PdfPrinter>(qv::PrintSettings{"sheetwork", pdf_folder(), "PDF"});
        print(printer);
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
        bench_support::draw_direct_pdf(document, file, QPageSize::JisB4, QPageLayout::Landscape, 1000.0);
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
