// The bulletin board of a visit: the reported mark written at once, the note kept in SIND2.
#include "sheetwork_fixture.h"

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
    b.s.d.type("FORM3.EDIT26", "一行目   \n\n" + sixty + "\n4\n5\n6\n7");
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

TEST(Board, ClosedFromItsTitleBarGivesTheWindowBack) {
    Board b;
    b.s.d.focus("FORM3.EDIT26");
    EXPECT_FALSE(b.s.d.form("MAINFORM").enabled());
    b.s.d.close("FORM3");
    EXPECT_TRUE(b.s.d.form("MAINFORM").enabled());
}

}  // namespace
}  // namespace sheetwork_test
