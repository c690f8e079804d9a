// The bulletin board of a visit: the reported mark written at once, the note kept in SIND2.
#include "sheetwork_fixture.h"

#include "testsupport/sheet_fixture.h"

#include <filesystem>
#include <utility>

namespace sheetwork_test {
namespace {

struct Board {
    Folder f;
    Session s;
    Board() {
        f.workplace({visit("2024/05/01"), visit("2024/05/02", "1", "田中花子")});
        s.start(f);
        s.d.choose("LIST1", 0);  // record 2
    }
    qv::Record sind2() const {
        return qv::RecordFile(f.file("SIND2"), qv::sind2::RECORD_LENGTH).read(2, qv::sind2::LAYOUT);
    }
    qv::Record toku2() const {
        return qv::RecordFile(f.file("TOKU_2"), qv::toku::RECORD_LENGTH).read(2, qv::toku::LAYOUT_2);
    }
};

TEST(Board, OpensOverTheListForTheClickedVisit) {
    Board b;
    qv::Form& board = b.s.d.form("FORM3");
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(b.s.d.text("FORM3.EDIT27"), "田中花子  様");
    EXPECT_EQ(b.s.state().PICKED_RECORD, "2");
    EXPECT_EQ(b.s.d.control("FORM3.RADIO2").value(), 1) << "not reported";
}

TEST(Board, ReportedMarksAreWrittenAtOnceAndNothingElseChanges) {
    Board b;
    const std::string sind_before = b.f.bytes("SIND2"), toku_before = b.f.bytes("TOKU_2");
    b.s.d.click("FORM3.RADIO1");
    EXPECT_FALSE(b.s.d.form("MAINFORM").enabled());
    qv::Record t = b.toku2(), n = b.sind2();
    EXPECT_EQ(t.get(qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK), "1");
    EXPECT_EQ(n.get(qv::sind2::NOTE_B, 7), "2");
    std::string toku_after = b.f.bytes("TOKU_2"), sind_after = b.f.bytes("SIND2");
    EXPECT_EQ(toku_after.substr(0, 2040), toku_before.substr(0, 2040)) << "record 1 untouched";
    EXPECT_EQ(toku_after.substr(2040 + 184), toku_before.substr(2040 + 184));
    EXPECT_EQ(sind_after.substr(2000 + 1730), sind_before.substr(2000 + 1730));
    EXPECT_EQ(sind_after.substr(0, 2000 + 1670), sind_before.substr(0, 2000 + 1670));
    b.s.d.click("FORM3.RADIO2");
    EXPECT_EQ(b.toku2().raw(qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK), "    ");
    EXPECT_EQ(b.f.bytes("TOKU_2"), toku_before) << "not reported again: the bytes as they were";
    b.s.d.click("FORM3.BUTTON16");
    EXPECT_FALSE(b.s.d.rt().find_form("FORM3"));
    EXPECT_TRUE(b.s.d.form("MAINFORM").enabled());
}

TEST(Board, NoteLinesOfSixtyBytesAtMost) {
    Board b;
    std::string sixty;
    for (int i = 0; i < 30; ++i) sixty += "あ";
    b.s.d.type("FORM3.EDIT26", "一行目\n\n" + sixty + "い");
    b.s.d.expect_message("文字数オーバー！", "一行文字数が制限以上です。　改行して下さい。   ");
    b.s.d.click("FORM3.BUTTON16");
    EXPECT_TRUE(b.s.d.rt().find_form("FORM3")) << "the board stays, nothing stored";
    EXPECT_EQ(b.sind2().get(qv::sind2::MEMO_LINE, 1), "");
    b.s.d.control("FORM3.EDIT26").set_text("");
    b.s.d.type("FORM3.EDIT26", "一行目   \n\n" + sixty + "\n4\n5\n");
    b.s.d.click("FORM3.BUTTON16");
    qv::Record n = b.sind2();
    EXPECT_EQ(n.get(qv::sind2::MEMO_LINE, 1), "一行目");
    EXPECT_EQ(n.get(qv::sind2::MEMO_LINE, 2), "");
    EXPECT_EQ(n.get(qv::sind2::MEMO_LINE, 3), sixty);
    EXPECT_EQ(n.get(qv::sind2::MEMO_LINE, 5), "5");
    EXPECT_EQ(b.s.d.control("LIST1").list_index(), 0) << "the row is chosen again";
    b.s.d.choose("LIST1", 0);
    EXPECT_EQ(b.s.d.text("FORM3.EDIT26"), "一行目\r\n" + sixty + "\r\n4\r\n5\r\n") << "blank lines are not shown";
}

// A note line loses its trailing blanks of both widths, before it is measured and when it is stored,
// and keeps its indent.
TEST(Board, NoteLinesLoseTheirTrailingBlanksAndKeepTheirIndent) {
    Board b;
    std::string sixty;
    for (int i = 0; i < 30; ++i) sixty += "あ";
    b.s.d.type("FORM3.EDIT26", "  字下げ 　\n" + sixty + "　 　");
    b.s.d.click("FORM3.BUTTON16");
    EXPECT_FALSE(b.s.d.rt().find_form("FORM3")) << "no line is over 60 bytes";
    qv::Record n = b.sind2();
    EXPECT_EQ(qv::right_trimmed(n.raw(qv::sind2::MEMO_LINE, 1)), "  字下げ");
    EXPECT_EQ(n.get(qv::sind2::MEMO_LINE, 2), sixty);
    b.s.d.choose("LIST1", 0);
    EXPECT_EQ(b.s.d.text("FORM3.EDIT26"), "  字下げ\r\n" + sixty + "\r\n");
}

TEST(Board, ClosedFromItsTitleBarGivesTheWindowBack) {
    Board b;
    b.s.d.focus("FORM3.EDIT26");
    EXPECT_FALSE(b.s.d.form("MAINFORM").enabled());
    b.s.d.close("FORM3");
    EXPECT_TRUE(b.s.d.form("MAINFORM").enabled());
}

// The board reads its own mark, TOKU_2's flag 46, and never the mark another sheet left in SIND2; opened
// and closed, it changes no byte.
TEST(Board, ShowsTheReportedFlagOfTokuTwoAndOpeningChangesNothing) {
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"0", 2}, {"", 2}};
    for (const auto& [flag, radio] : cases) {
        for (const char* other : {"1", "3"}) {
            SCOPED_TRACE(std::string("flag 46 \"") + flag + "\", NOTE_B(7) " + other);
            Folder f;
            f.workplace({visit("2024/05/01")});
            f.status(1, {{1, "1", "1", flag}});
            qv::testsupport::put_fields(f.labfiles(), qv::sind2::LAYOUT, 1, {{&qv::sind2::NOTE_B, 7, other}});
            const std::string sind_before = f.bytes("SIND2"), toku_before = f.bytes("TOKU_2");
            Session s;
            s.start(f);
            s.d.choose("LIST1", 0);
            EXPECT_EQ(s.d.control(radio == 1 ? "FORM3.RADIO1" : "FORM3.RADIO2").value(), 1);
            s.d.close("FORM3");
            EXPECT_EQ(f.bytes("SIND2"), sind_before);
            EXPECT_EQ(f.bytes("TOKU_2"), toku_before);
        }
    }
}

// A folder without SIND2, and a TOKU_2 that ends before the visit, get the marks as the print run gives
// them: the file created, blank records up to the visit.
TEST(Board, MarksAMissingOrShortFileAsThePrintRunDoes) {
    Folder f;
    f.workplace({visit("2024/05/01"), visit("2024/05/02")});
    std::filesystem::remove(f.file("SIND2"));
    std::filesystem::resize_file(f.file("TOKU_2"), qv::toku::RECORD_LENGTH);
    Session s;
    s.start(f);
    s.d.choose("LIST1", 0);  // record 2
    EXPECT_TRUE(std::filesystem::exists(f.file("SIND2"))) << "opening creates SIND2";
    s.d.click("FORM3.RADIO1");
    ASSERT_EQ(f.bytes("SIND2").size(), 2u * qv::sind2::RECORD_LENGTH);
    ASSERT_EQ(f.bytes("TOKU_2").size(), 2u * qv::toku::RECORD_LENGTH);
    qv::RecordFile sind(f.file("SIND2"), qv::sind2::RECORD_LENGTH);
    EXPECT_EQ(sind.read(2, qv::sind2::LAYOUT).get(qv::sind2::NOTE_B, 7), "2");
    EXPECT_EQ(sind.read(1, qv::sind2::LAYOUT).get(qv::sind2::NOTE_B, 7), "");
    qv::RecordFile toku(f.file("TOKU_2"), qv::toku::RECORD_LENGTH);
    EXPECT_EQ(toku.read(2, qv::toku::LAYOUT_2).get(qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK), "1");
}

// A row without a visit closes the board at once; the list rebuilt keeps the clicked row at its top.
TEST(Board, ARowWithoutAVisitScrollsTheListToIt) {
    Folder f;
    f.workplace(std::vector<Visit>(30, visit("2024/05/01")));
    Session s;
    s.start(f);
    qv::Control& list = s.d.control("LIST1");
    std::vector<qv::ListItem> rows = list.items();
    rows[12].data = 0;  // as a row whose record-number column is blank
    list.set_items(rows);
    s.d.choose("LIST1", 12);
    EXPECT_FALSE(s.d.rt().find_form("FORM3"));
    EXPECT_EQ(list.item_count(), 30);
    EXPECT_EQ(list.top_index(), 12);
}

}  // namespace
}  // namespace sheetwork_test
