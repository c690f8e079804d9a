// A specific check-up sheet printed once to the recording printer and once to the PDF printer: the PDF
// is B4 landscape (364 × 257 mm) with the IPA fonts embedded, and every text of the page model stands in
// it where the model put it.
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "sheetspec/personal_run.h"
#include "sheetspec/tests/sheet_fixture.h"
#include "testsupport/pdf_page_check.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <memory>

namespace qv::sheetspec {
namespace {

class SheetPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "personal_pdf_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
    void print(Printer& printer) {
        PersonalSheet sheet;
        RunProblems problems;
        VisitReader reader(f.dir.path);
        sheet.begin_run(reader, problems);
        sheet.load(reader, 2, problems);
        printer.begin_document(sheet.document());
        sheet.draw(printer);
        printer.end_page();
        printer.end_document();
    }
    test::SheetFolder f;
};

TEST_F(SheetPdf, TheSheetIsB4LandscapeWithItsTextsInPlaceAndTheFontsEmbedded) {
    test::write_two_examinees(f);
    RecordingPrinter model;
    print(model);
    PrintSettings settings;
    settings.program = "sheetspec";
    settings.print_folder = f.dir / "pdf";
    PdfPrinter pdf(settings);
    print(pdf);
    ASSERT_FALSE(pdf.last_file().empty());
    EXPECT_GT(model.texts(1).size(), 150u);
    EXPECT_TRUE(testsupport::pdf_matches_page_model(model, pdf.last_file(), {PdfPrinter::kPrintableMarginMm}));
}

}  // namespace
}  // namespace qv::sheetspec
