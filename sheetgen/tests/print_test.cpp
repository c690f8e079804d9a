// The print run from the multiple-printing dialog on the demonstration folder: the two questions choose
// the print mode, and the mode decides the mark the printed visit gets.
#include "common/masters_criteria.h"
#include "demo/demo_builder.h"
#include "runtime/recording_printer.h"
#include "sheetgen_fixture.h"
#include "testsupport/frame_crossings.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_dropped_files.h"

#include <fstream>

namespace sheetgen_test {
namespace {

// Drives sheetgen through its own forms, catches the pages on a recording printer and then reads
// the marks back from SIND2 on disk. Most tests build a DemoFolder, open the multiple-printing
// dialog through open_printing, choose rows in FORM4.LIST4 and start the run with FORM4.BUTTON32.
// The questions and dialogs of a run have to be announced to the driver before the click that
// raises them. A row's data is the record number that links the list, the visit files and the
// mark, so tests take it from the list and never assume it.
const std::string kCaution =
    "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n"
    "( この印刷はＢ４単票用紙専用です。Ａ４に印刷する場合は80％縮小印刷で印刷して下さい。)   ";
const std::string kModeTitle = "最終報告用印刷? or 判定入力用印刷?";
const std::string kOpinionTitle = "産業医の意見選択様式の印刷";

// Builds the demonstration data in a scratch folder of its own, so a test may delete or overwrite
// files in it. sind2() opens the file anew at each call and therefore sees what the program has
// written up to then; it reads element 7 of the field, the one both print marks use.
struct DemoFolder {
    qv::testsupport::ScratchFolder dir{"qv-sheetgen-demo"};
    explicit DemoFolder(long examinees = 40) {
        qv::demo::Options options;
        options.examinees = examinees;
        options.prefix = dir.path.string() + "/";
        qv::demo::build_demo(dir.path, options);
    }
    std::filesystem::path labfiles() const { return dir.path / "LABFILES"; }
    std::string sind2(long record, const qv::Field& field) const {
        return qv::trimmed(qv::RecordFile(labfiles() / "SIND2", qv::sind2::LAYOUT)
                               .read(static_cast<std::size_t>(record), qv::sind2::LAYOUT)
                               .get(field, 7));
    }
};

// sheetgen started on the folder with pages going to a recording printer, its multiple-printing dialog open.
std::shared_ptr<qv::RecordingPrinter> open_printing(qv::TestDriver& d, const DemoFolder& f) {
    d.install_program("menuhub");
    // The factory ignores the dialog's answer and settings and hands out this one shared printer,
    // so the caller can still read the pages after the run through the pointer returned.
    auto printer = std::make_shared<qv::RecordingPrinter>();
    d.start<qv::sheetgen::Sheetgen>(
        f.dir.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
    d.expect_message("caution", kCaution);
    d.click("BUTTON58");
    return printer;
}

TEST(Demo, ListsEveryCheckupVisitAndTakesTheLock) {
    DemoFolder f(300);
    qv::TestDriver d;
    d.start<qv::sheetgen::Sheetgen>(f.dir.path);
    const std::vector<std::string> rows = d.rows("LIST1");
    // The size checked is the list's limit, not the number of examinees, which is 300 here.
    ASSERT_EQ(rows.size(), 100u) << "the list count of KENSUU_KEN";
    // The name fills 20 characters, 5 letters and 15 blanks, at the start of the 256-byte first
    // record.
    EXPECT_EQ(qv::read_record_one(f.labfiles() / "PSLOCK", 256)->substr(0, 20), "ZTYEI" + std::string(15, ' '));
    EXPECT_FALSE(qv::trimmed(d.text("EDIT32")).empty()) << "the institution's name";
    EXPECT_GT(d.rows("COMBO4").size(), 1u);
}

TEST(PrintRun, TheQuestionsChooseTheModeAndTheModeTheMark) {
    // Cancel means different things at the two questions. At the first it ends the run with no
    // page and no mark; at the second the sheet is still printed and marked as judgement entry.
    struct Case {
        const char* name;
        std::vector<qv::Answer> answers;  // to the print mode, then to the opinion form
        bool prints;
        const char* reported;  // NOTE_B(7) afterwards
        const char* previous;  // MEMO_LINE(7) afterwards
    };
    const Case cases[] = {
        {"final report", {qv::Answer::Yes}, true, "1", ""},
        {"judgement entry", {qv::Answer::No, qv::Answer::No}, true, "", "1"},
        {"judgement entry without its fields", {qv::Answer::No, qv::Answer::Cancel}, true, "", "1"},
        {"cancelled", {qv::Answer::Cancel}, false, "", ""},
    };
    DemoFolder f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(f.labfiles() / "PSLOCK", std::ios::trunc);  // the last case's program left it held
        qv::TestDriver d;
        const auto printer = open_printing(d, f);
        // The cases share one folder and each takes the first row, so a mark left by the case
        // before could pass for this one's. The record number is needed both to clear the marks
        // and to read them back.
        const long record = d.control("FORM4.LIST4").items().at(0).data;
        // A visit printed before: its marks are cleared first, so that the run's own show.
        qv::testsupport::put_fields(f.labfiles(), qv::sind2::LAYOUT, record,
                                    {{&qv::sind2::NOTE_B, 7, ""}, {&qv::sind2::MEMO_LINE, 7, ""}});
        d.choose("FORM4.LIST4", 0);
        d.expect_message(kModeTitle, qv::piece("最終報告用印刷"), c.answers[0]);
        // The opinion form is asked about only after No to the first question, so cases answered
        // Yes or Cancel there carry a single answer.
        if (c.answers.size() > 1) d.expect_message(kOpinionTitle, qv::piece("産業医の意見選択様式"), c.answers[1]);
        if (c.prints) d.expect_print_dialog({true, "", 1, ""});
        d.click("FORM4.BUTTON32");
        if (c.prints) {  // else no print dialog was shown either
            EXPECT_EQ(printer->document().pages.size(), 1u);
        }
        EXPECT_EQ(f.sind2(record, qv::sind2::NOTE_B), c.reported);
        EXPECT_EQ(f.sind2(record, qv::sind2::MEMO_LINE), c.previous);
        // The dialog stays open after a printed run and after a cancelled one.
        EXPECT_TRUE(d.form("FORM4").visible());
    }
}

TEST(PrintRun, OnePagePerSelectedVisitOneSoundAtTheEndAndAMissingStatusFileIsMade) {
    DemoFolder f;
    // Removed before the program starts, so the run meets a folder without the file that takes its
    // marks.
    std::filesystem::remove(f.labfiles() / "SIND2");
    qv::TestDriver d;
    const auto printer = open_printing(d, f);
    std::vector<long> records;
    // Each choose adds to the selection, and the rows are not adjacent, so a run that printed a
    // contiguous block would mark the wrong records.
    for (const int row : {1, 4, 8}) {
        d.choose("FORM4.LIST4", row);
        records.push_back(d.control("FORM4.LIST4").items().at(static_cast<std::size_t>(row)).data);
    }
    d.expect_message(kModeTitle, qv::piece("最終報告用印刷"), qv::Answer::Yes);
    d.expect_print_dialog({true, "", 1, ""});
    // The sheets read it as blank: named after the run, which makes it for the marks.
    d.expect_message("印刷", "次のファイルを開く、読む、または書くことができませんでした。\r\nSIND2");
    d.click("FORM4.BUTTON32");
    // One print dialog and one document serve all three visits, a page for each.
    EXPECT_EQ(printer->document().pages.size(), 3u);
    EXPECT_EQ(d.sounds(), std::vector<std::string>{"DP.WAV"}) << "once, after the last page";
    for (const long record : records) {
        EXPECT_EQ(f.sind2(record, qv::sind2::NOTE_B), "1") << "record " << record << " is marked reported";
        EXPECT_EQ(f.sind2(record, qv::sind2::MEMO_LINE), "");
    }
}

// The files that the comprehensive sheet reads beside DATA: neither TOKU_2 nor the examinee index, as its
// visits come from the chain of the visit printed. One that ends inside a record the sheet reads is named
// with the visit printed without it, and SIND2 so cut takes no mark.
TEST(PrintRun, EveryFileASheetCannotReadWholeIsNamedAfterTheRun) {
    using qv::testsupport::Dropped;
    // A pointer by name for the last field of the two rows where SIND2 itself is cut.
    const qv::Layout* sind2 = &qv::sind2::LAYOUT;
    // The third value tells whether the run must name the file. The same file can go either way:
    // KAIGO_DAT is named when missing or cut inside a record, but not when it is merely empty.
    const qv::testsupport::DamagedFile cases[] = {
        {&qv::tuketa::LAYOUT, Dropped::Missing, true},
        {&qv::tuketa_2::LAYOUT, Dropped::Missing, true},
        {&qv::kens::LAYOUT, Dropped::Missing, true},
        {&qv::sind::LAYOUT, Dropped::Missing, true},
        {&qv::toku::LAYOUT, Dropped::Missing, true},
        {&qv::sind2::LAYOUT, Dropped::Missing, true},
        {&qv::kaigo_dat::LAYOUT, Dropped::Missing, true},
        {&qv::toku::LAYOUT_2, Dropped::Missing, false},
        {&qv::reco::LAYOUT, Dropped::Missing, false},
        {&qv::kaigo_dat::LAYOUT, Dropped::Empty, false},
        {&qv::kens::LAYOUT, Dropped::Short, false},
        {&qv::sind2::LAYOUT, Dropped::Short, false},
        {&qv::tuketa::LAYOUT, Dropped::CutInVisit, true},
        {&qv::tuketa_2::LAYOUT, Dropped::CutInVisit, true},
        {&qv::kens::LAYOUT, Dropped::CutInVisit, true},
        {&qv::sind::LAYOUT, Dropped::CutInVisit, true},
        {&qv::toku::LAYOUT, Dropped::CutInVisit, true},
        {&qv::sind2::LAYOUT, Dropped::CutInVisit, true, {}, {sind2}},
        {&qv::kaigo_dat::LAYOUT, Dropped::CutInVisit, true},
        {&qv::reco::LAYOUT, Dropped::CutInVisit, false},
        {&qv::tuketa::LAYOUT, Dropped::CutInColumn, true},
        {&qv::tuketa_2::LAYOUT, Dropped::CutInColumn, true},
        {&qv::kens::LAYOUT, Dropped::CutInColumn, true},
        {&qv::sind::LAYOUT, Dropped::CutInColumn, true},
        {&qv::toku::LAYOUT, Dropped::CutInColumn, true},
        {&qv::sind2::LAYOUT, Dropped::CutInColumn, true, {}, {sind2}},
        {&qv::kaigo_dat::LAYOUT, Dropped::CutInColumn, true},
    };
    // The lambda announces the mode question for a run and answers Yes, so the damaged files are
    // tried with the final report only.
    qv::testsupport::expect_damaged_files<qv::sheetgen::Sheetgen>(
        cases, [](qv::TestDriver& d) { d.expect_message(kModeTitle, qv::piece("最終報告用印刷"), qv::Answer::Yes); });
}

TEST(PrintRun, NoLineOfAFramePictureCrossesATextOfAnyListedSheetInEitherMode) {
    struct Case {
        const char* name;
        std::vector<qv::Answer> answers;  // to the print mode, then to the opinion form
    };
    // Yes to the second question brings in the opinion form, so its frame lines and texts are
    // checked as well.
    const Case cases[] = {
        {"final report", {qv::Answer::Yes}},
        {"judgement entry with the opinion form", {qv::Answer::No, qv::Answer::Yes}},
    };
    DemoFolder f(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(f.labfiles() / "PSLOCK", std::ios::trunc);  // the last case's program left it held
        qv::TestDriver d;
        const auto printer = open_printing(d, f);
        // The list itself gives the count, so the page check below holds for however many visits
        // the demonstration lists, and fails if a sheet runs on to a second page or is left out.
        const std::size_t rows = d.control("FORM4.LIST4").items().size();
        for (std::size_t row = 0; row < rows; ++row) d.choose("FORM4.LIST4", static_cast<int>(row));
        d.expect_message(kModeTitle, qv::piece("最終報告用印刷"), c.answers[0]);
        if (c.answers.size() > 1) d.expect_message(kOpinionTitle, qv::piece("産業医の意見選択様式"), c.answers[1]);
        d.expect_print_dialog({true, "", 1, ""});
        d.click("FORM4.BUTTON32");
        EXPECT_EQ(printer->document().pages.size(), rows);
        EXPECT_TRUE(qv::testsupport::no_frame_line_crosses_a_text(printer->document()));
    }
}

TEST(PrintRun, ARowUnderAnEqualDatePrintsItsOwnVisitWithItsFundusJudgement) {
    Folder f;
    // Both visits have the same date and differ in name and chain, so a lookup by date alone could
    // take the wrong one.
    Visit first = visit("2024/05/10"), second = visit("2024/05/10", "1", "鈴木花子");
    first.chain = {1};
    second.chain = {2};
    f.checkup_visits({first, second});
    // The criteria and the visit files that the sheet reads, there, so that the run names none.
    for (const qv::Layout* file : {&qv::hantei::LAYOUT, &qv::hantei::LAYOUT_2, &qv::tokutei_h::LAYOUT,
                                   &qv::kens::LAYOUT, &qv::sind::LAYOUT, &qv::kaigo_dat::LAYOUT})
        qv::testsupport::put_fields(f.labfiles(), *file, 1, {});
    Session s;
    auto printer = std::make_shared<qv::RecordingPrinter>();
    s.d.expect_message("caution", kCaution);
    s.start(f, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
    s.d.click("BUTTON58");
    const std::vector<std::string> rows = s.d.rows("FORM4.LIST4");
    ASSERT_EQ(rows.size(), 2u);
    // Makes sure the case is the intended one: the list leaves out a repeated date, so the row has
    // no date text to be found by.
    ASSERT_EQ(rows[1].find("2024/05/10"), std::string::npos) << "the second row's date column is blank";
    const long record = s.records("FORM4.LIST4").at(1);
    // Written after the list was filled, and to the second visit's record only. The fundus text on
    // the page therefore shows that the sheet read this record, and read it at print time.
    qv::testsupport::put_fields(f.labfiles(), qv::toku::LAYOUT, record, {{&qv::toku::TOKU_FLAG, 43, "1"}});
    s.d.choose("FORM4.LIST4", 1);
    s.d.expect_message(kModeTitle, qv::piece("最終報告用印刷"), qv::Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.click("FORM4.BUTTON32");
    ASSERT_EQ(printer->document().pages.size(), 1u);
    // 2024 is the sixth year of Reiwa, counted from 2019 as the first. Both visits would print
    // this date, so the fundus text and the mark below are what tell them apart.
    EXPECT_EQ(printer->text_at(1, 2407, 411), "令和6年05月10日");
    EXPECT_EQ(printer->text_at(1, 255, 2330), "ａ  異常なし");
    const qv::Record marks = qv::RecordFile(f.labfiles() / "SIND2", qv::sind2::LAYOUT)
                                 .read(static_cast<std::size_t>(record), qv::sind2::LAYOUT);
    EXPECT_EQ(qv::trimmed(marks.get(qv::sind2::NOTE_B, 7)), "1");
}

}  // namespace
}  // namespace sheetgen_test
