#pragma once
// A check-up sheet's print run timed to PDF over a cache-filled copy of a demonstration folder (every
// sheet read through the check-up sheets' engine, drawn, its visit marked), beside Qt drawing the same
// texts, rules, boxes and frame pictures straight into a PDF with a QPainter, and beside the same run on a
// printer that draws nothing. `Setup` names the sheet and the folder:
//   using Sheet = ...;                          the program's sheet, built on the program folder or
//                                               default-constructed
//   static constexpr const char* program;       its name, for the PDF's settings
//   static constexpr const char* folder_variable, *folder_name;  where the demonstration folder is kept
//   static constexpr long visits, sheets;       the folder's visits, the newest of them printed
//   static std::vector<long> records(const std::filesystem::path& folder);  (optional) the visits printed
//                                               instead, chosen once
//   static void prepare(const std::filesystem::path& folder);    settings the sheet reads, once
//   static constexpr QPageLayout::Orientation orientation; static constexpr double units_per_inch;
//   static constexpr Origin origin;             how the recorded pages are drawn directly
#include "bench/cached_copy.h"
#include "bench/pdf_bench.h"
#include "bench/qt_direct_pdf.h"
#include "bench/quiet_platform.h"
#include "common/masters.h"
#include "common/sheet_files.h"
#include "programbase/checkup_sheet.h"
#include "programbase/print_run.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "testsupport/run_window.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

namespace bench_support {

template <class Setup>
struct SheetRunBench {
    using Sheet = typename Setup::Sheet;

    static const std::filesystem::path& folder() {
        static const std::filesystem::path path = [] {
            std::filesystem::path p =
                cached_copy(demo_folder(Setup::folder_variable, Setup::folder_name, Setup::visits));
            Setup::prepare(p);
            return p;
        }();
        return path;
    }

    // The visits printed: the Setup's choice, or the newest `sheets` of the folder.
    static const std::vector<long>& records() {
        static const std::vector<long> chosen = [] {
            if constexpr (requires { Setup::records(folder()); }) {
                return Setup::records(folder());
            } else {
                std::vector<long> newest(Setup::sheets);
                std::iota(newest.begin(), newest.end(), Setup::visits - Setup::sheets + 1);
                return newest;
            }
        }();
        return chosen;
    }

    struct PrintingDialogs : QuietDialogs {
        qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {true, "", 1, ""}; }
    };

    // The chosen visits of the folder, printed through the run on the printer of `make`.
    struct Run {
        QuietPlatform services;
        PrintingDialogs dialogs;
        qv::Runtime rt{qv::Platform{services.clock, dialogs, services.programs, services.clipboard, services.sound,
                                    services.instance, services.desktop}};
        std::unique_ptr<Sheet> sheet = [] {
            std::unique_ptr<Sheet> made;
            if constexpr (std::is_constructible_v<Sheet, const std::filesystem::path&>)
                made = std::make_unique<Sheet>(folder());
            else made = std::make_unique<Sheet>();
            // The check-up names' lines, as the window gives them to the run.
            std::vector<std::string> names;
            for (const qv::MasterLine& line :
                 qv::read_master(folder() / "LABFILES" / qv::irai_da::FORMAT.name, qv::irai_da::FORMAT))
                names.push_back(qv::value(line, qv::irai_da::CHECKUP_NAME));
            made->set_checkup_choices(qv::CheckupChoices({}, qv::CheckupChoices::name_lines_of(names)));
            // The criteria as read by the rounds before, as the program keeps them from run to run.
            static const auto criteria = std::make_shared<qv::SheetCriteriaReadings>();
            made->keep_criteria_in(criteria);
            return made;
        }();

        void print(std::function<std::shared_ptr<qv::Printer>()> make) {
            qv::PrintRun run(rt, *sheet,
                             {folder() / "LABFILES", folder(), Setup::program,
                              [make](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return make(); },
                              qv::RunStop::OnEsc, qv::testsupport::run_window(rt)});
            qv::RunProblems problems;
            run.print(records(), problems);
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

    static void print_run_to_pdf(benchmark::State& state, SideTimes& times) {
        records();  // the folder built and the visits chosen before the timing starts
        Run run;
        std::shared_ptr<qv::PdfPrinter> printer;
        time_run(state, times, [&] { run.print([&printer] { return printer = bench_pdf_printer(Setup::program); }); });
        count_pages(state, pages_printed(*printer));
    }

    // The same run on a printer that draws nothing: the run's own work alone.
    static void print_run_undrawn(benchmark::State& state, SideTimes& times) {
        records();
        Run run;
        time_run(state, times, [&] { run.print([] { return std::make_shared<UndrawnPrinter>(); }); });
    }

    static void qt_direct_to_pdf(benchmark::State& state, SideTimes& times) {
        time_direct_pdf(state, times, recorded_run(), Setup::program, QPageSize::JisB4, Setup::orientation,
                        Setup::units_per_inch, Setup::origin);
    }
};

// The main of a sheet's print-run bench.
template <class Setup>
int run_sheet_run_benchmarks(int argc, char** argv) {
    using Bench = SheetRunBench<Setup>;
    return run_pdf_benchmarks(argc, argv, &Bench::qt_direct_to_pdf, &Bench::print_run_to_pdf,
                              &Bench::print_run_undrawn);
}

}  // namespace bench_support
