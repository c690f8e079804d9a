// The newest salt visit of the demonstration folder printed through the print run, once to the recording
// printer and once to the PDF printer: the PDF is A4 with the IPA fonts embedded, and every text of the
// page model (the continued units and the "様" after the name among them) stands where the model put it.
#include "demo/demo_builder.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "saltreport/saltreport_module.h"
#include "testsupport/pdf_page_check.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <memory>
#include <string>

namespace {

class SaltPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "salt_pdf_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // Prints the first listed visit on `printer` through the run.
    void print(std::shared_ptr<qv::Printer> printer) {
        qv::TestDriver d;
        d.now({2024, 6, 3, 10, 15, 0});
        d.start<qv::saltreport::Saltreport>(
            tmp.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
        d.choose("LIST1", 0);
        d.expect_message("印刷", std::string(qv::saltreport::SaltSheet::kConfirmation), qv::Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        d.click("BUTTON57");
    }

    qv::testsupport::ScratchFolder tmp{"qv-salt-pdf"};
};

TEST_F(SaltPdf, TheTextsStandWhereThePageModelPutsThemOnA4WithTheFontsEmbedded) {
    qv::demo::Options options;
    options.examinees = 12;
    options.prefix = tmp.path.string() + "/";
    qv::demo::build_demo(tmp.path, options);

    const auto model = std::make_shared<qv::RecordingPrinter>();
    print(model);
    qv::PrintSettings settings;
    settings.program = "saltreport";
    settings.print_folder = tmp.path / "pdf";
    const auto pdf_printer = std::make_shared<qv::PdfPrinter>(settings);
    print(pdf_printer);
    ASSERT_FALSE(pdf_printer->last_file().empty());

    ASSERT_EQ(model->document().pages.size(), 1u);
    EXPECT_GT(model->texts(1).size(), 60u);
    EXPECT_TRUE(qv::testsupport::pdf_matches_page_model(*model, pdf_printer->last_file(),
                                                        {qv::PdfPrinter::kPrintableMarginMm}));
}

}  // namespace
