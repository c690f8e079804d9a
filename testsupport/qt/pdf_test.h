#pragma once
// What the PDF tests of the sheets share: the offscreen Qt front, a scratch folder, the same print run
// made twice, once on the recording printer (the page model) and once to a PDF file, and the PDF checked
// against the model (pdf_page_check.h):
//
//     class SheetPdf : public qv::testsupport::PdfTest {};
//     TEST_F(SheetPdf, ...) {
//         ASSERT_TRUE(print_twice("sheetspec", [&](const auto& printer) { draw(*printer); }));
//         EXPECT_TRUE(pdf_matches_model());
//     }
#include "runtime/print_settings.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::testsupport {

class PdfTest : public ::testing::Test {
protected:
    using Print = std::function<void(const std::shared_ptr<Printer>&)>;

    static void SetUpTestSuite();  // the offscreen Qt front, once for the test program

    // A demonstration program folder and data folder of `examinees` examinees in the scratch folder.
    void build_demo(long examinees);

    // Runs `print` on the recording printer `model`, then on a PDF printer of `program` writing into the
    // scratch folder; fails when the second run left no PDF file.
    ::testing::AssertionResult print_twice(const std::string& program, const Print& print);

    // The PDF of the last print_twice against the page model, at the PDF printer's printable margin.
    ::testing::AssertionResult pdf_matches_model() const;

    // A report program started on the scratch folder on 3 June 2024, 10:15, printing on `printer`: `pick`
    // chooses the visits, the run is confirmed with `confirmation`, the print dialog answered with the
    // default printer, and a "CAUTION!" box holding each of `cautions` expected during the run.
    template <class Program>
    void print_chosen(const std::shared_ptr<Printer>& printer, const std::function<void(TestDriver&)>& pick,
                      const std::string& confirmation, const std::vector<Piece>& cautions = {}) {
        TestDriver d;
        d.now({2024, 6, 3, 10, 15, 0});
        d.template start<Program>(tmp.path,
                                  [printer](const PrintDialogAnswer&, const PrintSettings&) { return printer; });
        pick(d);
        d.expect_message("印刷", confirmation, Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        for (const Piece& caution : cautions) d.expect_message("CAUTION!", caution);
        d.click("BUTTON57");
    }

    ScratchFolder tmp{"qv-pdf-test"};
    std::shared_ptr<RecordingPrinter> model = std::make_shared<RecordingPrinter>();
    std::filesystem::path pdf_file;  // the file of the last print_twice
};

}  // namespace qv::testsupport
