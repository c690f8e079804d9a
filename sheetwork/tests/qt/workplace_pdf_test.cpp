// A workplace sheet of the demonstration folder printed through the print run, once to the recording
// printer and once to the PDF printer: the PDF is B4 landscape (364 × 257 mm) with the IPA fonts
// embedded, and every Japanese text of the page model stands in it where the model put it.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "sheetwork/workplace_sheet.h"
#include "testsupport/qt/pdf_test.h"
#include "testsupport/run_window.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class WorkplacePdf : public qv::testsupport::PdfTest {
protected:
    void print(long record, std::shared_ptr<qv::Printer> printer) {
        qv::TestDriver d;
        d.expect_print_dialog({true, "", 1, ""});
        qv::sheetwork::WorkplaceSheet sheet(tmp.path);
        qv::RunProblems problems;
        qv::PrintRun(d.rt(), sheet,
                     {tmp.path / "LABFILES", tmp.path, "sheetwork",
                      [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; },
                      qv::RunStop::OnEsc, qv::testsupport::run_window(d.rt())})
            .print({record}, problems);
    }

    // The newest visit of a workplace check-up (事業所健診, line 2 of the check-up names).
    long workplace_visit() {
        qv::RecordFile data(tmp.path / "LABFILES" / "DATA", qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
        for (long r = static_cast<long>(data.record_count()); r >= 1; --r) {
            const qv::Record v = data.read(static_cast<std::size_t>(r), qv::data_file::LAYOUT);
            if (!qv::is_deleted_visit(v.view()) && qv::val(v.get(qv::data_file::CHECKUP_INDEX)) == 2) return r;
        }
        return 0;
    }
};

TEST_F(WorkplacePdf, TheJapaneseTextsStandWhereThePageModelPutsThemOnB4LandscapeWithTheFontsEmbedded) {
    build_demo(30);
    const long record = workplace_visit();
    ASSERT_GT(record, 0);

    ASSERT_TRUE(print_twice("sheetwork", [&](const auto& printer) { print(record, printer); }));
    EXPECT_GT(model->texts(1).size(), 200u);
    EXPECT_TRUE(pdf_matches_model());
}

}  // namespace
