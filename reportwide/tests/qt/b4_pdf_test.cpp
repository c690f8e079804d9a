// A visit of the demonstration folder printed on the B4 sheet through the print run, once to the
// recording printer and once to the PDF printer: the PDF is B4 landscape with the IPA fonts embedded, and
// every Japanese text of the page model stands in it where the model put it.
#include "demo/demo_builder.h"
#include "reportwide/reportwide_module.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/pdf_page_check.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <memory>

namespace {

constexpr const char* kConfirm =
    "選択された受診者の検査報告書を印刷します。 \r\n(Ｂ４単票用紙･ミシン目入り専用)\r\n\r\nよろしいですか？   ";

class B4Pdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "b4_pdf_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // Prints the first listed visit on `printer` through the run.
    void print(std::shared_ptr<qv::Printer> printer) {
        qv::TestDriver d;
        d.now({2024, 6, 3, 10, 15, 0});
        d.start<qv::reportwide::Reportwide>(
            tmp.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
        d.choose("LIST1", 0);
        d.expect_message("印刷", kConfirm, qv::Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        // A demonstration visit holds more biochemistry than its panel's counted lines, and more
        // coagulation and immunology results than the blood panel's lower block.
        d.expect_message("CAUTION!", qv::piece("(生化学検査報告書)"));
        d.expect_message("CAUTION!", qv::piece("(血液･凝固･免疫検査報告書)"));
        d.click("BUTTON57");
    }

    qv::testsupport::ScratchFolder tmp{"qv-b4-pdf"};
};

TEST_F(B4Pdf, TheJapaneseTextsStandWhereThePageModelPutsThemOnB4LandscapeWithTheFontsEmbedded) {
    qv::demo::Options options;
    options.examinees = 12;
    options.prefix = tmp.path.string() + "/";
    qv::demo::build_demo(tmp.path, options);

    const auto model = std::make_shared<qv::RecordingPrinter>();
    print(model);
    qv::PrintSettings settings;
    settings.program = "reportwide";
    settings.print_folder = tmp.path / "pdf";
    const auto pdf_printer = std::make_shared<qv::PdfPrinter>(settings);
    print(pdf_printer);
    ASSERT_FALSE(pdf_printer->last_file().empty());

    EXPECT_GT(model->texts(1).size(), 250u);
    EXPECT_TRUE(qv::testsupport::pdf_matches_page_model(*model, pdf_printer->last_file(),
                                                        {qv::PdfPrinter::kPrintableMarginMm}));
}

}  // namespace
