// 1,000 salt intake report pages of the demonstration folder printed to PDF through saltreport's print
// run (a page a visit, its three columns read from the visit chain), beside Qt drawing the same texts,
// rules and boxes straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_SALT_PDF_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run: build/bench/bench_saltreport_pdf
#include "bench/print_run_bench.h"
#include "saltreport/saltreport_module.h"

namespace {

struct Salt {
    using Module = qv::saltreport::Saltreport;
    static constexpr const char* program = "saltreport";
    static constexpr const char* folder_variable = "QV_BENCH_SALT_PDF_FOLDER";
    static constexpr const char* folder_name = "qv-bench-saltreport-pdf";
    static constexpr long visits = 1400;  // about three in four carry a salt value
    static constexpr int printed = 1000;
    static constexpr qv::SettingsFile list_count = qv::settings::KENSUU_EN;
};

}  // namespace

int main(int argc, char** argv) { return bench_support::run_print_run_benchmarks<Salt>(argc, argv); }
