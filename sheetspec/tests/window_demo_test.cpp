// sheetspec on the demonstration folder: it starts without a message, lists the visits of the specific
// check-up that the folder chooses, and prints the sheets chosen in the multiple-printing dialog.
#include "testsupport/demo_folder.h"
#include "testsupport/frame_crossings.h"
#include "testsupport/sheet_dropped_files.h"
#include "window_fixture.h"

namespace sheetspec_test {
namespace {

// sheetspec started on the folder, printing to `printer`.
void start(qv::TestDriver& d, const qv::testsupport::ScratchFolder& tmp,
           const std::shared_ptr<qv::RecordingPrinter>& printer) {
    d.start<qv::sheetspec::Sheetspec>(
        tmp.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) -> std::shared_ptr<qv::Printer> {
            return printer;
        });
}

TEST(SheetspecDemo, ListsAndPrintsTheSpecificCheckupsOfTheDemonstrationFolder) {
    qv::testsupport::ScratchFolder tmp{"qv-sheetspec-demo"};
    qv::testsupport::build_demo_folder(tmp);
    auto printer = std::make_shared<qv::RecordingPrinter>();
    qv::TestDriver d;
    start(d, tmp, printer);
    const std::vector<std::string> rows = d.rows("LIST1");
    ASSERT_GE(rows.size(), 2u);
    for (const std::string& row : rows) EXPECT_EQ(qv::trimmed(qv::cp932_to_utf8(bytes_of(row, 50, 65))), "特定健診");
    EXPECT_EQ(qv::trimmed(d.text("EDIT33")), "みどり台内科クリニック");
    EXPECT_EQ(qv::read_record_one(tmp.path / "LABFILES" / "PSLOCK_4", 256)->substr(0, 5), "CHECH");
    d.expect_message("caution", qv::piece("Ｂ４"));
    d.click("BUTTON58");
    d.choose("FORM4.LIST4", 0);
    d.choose("FORM4.LIST4", 1);
    d.expect_print_dialog({true, "", 1, ""});
    d.click("FORM4.BUTTON32");
    EXPECT_EQ(printer->document().pages.size(), 2u);
}

TEST(SheetspecDemo, NoLineOfAFramePictureCrossesATextOfAnyListedSheet) {
    qv::testsupport::ScratchFolder tmp{"qv-sheetspec-demo"};
    qv::testsupport::build_demo_folder(tmp, 300);
    auto printer = std::make_shared<qv::RecordingPrinter>();
    qv::TestDriver d;
    start(d, tmp, printer);
    d.expect_message("caution", qv::piece("Ｂ４"));
    d.click("BUTTON58");
    const std::size_t rows = d.control("FORM4.LIST4").items().size();
    for (std::size_t row = 0; row < rows; ++row) d.choose("FORM4.LIST4", static_cast<int>(row));
    d.expect_print_dialog({true, "", 1, ""});
    d.click("FORM4.BUTTON32");
    EXPECT_EQ(printer->document().pages.size(), rows);
    EXPECT_TRUE(qv::testsupport::no_frame_line_crosses_a_text(printer->document()));
}

// The files that the specific sheet reads beside DATA: TOKU_2 is not one of them. A questionnaire file
// that holds no record at all (KAIGO_DAT and KENS also when missing, as the other suite makes them empty)
// stops the questionnaire; one that is missing, short or ends inside a record the sheet reads only loses
// its own answers. The sheet is marked in TOKU and SIND2, a short or empty one lengthened for it; a
// missing one is not made, and one that ends in part of a record is left as it is: each named with the
// visit. Any file that ends inside a record the sheet reads, the examinee index and the name tails
// included, is named with the visit printed without it.
TEST(SheetspecDemo, EveryFileASheetCannotReadWholeIsNamedAfterTheRun) {
    using qv::testsupport::Dropped;
    const std::string diabetes = "糖尿病治療中", gout = "痛風経過観察中", tired = "疲れやすい ",
                      sleepless = "よく眠れない      ", sleep = "●睡眠",
                      stride = "・「歩幅が狭い」傾向があります。いつもより少しだけ大股で歩く工夫をしてみ";
    const qv::testsupport::WrittenAnswer answers[] = {
        {&qv::kaigo_dat::LAYOUT, &qv::kaigo_dat::ANSWER, 34, "1", diabetes},
        {&qv::toku::LAYOUT, &qv::toku::TOKU_FLAG, 12, "2", gout},
        {&qv::toku::LAYOUT, &qv::toku::TOKU_FLAG, 29, "1", stride},
        {&qv::kens::LAYOUT, &qv::kens::KENS_CODE, 9, "1", tired},
        {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, 4, "1", sleepless},
        {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, 4, "1", sleep},
    };
    const qv::testsupport::ProgramMark marks[] = {
        {&qv::toku::LAYOUT, &qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK, "1"},
        {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, std::string(qv::sind2::REPORTED_BY_SHEETSPEC)},
    };
    const qv::Layout* toku = &qv::toku::LAYOUT;
    const qv::Layout* sind2 = &qv::sind2::LAYOUT;
    const std::vector<std::string> every = {diabetes, gout, stride, tired, sleepless, sleep};
    const qv::testsupport::DamagedFile cases[] = {
        {&qv::tuketa::LAYOUT, Dropped::Missing, true, every},
        {&qv::tuketa_2::LAYOUT, Dropped::Missing, true, every},
        {&qv::kens::LAYOUT, Dropped::Missing, true, {}},
        {&qv::sind::LAYOUT, Dropped::Missing, true, every},
        {&qv::toku::LAYOUT, Dropped::Missing, true, {diabetes, tired, sleepless, sleep}, {toku}},
        {&qv::sind2::LAYOUT, Dropped::Missing, true, {diabetes, gout, stride, tired}, {sind2}},
        {&qv::kaigo_dat::LAYOUT, Dropped::Missing, true, {}},
        {&qv::tuke_2021::LAYOUT, Dropped::Missing, true, every},
        {&qv::reco::LAYOUT, Dropped::Missing, true, every},
        {&qv::toku::LAYOUT_2, Dropped::Missing, false, every},
        {&qv::kaigo_dat::LAYOUT, Dropped::Empty, false, {}},
        {&qv::toku::LAYOUT, Dropped::Empty, false, {}},
        {&qv::sind2::LAYOUT, Dropped::Empty, false, {}},
        {&qv::kaigo_dat::LAYOUT, Dropped::Short, false, {gout, stride, tired, sleepless, sleep}},
        {&qv::kens::LAYOUT, Dropped::Short, false, {diabetes, gout, stride, sleepless, sleep}},
        {&qv::toku::LAYOUT, Dropped::Short, false, {diabetes, tired, sleepless, sleep}},
        {&qv::sind2::LAYOUT, Dropped::Short, false, {diabetes, gout, stride, tired}},
        {&qv::tuke_2021::LAYOUT, Dropped::Short, false, every},
        {&qv::toku::LAYOUT, Dropped::CutInVisit, true, {diabetes, tired, sleepless, sleep}, {toku}},
        {&qv::kaigo_dat::LAYOUT, Dropped::CutInVisit, true, {gout, stride, tired, sleepless, sleep}},
        {&qv::kens::LAYOUT, Dropped::CutInVisit, true, {diabetes, gout, stride, sleepless, sleep}},
        {&qv::sind2::LAYOUT, Dropped::CutInVisit, true, {diabetes, gout, stride, tired}, {sind2}},
        {&qv::toku::LAYOUT, Dropped::CutInColumn, true, {diabetes, tired, sleepless, sleep}, {toku}},
        {&qv::kaigo_dat::LAYOUT, Dropped::CutInColumn, true, {gout, stride, tired, sleepless, sleep}},
        {&qv::kens::LAYOUT, Dropped::CutInColumn, true, {diabetes, gout, stride, sleepless, sleep}},
        {&qv::sind2::LAYOUT, Dropped::CutInColumn, true, {diabetes, gout, stride, tired}, {sind2}},
        {&qv::tuketa::LAYOUT, Dropped::CutInVisit, true, every},
        {&qv::tuketa_2::LAYOUT, Dropped::CutInVisit, true, every},
        {&qv::sind::LAYOUT, Dropped::CutInVisit, true, every},
        {&qv::tuketa::LAYOUT, Dropped::CutInColumn, true, every},
        {&qv::tuketa_2::LAYOUT, Dropped::CutInColumn, true, every},
        {&qv::sind::LAYOUT, Dropped::CutInColumn, true, every},
        {&qv::reco::LAYOUT, Dropped::CutInVisit, true, every},
        {&qv::tuke_2021::LAYOUT, Dropped::CutInVisit, true, every},
    };
    qv::testsupport::expect_damaged_files<qv::sheetspec::Sheetspec>(cases, {}, answers, marks);
}

}  // namespace
}  // namespace sheetspec_test
