// The maintenance entries: tokens, programs and endings from their table, and the password steps.
#include "menuhub/menu_maintenance.h"
#include "menuhub/tests/menu_fixture.h"

namespace qv::menuhub::test {
namespace {

using Maintenance = MenuTest;

// Answers everything an entry asks before its program starts: notices OK or Yes, the right password.
void expect_way_in(TestDriver& d, const MaintenanceEntry& entry, const std::string& password) {
    for (const Notice& n : entry.before) d.expect_message(n.title, n.text, n.yes_no ? Answer::Yes : Answer::Ok);
    if (entry.input_title) d.expect_input(entry.input_title, password);
    for (const Notice& n : entry.after) d.expect_message(n.title, n.text, Answer::Yes);
}

TEST_F(Maintenance, EveryEntryPutsItsTokenStartsItsProgramAndEndsAsItsRowSays) {
    fs::create_directories(lab);
    for (const MaintenanceEntry& entry : maintenance_entries()) {
        SCOPED_TRACE(entry.control);
        restart();
        std::string clipboard_at_start;
        d->install_program(entry.program, [&] { clipboard_at_start = d->clipboard(); });
        if (std::string_view(entry.form) == "FORM4") d->click("BUTTON67");
        expect_way_in(*d, entry, "75068");
        d->click(entry.control);
        ASSERT_EQ(d->started().size(), 1u);
        EXPECT_EQ(d->started()[0].program, entry.program);
        EXPECT_EQ(clipboard_at_start, token_text(menu->config(), entry.token));
        EXPECT_EQ(d->clipboard(), clipboard_at_start);  // the menu leaves the token there
        const auto& sleeps = d->platform().clock.sleeps();
        const bool paused = !sleeps.empty() && sleeps.back() == 0.3;
        switch (entry.ending) {
        case Ending::A:
            EXPECT_TRUE(d->ended());
            EXPECT_FALSE(paused);
            break;
        case Ending::B:
        case Ending::C:
            EXPECT_TRUE(d->ended());
            EXPECT_TRUE(paused);
            break;
        case Ending::D:
            EXPECT_TRUE(d->started()[0].waited);
            EXPECT_FALSE(d->ended());
            EXPECT_TRUE(d->form("MAINFORM").enabled());
            break;
        }
    }
}

// After every confirmation and the password, a program that is not installed is named, and the menu
// is as it was before the press: open, windows enabled as they were, arrow pointer, and no token left
// on the clipboard for a program started later.
TEST_F(Maintenance, EntryWhoseProgramIsNotInstalledIsNamedAndTheMenuStaysAsItWas) {
    fs::create_directories(lab);
    for (const MaintenanceEntry& entry : maintenance_entries()) {
        SCOPED_TRACE(entry.control);
        restart();
        d->platform().clipboard.set_text("before");
        if (std::string_view(entry.form) == "FORM4") d->click("BUTTON67");
        const bool main_enabled = d->form("MAINFORM").enabled();
        expect_way_in(*d, entry, "75068");
        d->expect_message("エラー", std::string(entry.program) + " はインストールされていません。");
        d->click(entry.control);
        EXPECT_TRUE(d->started().empty());
        EXPECT_FALSE(d->ended());
        EXPECT_EQ(d->clipboard(), "before");
        EXPECT_TRUE(d->form(entry.form).is_window());
        EXPECT_EQ(d->form("MAINFORM").enabled(), main_enabled);
        for (Form* form : d->rt().open_forms()) EXPECT_EQ(form->pointer(), Pointer::Arrow) << form->name();
    }
}

TEST_F(Maintenance, TokensHaveTheAgreedLengths) {
    const MenuConfig config;
    EXPECT_EQ(config.maintenance_token.size(), 10u);
    EXPECT_EQ(config.exchange_token.size(), 7u);
    EXPECT_EQ(config.storewipe_token.size(), 15u);
    EXPECT_EQ(config.tablecopy_token.size(), 9u);
}

TEST_F(Maintenance, PasswordIsAskedInPasswordModeUntilRightOrCancelled) {
    start();
    d->install_program("datahome");
    const std::string title = "デ－タ・ドライブの設定(ファイル保護の為パスワ－ドが必要です)";
    // Wrong, empty and a blank inside are refused; blanks around it are not.
    for (const char* wrong : {"12345", "", "   ", "750 68"}) {
        d->expect_input(title, wrong);
        d->expect_message("デ－タ・ドライブの設定", "パスワ－ドが違います ！");
    }
    d->expect_input(title, "　75068 ");
    d->click("BUTTON9");
    EXPECT_TRUE(d->ended());
    for (const DialogRecord& shown : d->dialogs_shown()) {
        if (shown.kind != DialogKind::Input) continue;
        EXPECT_EQ(shown.text, "パスワ－ドをどうぞ");
        EXPECT_EQ(shown.default_text, "");
        EXPECT_TRUE(shown.password);
        EXPECT_EQ(shown.max_length, 64);
        EXPECT_EQ(shown.icon, Icon::None);
    }
    EXPECT_EQ(d->started().back().program, "datahome");
}

TEST_F(Maintenance, CancelOnThePasswordLeavesSilently) {
    start();
    d->platform().clipboard.set_text("before");
    d->install_program("datafix");
    d->expect_input("データの補正(ファイル保護の為パスワ－ドが必要です)", cancelled_text);
    d->click("BUTTON26");
    EXPECT_TRUE(d->started().empty());
    EXPECT_EQ(d->clipboard(), "before");
    EXPECT_FALSE(d->ended());
}

TEST_F(Maintenance, PasswordComesFromTheSettingsFile) {
    put_bytes(folder / "menuhub.conf", "# maintenance\nMAINTENANCE_PASSWORD = 31415\nMAINTENANCE_TOKEN=ABCDEFGHIJ\n");
    start();
    d->install_program("datafix");
    d->expect_input("データの補正(ファイル保護の為パスワ－ドが必要です)", "75068");
    d->expect_message("データの補正", "パスワ－ドが違います ！");
    d->expect_input("データの補正(ファイル保護の為パスワ－ドが必要です)", "31415");
    d->click("BUTTON26");
    EXPECT_EQ(d->clipboard(), "ABCDEFGHIJ");
}

TEST_F(Maintenance, DatabaseDeletionStopsAtAnyNo) {
    const MaintenanceEntry& wipe =
        *std::find_if(maintenance_entries().begin(), maintenance_entries().end(),
                      [](const auto& e) { return std::string_view(e.control) == "BUTTON14"; });
    for (int refused = 0; refused < 3; ++refused) {
        SCOPED_TRACE(refused);
        restart();
        d->install_program("storewipe");
        const Notice* notices[] = {&wipe.before[0], &wipe.after[0], &wipe.after[1]};
        for (int step = 0; step <= refused; ++step) {
            if (step == 1) d->expect_input(wipe.input_title, "75068");
            d->expect_message(notices[step]->title, notices[step]->text, step == refused ? Answer::No : Answer::Yes);
        }
        d->click("BUTTON14");
        EXPECT_TRUE(d->started().empty());
        EXPECT_TRUE(d->form("MAINFORM").enabled());
    }
}

TEST_F(Maintenance, WaitingEntryWhoseProgramFailsLeavesTheMenuAsItWas) {
    start();
    d->install_program("tablesync", [] { throw RuntimeError(err::system_call, "tablesync failed"); });
    const MaintenanceEntry& copy =
        *std::find_if(maintenance_entries().begin(), maintenance_entries().end(),
                      [](const auto& e) { return std::string_view(e.control) == "BUTTON16"; });
    expect_way_in(*d, copy, "75068");
    d->click("BUTTON16");
    EXPECT_TRUE(d->form("MAINFORM").enabled());
    EXPECT_FALSE(d->ended());
    EXPECT_EQ(d->dialogs_shown().size(), 3u);  // two notices and the password: the failure is passed over
}

TEST_F(Maintenance, MainWindowIsDisabledWhileTheWaitedProgramRuns) {
    start();
    bool enabled_meanwhile = true;
    d->install_program("tablesync", [&] { enabled_meanwhile = d->form("MAINFORM").enabled(); });
    const MaintenanceEntry& copy = maintenance_entries()[5];
    ASSERT_STREQ(copy.control, "BUTTON16");
    expect_way_in(*d, copy, "75068");
    d->click("BUTTON16");
    EXPECT_FALSE(enabled_meanwhile);
    EXPECT_TRUE(d->form("MAINFORM").enabled());
}

}  // namespace
}  // namespace qv::menuhub::test
