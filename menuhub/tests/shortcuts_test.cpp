// The "Ｓ" buttons: desktop shortcuts, written as .desktop files.
#include "menuhub/tests/menu_fixture.h"
#include "runtime/system_platform.h"

namespace qv::menuhub::test {
namespace {

class Shortcuts : public MenuTest {
protected:
    fs::path desktop = dir / "Desktop";

    void SetUp() override {
        MenuTest::SetUp();
        fs::create_directories(desktop);
        d->platform().desktop.set_desktop_folder(desktop.string());
    }
    void confirm(const std::string& link, Answer answer = Answer::Yes) {
        d->expect_message("ショートカット作成", piece("「 " + link + " 」\r\n\r\n"), answer);
    }
    const std::vector<Shortcut>& made() { return d->platform().desktop.shortcuts(); }
};

TEST_F(Shortcuts, YesMakesALinkToTheProgramInTheProgramFolder) {
    put_bytes(folder / "menuhub", "");
    start();
    d->expect_message("ショートカット作成",
                      "「 Quorvale MENU 」\r\n\r\nデスクトップにこのメニュー画面のショートカットを作成します。      "
                      "\r\n\r\nよろしですか？   ",
                      Answer::Yes);
    d->click("BUTTON103");
    ASSERT_EQ(made().size(), 1u);
    const Shortcut& s = made()[0];
    EXPECT_EQ(s.folder, desktop.string());
    EXPECT_EQ(s.name, "Quorvale MENU");
    EXPECT_EQ(fs::path(s.target), fs::absolute(folder / "menuhub"));
    EXPECT_EQ(fs::path(s.working_folder), fs::absolute(folder));

    // What lands on the desktop.
    SystemDesktop system;
    const fs::path written = system.make_shortcut(s);
    EXPECT_EQ(written, desktop / "Quorvale MENU.desktop");
    const std::string entry = file(written);
    EXPECT_NE(entry.find("Name=Quorvale MENU"), std::string::npos);
    EXPECT_NE(entry.find(s.target), std::string::npos);
    EXPECT_EQ(system.make_shortcut(s), written);  // made again: replaced
}

TEST_F(Shortcuts, NoWritesNothingAndAMissingProgramIsNamed) {
    start();
    confirm("年報・月報・日報", Answer::No);
    d->click("BUTTON57");
    confirm("年報・月報・日報");
    d->expect_message("エラー", "periodreport はインストールされていません。");
    d->click("BUTTON57");  // periodreport is not installed here
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(d->dialogs_shown().size(), 3u);
    // From a sub-menu the message comes over it, and it stays open.
    d->click("BUTTON42");
    confirm("推定塩分摂取量測定結果報告書");
    d->expect_message("エラー", "saltreport はインストールされていません。");
    d->click("BUTTON109");
    EXPECT_EQ(d->last_dialog()->icon, Icon::Exclamation);
    EXPECT_TRUE(d->form("FORM2").is_window());
    EXPECT_TRUE(made().empty());
}

TEST_F(Shortcuts, ProgramCopiedWithAnotherCaseIsFound) {
    put_bytes(folder / "ExchangeLink", "");
    start();
    confirm("Tellinex臨床検査データ交換");
    d->click("BUTTON106");
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(fs::path(made()[0].target).filename(), "ExchangeLink");
}

TEST_F(Shortcuts, EntryModeChoosesTheReceptionProgramAndTheDataEntryLinkName) {
    for (const char* program : {"receptdesk", "receptmanual", "labedit"}) put_bytes(folder / program, "");
    start();
    confirm("受付(新規／再診)");
    d->click("BUTTON51");
    confirm("検査データ編集");
    d->click("BUTTON52");
    d->click("RADIO2");
    confirm("受付(新規／再診)");
    d->click("BUTTON51");
    confirm("検査データ入力／編集");
    d->click("BUTTON52");
    ASSERT_EQ(made().size(), 4u);
    EXPECT_EQ(fs::path(made()[0].target).filename(), "receptdesk");
    EXPECT_EQ(made()[1].name, "検査データ編集");
    EXPECT_EQ(fs::path(made()[2].target).filename(), "receptmanual");
    EXPECT_EQ(made()[2].name, "受付(新規／再診)");
    EXPECT_EQ(made()[3].name, "検査データ入力／編集");
    EXPECT_EQ(fs::path(made()[3].target).filename(), "labedit");
}

TEST_F(Shortcuts, SubMenuButtonsAskOverTheirForm) {
    put_bytes(folder / "reportone", "");
    start();
    d->click("BUTTON42");
    confirm("総合臨床検査報告書（Ａ４単票用紙専用）");
    d->click("BUTTON62");
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(fs::path(made()[0].target).filename(), "reportone");
}

TEST_F(Shortcuts, WithoutADesktopFolderNothingIsWritten) {
    put_bytes(folder / "menuhub", "");
    d->platform().desktop.set_desktop_folder("  ");
    start();
    confirm("Quorvale MENU");
    d->click("BUTTON103");
    EXPECT_TRUE(made().empty());
}

}  // namespace
}  // namespace qv::menuhub::test
