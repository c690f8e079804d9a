// The handlers that the report programs carry for windows they do not have, raised on a test window
// with the controls they bind.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/text_file.h"
#include "reportwide_fixture.h"

#include <filesystem>

namespace reportwide_test {
namespace {

using K = qv::ControlKind;

// A window with the controls of the comment-master and data-entry windows; its own EDIT16 and LIST4
// beside the main window's and the names window's.
qv::Form& open_carried(Session& s) {
    qv::FormSpec spec{.resource = "carried", .name = "FORM7", .caption = "carried", .width = 600, .height = 400};
    const qv::ControlRow rows[] = {
        {K::Edit, "EDIT16", 8, 8, 300, 24},        {K::List, "LIST2", 8, 40, 300, 200},
        {K::Button, "BUTTON4", 320, 8, 80, 24},    {K::Button, "BUTTON5", 320, 40, 80, 24},
        {K::Radio, "RADIO3", 320, 80, 80, 24},     {K::Radio, "RADIO4", 320, 110, 80, 24},
        {K::List, "LIST4", 420, 8, 150, 200},      {K::Edit, "EDIT1", 420, 220, 80, 24},
        {K::Button, "BUTTON60", 420, 250, 80, 24},
    };
    for (const qv::ControlRow& row : rows) spec.controls.push_back(qv::control_spec(row));
    spec.menu.push_back(qv::MenuItemSpec{"CLEAR", "clear", {}});
    s.d.rt().resources().add(std::move(spec));
    qv::Form& w = s.d.rt().load_form("carried");
    w.show();
    return w;
}

std::string repeat(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

std::vector<std::string> kome(const Folder& f) { return qv::read_comment_file(f.file("KOME.DA")); }

TEST(Carried, CommentRowsActOnTheLineTheyShow) {
    Folder f;
    f.visits({Visit{}});
    qv::write_lines(f.file("KOME.DA"), {"", "胃に異常なし", "", "  再検査を勧めます  ", "経過観察"});
    Session s;
    s.start(f);
    s.d.control("MAINFORM.EDIT16").set_text("main");
    qv::Form& w = open_carried(s);

    // A register with a blank box adds nothing.
    s.d.expect_message("NO DATA", "コメントを入力して下さい !");
    s.d.click("FORM7.BUTTON4");
    EXPECT_EQ(s.d.beeps(), 1);
    EXPECT_EQ(kome(f).size(), 5u);

    s.d.type("FORM7.EDIT16", std::string(40, 'a'));
    s.d.click("FORM7.BUTTON4");
    EXPECT_EQ(s.d.rows("FORM7.LIST2"), (std::vector<std::string>{" 胃に異常なし", " 再検査を勧めます", " 経過観察",
                                                                 " " + std::string(36, 'a')}));
    EXPECT_EQ(kome(f).back(), std::string(36, 'a'));

    // Changing keeps 36 characters, double-byte ones whole; the list shows the 36 bytes.
    s.d.choose("FORM7.LIST2", 1);
    EXPECT_EQ(s.d.text("FORM7.EDIT16"), "再検査を勧めます");
    w.control("EDIT16").set_text("");
    s.d.type("FORM7.EDIT16", repeat("検", 37));
    s.d.click("FORM7.BUTTON4");
    EXPECT_EQ(kome(f),
              (std::vector<std::string>{"", "胃に異常なし", "", repeat("検", 36), "経過観察", std::string(36, 'a')}));
    EXPECT_EQ(s.d.rows("FORM7.LIST2")[1], " " + repeat("検", 18));

    // A double-click deletes the line shown, after the question.
    s.d.expect_message("マスタ項目の削除", "選択した項目を削除してよろしいですか ?", qv::Answer::Yes);
    s.d.double_click_row("FORM7.LIST2", 2);
    EXPECT_EQ(kome(f), (std::vector<std::string>{"", "胃に異常なし", "", repeat("検", 36), std::string(36, 'a')}));
    s.d.expect_message("マスタ項目の削除", "選択した項目を削除してよろしいですか ?", qv::Answer::No);
    s.d.double_click_row("FORM7.LIST2", 0);
    EXPECT_EQ(kome(f).size(), 5u);
    EXPECT_EQ(s.d.rows("FORM7.LIST2").size(), 3u);
    EXPECT_EQ(w.control("LIST2").list_index(), -1);
    EXPECT_EQ(s.d.text("MAINFORM.EDIT16"), "main") << "the main window's box is another control";
}

TEST(Carried, AnEmptyChangeStaysOnItsRowAndALongMasterIsNoError) {
    Folder f;
    f.visits({Visit{}});
    std::vector<std::string> lines(2100, "x");
    lines.push_back("last");
    qv::write_lines(f.file("KOME.DA"), lines);
    Session s;
    s.start(f);
    qv::Form& w = open_carried(s);
    // The rows as the comment window would show them.
    for (const std::string& line : lines) w.control("LIST2").add_item(" " + line);
    s.d.choose("FORM7.LIST2", 2100);
    EXPECT_EQ(s.d.text("FORM7.EDIT16"), "last");
    w.control("EDIT16").set_text("");
    s.d.type("FORM7.EDIT16", "　 ");
    s.d.expect_message("NO DATA", "コメントを入力して下さい !");
    s.d.click("FORM7.BUTTON4");
    s.d.type("FORM7.EDIT16", "final");
    s.d.click("FORM7.BUTTON4");
    EXPECT_EQ(kome(f).back(), "final");
    EXPECT_EQ(kome(f).size(), 2101u);
    // The master is full for additions.
    s.d.type("FORM7.EDIT16", "more");
    s.d.expect_message("MASTER FULL", std::string(qv::kome_da::FULL_TEXT));
    s.d.click("FORM7.BUTTON4");
    EXPECT_EQ(kome(f).size(), 2101u);
}

TEST(Carried, DeletingTheOnlyCommentAndTextTheMasterCannotHold) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    open_carried(s);
    s.d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    s.d.type("FORM7.EDIT16", "😀");
    s.d.click("FORM7.BUTTON4");
    EXPECT_FALSE(std::filesystem::exists(f.file("KOME.DA")));
    s.d.type("FORM7.EDIT16", "only");
    s.d.click("FORM7.BUTTON4");
    EXPECT_EQ(kome(f), std::vector<std::string>{"only"});
    s.d.expect_message("マスタ項目の削除", "選択した項目を削除してよろしいですか ?", qv::Answer::Yes);
    s.d.double_click_row("FORM7.LIST2", 0);
    EXPECT_EQ(f.bytes("KOME.DA"), "");
    EXPECT_TRUE(s.d.rows("FORM7.LIST2").empty());
}

TEST(Carried, ReportMarkOptionsWriteOnlyTheOpenVisitsSlot) {
    Folder f;
    f.visits({Visit{}, Visit{}});
    std::string tuketa(2 * 2010, 'z');
    f.write_bytes("TUKETA", tuketa);
    Session s;
    s.start(f);
    qv::Form& w = open_carried(s);

    // No visit open: the options change, nothing is written and no error comes.
    s.d.click("FORM7.RADIO3");
    EXPECT_TRUE(w.control("RADIO3").font().bold);
    EXPECT_TRUE(w.control("RADIO3").font().underline);
    EXPECT_FALSE(w.control("RADIO4").font().bold);
    EXPECT_EQ(f.bytes("TUKETA"), tuketa);
    EXPECT_TRUE(s.d.dialogs_shown().empty());

    s.module->s().CURRENT_RECORD = 2;
    s.d.click("FORM7.RADIO3");
    s.d.click("FORM7.RADIO4");
    EXPECT_FALSE(w.control("RADIO3").font().bold);
    EXPECT_TRUE(w.control("RADIO4").font().underline);
    tuketa.replace(2010 + 1000, 10, "-1        ");
    EXPECT_EQ(f.bytes("TUKETA"), tuketa);
}

// The mark goes as its one field into the record as it is on disk: another workstation that holds the
// record and writes another of its fields meanwhile keeps what it wrote.
TEST(Carried, ReportMarkWaitsForAHeldRecordAndKeepsWhatWasWrittenMeanwhile) {
    Folder f;
    f.visits({Visit{}, Visit{}});
    Session s;
    s.start(f);
    open_carried(s);
    s.module->s().CURRENT_RECORD = 2;
    qv::RecordFile holder(f.file("TUKETA"), qv::tuketa::LAYOUT, qv::OpenMode::locking);
    qv::Record held(qv::tuketa::LAYOUT);
    holder.read(2, held);
    s.d.platform().clock.set_on_sleep([&](int sleep) {
        if (sleep != 2) return;
        held.set(qv::companion::SLOT, "changed", 1);
        holder.write(2, held);
    });
    s.d.click("FORM7.RADIO3");
    EXPECT_TRUE(s.d.dialogs_shown().empty());
    const qv::Record r = qv::RecordFile(f.file("TUKETA"), qv::tuketa::LAYOUT).read(2, qv::tuketa::LAYOUT);
    EXPECT_EQ(r.get(qv::companion::SLOT, 1), "changed");
    EXPECT_EQ(r.get(qv::tuketa::REPORTED_B4), "1");
}

TEST(Carried, FormClickMenuAndFocusHandlers) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    qv::Form& w = open_carried(s);
    w.control("LIST4").add_item("a");
    w.control("LIST4").set_list_index(0);
    s.d.click_form("FORM7", 500, 300);
    EXPECT_EQ(w.control("LIST4").list_index(), -1);
    s.d.menu("CLEAR");
    s.d.form("MAINFORM").control("LIST1").set_focus();
    s.d.focus("FORM7.EDIT1");
    EXPECT_EQ(s.d.form("MAINFORM").focused(), nullptr) << "the focus goes to the main window";
    s.d.form("MAINFORM").disable();
    s.d.click("FORM7.BUTTON5");
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    // Closing the data-entry window rebuilds the main window's list.
    s.d.control("MAINFORM.LIST1").clear_items();
    s.d.form("MAINFORM").disable();
    s.d.click("FORM7.BUTTON60");
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    EXPECT_EQ(s.rows().size(), 1u);
    EXPECT_TRUE(s.d.dialogs_shown().empty());
}

}  // namespace
}  // namespace reportwide_test
