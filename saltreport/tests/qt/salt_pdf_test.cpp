// The newest salt visit of the demonstration folder printed through the print run, once to the recording
// printer and once to the PDF printer: the PDF is A4 with the IPA fonts embedded, and every text of the
// page model (the continued units and the "様" after the name among them) stands where the model put it.
#include "saltreport/saltreport_module.h"
#include "testsupport/qt/pdf_test.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class SaltPdf : public qv::testsupport::PdfTest {};

TEST_F(SaltPdf, TheTextsStandWhereThePageModelPutsThemOnA4WithTheFontsEmbedded) {
    build_demo(12);
    ASSERT_TRUE(print_twice("saltreport", [&](const auto& printer) {
        print_chosen<qv::saltreport::Saltreport>(
            printer, [](qv::TestDriver& d) { d.choose("LIST1", 0); },
            std::string(qv::saltreport::SaltSheet::kConfirmation));
    }));
    ASSERT_EQ(model->document().pages.size(), 1u);
    EXPECT_GT(model->texts(1).size(), 60u);
    EXPECT_TRUE(pdf_matches_model());
}

}  // namespace
