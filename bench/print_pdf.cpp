// Printing a dense report to PDF: 1,000 A4 pages of 50 rows (four texts and a dotted rule each)
// through the page model, beside Qt drawing the same texts straight into a PDF.
#include "bench/pdf_bench.h"
#include "runtime/font.h"
#include "runtime/qt/pdf_printer.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Pages drawn in one timed round by both benchmarks, and also the figure behind their pages/s
// counters, so the loops and the reported rates change together.
constexpr int kPages = 1000;
constexpr int kRows = 50;
// In millimetres. The direct drawing adds this margin itself, so that its texts start from the
// same origin as the printer's.
constexpr double kMarginMm = qv::PdfPrinter::kPrintableMarginMm;

struct Row {
    std::string name, reference, unit, value;
};

const std::vector<Row>& rows() {
    // Built on the first call and then only read, so both benchmarks draw identical strings. Row
    // 4, for example, holds "  128.5   H" (100 + 4 * 7, and 4 % 3 is not 0), while row 3 holds "
    // 121.5   L".
    static const std::vector<Row> table = [] {
        const char* names[] = {"総蛋白", "アルブミン", "ＡＳＴ(GOT)", "ＡＬＴ(GPT)", "γ-ＧＴＰ", "ｸﾚｱﾁﾆﾝ"};
        std::vector<Row> out;
        for (int k = 0; k < kRows; ++k) {
            out.push_back(Row{names[k % 6], "    6.5 ～ 8.2", "         g/dl",
                              "  " + std::to_string(100 + k * 7) + ".5   " + (k % 3 ? "H" : "L")});
        }
        return out;
    }();
    return table;
}

fs::path bench_folder() {
    const fs::path folder = fs::temp_directory_path() / "quorvale_bench_print_pdf";
    // Succeeds without change when the folder already exists, so every benchmark may call this.
    fs::create_directories(folder);
    return folder;
}

void BM_PageModelToPdf(benchmark::State& state, bench_support::SideTimes& times) {
    qv::PrintSettings settings{"bench", bench_folder(), "PDF"};
    const qv::Rgb grey{128, 128, 128};
    // Made outside the timed body and used again by each round. A round is one document, from
    // begin_document to end_document.
    qv::PdfPrinter printer(settings);
    bench_support::time_run(state, times, [&] {
        printer.begin_document(qv::DocumentSetup{});
        printer.set_font_name(qv::kGothic);
        printer.set_line_style(qv::LineStyle::Dotted);
        for (int page = 0; page < kPages; ++page) {
            printer.new_page();
            for (int k = 0; k < kRows; ++k) {
                const Row& row = rows()[static_cast<size_t>(k)];
                // Rows are 20 units apart, from 100 for the first to 1080 for the last. The rule
                // 15 units below y leaves 5 units before the next row.
                const double y = 20.0 * k + 100;
                printer.set_font_size(10);
                printer.set_text_colour(qv::kBlack);
                printer.print_at(20, y, row.name);
                printer.set_text_colour(grey);
                printer.print_at(180, y, row.reference);
                // Only the size changes here, so the unit is still printed in the grey set for the
                // reference.
                printer.set_font_size(8);
                printer.print_at(288, y, row.unit);
                printer.set_font_size(10);
                printer.set_text_colour(qv::kBlack);
                printer.print_at(440, y, row.value);
                printer.line(10, y + 15, 785, y + 15);
            }
        }
        printer.end_document();
    });
    fs::remove(printer.last_file());
    // The counter is multiplied by the iterations and divided by the time: 1000 pages at 0.5 s an
    // iteration show as 2000 pages/s.
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_QtDirectToPdf(benchmark::State& state, bench_support::SideTimes& times) {
    const fs::path file = bench_folder() / "direct.pdf";
    constexpr double kDpi = 1200.0;
    const double margin = kMarginMm / 25.4 * kDpi;
    // Turns the page model's hundredths of an inch into dots from the page corner: at(100) is the
    // margin plus 1200 dots.
    const auto at = [&](double units) { return margin + units / 100.0 * kDpi; };
    bench_support::time_run(state, times, [&] {
        QPdfWriter writer(QString::fromStdString(file.string()));
        // Zero page margins put the painter's origin at the page corner. With margins here as
        // well, the one added by at() would count twice.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(static_cast<int>(kDpi));
        QPainter painter(&writer);
        QFont normal(QStringLiteral("IPAGothic"));
        normal.setPointSizeF(10);
        QFont small = normal;
        small.setPointSizeF(8);
        // drawText places the baseline, while y is the top of the row, so the ascent is added to
        // y. Measuring on the writer gives the ascent in its 1200 dpi dots instead of screen
        // pixels.
        const double ascent_normal = QFontMetricsF(normal, &writer).ascent();
        const double ascent_small = QFontMetricsF(small, &writer).ascent();
        QPen rule(Qt::black);
        // Width 0 is Qt's thinnest line, one dot wide at any scale. Dash lengths count in pen
        // widths, so 1200 / 150 gives 8 dots drawn and 8 left blank.
        rule.setWidthF(0);
        rule.setDashPattern({kDpi / 150, kDpi / 150});
        for (int page = 0; page < kPages; ++page) {
            // The writer starts with a page already open; calling newPage for page 0 too would
            // leave a blank first page.
            if (page > 0) {
                writer.newPage();
            }
            for (int k = 0; k < kRows; ++k) {
                const Row& row = rows()[static_cast<size_t>(k)];
                const double y = at(20.0 * k + 100);
                painter.setFont(normal);
                painter.setPen(Qt::black);
                painter.drawText(QPointF(at(20), y + ascent_normal), QString::fromStdString(row.name));
                painter.setPen(QColor(128, 128, 128));
                painter.drawText(QPointF(at(180), y + ascent_normal), QString::fromStdString(row.reference));
                painter.setFont(small);
                painter.drawText(QPointF(at(288), y + ascent_small), QString::fromStdString(row.unit));
                painter.setFont(normal);
                painter.setPen(Qt::black);
                painter.drawText(QPointF(at(440), y + ascent_normal), QString::fromStdString(row.value));
                painter.setPen(rule);
                // y is already in dots with the margin included, so the 15 units are only scaled
                // (180 dots). Passing them through at() would add the margin again.
                painter.drawLine(QPointF(at(10), y + 15 * kDpi / 100), QPointF(at(785), y + 15 * kDpi / 100));
            }
        }
        // Ending the painter completes the PDF, which keeps that work inside the timed body.
        painter.end();
    });
    fs::remove(file);
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::run_pdf_benchmarks(argc, argv, &BM_QtDirectToPdf, &BM_PageModelToPdf);
}
