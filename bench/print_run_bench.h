#pragma once
// A report program's print run timed to PDF over a cache-filled copy of a demonstration folder (the
// loading of every selected visit, the pages, the printed marks and the list refresh), beside Qt drawing
// the same texts, rules and boxes straight into a PDF, and beside the same run on a printer that draws
// nothing. `Setup` names the program and the folder:
//   using Module = ...;                         the program's module, built as (runtime, folder, printers)
//   static constexpr const char* program;       its name, for the PDF's settings
//   static constexpr const char* folder_variable, *folder_name;  where the demonstration folder is kept
//   static constexpr long visits; static constexpr int printed;   the folder's visits, the visits listed
//   static constexpr qv::SettingsFile list_count;  (optional) the list-count file, if not the report pair's
#include "bench/cached_copy.h"
#include "bench/pdf_bench.h"
#include "bench/qt_direct_pdf.h"
#include "bench/quiet_platform.h"
#include "common/settings_files.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace bench_support {

// A person who answers Yes to the confirmation (and OK to any warning) and takes the default printer in
// the print dialog.
struct PrintingDialogs : QuietDialogs {
    qv::Answer message_box(const qv::MessageRequest&) override { return qv::Answer::Yes; }
    qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {true, "", 1, ""}; }
};

template <class Setup>
struct PrintRunBench {
    static const std::filesystem::path& folder() {
        static const std::filesystem::path path =
            cached_copy(demo_folder(Setup::folder_variable, Setup::folder_name, Setup::visits));
        return path;
    }

    // The list-count file that the listed visits are set by.
    static constexpr qv::SettingsFile list_count_file() {
        if constexpr (requires { Setup::list_count; }) return Setup::list_count;
        else return qv::settings::REPORT_KENSUU;
    }

    // The program on the folder, listing the newest visits, printing on the printer of `make`.
    struct Program {
        QuietPlatform services;
        PrintingDialogs dialogs;
        qv::Runtime rt{qv::Platform{services.clock, dialogs, services.programs, services.clipboard, services.sound,
                                    services.instance, services.desktop}};
        std::unique_ptr<typename Setup::Module> module;

        explicit Program(std::function<std::shared_ptr<qv::Printer>()> make) {
            qv::write_setting(folder(), list_count_file(), std::to_string(Setup::printed));
            module = std::make_unique<typename Setup::Module>(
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
    static const qv::RecordedDocument& recorded_run() {
        static const qv::RecordedDocument document = [] {
            auto printer = std::make_shared<qv::RecordingPrinter>();
            Program program([printer] { return printer; });
            program.select_all();
            program.print();
            return printer->document();
        }();
        return document;
    }

    static void print_run_to_pdf(benchmark::State& state, SideTimes& times) {
        folder();  // built before the timing starts
        std::shared_ptr<qv::PdfPrinter> printer;
        Program program([&printer] { return printer = bench_pdf_printer(Setup::program); });
        program.select_all();
        time_run(state, times, [&] { program.print(); });
        count_pages(state, pages_printed(*printer));
    }

    // The same run on a printer that draws nothing: the run's own work alone.
    static void print_run_undrawn(benchmark::State& state, SideTimes& times) {
        folder();
        Program program([] { return std::make_shared<UndrawnPrinter>(); });
        program.select_all();
        time_run(state, times, [&] { program.print(); });
    }

    static void qt_direct_to_pdf(benchmark::State& state, SideTimes& times) {
        const qv::RecordedDocument& document = recorded_run();
        const bool b4 = document.setup.paper == qv::Paper::B4;
        const bool landscape = document.setup.orientation == qv::Orientation::Landscape;
        time_direct_pdf(state, times, document, Setup::program, b4 ? QPageSize::JisB4 : QPageSize::A4,
                        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, 100.0);
    }
};

// The main of a print-run bench: the direct drawing, the run and the run on a printer that draws nothing,
// each one whole run a round.
template <class Setup>
int run_print_run_benchmarks(int argc, char** argv) {
    using Bench = PrintRunBench<Setup>;
    return run_pdf_benchmarks(argc, argv, &Bench::qt_direct_to_pdf, &Bench::print_run_to_pdf,
                              &Bench::print_run_undrawn);
}

}  // namespace bench_support
