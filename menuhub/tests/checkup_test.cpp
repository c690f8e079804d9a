// The check-up work sub-menu: salt-intake targets and the guide option it writes.
#include "common/settings_files.h"
#include "menuhub/tests/menu_fixture.h"

namespace qv::menuhub::test {
namespace {

using CheckupMenu = MenuTest;

TEST_F(CheckupMenu, SaltTargetsDefaultAndAreWrittenOnEveryClose) {
    start();
    d->click("BUTTON72");
    EXPECT_EQ(d->text("EDIT9"), "7.5");
    EXPECT_EQ(d->text("EDIT10"), "6.5");
    EXPECT_NE(d->surface("FORM3").find_text("推定塩分摂取量目標量(g/日)："), nullptr);
    d->click("BUTTON71");
    EXPECT_EQ(file(lab / "VORER_MOKUHYO"), vorer_mokuhyo::record("7.5", "6.5"));
    // Ten 10-byte fields, the last eight blank, then zero bytes to the end of the 256-byte record.
    EXPECT_EQ(file(lab / "VORER_MOKUHYO"), "7.5       6.5       " + std::string(80, ' ') + std::string(156, '\0'));

    d->click("BUTTON72");
    d->focus("EDIT9");
    d->type("EDIT9", "8");  // the whole text was selected on focus
    d->enter("EDIT9");
    EXPECT_EQ(d->text("EDIT9"), "8");
    EXPECT_TRUE(d->control("EDIT10").has_focus());
    d->control("EDIT10").user_edit("", 0);
    d->close("FORM3");  // the close box stores as well
    EXPECT_EQ(file(lab / "VORER_MOKUHYO"), vorer_mokuhyo::record("8", ""));
    EXPECT_TRUE(d->form("MAINFORM").enabled());

    d->click("BUTTON72");
    EXPECT_EQ(d->text("EDIT9"), "8");
    EXPECT_EQ(d->text("EDIT10"), "6.5");  // an empty target shows the default again
}

TEST_F(CheckupMenu, GuideOptionFollowsTheCheckBox) {
    start();
    d->click("BUTTON72");
    EXPECT_EQ(d->control("CHECK1").value(), 0);
    d->click("CHECK1");
    std::string expected = "1" + std::string(9, ' ') + std::string(490, '\0');
    EXPECT_EQ(file(lab / "KENSIN_MIKA"), expected);
    d->click("BUTTON71");
    d->click("BUTTON72");
    EXPECT_EQ(d->control("CHECK1").value(), 1);
    d->click("CHECK1");
    expected[0] = '0';
    EXPECT_EQ(file(lab / "KENSIN_MIKA"), expected);
}

TEST_F(CheckupMenu, SubMenuShowsItsNotesAndHidesTheOldEntry) {
    start();
    d->click("BUTTON72");
    EXPECT_EQ(d->text("BUTTON105"), "健診結果の見方(印刷)");
    EXPECT_FALSE(d->control("BUTTON37").visible());
    EXPECT_TRUE(d->text("EDIT5").starts_with("                   << 健診業務について >>\r\n\r\n"));
    EXPECT_TRUE(d->text("EDIT5").ends_with("実行して下さい。\r\n  "));
}

}  // namespace
}  // namespace qv::menuhub::test
