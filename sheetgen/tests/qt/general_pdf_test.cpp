// A comprehensive sheet printed once on the recording printer and once to PDF: the PDF is one B4 page of
// 257 x 364 mm with the IPA fonts embedded, and every text of the page model, turned a quarter turn,
// stands within a millimetre of its place.
#include "common/sheet_files.h"
#include "sheetgen/general_sheet.h"
#include "testsupport/qt/pdf_test.h"

#include <gtest/gtest.h>

namespace qv::sheetgen {
namespace {

GeneralSheet filled_sheet() {
    GeneralSheet s;
    s.current_date8 = 20240510;
    s.current.title_first = "2024";
    s.current.checkup_name = "人間ドック";
    s.current.name = "山田　太郎";
    s.current.age = "54";
    s.current.sex = "1";
    s.current.phone = "03-1234-5678";
    s.current.symptom_flags[3] = "1";
    s.current.kaigo_answers[28] = "1";
    s.current.kaigo_answers[44] = "1";
    s.current.kens_items[1] = "3";
    s.current.kens_items[3] = "1";
    s.current.instruction = "食事に気をつけましょう\r\n運動を続けましょう";
    s.current.overall_judgement = "2";
    s.current.height[1] = "170.2";
    s.current.weight[1] = "68.5";
    for (std::size_t v = 1; v <= 3; ++v) {
        VisitColumn& c = s.columns[v];
        c.has_visit = true;
        const SheetEraDate d = sheet_era_date_halves(v == 1   ? "2024/05/10"
                                                     : v == 2 ? "2023/05/12"
                                                              : "2022/05/13",
                                                     EraYear::Digits);
        c.date_text = d.whole();
        c.era_year = d.era_year;
        c.month_day = d.month_day;
        c.cells[PRESSURE] = {" 120～80", "a"};
        c.cells[12] = {"     25", "a"};
        c.cells[23] = {"    180", "   b"};
        c.cells[HBA1C] = {"   5.6 ", "a"};
        c.hcv_text = "現在｢Ｃ型肝炎ウィルスに感染していない可能性が極めて高い｣";
        c.waist = "  85.0";
    }
    s.findings.sind_status[1] = "異常なし";
    s.findings.fundus_codes[1] = "1";
    return s;
}

class GeneralPdf : public testsupport::PdfTest {};

TEST_F(GeneralPdf, TheSheetIsB4WithItsTurnedTextsInPlaceAndTheFontsEmbedded) {
    const GeneralSheet sheet = filled_sheet();
    SheetOptions options;
    options.institution = "北町クリニック";
    ASSERT_TRUE(print_twice("sheetgen", [&](const auto& printer) {
        printer->begin_document(general_sheet_document());
        draw_general_sheet(*printer, sheet, options, grading::Criteria{});
        printer->end_document();
    }));
    EXPECT_GT(model->texts(1).size(), 200u);
    EXPECT_TRUE(pdf_matches_model());
}

}  // namespace
}  // namespace qv::sheetgen
