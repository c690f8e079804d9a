// The roster window that no window opens: its kana rows, their fonts and leaving it.
#include "reportwide_fixture.h"

namespace reportwide_test {
namespace {

// Builds one roster line with the same kanji name throughout, so that tests vary just the ID, the
// kana name and the area number.
qv::MasterLine examinee(std::string id, std::string kana, std::string area) {
    return {std::move(id), "山田太郎", std::move(kana), "1", "1960/01/02", std::move(area)};
}

// As the roster dialog would open it: loaded (its start runs), then shown while it stays open.
qv::Form& open_roster(Session& s) {
    // Loading runs the window's start, which closes it again when there is no roster. The window
    // is then no longer found and must not be shown.
    qv::Form& w = s.d.rt().load_form("form5");
    if (s.d.rt().find_form("FORM5")) w.show();
    return w;
}

TEST(Roster, KanaRowsListTheirFilesAndHighlightTheirButton) {
    Folder f;
    f.visits({Visit{}});
    f.master("KIJUN.DA", qv::testsupport::KijunMaster().area(1, " 北区 ").lines());
    // Each file holds a different set of IDs: 7 and 8 in the whole roster, 9 in the first row and
    // 8 in the second. The rows listed therefore tell which file was read.
    f.master("Z_ZENT", {examinee("7", "ﾔﾏﾀﾞ ﾀﾛｳ", "1"), examinee("8", "ｶﾄｳ", "1")});
    f.master("Z_AAGY", {examinee("9", "ｱｵｷ", "2")});
    f.master("Z_BKGY", {examinee("8", "ｶﾄｳ", "1")});
    Session s;
    s.start(f);
    qv::Form& w = open_roster(s);
    ASSERT_EQ(s.d.rows("LIST3").size(), 1u);
    EXPECT_EQ(s.d.control("LIST3").item_data(0), 9);
    EXPECT_EQ(s.d.text("EDIT338"), "  ID.No.");
    EXPECT_EQ(w.control("BUTTON19").font().face, "ＭＳ ゴシック");
    EXPECT_EQ(w.control("BUTTON20").font().face, "ＭＳ 明朝");

    s.d.click("BUTTON20");
    ASSERT_EQ(s.d.rows("LIST3").size(), 1u);
    // Half-width kana take one byte each in CP932, so the three kana and the digit of the ID fill
    // exactly four bytes.
    EXPECT_EQ(qv::to_cp932(s.d.rows("LIST3")[0]).substr(0, 4), qv::to_cp932("ｶﾄｳ8"));
    // The roster line holds just area number 1; its name comes from the KIJUN.DA master.
    EXPECT_NE(s.d.rows("LIST3")[0].find("北区"), std::string::npos);
    EXPECT_EQ(w.control("BUTTON19").font().face, "ＭＳ 明朝") << "the earlier row's button is reset";
    EXPECT_EQ(w.control("BUTTON20").font().face, "ＭＳ ゴシック");
    EXPECT_EQ(w.control("BUTTON19").caption(), "あ");

    s.d.click("BUTTON28");
    EXPECT_EQ(s.d.rows("LIST3").size(), 2u);
    EXPECT_EQ(w.control("BUTTON28").font().size, 30);

    s.d.click("BUTTON18");
    // Leaving must unload the window, not merely hide it, and give the main window its input back.
    EXPECT_EQ(s.d.rt().find_form("FORM5"), nullptr);
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
}

TEST(Roster, WithoutTheRosterTheWindowSaysSoAndCloses) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    // The message is raised while the window loads, so it has to be expected before the window is
    // opened.
    s.d.expect_message("名簿ファイル無し", qv::piece("名簿ファイル作成"));
    open_roster(s);
    EXPECT_EQ(s.d.rt().find_form("FORM5"), nullptr);
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
}

TEST(Roster, DoubleClickListsTheExamineeAndLeavesTheVisitChainAlone) {
    Folder f;
    Visit head = visit_on("2024/05/02");
    head.chain = {1, 2};
    Visit gone = qv::testsupport::deleted_visit();
    gone.chain = {3};
    f.visits({visit_on("2024/05/02"), head, gone, visit_on("2024/05/04")});
    // ID 5 leads to record 2 with the chain 1, 2, and ID 6 to the deleted record 3, whose chain
    // names itself alone.
    qv::testsupport::write_index(f.labfiles(), 10, {{5, 2}, {6, 3}});
    f.master("Z_ZENT", {examinee("5", "ﾔﾏﾀﾞ", "1")});
    f.master("Z_AAGY", {examinee("6", "ｱｵｷ", "1"), examinee("5", "ｱ", "1"), examinee("12", "ｲ", "1")});
    const std::string data_before = f.bytes("DATA");
    Session s;
    s.start(f);

    open_roster(s);
    s.d.expect_message("NO PATIENT", qv::piece("名簿ファイル作成"));
    s.d.double_click_row("LIST3", 0);
    EXPECT_EQ(s.d.rt().find_form("FORM5"), nullptr);
    // ID 6 has no visit left to show, so the full list comes back, newest first and without the
    // deleted record 3.
    EXPECT_EQ(s.records(), (std::vector<long>{4, 2, 1}));
    EXPECT_EQ(f.bytes("DATA"), data_before) << "the head record keeps its chain";

    open_roster(s);
    s.d.double_click_row("LIST3", 1);
    // Row 1 is ID 5, so the lookup goes by way of record 2 and lists its chain in order, 1 and
    // then 2.
    EXPECT_EQ(s.records(), (std::vector<long>{1, 2})) << "the ID of the line, though its kana name is short";
    EXPECT_EQ(s.state().LIST_PREPARED, 0);

    open_roster(s);
    s.d.expect_message("NO PATIENT", qv::piece("名簿ファイル作成"));
    // Row 2 is ID 12, while the index was written for 10.
    s.d.double_click_row("LIST3", 2);
    EXPECT_EQ(s.records(), (std::vector<long>{4, 2, 1})) << "an ID beyond the index has no visits";
}

}  // namespace
}  // namespace reportwide_test
