/*
 * Runs one drawing routine on two printers and keeps the path of the PDF, so that the file can
 * then be compared with the recorded pages. print_twice has to come before pdf_matches_model,
 * which reads what it left.
 */
#include "testsupport/qt/pdf_test.h"

#include "runtime/qt/pdf_printer.h"
#include "testsupport/demo_folder.h"
#include "testsupport/pdf_page_check.h"
#include "testsupport/qt/qt_application.h"

namespace qv::testsupport {

void PdfTest::SetUpTestSuite() { use_qt_application(); }

void PdfTest::build_demo(long examinees) { build_demo_folder(tmp, examinees); }

::testing::AssertionResult PdfTest::print_twice(const std::string& program, const Print& print) {
    // The model lives as long as the fixture: a second call in one test prints onto the same
    // recorder.
    print(model);
    PrintSettings settings;
    settings.program = program;
    settings.print_folder = tmp / "pdf";
    const auto printer = std::make_shared<PdfPrinter>(settings);
    print(printer);
    pdf_file = printer->last_file();
    if (pdf_file.empty()) return ::testing::AssertionFailure() << "the PDF printer of " << program << " wrote no file";
    return ::testing::AssertionSuccess() << pdf_file;
}

::testing::AssertionResult PdfTest::pdf_matches_model() const {
    return pdf_matches_page_model(*model, pdf_file, {PdfPrinter::kPrintableMarginMm});
}

}  // namespace qv::testsupport
