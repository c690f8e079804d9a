// The B4 print run: the selection, the confirmation and the print dialog, one sheet a visit in list
// order, the report-done mark written as its own field, FIB-4 completion, Esc, and the list refresh.
#include "b4_printed.h"
#include "testsupport/frame_crossings.h"

#include <filesystem>

namespace reportwide_test {
namespace {

using qv::Answer;

// Drives the print run behind BUTTON57 with scripted dialogs and checks what it leaves behind:
// pages on the recording printer, the B4 mark in TUKETA and the rows of LIST1. A test fills a
// Folder, starts a session on it, selects rows and announces the dialogs it expects before the
// click, because the whole run takes place inside that click. Afterwards the files and the list
// are read back. LIST1 shows the newest visit first, so with two visits row 0 is record 2 and is
// handled before record 1.
constexpr const char* kNotSelected = "印刷対象者(複数選択可)が選択されていません。    ";

TEST(B4Run, NothingSelectedNoOrCancelPrintsAndMarksNothing) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    B4Session s;
    s.start(f);
    s.d.expect_message("NOT SELECT!", kNotSelected);
    s.d.click("BUTTON57");

    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kB4Confirm, Answer::No);
    s.d.click("BUTTON57");
    for (const auto& row : s.d.control("LIST1").items()) EXPECT_FALSE(row.selected) << "No deselects every row";

    // The rows must be selected again because the No above cleared them; otherwise the run would
    // stop at the NOT SELECT! message and not reach the print dialog.
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kB4Confirm, Answer::Yes);
    // The leading false cancels the print dialog. The confirmation has been answered Yes by then,
    // yet no document may be opened and no mark written.
    s.d.expect_print_dialog({false, "", 1, ""});
    s.d.click("BUTTON57");
    EXPECT_TRUE(s.printer->documents().empty());
    EXPECT_EQ(reported_b4(f, 1), "");
    EXPECT_EQ(reported_b4(f, 2), "");
    for (const auto& row : s.d.control("LIST1").items()) EXPECT_FALSE(row.selected) << "the list is rebuilt";
}

TEST(B4Run, OneLandscapeB4SheetAVisitInListOrderEachMarkedAndShownDone) {
    Folder f;
    Visit a = visit_on("2024/05/01");
    a.kanji = "山田太郎";
    Visit b = visit_on("2024/05/02", "ｽｽﾞｷ ﾊﾅｺ");
    b.kanji = "鈴木花子";
    f.visits(own_visits({a, b, visit_on("2024/05/03")}));
    // Record 3 stays unselected; its slot 5 shows that marking records 1 and 2 leaves another
    // record of the same file alone.
    put_field(f, qv::tuketa::LAYOUT, 3, qv::companion::SLOT, "keep", 5);
    B4Session s;
    s.start(f);
    // Row 0 is record 3, row 1 record 2 and row 2 record 1. Clicking row 2 before row 1 makes the
    // click order differ from the list order, so page 1 has to carry record 2.
    s.d.choose("LIST1", 2);  // record 1
    s.d.choose("LIST1", 1);  // record 2
    s.print();

    const qv::RecordedDocument& doc = s.printer->document();
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.setup.paper, qv::Paper::B4);
    EXPECT_EQ(doc.setup.orientation, qv::Orientation::Landscape);
    EXPECT_EQ(doc.setup.unit, qv::PageUnit::Inch100);
    EXPECT_EQ(doc.setup.name, "総合臨床検査報告書(Ｂ４単票用紙専用)");  // the PDF's title and the job's name
    EXPECT_TRUE(qv::testsupport::no_frame_line_crosses_a_text(doc));
    EXPECT_EQ(s.at(1, 90 - kChem, 45), "鈴木花子") << "list order, whatever the order of the clicks";
    EXPECT_EQ(s.at(2, 90 - kChem, 45), "山田太郎");
    EXPECT_EQ(reported_b4(f, 1), "1");
    EXPECT_EQ(reported_b4(f, 2), "1");
    EXPECT_EQ(reported_b4(f, 3), "");
    EXPECT_EQ(get_field(f, qv::tuketa::LAYOUT, 3, qv::companion::SLOT, 5), "keep");
    const std::vector<std::string> rows = s.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(bytes_of(rows[1], 91, 102), "  DONE      ");
    EXPECT_EQ(bytes_of(rows[2], 91, 102), "  DONE      ");
    EXPECT_NE(bytes_of(rows[0], 91, 102), "  DONE      ");
    EXPECT_EQ(s.d.beeps(), 1);
}

// A printer on which another program changes the visit's TUKETA record while the sheet is printed.
struct MeddlingPrinter : qv::RecordingPrinter {
    std::function<void()> meddle;
    void end_page() override {
        // The change comes after the sheet's text has been drawn from the record read earlier, and
        // before the page is closed. The test for an empty function is needed because calling an
        // empty std::function throws.
        if (meddle) meddle();
        qv::RecordingPrinter::end_page();
    }
};

TEST(B4Run, TheMarkGoesIntoTheRecordAsItIsOnDiskAtTheWrite) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01")}));
    put_field(f, qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "before", 1);
    auto printer = std::make_shared<MeddlingPrinter>();
    printer->meddle = [&] { put_field(f, qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "changed meanwhile", 1); };
    B4Session s;
    s.printer = printer;
    s.start(f);
    s.d.choose("LIST1", 0);
    s.print();
    EXPECT_EQ(s.at(1, 83 - kChem, 867), "before");
    // Writing back the whole record as it was read for printing would bring "before" back here.
    EXPECT_EQ(get_field(f, qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, 1), "changed meanwhile");
    EXPECT_EQ(reported_b4(f, 1), "1");
}

TEST(B4Run, Fib4IsCompletedOnceAsTwoDecimals) {
    struct Case {
        const char* platelets;
        const char* stored;
        const char* after;
    };
    // FIB-4 is age x AST / (platelets x square root of ALT). With platelets of 20.0 counted as
    // 200, that is 50 x 40 / (200 x 4) = 2.50. A blank platelet count leaves the result blank, and
    // a stored 1.11 is not recalculated.
    const Case cases[] = {{"20.0", "", "2.50"}, {"", "", ""}, {"20.0", "1.11", "1.11"}};
    for (const Case& c : cases) {
        B4Printed s([&](const Folder& f) {
            put_data(f, 1, qv::data_file::AGE, "50");
            put_item(f, 1, 1, "40");
            put_item(f, 1, 2, "16");
            put_item(f, 1, 37, c.platelets);
            put_item(f, 1, 290, c.stored);
        });
        // The constructor of B4Printed has already printed, so the file can be read at once. Item
        // 290 lies in slot 90 of TUKETA_2.
        EXPECT_EQ(get_field(s.f, qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, 90), c.after) << c.platelets;
    }
}

TEST(B4Run, EscOnTheSecondVisitLeavesTheFirstPrintedAndMarked) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    B4Session s;
    s.start(f);
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kB4Confirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    // Record 2 heads the list and is finished before Esc takes effect, so it keeps its page and
    // mark while record 1 gets neither.
    s.d.press_esc_at_pending(2);
    s.d.click("BUTTON57");
    EXPECT_TRUE(s.printer->document().ended);
    EXPECT_EQ(s.pages(), 1);
    EXPECT_EQ(reported_b4(f, 2), "1");
    EXPECT_EQ(reported_b4(f, 1), "");
    EXPECT_EQ(s.d.beeps(), 0) << "a run stopped with Esc ends quietly";
}

TEST(B4Run, AVisitWhoseRecordCannotBeReadIsNeitherPrintedNorMarked) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    B4Session s;
    s.start(f);
    s.d.click("BUTTON58");
    // Cutting DATA to one record length leaves only record 1. It is done after the selection, so
    // the row of record 2 is still chosen; that visit comes first, and the run has to report it
    // and go on to record 1.
    std::filesystem::resize_file(f.file("DATA"), qv::data_file::RECORD_LENGTH);  // record 2 gone meanwhile
    s.d.expect_message("印刷", kB4Confirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.expect_message("印刷", qv::piece("REC.No. 2"));
    s.d.click("BUTTON57");
    EXPECT_EQ(s.pages(), 1);
    EXPECT_EQ(reported_b4(f, 1), "1");
    EXPECT_EQ(reported_b4(f, 2), "");
}

TEST(B4Run, AShortTuketaGivesTheRowsBackUnchanged) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    B4Session s;
    s.start(f);
    const std::vector<std::string> before = s.rows();
    s.d.choose("LIST1", 1);  // record 1
    // TUKETA is emptied only after the list was read, so the run meets the short file both when it
    // gathers the visit's results and when it has a mark to write.
    std::filesystem::resize_file(f.file("TUKETA"), 0);
    s.d.expect_message("印刷", kB4Confirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.expect_message("印刷", qv::piece("TUKETA"));
    s.d.click("BUTTON57");
    EXPECT_EQ(s.pages(), 1) << "the visit prints without items 101-200";
    EXPECT_EQ(s.rows(), before) << "no row is lost, none shows as done";
}

}  // namespace
}  // namespace reportwide_test
