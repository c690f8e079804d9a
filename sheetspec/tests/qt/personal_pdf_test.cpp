// A specific check-up sheet printed once to the recording printer and once to the PDF printer: the PDF
// is B4 landscape (364 × 257 mm) with the IPA fonts embedded, and every text of the page model stands in
// it where the model put it.
#include "sheetspec/personal_run.h"
#include "sheetspec/tests/sheet_fixture.h"
#include "testsupport/qt/pdf_test.h"

#include <gtest/gtest.h>

namespace qv::sheetspec {
namespace {

class SheetPdf : public testsupport::PdfTest {
protected:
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
    ASSERT_TRUE(print_twice("sheetspec", [&](const auto& printer) { print(*printer); }));
    EXPECT_GT(model->texts(1).size(), 150u);
    EXPECT_TRUE(pdf_matches_model());
}

}  // namespace
}  // namespace qv::sheetspec
