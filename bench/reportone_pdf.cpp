// The A4 report of 300 visits (about 1,000 pages) printed to PDF through reportone's print run, beside
// Qt drawing the same texts, rules and boxes straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_A4_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run: build/bench/bench_reportone_pdf
#include "bench/print_run_bench.h"
#include "reportone/reportone_module.h"

namespace {

struct A4 {
    using Module = qv::reportone::Reportone;
    static constexpr const char* program = "reportone";
    static constexpr const char* folder_variable = "QV_BENCH_A4_FOLDER";
    static constexpr const char* folder_name = "qv-bench-reportone-a4";
    static constexpr long visits = 1200;
    static constexpr int printed = 300;
};

}  // namespace

int main(int argc, char** argv) { return bench_support::run_print_run_benchmarks<A4>(argc, argv); }
