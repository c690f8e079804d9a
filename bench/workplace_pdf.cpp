// 500 workplace sheets from a folder of 100,000 visits printed to PDF through the print run (each sheet's
// visit walk, criteria files, grading, page and marks), beside Qt drawing the same texts, lines and frames
// straight into a PDF with a QPainter.
//
// The demonstration folder is built once under $QV_BENCH_SHEET_FOLDER (default: a folder in the
// temporary directory) and kept for later runs. Run: build/bench/bench_workplace_pdf
#include "bench/sheet_run_bench.h"
#include "common/layouts_visit.h"
#include "common/masters.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "sheetwork/workplace_sheet.h"

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// B4 landscape in thousandths of an inch from the printable area.
struct Workplace {
    using Sheet = qv::sheetwork::WorkplaceSheet;
    static constexpr const char* program = "sheetwork";
    static constexpr const char* folder_variable = "QV_BENCH_SHEET_FOLDER";
    static constexpr const char* folder_name = "qv-bench-workplace";
    static constexpr long visits = 100000;
    static constexpr long sheets = 500;
    static void prepare(const fs::path&) {}
    // The newest 500 visits of the chosen workplace check-ups.
    static std::vector<long> records(const fs::path& folder) {
        qv::RecordFile data(folder / "LABFILES" / "DATA", qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
        const auto choices = qv::read_first_record(folder / "LABFILES" / "KENSIN_JIG", qv::checkup_choice::KENSIN_JIG);
        qv::CheckupChoices::Positions positions;
        for (std::size_t k = 1; choices && k <= qv::checkup_choice::CHOICES; ++k) {
            positions[k] = qv::trimmed(choices->get(qv::checkup_choice::CHECKUP_CHOICE, k));
        }
        std::vector<std::string> names;
        for (const qv::MasterLine& line :
             qv::read_master(folder / "LABFILES" / qv::irai_da::FORMAT.name, qv::irai_da::FORMAT))
            names.push_back(qv::value(line, qv::irai_da::CHECKUP_NAME));
        const qv::CheckupChoices chosen(positions, qv::CheckupChoices::name_lines_of(names));
        std::vector<long> r;
        for (long n = static_cast<long>(data.record_count()); n >= 1 && static_cast<long>(r.size()) < sheets; --n) {
            const qv::Record v = data.read(static_cast<std::size_t>(n), qv::data_file::LAYOUT);
            if (!qv::is_deleted_visit(v.view()) && chosen.chosen(qv::stored_val(v.get(qv::data_file::CHECKUP_INDEX)))) {
                r.push_back(n);
            }
        }
        return r;
    }
    static constexpr QPageLayout::Orientation orientation = QPageLayout::Landscape;
    static constexpr double units_per_inch = 1000.0;
    static constexpr bench_support::Origin origin = bench_support::Origin::PrintableArea;
};

}  // namespace

int main(int argc, char** argv) { return bench_support::run_sheet_run_benchmarks<Workplace>(argc, argv); }
