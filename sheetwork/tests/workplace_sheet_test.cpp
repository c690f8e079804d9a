// The workplace sheet printed through the print run from a small data folder: one whole sheet's texts and
// places, the marks it leaves, and the faults a run must not repeat (a second examinee's sheet showing
// the first one's values, a sheet marked though the printer failed, an ECG line past a blank code, a
// check-up number of three digits).
#include "sheetwork/workplace_sheet.h"

#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/text_master.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/program_folder.h"
#include "testsupport/run_window.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/visit_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qv::sheetwork {
namespace {

// A scratch data folder and one print run over it. The constructor writes a complete set of files;
// a test then changes or damages them, calls print, and reads back the recorded pages and the
// files on disk. Changes must come before print.
struct SheetRun {
    testsupport::ProgramFolder folder;
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();
    RunProblems problems;

    // Visits 1 to 3 of examinee 1, check-up 123, a year apart; visit 3 the newest.
    SheetRun() {
        std::vector<testsupport::Visit> visits(3);
        // k runs from 0 to 2, so the dates are 2022/05/10, 2023/05/10 and 2024/05/10 and record 3
        // is the newest.
        for (std::size_t k = 0; k < visits.size(); ++k) {
            visits[k].id = "1";
            visits[k].checkup = "123";
            visits[k].date = "202" + std::to_string(k + 2) + "/05/10";
        }
        visits[0].chain = {1, 2, 3};
        testsupport::write_visits(folder.labfiles(), visits);
        testsupport::write_index(folder.labfiles(), 1, {{1, 1}});
        // The chosen check-up is the same three-digit number the visits carry.
        put(checkup_choice::KENSIN_JIG, 1, checkup_choice::CHECKUP_CHOICE, 3, "123");
        put(toku_ck_2::LAYOUT, 1, toku_ck_2::ROW_SWITCH, 24, "1");
        // Criteria 1 and 2 grade the pressure, 31 the HDL cholesterol and 40 the BMI. For 31,
        // grade a runs from 40 to 20000 and b from 35 to 39.
        testsupport::HanteiCriteria()
            .criterion(1, {"0", "129", "130", "139"})
            .criterion(2, {"0", "84", "85", "89"})
            .criterion(31, {"40", "20000", "35", "39"})
            .criterion(40, {"18.5", "24.9", "", "", "25", "29.9"})
            .write(folder.file("HANTEI"));
        // The visits are alike except for the second, whose HDL value of 38 and ECG code of 21
        // make its column tell itself from its neighbours: 38 is graded b where 55 is graded a.
        for (long n = 1; n <= 3; ++n) {
            put(data_file::LAYOUT, n, data_file::SEX, 1, "1");
            put(data_file::LAYOUT, n, data_file::HEIGHT, 1, "170");
            put(data_file::LAYOUT, n, data_file::WEIGHT, 1, "65");
            put(data_file::LAYOUT, n, data_file::ITEM_VALUE, 13, n == 2 ? "38" : "55");
            put(data_file::LAYOUT, n, data_file::ITEM_VALUE, 59, "120");
            put(data_file::LAYOUT, n, data_file::ITEM_VALUE, 60, "80");
            put(data_file::LAYOUT, n, data_file::ITEM_VALUE, 53, n == 2 ? "21" : "11");
            // Writing even an empty value makes these files reach record n. Tests that need a
            // missing record shorten or remove a file afterwards.
            for (const Layout* file :
                 {&toku::LAYOUT, &toku::LAYOUT_2, &kaigo_dat::LAYOUT, &sind2::LAYOUT, &sind::LAYOUT}) {
                put(*file, n, toku::TOKU_FLAG, 99, "");  // the record exists
            }
        }
        // In TOKU_TEXT60 the judgement lines start at index 7 and the opinion lines at index 1.
        put(toku::LAYOUT_2, 3, toku::TOKU_TEXT60, toku::GROUP_NAME, "北町商事");
        put(toku::LAYOUT_2, 3, toku::TOKU_TEXT60, 7, "経過観察を要す");
        put(toku::LAYOUT_2, 3, toku::TOKU_TEXT60, 1, "就業可");
        put(kens::LAYOUT, 3, kens::KENS_NOTE30, 1, "山田　太郎");
        put(kens::LAYOUT, 3, kens::KENS_TEXT, 1, "15");
        put(kens::LAYOUT, 3, kens::OVERALL_JUDGEMENT, 1, "A");
        put(sind::LAYOUT, 3, sind::STATUS_CODE, sind::ECG_JUDGEMENT, "1");
        put(sind::LAYOUT, 3, sind::NOTE_B, 1, "  陳旧性病変");
        put(sind::LAYOUT, 3, sind::STATUS_CODE, sind::CHEST_JUDGEMENT, "2");
        put(toku::LAYOUT, 3, toku::TOKU_FLAG, 1, "1");
        // A line without a code between two findings: the lookup goes on past it.
        write_text_master(folder.file("EKG_LONG"), {{"11", "洞調律"}, {"", ""}, {"21", "左室肥大"}});
    }
    // Writes one field of record n and keeps what earlier calls put into the same record.
    void put(const Layout& layout, long n, const Field& field, std::size_t i, const std::string& value) const {
        testsupport::put_fields(folder.labfiles(), layout, n, {{&field, i, value}});
    }
    // Takes record numbers of visits, one sheet for each in the order given. The dialog's answer
    // has to be lined up before the run starts, since the run asks for it.
    void print(const std::vector<long>& records) {
        TestDriver d;
        d.expect_print_dialog({true, "", 1, ""});
        WorkplaceSheet sheet(folder.program());
        sheet.set_checkup_choices(testsupport::names_on_lines(123));
        // The callback reads the printer member when the run asks for a printer, so a test may put
        // another one in its place before calling print.
        PrintRun(d.rt(), sheet,
                 {folder.labfiles(), folder.program(), "sheetwork",
                  [this](const PrintDialogAnswer&, const PrintSettings&) { return printer; }, RunStop::OnEsc,
                  testsupport::run_window(d.rt())})
            .print(records, problems);
    }
    std::string at(int page, double x, double y) const { return printer->text_at(page, x, y); }
    // For texts whose wording matters but not their place: a part of any text on the page is
    // enough.
    bool shows(int page, std::string_view part) const {
        for (const RecordedText* t : printer->texts(page)) {
            if (t->text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Opens the file again from disk, so a test sees what the run really wrote.
    std::string field(const Layout& layout, long n, const Field& f, std::size_t i) const {
        return RecordFile(folder.file(layout.name), layout).read(static_cast<std::size_t>(n), layout).get(f, i);
    }
};

TEST(WorkplaceSheet, AWholeSheetShowsTheVisitAndTheTwoBeforeItGradedAndMarksTheVisitReported) {
    SheetRun run;
    run.print({3});
    // An assertion that stops the test, since everything after it looks at page 1.
    ASSERT_EQ(run.printer->document().pages.size(), 1u);
    const DocumentSetup& setup = run.printer->document().setup;
    EXPECT_EQ(setup.paper, Paper::B4);
    EXPECT_EQ(setup.orientation, Orientation::Landscape);
    EXPECT_EQ(setup.unit, PageUnit::Inch1000);
    EXPECT_EQ(setup.name, "事業所健康診査結果個人票");  // the PDF's title and the job's name
    EXPECT_TRUE(run.problems.visits().empty());

    // The printed visit stands in the left column and the older ones follow to the right: dates at
    // x 2000, 3790 and 5420 for 2024, 2023 and 2022. The chest finding is 2 blanks, 10 bytes of
    // text and 21 blanks, 33 in all.
    const std::pair<std::pair<double, double>, const char*> texts[] = {
        {{1100, 700}, "北町商事"},
        {{1100, 1600}, "山田　太郎    様"},
        {{4800, 1120}, "男"},
        {{2000, 3410}, "令和6年05月10日"},
        {{3790, 3410}, "令和5年05月10日"},
        {{5420, 3410}, "令和4年05月10日"},
        {{1745, 3640}, "毎日３合以上"},
        {{2100, 4875}, " 170.0"},
        {{2100, 5475}, "  22.5"},
        {{3220, 5475}, "a"},
        {{2100, 5875}, "   120"},
        {{3220, 5935}, "a"},
        {{2035, 6475}, "     55"},
        {{3220, 6475}, "a"},
        {{3805, 6475}, "     38"},
        {{4965, 6475}, "b"},
        {{422, 2350}, "心不全治療中"},
        {{8265, 1120}, "  陳旧性病変                     "},  // 33 bytes, the leading blanks kept
    };
    for (const auto& [place, text] : texts) {
        EXPECT_EQ(run.at(1, place.first, place.second), text) << place.first << ", " << place.second;
    }
    for (const char* part : {"洞調律", "左室肥大", "陳旧性病変", "経過観察を要す", "就業可", "* 判定のみかた"}) {
        EXPECT_TRUE(run.shows(1, part)) << part;
    }
    // Two files carry a mark for the printed visit: a 1 in TOKU_2 and a 2 in SIND2.
    EXPECT_EQ(run.field(toku::LAYOUT_2, 3, toku::TOKU_FLAG, toku::REPORTED_MARK), "1");
    EXPECT_EQ(run.field(toku::LAYOUT_2, 3, toku::TOKU_TEXT60, 7), "経過観察を要す") << "the rest stays as stored";
    EXPECT_EQ(run.field(sind2::LAYOUT, 3, sind2::NOTE_B, sind2::REPORT_MARK), "2");
    // Visit 2 was read for the middle column, but being shown as an earlier visit must not count
    // as being reported.
    EXPECT_EQ(run.field(toku::LAYOUT_2, 2, toku::TOKU_FLAG, toku::REPORTED_MARK), "") << "only the visit printed";
}

// Only trailing blanks, half-width and full-width, leave a judgement or opinion line: an indent stays.
TEST(WorkplaceSheet, JudgementAndOpinionLinesKeepTheirIndent) {
    SheetRun run;
    // Index 8 is the second judgement line, 100 below the first. Its end is a full-width blank
    // followed by a half-width one, so both kinds must go in one trimming.
    run.put(toku::LAYOUT_2, 3, toku::TOKU_TEXT60, 8, "  要精密検査　 ");
    // The indent here is a full-width blank, which must survive just as the half-width ones do.
    run.put(toku::LAYOUT_2, 3, toku::TOKU_TEXT60, 2, "　配置転換を考慮 ");
    run.print({3});
    EXPECT_EQ(run.at(1, 9355, 2520), "  要精密検査");
    EXPECT_EQ(run.at(1, 8955, 3840), "　配置転換を考慮");
}

TEST(WorkplaceSheet, ASecondSheetWithoutItsTokuRecordShowsNothingOfTheFirstAndGetsItsMarkInABlankRecord) {
    SheetRun run;
    // Cuts the file to two whole records, so visit 3 has none while visits 1 and 2 keep theirs.
    std::filesystem::resize_file(run.folder.file("TOKU_2"), 2 * toku::RECORD_LENGTH);
    run.put(toku::LAYOUT_2, 2, toku::TOKU_TEXT60, toku::GROUP_NAME, "南町工業");
    // Visit 2 goes first: its group name is then what a value left over from the sheet before
    // would show on page 2.
    run.print({2, 3});
    ASSERT_EQ(run.printer->document().pages.size(), 2u);
    EXPECT_EQ(run.at(1, 1100, 700), "南町工業");
    EXPECT_EQ(run.at(2, 1100, 700), "") << "no group of the sheet before";
    EXPECT_EQ(run.field(sind2::LAYOUT, 3, sind2::NOTE_B, sind2::REPORT_MARK), "2");
    // The expected record is built blank with the one flag set and compared byte for byte, so a
    // value carried over from visit 2 into any other field would fail the test.
    Record added(toku::LAYOUT_2);
    added.set(toku::TOKU_FLAG, "1", toku::REPORTED_MARK);
    EXPECT_EQ(RecordFile(run.folder.file("TOKU_2"), toku::LAYOUT_2).read(3, toku::LAYOUT_2).bytes(), added.bytes())
        << "a blank record with the mark alone";
    // A record missing past the end of the file is an ordinary case and not told as a problem.
    EXPECT_FALSE(run.problems.names().contains("TOKU_2"));
}

TEST(WorkplaceSheet, AFolderWithoutSind2GetsItWithTheMarkAndAMarkThatCannotBeWrittenIsNamed) {
    SheetRun run;
    std::filesystem::remove(run.folder.file("SIND2"));
    // TOKU_2 ends in part of its second record, another workstation's append in progress, which is left
    // alone; visit 2, of another check-up, is not read.
    testsupport::end_in_part_record(run.folder.file("TOKU_2"), toku::RECORD_LENGTH, 100);
    run.put(data_file::LAYOUT, 2, data_file::CHECKUP_INDEX, 1, "7");
    run.print({3});
    // Marking record 3 in a file that did not exist has to create records 1 and 2 as well, hence
    // three record lengths.
    ASSERT_EQ(std::filesystem::file_size(run.folder.file("SIND2")), 3 * sind2::RECORD_LENGTH);
    EXPECT_EQ(run.field(sind2::LAYOUT, 3, sind2::NOTE_B, sind2::REPORT_MARK), "2");
    EXPECT_EQ(run.field(sind2::LAYOUT, 1, sind2::NOTE_B, sind2::REPORT_MARK), "") << "records before it blank";
    // The unchanged length shows that nothing was appended and the part record was not filled up.
    EXPECT_EQ(std::filesystem::file_size(run.folder.file("TOKU_2")), toku::RECORD_LENGTH + 100);
    EXPECT_TRUE(run.problems.names().contains("TOKU_2"));
    EXPECT_TRUE(run.problems.names().contains("SIND2")) << "the sheet read it as blank";
}

TEST(WorkplaceSheet, ASheetThePrinterFailedOnIsNotMarked) {
    // Throws when the page is ended, after its texts have been drawn. A mark set while drawing, or
    // before the page end has succeeded, would therefore show up in the files.
    struct FailingPrinter : RecordingPrinter {
        void device_end_page() override { throw RuntimeError(err::system_call, "the printer went away"); }
    };
    SheetRun run;
    // Must come before print, which hands the run whatever printer the member holds by then.
    run.printer = std::make_shared<FailingPrinter>();
    run.print({3});
    EXPECT_EQ(run.field(toku::LAYOUT_2, 3, toku::TOKU_FLAG, toku::REPORTED_MARK), "");
    EXPECT_EQ(run.field(sind2::LAYOUT, 3, sind2::NOTE_B, sind2::REPORT_MARK), "");
    EXPECT_FALSE(run.problems.empty()) << "the failure is told";
}

}  // namespace
}  // namespace qv::sheetwork
