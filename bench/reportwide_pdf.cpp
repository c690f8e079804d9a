// 1,000 B4 sheets of the demonstration folder printed to PDF through reportwide's print run, beside Qt
// drawing the same texts, rules and boxes straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_B4_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run: build/bench/bench_reportwide_pdf
#include "bench/print_run_bench.h"
#include "reportwide/reportwide_module.h"

namespace {

struct B4 {
    using Module = qv::reportwide::Reportwide;
    static constexpr const char* program = "reportwide";
    static constexpr const char* folder_variable = "QV_BENCH_B4_FOLDER";
    static constexpr const char* folder_name = "qv-bench-reportwide-b4";
    static constexpr long visits = 1200;
    static constexpr int printed = 1000;
};

}  // namespace

int main(int argc, char** argv) { return bench_support::run_print_run_benchmarks<B4>(argc, argv); }
