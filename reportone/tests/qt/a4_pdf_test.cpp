// A visit of the demonstration folder printed on the A4 report through the print run, once to the
// recording printer and once to the PDF printer: the PDF is A4 with the IPA fonts embedded, and every
// Japanese text of the page model stands in it where the model put it.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "reportone/reportone_module.h"
#include "testsupport/qt/pdf_test.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";

class A4Pdf : public qv::testsupport::PdfTest {
protected:
    // The newest visit that has a previous visit: both report columns are filled.
    long visit_with_a_previous_one() {
        qv::RecordFile data(tmp.path / "LABFILES" / "DATA", qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
        for (long r = static_cast<long>(data.record_count()); r >= 1; --r) {
            const qv::Record v = data.read(static_cast<std::size_t>(r), qv::data_file::LAYOUT);
            if (!qv::is_deleted_visit(v.view()) && qv::val(v.get(qv::data_file::VISIT_LINK, 2)) > 0) return r;
        }
        return 0;
    }
};

TEST_F(A4Pdf, TheJapaneseTextsStandWhereThePageModelPutsThemOnA4WithTheFontsEmbedded) {
    build_demo(12);
    const long record = visit_with_a_previous_one();
    ASSERT_GT(record, 0);

    // The listed visit of that record.
    const auto choose_record = [record](qv::TestDriver& d) {
        const auto& rows = d.control("LIST1").items();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].data == record) d.choose("LIST1", static_cast<int>(row));
        }
    };
    ASSERT_TRUE(print_twice("reportone", [&](const auto& printer) {
        print_chosen<qv::reportone::Reportone>(printer, choose_record, kConfirm);
    }));
    EXPECT_GT(model->texts(1).size(), 100u);
    EXPECT_TRUE(pdf_matches_model());
}

}  // namespace
