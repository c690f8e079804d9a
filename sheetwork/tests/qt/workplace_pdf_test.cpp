// A workplace sheet of the demonstration folder printed through the print run, once to the recording
// printer and once to the PDF printer: the PDF is B4 landscape (364 × 257 mm) with the IPA fonts
// embedded, and every Japanese text of the page model stands in it where the model put it.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "demo/demo_builder.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "sheetwork/workplace_sheet.h"
#include "testsupport/pdf_page_check.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <memory>

namespace {

class WorkplacePdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "workplace_pdf_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    void print(long record, std::shared_ptr<qv::Printer> printer) {
        qv::TestDriver d;
        d.expect_print_dialog({true, "", 1, ""});
        qv::sheetwork::WorkplaceSheet sheet(tmp.path);
        qv::RunProblems problems;
        qv::PrintRun(d.rt(), sheet,
                     {tmp.path / "LABFILES", tmp.path, "sheetwork",
                      [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; }})
            .print({record}, problems);
    }

    // The newest visit of a workplace check-up (事業所健診, line 2 of the check-up names).
    long workplace_visit() {
        qv::RecordFile data(tmp.path / "LABFILES" / "DATA", qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
        for (long r = static_cast<long>(data.record_count()); r >= 1; --r) {
            const qv::Record v = data.read(static_cast<std::size_t>(r), qv::data_file::LAYOUT);
            if (!qv::is_deleted_visit(v.view()) && qv::val(v.get(qv::data_file::CHECKUP_INDEX)) == 2) return r;
        }
        return 0;
    }

    qv::testsupport::ScratchFolder tmp{"qv-workplace-pdf"};
};

TEST_F(WorkplacePdf, TheJapaneseTextsStandWhereThePageModelPutsThemOnB4LandscapeWithTheFontsEmbedded) {
    qv::demo::Options options;
    options.examinees = 30;
    options.prefix = tmp.path.string() + "/";
    qv::demo::build_demo(tmp.path, options);
    const long record = workplace_visit();
    ASSERT_GT(record, 0);

    const auto model = std::make_shared<qv::RecordingPrinter>();
    print(record, model);
    qv::PrintSettings settings;
    settings.program = "sheetwork";
    settings.print_folder = tmp.path / "pdf";
    const auto pdf_printer = std::make_shared<qv::PdfPrinter>(settings);
    print(record, pdf_printer);
    ASSERT_FALSE(pdf_printer->last_file().empty());

    EXPECT_GT(model->texts(1).size(), 200u);
    EXPECT_TRUE(qv::testsupport::pdf_matches_page_model(*model, pdf_printer->last_file(),
                                                        {qv::PdfPrinter::kPrintableMarginMm}));
}

}  // namespace
