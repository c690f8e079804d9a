// The A4 report of 300 visits (about 1,000 pages) printed to PDF through reportone's print run (the
// selection, the loading of every visit, the pages, the printed marks and the list refresh), beside
// Qt drawing the same texts, rules and boxes straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_A4_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run: build/bench/bench_reportone_pdf
#include "bench/qt_bench_main.h"
#include "bench/qt_direct_pdf.h"
#include "bench/quiet_platform.h"
#include "common/settings_files.h"
#include "reportone/reportone_module.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr long kVisits = 1200;
constexpr int kPrinted = 300;

const fs::path& folder() {
    static const fs::path path = bench_support::demo_folder("QV_BENCH_A4_FOLDER", "qv-bench-reportone-a4", kVisits);
    return path;
}

fs::path pdf_folder() {
    const fs::path p = fs::temp_directory_path() / "quorvale_bench_reportone_pdf";
    fs::create_directories(p);
    return p;
}

// A person who answers Yes to the confirmation and takes the default printer in the print dialog.
struct PrintingDialogs : bench_support::QuietDialogs {
    qv::Answer message_box(const qv::MessageRequest&) override { return qv::Answer::Yes; }
    qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {true, "", 1, ""}; }
};

// reportone on the folder, listing the newest 300 visits, printing on the printer of `make`.
struct Program {
    bench_support::QuietPlatform services;
    PrintingDialogs dialogs;
    qv::Runtime rt{qv::Platform{services.clock, dialogs, services.programs, services.clipboard, services.sound,
                                services.instance, services.desktop}};
    std::unique_ptr<qv::reportone::Reportone> module;

    explicit Program(std::function<std::shared_ptr<qv::Printer>()> make) {
        qv::write_setting(folder(), qv::settings::REPORT_KENSUU, std::to_string(kPrinted));
        module = std::make_unique<qv::reportone::Reportone>(
            rt, folder(), [make](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return make(); });
        rt.start(*module);
    }
    void select_all() {
        qv::Control& list = rt.main_form().control("LIST1");
        for (int row = 0; row < list.item_count(); ++row) list.set_selected(row, true);
    }
    void print() { rt.main_form().control("BUTTON57").user_click(); }
};

// The run's pages as the page model draws them: what the direct drawing draws.
const qv::RecordedDocument& recorded_run() {
    static const qv::RecordedDocument document = [] {
        auto printer = std::make_shared<qv::RecordingPrinter>();
        Program program([printer] { return printer; });
        program.select_all();
        program.print();
        return printer->document();
    }();
    return document;
}

void BM_PrintRunToPdf(benchmark::State& state) {
    folder();  // built before the timing starts
    std::shared_ptr<qv::PdfPrinter> printer;
    Program program([&printer] {
        printer = std::make_shared<qv::PdfPrinter>(qv::PrintSettings{"reportone", pdf_folder(), "PDF"});
        return printer;
    });
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.select_all();
        state.ResumeTiming();
        program.print();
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
    for (auto _ : state) bench_support::draw_direct_pdf(document, file);
    fs::remove(file);
    const auto pages = static_cast<double>(document.pages.size());
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_QtDirectToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PrintRunToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_qt_benchmarks(argc, argv); }
