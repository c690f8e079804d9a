// Every launch entry from its table, programs that are not installed, the online links, the text
// files and the sub-menus.
#include "menuhub/forms.h"
#include "menuhub/menu_launch.h"
#include "menuhub/tests/menu_fixture.h"
#include "runtime/test_handler_check.h"

namespace qv::menuhub::test {
namespace {

using Launch = MenuTest;

// Every launch entry as the menu's design lists it, in the order of the forms: the button, the
// program's file name as the start request gives it, and the pause before the menu ends. Kept apart
// from the menu's own table, so that a wrong entry there fails here.
struct ExpectedLaunch {
    // "MAINFORM" or one of the sub-menu names in kSubmenuOpeners; the tests pass it to
    // open_form_of before they press `control`.
    const char* form;
    const char* control;
    // Extension and letter case count here, since the request is compared as it stands. The name
    // to install, or to find in an error message, comes from it through normalise_program_name:
    // "receptmanual.EXE" is installed and reported as receptmanual.
    const char* program;
    // Compared exactly with the last sleep on the test clock, with no tolerance.
    double pause;
    // Also the beginning of the question's text, which goes on with " を開始します。"; null means that no
    // question is expected before the start.
    const char* confirm_title = nullptr;  // the online links ask first
};

// A row's program must be the one started from a freshly restarted menu, so BUTTON7 stands here
// with its online program only. The extensions are deliberately uneven: .EXE, .exe, and none for
// metabocriteria.
const ExpectedLaunch kExpectedLaunches[] = {
    {"MAINFORM", "BUTTON7", "receptdesk.EXE", 0.3},  // online mode; the manual mode below
    {"MAINFORM", "BUTTON6", "labedit.EXE", 0.3},
    {"MAINFORM", "BUTTON1", "patientbook.exe", 0.3},
    {"MAINFORM", "BUTTON3", "examineeinfo.EXE", 0.3},
    {"MAINFORM", "BUTTON98", "checkupexport.EXE", 0.3},
    {"MAINFORM", "BUTTON18", "ledgerprint.EXE", 0.3},
    {"MAINFORM", "BUTTON19", "recordsearch.EXE", 0.5},
    {"MAINFORM", "BUTTON20", "periodreport.EXE", 0.3},
    {"MAINFORM", "BUTTON31", "datapicker.EXE", 0.3},
    {"MAINFORM", "BUTTON95", "hepatitisroll.EXE", 0.3},
    {"MAINFORM", "BUTTON107", "checkuproll.exe", 0.3},
    {"MAINFORM", "BUTTON50", "routinewatch.EXE", 0.3},
    {"MAINFORM", "BUTTON41", "wbcentry.EXE", 0.3},
    {"MAINFORM", "BUTTON40", "sedimententry.EXE", 0.3},
    {"MAINFORM", "BUTTON83", "chemlink.exe", 0.3, "CHEM-480 ONLINE SYSTEM"},
    {"MAINFORM", "BUTTON93", "hemalink.EXE", 0.3, "HEMA-661 ONLINE SYSTEM"},
    {"MAINFORM", "BUTTON84", "cbclink.exe", 0.3, "CBC-60 ONLINE SYSTEM"},
    {"MAINFORM", "BUTTON85", "striplink.exe", 0.3, "STRIP-T ONLINE SYSTEM"},
    {"MAINFORM", "BUTTON104", "startgate.EXE", 0.3},
    {"FORM2", "BUTTON46", "reportwide.EXE", 0.3},
    {"FORM2", "BUTTON47", "reportone.EXE", 0.3},
    {"FORM2", "BUTTON48", "hemareport.EXE", 0.3},
    {"FORM2", "BUTTON108", "saltreport.exe", 0.3},
    {"FORM3", "BUTTON4", "sheetgen.EXE", 0.3},
    {"FORM3", "BUTTON43", "sheetspec.EXE", 0.3},
    {"FORM3", "BUTTON78", "sheetwork.EXE", 0.3},
    {"FORM3", "BUTTON32", "frailtysheet.EXE", 0.3},
    {"FORM3", "BUTTON80", "checkupcriteria.EXE", 0.3},
    {"FORM3", "BUTTON82", "metabocriteria", 0.3},
    {"FORM6", "BUTTON27", "resultstats.EXE", 0.3},
    {"FORM6", "BUTTON28", "hepatitisstats.EXE", 0.3},
    {"FORM6", "BUTTON30", "resulttable.EXE", 0.3},
    {"FORM7", "BUTTON33", "lungstats.EXE", 0.3},
    {"FORM7", "BUTTON34", "stomachstats.EXE", 0.3},
    {"FORM7", "BUTTON35", "colonstats.EXE", 0.3},
    {"FORM7", "BUTTON36", "prostatestats.EXE", 0.3},
    {"FORM8", "BUTTON90", "meanextract.EXE", 0.3},
    {"FORM8", "BUTTON91", "latestextract.EXE", 0.3},
    {"FORM8", "BUTTON99", "deltaextract.exe", 0.3},
};

// The main window's button that opens each sub-menu.
const std::pair<const char*, const char*> kSubmenuOpeners[] = {
    {"FORM2", "BUTTON42"}, {"FORM3", "BUTTON72"}, {"FORM4", "BUTTON67"},  {"FORM5", "BUTTON69"},
    {"FORM6", "BUTTON74"}, {"FORM7", "BUTTON75"}, {"FORM8", "BUTTON100"},
};

// Opens the sub-menu that holds `form` (nothing for the main window).
void open_form_of(TestDriver& d, std::string_view form) {
    // "MAINFORM" matches no row, so nothing is pressed for it. Each sub-menu has one row, so at
    // most one button is clicked, and the main window must be in front and enabled at the call.
    for (const auto& [name, opener] : kSubmenuOpeners)
        if (form == name) d.click(opener);
}

TEST_F(Launch, EveryEntryStartsItsProgramPausesAndEndsTheMenu) {
    fs::create_directories(lab);
    for (const ExpectedLaunch& entry : kExpectedLaunches) {
        SCOPED_TRACE(std::string(entry.form) + "." + entry.control);
        // A successful launch ends the menu, so each entry needs a run of its own; the count of
        // started programs below also begins again from none.
        restart();
        const std::string program = normalise_program_name(entry.program);
        d->install_program(program);
        open_form_of(*d, entry.form);
        // The answer has to be lined up before the click, because the question comes up while the
        // click is being handled.
        if (entry.confirm_title)
            d->expect_message(entry.confirm_title, piece(std::string(entry.confirm_title) + " を開始します。"),
                              Answer::Ok);
        d->click(entry.control);
        // An assertion that stops the test, since the lines below index the first start.
        ASSERT_EQ(d->started().size(), 1u);
        EXPECT_EQ(d->started()[0].requested, entry.program);
        EXPECT_EQ(d->started()[0].program, program);
        // The menu does not wait for the program to finish: it requests the start, pauses and ends
        // itself.
        EXPECT_FALSE(d->started()[0].waited);
        EXPECT_EQ(d->started()[0].show, ShowMode::NoActivate);
        // Only the last sleep is compared, so any earlier ones in the run do not disturb the
        // check.
        EXPECT_EQ(d->platform().clock.sleeps().back(), entry.pause);
        EXPECT_TRUE(d->ended());
    }
}

// The two exceptions in the launch table, a pause of 0.5 and a name without extension, are written
// out again beside an ordinary main-window entry. A slip made while editing the large table is
// then still caught here.
TEST_F(Launch, SearchPausesLongerAndTheMetabolicCriteriaHaveNoExtension) {
    struct Case {
        const char* form;
        const char* control;
        const char* requested;
        double pause;
    } cases[] = {
        {"MAINFORM", "BUTTON19", "recordsearch.EXE", 0.5},
        {"FORM3", "BUTTON82", "metabocriteria", 0.3},
        {"MAINFORM", "BUTTON104", "startgate.EXE", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        restart();
        d->install_program(normalise_program_name(c.requested));
        open_form_of(*d, c.form);
        d->click(c.control);
        ASSERT_EQ(d->started().size(), 1u);
        EXPECT_EQ(d->started()[0].requested, c.requested);
        EXPECT_EQ(d->platform().clock.sleeps().back(), c.pause);
        EXPECT_TRUE(d->ended());
    }
}

TEST_F(Launch, ReceptionFollowsTheEntryMode) {
    start();
    // Both programs are installed, so a wrong choice shows up as the wrong name in the request and
    // not as a message about a missing program.
    d->install_program("receptdesk");
    d->install_program("receptmanual");
    d->click("RADIO2");
    d->click("BUTTON7");
    EXPECT_EQ(d->started().back().requested, "receptmanual.EXE");
    restart();  // the mode stays manual until changed
    d->install_program("receptdesk");
    // Needed to get back to the online program: the restarted menu still has the manual mode
    // chosen by RADIO2 in the run before.
    d->click("RADIO1");
    d->click("BUTTON7");
    EXPECT_EQ(d->started().back().requested, "receptdesk.EXE");
}

// Every entry, of every kind (plain, online link, white-cell, in a sub-menu), names a program that is
// not installed in one message and leaves the menu as it was before the press.
TEST_F(Launch, ProgramNotInstalledIsNamedAndTheMenuStaysAsItWas) {
    fs::create_directories(lab);
    for (const ExpectedLaunch& entry : kExpectedLaunches) {
        SCOPED_TRACE(std::string(entry.form) + "." + entry.control);
        restart();
        open_form_of(*d, entry.form);
        // Taken after the sub-menu is opened and just before the press: disabled behind a
        // sub-menu, enabled for the main window's own entries. The check after the message
        // compares with this state and not with a fixed one.
        const bool main_enabled = d->form("MAINFORM").enabled();
        // An online link asks first and looks for its program only after Ok, so the two
        // expectations are given in that order.
        if (entry.confirm_title) d->expect_message(entry.confirm_title, piece("を開始します。"), Answer::Ok);
        d->expect_message("エラー", normalise_program_name(entry.program) + " はインストールされていません。");
        d->click(entry.control);
        // The last dialog is the error; for an online link the confirmation comes before it.
        EXPECT_EQ(d->dialogs_shown().back().icon, Icon::Exclamation);
        EXPECT_TRUE(d->started().empty());
        EXPECT_FALSE(d->ended());
        EXPECT_TRUE(d->form(entry.form).is_window());
        EXPECT_EQ(d->form("MAINFORM").enabled(), main_enabled);
        // Every open form is looked at, not just the one pressed, so a pointer changed for the
        // launch and not put back on the window behind would be found too.
        for (Form* form : d->rt().open_forms()) EXPECT_EQ(form->pointer(), Pointer::Arrow) << form->name();
    }
    // The reception entry in manual mode names the manual program; the menu goes on.
    restart();
    d->click("RADIO2");
    d->expect_message("エラー", "receptmanual はインストールされていません。");
    d->click("BUTTON7");
    // Another button pressed after the message shows that the menu still handles clicks, beyond
    // merely not having ended.
    d->click("BUTTON15");
    EXPECT_EQ(d->text("EDIT8"), "0");
    EXPECT_FALSE(d->ended());
}

// A program that is there but fails to start is a file or system failure: the menu's error message,
// and the menu stays.
TEST_F(Launch, ProgramThatFailsToStartGetsTheMenusErrorMessage) {
    // A path that is not found has a title and text of its own; the other two codes share the
    // general ERROR message.
    struct Case {
        int code;
        const char* title;
    } cases[] = {
        {err::path_not_found, "ファイルディスクリプタエラー"},
        {err::permission_denied, "ERROR"},
        {err::system_call, "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        restart();
        // The program counts as installed and throws only when it is started, which leads past the
        // "not installed" message to the menu's error handling.
        d->install_program("checkupexport", [code = c.code] { throw RuntimeError(code, "checkupexport failed"); });
        d->expect_message(c.title, piece(c.code == err::path_not_found ? "ファイルディスクリプタに問題があるか"
                                                                       : "エラ－が発生しました！"));
        d->click("BUTTON98");
        EXPECT_FALSE(d->ended());
        EXPECT_EQ(d->form("MAINFORM").pointer(), Pointer::Arrow);
    }
}

// The same system_call failure that brings up ERROR for BUTTON98 shows no dialog here. The silence
// covers failed starts only: a wbcentry that is not installed is still named, as the test over all
// entries checks.
TEST_F(Launch, WhiteCellEntryPassesOverAFailedStartSilently) {
    start();
    d->install_program("wbcentry", [] { throw RuntimeError(err::system_call, "wbcentry failed"); });
    d->click("BUTTON41");
    EXPECT_FALSE(d->ended());
    EXPECT_TRUE(d->dialogs_shown().empty());
    EXPECT_EQ(d->form("MAINFORM").pointer(), Pointer::Arrow);
}

TEST_F(Launch, OnlineLinkCancelledStartsNothing) {
    start();
    // Installed, so that an empty list of starts can only come from the Cancel answer.
    d->install_program("chemlink");
    d->expect_message("CHEM-480 ONLINE SYSTEM", piece("CHEM-480 ONLINE SYSTEM を開始します。"), Answer::Cancel);
    d->click("BUTTON83");
    EXPECT_TRUE(d->started().empty());
    EXPECT_FALSE(d->ended());
}

TEST_F(Launch, TextFilesOpenWhenPresentAndAMissingOneIsNamed) {
    start();
    d->expect_message("エラー", (folder / "readme.txt").string() + " が見つかりません。");
    d->click("BUTTON77");
    EXPECT_TRUE(d->opened_documents().empty());
    // Both files appear while the menu is running, so their presence has to be looked up at each
    // press and not once at the start.
    put_bytes(folder / "readme.txt", "read me");
    put_bytes(folder / "CHEM-480.txt", "chem");
    d->click("BUTTON77");
    d->click("BUTTON102");
    ASSERT_EQ(d->opened_documents().size(), 2u);
    EXPECT_EQ(fs::path(d->opened_documents()[0]).filename(), "readme.txt");
    EXPECT_EQ(fs::path(d->opened_documents()[1]).filename(), "CHEM-480.txt");
    EXPECT_FALSE(d->ended());
    // A desktop without a document opener: the opener is named, and the menu stays.
    d->platform().programs.remove_document_opener();
    // readme.txt exists by now, so the message can only concern the opener. The count of opened
    // documents stays at the 2 from before.
    d->expect_message("エラー", "xdg-open はインストールされていません。");
    d->click("BUTTON77");
    EXPECT_EQ(d->opened_documents().size(), 2u);
    EXPECT_FALSE(d->ended());
    EXPECT_TRUE(d->form("MAINFORM").enabled());
}

// Each sub-menu is opened twice in the same run, left first by its cancel button and then by its
// close box. The second opening therefore also shows that the first way out left the main window
// able to open it again.
TEST_F(Launch, SubMenusDisableTheMainWindowUntilTheyAreLeftByEitherWay) {
    start();
    for (const SubmenuButton& s : submenu_buttons()) {
        SCOPED_TRACE(s.form);
        for (const bool close_box : {false, true}) {
            d->click(s.control);
            Form& sub = d->form(s.form);
            EXPECT_FALSE(d->form("MAINFORM").enabled());
            EXPECT_TRUE(sub.always_on_top());
            EXPECT_EQ(sub.caption(), form_table(s.form).caption);
            if (close_box) d->close(s.form);
            else d->click(s.cancel);
            EXPECT_FALSE(sub.is_window());
            EXPECT_TRUE(d->form("MAINFORM").enabled());
            EXPECT_FALSE(d->form("MAINFORM").always_on_top());
        }
    }
}

TEST_F(Launch, SubMenuDrawsItsBannerAndCaptions) {
    start();
    d->click("BUTTON74");
    EXPECT_EQ(d->text("BUTTON27"), "健診結果集計表");
    // The banner is drawn on the form's surface and is not a control, so it is looked up by its
    // drawing position; the null check must come before the text and font are read.
    const DrawOp* title = d->surface("FORM6").text_at(83, 13);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "健診結果集計(総合)");
    EXPECT_TRUE(title->font.bold);
}

TEST_F(Launch, PrintSubMenuShowsTheStoredMainPaper) {
    start();
    d->click("BUTTON42");
    EXPECT_EQ(d->control("RADIO3").value(), 1);
    EXPECT_TRUE(d->control("BUTTON46").font().bold);
    EXPECT_FALSE(d->control("BUTTON47").font().bold);
    d->click("RADIO4");
    // The whole record is 256 bytes: the digit "2" for RADIO4, 9 spaces that fill the first 10
    // bytes, then 246 zero bytes. It is compared right after the click, so the choice must be
    // written at once and not when the window is left.
    const std::string expected = "2" + std::string(9, ' ') + std::string(246, '\0');
    EXPECT_EQ(file(lab / "INSATU_MAIN"), expected);
    EXPECT_TRUE(d->control("BUTTON47").font().bold);
    EXPECT_FALSE(d->control("BUTTON46").font().bold);
    EXPECT_TRUE(d->control("RADIO4").font().bold);
    // Leaving by BUTTON44 does not undo the choice: the window opened again shows RADIO4 selected
    // and BUTTON47 in bold.
    d->click("BUTTON44");
    d->click("BUTTON42");
    EXPECT_EQ(d->control("RADIO4").value(), 1);
    EXPECT_EQ(d->control("RADIO3").value(), 0);
    EXPECT_TRUE(d->control("BUTTON47").font().bold);
}

TEST_F(Launch, PrintSubMenuThatCannotReadItsSettingClosesAgain) {
    start();
    // A folder in the place of the setting file makes the read fail. It is made after start(), so
    // only the opening of the window meets it, and the data folder must already exist, as
    // create_directory makes just the last level.
    fs::create_directory(lab / "INSATU_MAIN");
    d->expect_message("ERROR", piece("「データ･ドライブの設定」"));
    d->click("BUTTON42");
    // The window must be gone altogether, not just hidden, and the main window enabled again;
    // otherwise the user would be left with no window to use.
    EXPECT_EQ(d->rt().find_form("FORM2"), nullptr);
    EXPECT_TRUE(d->form("MAINFORM").enabled());
}

}  // namespace
}  // namespace qv::menuhub::test

namespace qv::menuhub::test {
namespace {

TEST_F(Launch, EveryHandlerNamesAControlAndAnEventOfTheMenusForms) {
    start();
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // names of the offending handlers.
    EXPECT_EQ(handlers_without_control(*menu, d->rt().resources()), std::vector<std::string>{});
    EXPECT_EQ(forms_off_screen(d->rt().resources()), std::vector<std::string>{})
        << "every window fits a 1280 × 1024 screen with its frame";
}

TEST_F(Launch, EveryVisibleButtonOfEveryFormDoesSomething) {
    start();
    for (const FormTable& form : menu_forms())
        for (const ControlRow& row : form.rows)
            if (row.kind == ControlKind::Button && !(row.flags & kHidden)) {
                // Handlers are looked up by button name plus "_ON", without the form's name, for
                // example BUTTON27_ON for the button on FORM6. Only the presence of a handler is
                // checked, nothing is pressed, and buttons flagged hidden are left out.
                EXPECT_TRUE(menu->has_handler(std::string(row.name) + "_ON")) << form.name << "." << row.name;
            }
}

}  // namespace
}  // namespace qv::menuhub::test
