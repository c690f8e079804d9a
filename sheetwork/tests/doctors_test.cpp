// The judging doctors dialog and its file HAN_ISI.
#include "common/text_file.h"
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

// Drives the judging doctors dialog and compares its rows with the lines stored in HAN_ISI. The
// fixture starts the window on a folder with one visit and opens FORM7 through BUTTON41, which
// locks MAINFORM until the dialog goes. From there record() stores a name, as a new doctor or over
// the row just clicked, and file() reads HAN_ISI afresh.
struct Doctors {
    Folder f;
    Session s;
    Doctors() {
        f.workplace({visit("2024/05/01")});
        s.start(f);
        s.d.click("BUTTON41");
    }
    std::vector<std::string> file() const { return qv::read_lines(f.file("HAN_ISI")); }
    void record(const std::string& name) {
        // A clicked row leaves its doctor's name in the box, so the box is emptied before typing.
        s.d.control("FORM7.EDIT47").set_text("");
        s.d.type("FORM7.EDIT47", name);
        s.d.click("FORM7.BUTTON42");
    }
};

TEST(Doctors, AddChangeAndDelete) {
    Doctors d;
    EXPECT_FALSE(d.s.d.form("MAINFORM").enabled());
    EXPECT_TRUE(d.s.d.rows("FORM7.LIST5").empty()) << "no file: no doctors";
    d.record("  山本, \"健一\"; ");
    d.record("佐藤 恵子");
    d.record("鈴木");
    // The outer blanks go, and comma, double quote and semicolon become period, apostrophe and
    // equals sign; the comma is what parts number from name in a line.
    EXPECT_EQ(d.file(), (std::vector<std::string>{"1,山本. '健一'=", "2,佐藤 恵子", "3,鈴木"}));
    EXPECT_EQ(d.s.d.rows("FORM7.LIST5")[1], "2    佐藤 恵子");
    d.s.d.choose("FORM7.LIST5", 1);
    EXPECT_EQ(d.s.d.text("FORM7.EDIT47"), "佐藤 恵子");
    d.record("佐藤 恵");
    EXPECT_EQ(d.file()[1], "2,佐藤 恵") << "a click, then recording, changes that doctor";
    d.s.d.expect_message("判定医師名の削除", "選択した医師名を削除してよろしいですか ?      ", qv::Answer::No);
    d.s.d.double_click_row("FORM7.LIST5", 0);
    EXPECT_EQ(d.file().size(), 3u);
    d.s.d.expect_message("判定医師名の削除", "選択した医師名を削除してよろしいですか ?      ", qv::Answer::Yes);
    d.s.d.double_click_row("FORM7.LIST5", 1);
    EXPECT_EQ(d.file(), (std::vector<std::string>{"1,山本. '健一'=", "2,鈴木"})) << "the later doctors move up";
    for (int i = 0; i < 2; ++i) {
        d.s.d.expect_message("判定医師名の削除", "選択した医師名を削除してよろしいですか ?      ", qv::Answer::Yes);
        d.s.d.double_click_row("FORM7.LIST5", 0);
    }
    // With the last doctor gone the file keeps one line, a bare comma, which gives no row.
    EXPECT_EQ(d.file(), (std::vector<std::string>{","}));
    EXPECT_TRUE(d.s.d.rows("FORM7.LIST5").empty());
    d.record("");
    EXPECT_EQ(d.s.d.sounds().size(), 1u) << "an empty name is refused";
    d.s.d.click("FORM7.BUTTON43");
    EXPECT_TRUE(d.s.d.form("MAINFORM").enabled());
}

TEST(Doctors, ClosedFromItsTitleBarGivesTheWindowBack) {
    Doctors d;
    d.s.d.close("FORM7");
    EXPECT_TRUE(d.s.d.form("MAINFORM").enabled());
    d.s.d.click("BUTTON41");
    EXPECT_TRUE(d.s.d.form("FORM7").visible());
}

TEST(Doctors, TheFileHoldsFiveThousandAtMost) {
    Doctors d;
    std::vector<std::string> names(5000, "医師");
    // Written while the dialog is already open with no rows, so the refusal depends on the file as
    // it stands when recording.
    qv::write_lines(d.f.file("HAN_ISI"), qv::names_list_lines(names));
    d.s.d.expect_message("判定医師名", "判定医師名は5000名まで登録できます。");
    d.record("新しい医師");
    EXPECT_EQ(d.file().size(), 5000u);
}

}  // namespace
}  // namespace sheetwork_test
