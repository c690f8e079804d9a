#pragma once
// A check-up sheet's print run timed to PDF over a demonstration folder (every sheet read through the
// check-up sheets' engine, drawn, its visit marked), beside Qt drawing the same texts, rules, boxes and
// frame pictures straight into a PDF with a QPainter. `Setup` names the sheet and the folder:
//   using Sheet = ...;                          the program's sheet, default-constructed
//   static constexpr const char* program;       its name, for the PDF's settings
//   static constexpr const char* folder_variable, *folder_name;  where the demonstration folder is kept
//   static constexpr long visits, sheets;       the folder's visits, the newest of them printed
//   static void prepare(const std::filesystem::path& folder);    settings the sheet reads, once
//   static constexpr QPageLayout::Orientation orientation; static constexpr double units_per_inch;
//   static constexpr Origin origin;             how the recorded pages are drawn directly
#include "bench/qt_direct_pdf.h"
#include "bench/quiet_platform.h"
#include "programbase/print_run.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace bench_support {

template <class Setup>
struct SheetRunBench {
    static const std::filesystem::path& folder() {
        static const std::filesystem::path path = [] {
            std::filesystem::path p = demo_folder(Setup::folder_variable, Setup::folder_name, Setup::visits);
            Setup::prepare(p);
            return p;
        }();
        return path;
    }

    static std::filesystem::path pdf_folder() {
        const std::filesystem::path p =
            std::filesystem::temp_directory_path() / (std::string("quorvale_bench_") + Setup::program + "_pdf");
        std::filesystem::create_directories(p);
        return p;
    }

    struct PrintingDialogs : QuietDialogs {
        qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {true, "", 1, ""}; }
    };

    // The newest visits of the folder, printed through the run on the printer of `make`.
    struct Run {
        QuietPlatform services;
        PrintingDialogs dialogs;
        qv::Runtime rt{qv::Platform{services.clock, dialogs, services.programs, services.clipboard, services.sound,
                                    services.instance, services.desktop}};
        typename Setup::Sheet sheet;
        std::vector<long> records = std::vector<long>(Setup::sheets);

        void print(std::function<std::shared_ptr<qv::Printer>()> make) {
            std::iota(records.begin(), records.end(), Setup::visits - Setup::sheets + 1);
            qv::PrintRun run(rt, sheet,
                             {folder() / "LABFILES", folder(), Setup::program,
                              [make](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return make(); }});
            qv::RunProblems problems;
            run.print(records, problems);
        }
    };

    static const qv::RecordedDocument& recorded_run() {
        static const qv::RecordedDocument document = [] {
            auto printer = std::make_shared<qv::RecordingPrinter>();
            Run().print([printer] { return printer; });
            return printer->document();
        }();
        return document;
    }

    static void print_run_to_pdf(benchmark::State& state) {
        folder();  // built before the timing starts
        Run run;
        std::shared_ptr<qv::PdfPrinter> printer;
        int pages = 0;
        for (auto _ : state) {
            run.print([&printer] {
                printer = std::make_shared<qv::PdfPrinter>(qv::PrintSettings{Setup::program, pdf_folder(), "PDF"});
                return printer;
            });
            state.PauseTiming();
            pages = printer->page_count();
            std::filesystem::remove(printer->last_file());
            state.ResumeTiming();
        }
        state.counters["pages"] = pages;
        state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    }

    static void qt_direct_to_pdf(benchmark::State& state) {
        const qv::RecordedDocument& document = recorded_run();
        const std::filesystem::path file = pdf_folder() / "direct.pdf";
        for (auto _ : state) {
            draw_direct_pdf(document, file, QPageSize::JisB4, Setup::orientation, Setup::units_per_inch, Setup::origin);
        }
        std::filesystem::remove(file);
        const auto pages = static_cast<double>(document.pages.size());
        state.counters["pages"] = pages;
        state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    }
};

}  // namespace bench_support
