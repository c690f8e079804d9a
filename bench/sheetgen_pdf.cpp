// 500 comprehensive check-up sheets printed to PDF through the print run (each examinee's visit chain
// read and graded, the framed page drawn with every text turned, the visit marked), beside Qt drawing
// the same texts, rules and boxes straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_GEN_FOLDER (default: a folder in the temporary
// directory) and kept for later runs. Run: build/bench/bench_sheetgen_pdf
#include "bench/sheet_run_bench.h"
#include "sheetgen/general_checkup_sheet.h"

namespace {

// B4 portrait in tenths of a millimetre from the page's corner; final reports.
struct General {
    using Sheet = qv::sheetgen::GeneralCheckupSheet;
    static constexpr const char* program = "sheetgen";
    static constexpr const char* folder_variable = "QV_BENCH_GEN_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheetgen";
    static constexpr long visits = 2000;
    static constexpr long sheets = 500;
    static void prepare(const std::filesystem::path&) {}
    static constexpr QPageLayout::Orientation orientation = QPageLayout::Portrait;
    static constexpr double units_per_inch = 254.0;
    static constexpr bench_support::Origin origin = bench_support::Origin::PageEdge;
};
}  // namespace

int main(int argc, char** argv) { return bench_support::run_sheet_run_benchmarks<General>(argc, argv); }
