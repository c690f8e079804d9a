// The remarks form: three remark rows split from the visit's remarks by byte position and joined back
// into 191 bytes with commas at bytes 64 and 128, registered with the visit.
#include "common/sjis_text.h"
#include "entry_fixture.h"

namespace labedit_test {
namespace {

// Presses BUTTON41 on the entry form FORM4 to open FORM7 for visit 1, then follows the text
// through its stops: the three rows named here, the joined remarks in memory after BUTTON54, and
// the visit's file after BUTTON15.
const char* const kRows[] = {"EDIT360", "EDIT361", "EDIT362"};

std::string remarks(const Open& o) { return entry(o.m).VISIT_REMARKS[qv::labedit::kCurrent]; }

TEST(RemarksForm, OpensWithTheThreeRemarksByBytePosition) {
    Registrable f;
    // Free text of another layout: the rows show bytes 1-63, 65-127 and 129-191.
    std::string stored;
    // Offset i holds the digit i % 10, so a row read one byte off shows other digits: the rows
    // must begin with 0, 4 and 8. The digits at offsets 63 and 127, where the commas belong,
    // appear in no row.
    for (int k = 0; k < 20; ++k) stored += "0123456789";
    f.data(1, qv::data_file::REMARKS, stored);
    Open o(f, 1);
    auto& d = o.s.d;
    d.click("BUTTON41");
    const qv::Form& w = d.form("FORM7");
    const qv::Form& entry_form = d.form("FORM4");
    EXPECT_FALSE(entry_form.enabled());
    EXPECT_TRUE(w.always_on_top());
    EXPECT_EQ(w.x(), std::abs(entry_form.x() + 610));
    // The 142 is added outside the absolute value: an entry form at y = -600 gives 26 + 142 = 168.
    EXPECT_EQ(w.y(), std::abs(entry_form.y() + 574) + 142);
    EXPECT_EQ(d.text("EDIT360"), stored.substr(0, 63));
    EXPECT_EQ(d.text("EDIT361"), stored.substr(64, 63));
    EXPECT_EQ(d.text("EDIT362"), stored.substr(128, 63));
    EXPECT_TRUE(d.control("EDIT360").has_focus());
    EXPECT_FALSE(d.form("FORM7").user_close()) << "ＯＫ is the only way out";
}

TEST(RemarksForm, OkJoinsTheRowsInto191BytesByteForByte) {
    struct Case {
        std::string row1, row2, row3;
        std::string stored;  // as CP932 bytes decoded
    };
    const std::string blank63(63, ' ');
    std::string a70(70, 'a');
    std::string wide31;
    for (int k = 0; k < 31; ++k) wide31 += "字";
    // Widths count CP932 bytes, not the bytes of the literals: 検査 takes 4, so 59 blanks follow. 31
    // wide characters take 62, and the 32nd would need bytes 63 and 64, so one blank closes the
    // row. A typed comma stays, as position alone separates the rows.
    const Case cases[] = {
        {"", "", "", blank63 + "," + blank63 + "," + blank63},
        {"", "検査", "", blank63 + ",検査" + std::string(59, ' ') + "," + blank63},
        {"a,b", "  lead", a70,
         "a,b" + std::string(60, ' ') + ",  lead" + std::string(57, ' ') + "," + a70.substr(0, 63)},
        {wide31, wide31 + "字", "", wide31 + " ," + wide31 + " ," + blank63},  // never half a character
        {"x\r\ny", "", "", "xy" + std::string(61, ' ') + "," + blank63 + "," + blank63},
    };
    for (const Case& c : cases) {
        Registrable f;
        Open o(f, 1);
        auto& d = o.s.d;
        d.click("BUTTON41");
        const std::string typed[] = {c.row1, c.row2, c.row3};
        for (int k = 0; k < 3; ++k) d.control(kRows[k]).set_text(typed[k]);
        d.click("BUTTON54");
        EXPECT_EQ(remarks(o), c.stored) << c.row1 << "|" << c.row2 << "|" << c.row3;
        EXPECT_EQ(qv::sjis_width(remarks(o)), 191);
        EXPECT_TRUE(d.form("FORM4").enabled());
        EXPECT_EQ(d.rt().find_form("FORM7"), nullptr);
    }
}

TEST(RemarksForm, EnterCutsTheRowAndMovesOnAndTheRemarksAreRegistered) {
    Registrable f;
    Open o(f, 1);
    auto& d = o.s.d;
    d.click("BUTTON41");
    // Blanks are trimmed before the cut. Cutting first would count the 3 bytes of leading blanks
    // and leave 60 letters.
    d.type_line("EDIT360", " 　" + std::string(70, 'r'));
    EXPECT_EQ(d.text("EDIT360"), std::string(63, 'r'));
    EXPECT_TRUE(d.control("EDIT361").has_focus());
    d.type("EDIT361", "前半後半");
    d.control("EDIT361").user_select(2, 2);
    d.enter("EDIT361");
    EXPECT_EQ(d.text("EDIT361"), "前半後半");
    d.control("EDIT362").user_edit("one\r\ntwo\r\nthree", 3);
    EXPECT_EQ(d.text("EDIT362"), "onetwothree") << "a pasted text keeps all its parts on one line";
    EXPECT_TRUE(d.control("EDIT360").has_focus()) << "row 3 passes to row 1";
    d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    d.type_line("EDIT360", "\U0001F600");
    // Expected a second time because the refused text stays in the row: Enter meets it first, then
    // BUTTON54.
    d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    d.click("BUTTON54");
    EXPECT_TRUE(d.form("FORM7").is_window()) << "refused: the form stays";
    d.control("EDIT360").set_text("r");
    d.click("BUTTON54");
    d.control("CHECK2").set_value(1);
    d.click("BUTTON15");
    const std::string stored = f.get(qv::data_file::LAYOUT, 1, qv::data_file::REMARKS);
    // Rows 1 and 2 keep their padding (1 + 62 and 8 + 55 bytes) because it places the commas; the
    // blanks after row 3 are absent from what f.get returns.
    EXPECT_EQ(stored, "r" + std::string(62, ' ') + ",前半後半" + std::string(55, ' ') + ",onetwothree");
}

}  // namespace
}  // namespace labedit_test
