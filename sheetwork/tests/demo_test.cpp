// sheetwork on the demonstration folder: it starts without a message, lists the visits of the
// workplace check-ups that the folder chooses and prints their sheets with every judgement.
#include "runtime/recording_printer.h"
#include "sheetwork/workplace_sheet.h"
#include "sheetwork_fixture.h"
#include "testsupport/demo_folder.h"
#include "testsupport/frame_crossings.h"
#include "testsupport/sheet_dropped_files.h"

#include <memory>
#include <set>

namespace sheetwork_test {
namespace {

TEST(Demo, ListsTheWorkplaceCheckupsOfTheDemonstrationFolder) {
    qv::testsupport::ScratchFolder tmp{"qv-sheet-demo"};
    qv::testsupport::build_demo_folder(tmp);
    qv::TestDriver d;
    d.start<qv::sheetwork::Sheetwork>(tmp.path);
    const std::vector<std::string> rows = d.rows("LIST1");
    ASSERT_EQ(rows.size(), 50u);
    for (const std::string& row : rows) {
        const std::string name = qv::trimmed(qv::cp932_to_utf8(bytes_of(row, 50, 65)));
        EXPECT_TRUE(name == "事業所健診" || name == "雇入時健診") << row;
    }
    EXPECT_EQ(qv::trimmed(d.text("EDIT33")), "みどり台内科クリニック");
    EXPECT_EQ(qv::read_record_one(tmp.path / "LABFILES" / "PSLOCK_5", 256)->substr(0, 5), "CHECH");
    d.expect_message("caution", qv::piece("Ｂ４"));
    d.click("BUTTON58");
    EXPECT_FALSE(d.rows("FORM4.LIST4").empty());
}

// The sheets of the first `count` visits that the window lists (all of them for 0).
std::shared_ptr<qv::RecordingPrinter> print_listed(const qv::testsupport::ScratchFolder& tmp, std::size_t count = 0) {
    qv::TestDriver d;
    const auto& module = d.start<qv::sheetwork::Sheetwork>(tmp.path);
    std::vector<long> records;
    for (const auto& item : d.control("LIST1").items()) records.push_back(item.data);
    if (count > 0) records.resize(count);
    d.expect_print_dialog({true, "", 1, ""});
    auto printer = std::make_shared<qv::RecordingPrinter>();
    qv::sheetwork::WorkplaceSheet sheet(tmp.path);
    sheet.set_checkup_choices(module.state().CHOSEN_CHECKUPS);
    qv::RunProblems problems;
    qv::PrintRun(d.rt(), sheet,
                 {tmp.path / "LABFILES", tmp.path, "sheetwork",
                  [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; },
                  qv::RunStop::OnEsc, d.form("MAINFORM")})
        .print(records, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(printer->document().pages.size(), records.size());
    return printer;
}

TEST(Demo, ItsSheetsShowTheEcgAndChestJudgementsAndFindings) {
    qv::testsupport::ScratchFolder tmp{"qv-sheet-demo"};
    qv::testsupport::build_demo_folder(tmp);
    constexpr std::size_t kSheets = 10;
    const auto printer = print_listed(tmp, kSheets);
    ASSERT_EQ(printer->document().pages.size(), kSheets);
    const std::set<std::string> letters = {"ａ", "ｂ", "ｃ", "＊"};
    std::set<std::string> chest_lines;
    for (int page = 1; page <= static_cast<int>(kSheets); ++page) {
        EXPECT_TRUE(letters.contains(printer->text_at(page, 9805, 650))) << "ECG, sheet " << page;
        EXPECT_TRUE(letters.contains(printer->text_at(page, 9805, 1150))) << "chest, sheet " << page;
        chest_lines.insert(qv::trimmed(printer->text_at(page, 8265, 1120)));
    }
    EXPECT_TRUE(chest_lines.contains("異常なし"));
    EXPECT_GT(chest_lines.size(), 1u) << "findings besides the normal ones";
}

TEST(Demo, NoLineOfAFramePictureCrossesATextOfAnyListedSheet) {
    qv::testsupport::ScratchFolder tmp{"qv-sheet-demo"};
    qv::testsupport::build_demo_folder(tmp);
    EXPECT_TRUE(qv::testsupport::no_frame_line_crosses_a_text(print_listed(tmp)->document()));
}

// The files that the workplace sheet reads beside DATA: every visit file and the examinee index. A
// companion file that holds no record at all (KAIGO_DAT and KENS also when missing, as the other suite
// makes them empty) stops the questionnaire lines; one that is missing, short or ends inside a record the
// sheet reads only loses its own, and the sheet is marked in TOKU_2 and SIND2 unless the file ends in part
// of a record, which is left as it is and named with the visit. Any file that ends inside a record the
// sheet reads, the examinee index's included, is named with the visit printed without it.
TEST(Demo, EveryFileASheetCannotReadWholeIsNamedAfterTheRun) {
    using qv::testsupport::Dropped;
    const std::string diabetes = "糖尿病治療中", gout = "痛風経過観察中", tired = "疲れやすい ", pulse = "脈のみだれ　";
    const qv::testsupport::WrittenAnswer answers[] = {
        {&qv::kaigo_dat::LAYOUT, &qv::kaigo_dat::ANSWER, 34, "1", diabetes},
        {&qv::toku::LAYOUT, &qv::toku::TOKU_FLAG, 12, "2", gout},
        {&qv::kens::LAYOUT, &qv::kens::KENS_CODE, 9, "1", tired},
        {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, 1, "1", pulse},
    };
    const qv::testsupport::ProgramMark marks[] = {
        {&qv::toku::LAYOUT_2, &qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK, "1"},
        {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, std::string(qv::sind2::REPORTED_BY_SHEETWORK)},
    };
    const qv::Layout* toku_2 = &qv::toku::LAYOUT_2;
    const qv::Layout* sind2 = &qv::sind2::LAYOUT;
    const std::vector<std::string> every = {diabetes, gout, tired, pulse};
    const qv::testsupport::DamagedFile cases[] = {
        {&qv::tuketa::LAYOUT, Dropped::Missing, true, every},
        {&qv::tuketa_2::LAYOUT, Dropped::Missing, true, every},
        {&qv::kens::LAYOUT, Dropped::Missing, true, {}},
        {&qv::sind::LAYOUT, Dropped::Missing, true, every},
        {&qv::toku::LAYOUT, Dropped::Missing, true, {diabetes, tired, pulse}},
        {&qv::sind2::LAYOUT, Dropped::Missing, true, {diabetes, gout, tired}},
        {&qv::toku::LAYOUT_2, Dropped::Missing, true, every},
        {&qv::kaigo_dat::LAYOUT, Dropped::Missing, true, {}},
        {&qv::reco::LAYOUT, Dropped::Missing, true, every},
        {&qv::tuke_2021::LAYOUT, Dropped::Missing, false, every},
        {&qv::kaigo_dat::LAYOUT, Dropped::Empty, false, {}},
        {&qv::toku::LAYOUT_2, Dropped::Empty, false, {}},
        {&qv::kaigo_dat::LAYOUT, Dropped::Short, false, {gout, tired, pulse}},
        {&qv::kens::LAYOUT, Dropped::Short, false, {diabetes, gout, pulse}},
        {&qv::toku::LAYOUT, Dropped::Short, false, {diabetes, tired, pulse}},
        {&qv::sind2::LAYOUT, Dropped::Short, false, {diabetes, gout, tired}},
        {&qv::toku::LAYOUT_2, Dropped::Short, false, every},
        {&qv::toku::LAYOUT, Dropped::CutInVisit, true, {diabetes, tired, pulse}},
        {&qv::kaigo_dat::LAYOUT, Dropped::CutInVisit, true, {gout, tired, pulse}},
        {&qv::kens::LAYOUT, Dropped::CutInVisit, true, {diabetes, gout, pulse}},
        {&qv::sind2::LAYOUT, Dropped::CutInVisit, true, {diabetes, gout, tired}, {sind2}},
        {&qv::toku::LAYOUT_2, Dropped::CutInVisit, true, every, {toku_2}},
        {&qv::toku::LAYOUT, Dropped::CutInColumn, true, {diabetes, tired, pulse}},
        {&qv::kaigo_dat::LAYOUT, Dropped::CutInColumn, true, {gout, tired, pulse}},
        {&qv::kens::LAYOUT, Dropped::CutInColumn, true, {diabetes, gout, pulse}},
        {&qv::sind2::LAYOUT, Dropped::CutInColumn, true, {diabetes, gout, tired}, {sind2}},
        {&qv::toku::LAYOUT_2, Dropped::CutInColumn, true, every, {toku_2}},
        {&qv::tuketa::LAYOUT, Dropped::CutInVisit, true, every},
        {&qv::tuketa_2::LAYOUT, Dropped::CutInVisit, true, every},
        {&qv::sind::LAYOUT, Dropped::CutInVisit, true, every},
        {&qv::tuketa::LAYOUT, Dropped::CutInColumn, true, every},
        {&qv::tuketa_2::LAYOUT, Dropped::CutInColumn, true, every},
        {&qv::sind::LAYOUT, Dropped::CutInColumn, true, every},
        {&qv::reco::LAYOUT, Dropped::CutInVisit, true, every},
    };
    qv::testsupport::expect_damaged_files<qv::sheetwork::Sheetwork>(cases, {}, answers, marks);
}

}  // namespace
}  // namespace sheetwork_test
