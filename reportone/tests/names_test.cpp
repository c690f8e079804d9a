// The names window: additions, changes, deletions and the file as other workstations change it.
#include "reportone_fixture.h"

namespace reportone_test {
namespace {

// reportone keeps the names buttons hidden; the window opens as reportwide's buttons open it.
void open_doctors(Session& s) {
    s.d.rt().raise("BUTTON33_ON");
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(s.d.form("FORM3").visible());
}

// The whole file is decoded, line ends included, so the comparisons also catch a wrong line end or
// a stray last byte.
std::string lines(const Folder& f) { return qv::cp932_to_utf8(f.bytes("TANTOUI_SYA")); }

TEST(Names, AdditionCreatesTheFileCleanedAndReturnRefillsTheChoices) {
    Folder f;
    Session s;
    s.start(f);
    open_doctors(s);
    EXPECT_FALSE(s.d.form("MAINFORM").enabled());
    // The blanks at both ends go, the full-width one included. Inside the name the comma becomes a
    // full stop, the semicolon an equals sign and the double quotes single ones. A comma must not
    // stay, because it separates number and name in the file.
    s.d.type("EDIT11", "　山田,一;\"郎\" ");
    s.d.click("BUTTON32");
    EXPECT_EQ(lines(f), "1,山田.一='郎'\r\n");
    EXPECT_EQ(s.d.rows("LIST4"), std::vector<std::string>{"1    山田.一='郎'"});
    s.d.type("EDIT11", "　");
    s.d.click("BUTTON32");
    EXPECT_EQ(s.d.beeps(), 1) << "a blank name";
    s.d.click("BUTTON31");
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    // The blank entry and the new name: the choices are filled again on return, without a rebuild
    // by hand.
    EXPECT_EQ(s.d.rows("COMBO6").size(), 2u);
}

TEST(Names, AdditionKeepsWhatAnotherWorkstationRecordedMeanwhile) {
    Folder f;
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,A\r\n"));
    Session s;
    s.start(f);
    open_doctors(s);
    // The file gains an entry after the window has read it. The addition must therefore read it
    // again: C gets number 3, where the older content would give 2 and lose B.
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,A\r\n2,B\r\n\x1a"));
    s.d.type("EDIT11", "C");
    s.d.click("BUTTON32");
    EXPECT_EQ(lines(f), "1,A\r\n2,B\r\n3,C\r\n") << "no end-of-file byte after a rewrite";
}

TEST(Names, ChangeAndDeleteActOnlyOnTheNameShown) {
    Folder f;
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,A\r\n2,B\r\n3,C\r\n"));
    Session s;
    s.start(f);
    open_doctors(s);
    s.d.choose("LIST4", 1);
    EXPECT_EQ(s.d.text("EDIT11"), "B");
    s.d.control("EDIT11").set_text("");
    s.d.type("EDIT11", "X");
    // With a row chosen, the button that otherwise adds replaces that row's name and keeps its
    // number.
    s.d.click("BUTTON32");
    EXPECT_EQ(lines(f), "1,A\r\n2,X\r\n3,C\r\n");

    s.d.expect_message("担当医名の削除", qv::piece("削除してよろしいですか"), qv::Answer::Yes);
    s.d.double_click_row("LIST4", 1);
    // The entries after the deleted one move up and are renumbered: C was 3 and becomes 2.
    EXPECT_EQ(lines(f), "1,A\r\n2,C\r\n");

    // Another workstation moves the lines after the row was taken: nothing changes.
    s.d.choose("LIST4", 0);
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,Z\r\n2,A\r\n2,C\r\n"));
    s.d.control("EDIT11").set_text("Y");
    s.d.expect_message("名前の登録", qv::piece("他の端末"));
    s.d.click("BUTTON32");
    EXPECT_EQ(lines(f), "1,Z\r\n2,A\r\n2,C\r\n");
}

TEST(Names, DeletingTheOnlyEntryLeavesTheCommaLine) {
    Folder f;
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,A\r\n"));
    Session s;
    s.start(f);
    open_doctors(s);
    s.d.expect_message("担当医名の削除", qv::piece("削除"), qv::Answer::Yes);
    s.d.double_click_row("LIST4", 0);
    // The file is not left empty: a line with just the comma remains, and the list reads it as no
    // entry.
    EXPECT_EQ(lines(f), ",\r\n");
    EXPECT_TRUE(s.d.rows("LIST4").empty());
}

TEST(Names, OpeningTheWindowDropsAChoiceOfAnEarlierOpening) {
    Folder f;
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,A\r\n"));
    Session s;
    s.start(f);
    open_doctors(s);
    s.d.choose("LIST4", 0);
    s.d.click("BUTTON31");
    // This button opens the same window on another file, KENSASYA. Had the chosen row survived, E
    // would be taken as a change to an entry; as a fresh opening it is an addition with number 1.
    s.d.rt().raise("BUTTON30_ON");
    s.d.type("EDIT11", "E");
    s.d.click("BUTTON32");
    EXPECT_EQ(lines(f), "1,A\r\n") << "the doctors' entry is not changed";
    EXPECT_EQ(qv::cp932_to_utf8(f.bytes("KENSASYA")), "1,E\r\n");
}

TEST(Names, BeyondCapacityIsRefusedAndTheFileUntouched) {
    Folder f;
    std::string many;
    // The names are plain ASCII, so the bytes need no conversion and can be compared directly
    // afterwards.
    for (int k = 1; k <= 5000; ++k) many += std::to_string(k) + ",N\r\n";
    f.write_bytes("TANTOUI_SYA", many);
    Session s;
    s.start(f);
    open_doctors(s);
    s.d.type("EDIT11", "M");
    s.d.expect_message("名前の登録", qv::piece("5000"));
    s.d.click("BUTTON32");
    EXPECT_EQ(f.bytes("TANTOUI_SYA"), many);
    // A full list refuses changes as well as additions, each with its own message, and neither
    // path may rewrite the file.
    s.d.choose("LIST4", 0);
    s.d.control("EDIT11").set_text("Q");
    s.d.expect_message("名前の登録", qv::piece("修正できません"));
    s.d.click("BUTTON32");
    EXPECT_EQ(f.bytes("TANTOUI_SYA"), many);
}

}  // namespace
}  // namespace reportone_test
