// A visit of the demonstration folder printed on the A4 report through the print run, once to the
// recording printer and once to the PDF printer: the PDF is A4 with the IPA fonts embedded, and every
// Japanese text of the page model stands in it where the model put it.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "demo/demo_builder.h"
#include "reportone/reportone_module.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/pdf_page_check.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";
class A4Pdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "a4_pdf_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // Prints the listed visit of record `record` on `printer` through the run.
    void print(long record, std::shared_ptr<qv::Printer> printer) {
        qv::TestDriver d;
        d.now({2024, 6, 3, 10, 15, 0});
        d.start<qv::reportone::Reportone>(
            tmp.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
        const auto& rows = d.control("LIST1").items();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].data == record) d.choose("LIST1", static_cast<int>(row));
        }
        d.expect_message("印刷", kConfirm, qv::Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        d.click("BUTTON57");
    }

    // The newest visit that has a previous visit: both report columns are filled.
    long visit_with_a_previous_one() {
        qv::RecordFile data(tmp.path / "LABFILES" / "DATA", qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
        for (long r = static_cast<long>(data.record_count()); r >= 1; --r) {
            const qv::Record v = data.read(static_cast<std::size_t>(r), qv::data_file::LAYOUT);
            if (!qv::is_deleted_visit(v.view()) && qv::val(v.get(qv::data_file::VISIT_LINK, 2)) > 0) return r;
        }
        return 0;
    }

    qv::testsupport::ScratchFolder tmp{"qv-a4-pdf"};
};

TEST_F(A4Pdf, TheJapaneseTextsStandWhereThePageModelPutsThemOnA4WithTheFontsEmbedded) {
    qv::demo::Options options;
    options.examinees = 12;
    options.prefix = tmp.path.string() + "/";
    qv::demo::build_demo(tmp.path, options);
    const long record = visit_with_a_previous_one();
    ASSERT_GT(record, 0);

    const auto model = std::make_shared<qv::RecordingPrinter>();
    print(record, model);
    qv::PrintSettings settings;
    settings.program = "reportone";
    settings.print_folder = tmp.path / "pdf";
    const auto pdf_printer = std::make_shared<qv::PdfPrinter>(settings);
    print(record, pdf_printer);
    ASSERT_FALSE(pdf_printer->last_file().empty());

    EXPECT_GT(model->texts(1).size(), 100u);
    EXPECT_TRUE(qv::testsupport::pdf_matches_page_model(*model, pdf_printer->last_file(),
                                                        {qv::PdfPrinter::kPrintableMarginMm}));
}

}  // namespace
