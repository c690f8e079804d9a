// 500 specific check-up sheets printed to PDF through the print run (every sheet read whole through the
// check-up sheets' engine, drawn, its visit marked), beside Qt drawing the same texts, rules, boxes and
// frame pictures straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_SPEC_FOLDER (default: a folder in the temporary
// directory) and kept for later runs. Run: build/bench/bench_sheetspec_pdf
#include "bench/sheet_run_bench.h"
#include "common/layouts_sheet.h"
#include "common/record_file.h"
#include "sheetspec/personal_run.h"

#include <string>

namespace {

// The demonstration folder with every check-up chosen and every check item on, so that the sheets
// carry their visit columns and grades; B4 landscape in thousandths of an inch.
struct Specific {
    using Sheet = qv::sheetspec::PersonalSheet;
    static constexpr const char* program = "sheetspec";
    static constexpr const char* folder_variable = "QV_BENCH_SPEC_FOLDER";
    static constexpr const char* folder_name = "qv-bench-sheetspec";
    static constexpr long visits = 2000;
    static constexpr long sheets = 500;
    static void prepare(const std::filesystem::path& folder) {
        const std::filesystem::path labfiles = folder / "LABFILES";
        qv::Record choices(qv::checkup_choice::KENSIN_TOK);
        for (std::size_t k = 1; k <= qv::checkup_choice::CHOICES; ++k) {
            choices.set(qv::checkup_choice::CHECKUP_CHOICE, std::to_string(k), k);
        }
        qv::RecordFile(labfiles / qv::checkup_choice::KENSIN_TOK.name, qv::checkup_choice::KENSIN_TOK)
            .write(1, choices);
        qv::Record switches(qv::toku_ck_2::LAYOUT);
        for (std::size_t i = 1; i <= qv::toku_ck_2::SWITCHES; ++i) switches.set(qv::toku_ck_2::ROW_SWITCH, "1", i);
        qv::RecordFile(labfiles / "TOKU_CK", qv::toku_ck_2::LAYOUT).write(1, switches);
    }
    static constexpr QPageLayout::Orientation orientation = QPageLayout::Landscape;
    static constexpr double units_per_inch = 1000.0;
    static constexpr bench_support::Origin origin = bench_support::Origin::PrintableArea;
};
}  // namespace

int main(int argc, char** argv) { return bench_support::run_sheet_run_benchmarks<Specific>(argc, argv); }
