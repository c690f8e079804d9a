// A visit of the demonstration folder printed on the B4 sheet through the print run, once to the
// recording printer and once to the PDF printer: the PDF is B4 landscape with the IPA fonts embedded, and
// every Japanese text of the page model stands in it where the model put it.
#include "reportwide/reportwide_module.h"
#include "testsupport/qt/pdf_test.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kConfirm =
    "選択された受診者の検査報告書を印刷します。 \r\n(Ｂ４単票用紙･ミシン目入り専用)\r\n\r\nよろしいですか？   ";

class B4Pdf : public qv::testsupport::PdfTest {};

TEST_F(B4Pdf, TheJapaneseTextsStandWhereThePageModelPutsThemOnB4LandscapeWithTheFontsEmbedded) {
    build_demo(12);
    // The first listed visit; a demonstration visit holds more biochemistry than its panel's counted
    // lines, and more coagulation and immunology results than the blood panel's lower block.
    ASSERT_TRUE(print_twice("reportwide", [&](const auto& printer) {
        print_chosen<qv::reportwide::Reportwide>(
            printer, [](qv::TestDriver& d) { d.choose("LIST1", 0); }, kConfirm,
            {qv::piece("(生化学検査報告書)"), qv::piece("(血液･凝固･免疫検査報告書)")});
    }));
    EXPECT_GT(model->texts(1).size(), 250u);
    EXPECT_TRUE(pdf_matches_model());
}

}  // namespace
