// Start-up, settings, leaving, the error handler and the handler table.
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "runtime/test_handler_check.h"
#include "salt_fixture.h"

#include <filesystem>

namespace saltreport_test {
namespace {

// Both helpers return the names of offenders, and comparing with an empty vector rather than
// asking for emptiness makes a failed check print those names. The folder holds one salt visit
// because an empty list would raise the NOT EXIST DATA message during the start.
TEST(Startup, EveryHandlerNamesAControlAndAnEventAndTheWindowIsSaltreports) {
    Folder f;
    f.visits({salt_on("2024/05/01")});
    Session s;
    s.start(f);
    EXPECT_EQ(qv::handlers_without_control(*s.module, s.d.rt().resources()), std::vector<std::string>{})
        << "no carried window or hidden control";
    EXPECT_EQ(qv::forms_off_screen(s.d.rt().resources()), std::vector<std::string>{});
    EXPECT_EQ(s.d.form("MAINFORM").caption(), "Quorvale_推定塩分摂取量測定結果報告書");
    EXPECT_EQ(s.d.control("BUTTON33").caption(), "報告済みステータス(PRESENT)の変更");
    EXPECT_EQ(s.d.control("BUTTON33").font().size, 14);
    EXPECT_NE(s.d.text("EDIT336").find("印刷ボタンをどうぞ。名前(カナ)の検索で"), std::string::npos);
    EXPECT_EQ(s.d.rt().find_form("FORM5"), nullptr);
}

// A bare scratch folder takes the place of the fixture's Folder, so the start itself has to make
// the settings file, the database folder and its subfolders. Session::start wants a Folder, hence
// the module is set by hand here, with no printer given.
TEST(Startup, WithoutDdrrOrKensuuEnTheFilesAreCreatedAndTheCountIs50) {
    qv::testsupport::ScratchFolder program{"qv-salt"};
    Session s;
    // Queued before the start, since the message comes up while the program is starting.
    s.d.expect_message("NOT EXIST DATA", "推定塩分摂取量測定実施者を検索できませんでした。      ");
    s.module = &s.d.start<qv::saltreport::Saltreport>(program.path);
    for (const char* folder : {"LABFILES", "LABFILES/GAZO", "LABFILES/WBCC", "LABFILES/JOUHOU"})
        EXPECT_TRUE(std::filesystem::is_directory(program.path / folder)) << folder;
    EXPECT_TRUE(std::filesystem::exists(program.path / "DDRR"));
    EXPECT_EQ(s.state().DB_FOLDER, program.path / "LABFILES");
    EXPECT_EQ(s.state().ROW_LIMIT, "50");
    EXPECT_TRUE(s.rows().empty());
    EXPECT_TRUE(s.d.rows("COMBO1").empty()) << "no salt visit, no date";
    EXPECT_FALSE(s.d.ended());
}

TEST(Startup, DdrrPrefixNamesTheDatabaseFolderAndDataPIsNotRead) {
    Folder f;
    // Three identical visits must give three rows: the list does not merge equal ones.
    std::vector<Visit> visits(3, salt_on("2024/05/01"));
    f.visits(visits);
    // A path other than the folder's own, so a start that followed DATA_P would fail the DB_FOLDER
    // check.
    f.setting(qv::settings::DATA_P, "/nowhere/LABFILES/");
    Session s;
    s.start(f);
    EXPECT_EQ(s.state().DB_FOLDER, f.labfiles());
    EXPECT_EQ(s.rows().size(), 3u);
}

// A setting that is present but blank is a case apart from a missing one: blanks give 100, while a
// missing setting gives 50 in the test above.
TEST(Startup, BlankKensuuEnListsAtMost100) {
    Folder f;
    // All 120 visits carry a salt value, so that the limit alone can shorten the list to 100.
    f.visits(std::vector<Visit>(120, salt_on("2024/05/01")));
    f.setting(qv::settings::KENSUU_EN, "  ");
    Session s;
    s.start(f);
    EXPECT_EQ(s.rows().size(), 100u);
    EXPECT_EQ(s.state().ROW_LIMIT, "100");
}

TEST(Startup, ListCountAnswers) {
    struct Case {
        std::vector<std::string> answers;  // the input box's answers in turn
        const char* stored;
        int beeps;
    };
    // Zero, a negative number, text and a cancelled box all end at 50. 2500 is cut to the ceiling
    // of 2000, while 2000 itself passes. Spaces around 12 are dropped before it is stored. An
    // empty answer beeps once and the box asks again, so that case needs a second answer, 30.
    const Case cases[] = {
        {{"0"}, "50", 0},      {{"-3"}, "50", 0},     {{"abc"}, "50", 0},    {{"2500"}, "2000", 0},
        {{"2000"}, "2000", 0}, {{"  12  "}, "12", 0}, {{"", "30"}, "30", 1}, {{qv::cancelled_text}, "50", 0},
    };
    for (const Case& c : cases) {
        // A fresh folder and session for each case, because the stored count and the number of
        // beeps would otherwise carry over to the next.
        Folder f;
        Session s;
        s.d.expect_message("NOT EXIST DATA", qv::piece("推定塩分摂取量"));
        s.start(f);
        // The answers are queued before the menu call because the box opens, and after an empty
        // answer reopens, inside that one call.
        for (const std::string& answer : c.answers) s.d.expect_input("リスト表示件数", answer);
        s.d.menu("KENSUU");
        EXPECT_EQ(s.state().ROW_LIMIT, c.stored) << c.answers.back();
        EXPECT_EQ(qv::read_setting(f.program(), qv::settings::KENSUU_EN), c.stored);
        EXPECT_EQ(s.d.beeps(), c.beeps);
    }
}

// The folder has no visits, yet no NOT EXIST DATA message is expected: the second instance ends
// before it gets as far as the list.
TEST(Startup, SecondInstanceSaysSoAndEndsWithoutTheMenu) {
    Folder f;
    Session s;
    s.d.platform().instance.set_running("saltreport");
    qv::testsupport::expect_second_instance(s.d);
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    EXPECT_TRUE(s.d.started().empty());
}

TEST(Startup, EndButtonAndCloseBoxStartTheMenu) {
    for (const bool close_box : {false, true}) {
        Folder f;
        f.visits({salt_on("2024/05/01")});
        Session s;
        s.d.install_program("menuhub");
        s.start(f);
        if (close_box) s.d.close("MAINFORM");
        else s.d.click("BUTTON56");
        EXPECT_TRUE(s.d.ended());
        // ASSERT rather than EXPECT, as the next line indexes the first entry.
        ASSERT_EQ(s.d.started().size(), 1u);
        // The comparison is exact: this command ends in a space, while the one the error handler
        // starts the menu with has none.
        EXPECT_EQ(s.d.started()[0].requested, "menuhub.EXE ");
    }
}

// A rosterpick stand-in that fails with `code` makes an error inside a handler.
void fail_with(Session& s, int code) {
    // The code is captured by value because the lambda runs later, at the click, when this
    // function has returned.
    s.d.install_program("rosterpick", [code] { throw qv::RuntimeError(code, "stand-in failure"); });
}

TEST(Errors, NetworkAndOtherErrors) {
    {
        Folder f;
        f.visits({salt_on("2024/05/01")});
        // Filled beforehand so that the last check of this block can see the handler empty it.
        f.setting(qv::settings::DATA_P, "/somewhere/");
        Session s;
        fail_with(s, 27);
        s.d.install_program("menuhub");
        s.start(f);
        s.d.expect_message("システムエラー", qv::piece("ネットワークが切断"));
        s.d.expect_message("システムエラー", qv::piece("再度実行して下さい。"));
        s.d.click("BUTTON17");
        EXPECT_TRUE(s.d.ended());
        EXPECT_EQ(s.d.started().back().requested, "menuhub.EXE");
        EXPECT_EQ(qv::read_setting(f.program(), qv::settings::DATA_P), "");
    }
    {
        Folder f;
        f.visits({salt_on("2024/05/01")});
        Session s;
        fail_with(s, 9);
        s.start(f);
        s.d.expect_message("エラー(ERR:9)", "エラーが発生しました。   \r\n発生原因を確認して下さい。   ");
        s.d.click("BUTTON17");
        EXPECT_TRUE(s.d.ended());
        // The failing start of rosterpick is recorded too, so a single entry means that the menu
        // was not started after this error.
        EXPECT_EQ(s.d.started().size(), 1u) << "rosterpick only";
    }
}

TEST(Errors, MovedDatabaseAsksForTheDataFileChosenOrCancelled) {
    for (const bool chosen : {true, false}) {
        Folder f;
        f.visits({salt_on("2024/05/01")});
        Folder db;
        // Two visits against the one in the first folder: the row count tells which database the
        // list was read from.
        db.visits({salt_on("2024/05/01"), salt_on("2024/05/02")});
        Session s;
        s.start(f);
        // Removed after the start, so the rows are already listed and the loss is met first by the
        // status change.
        std::filesystem::remove_all(f.labfiles());
        // The status change needs TUKE_2021 of the database, which has gone.
        s.d.click("BUTTON58");
        s.d.expect_message("報告済みステータス(PRESENT)の変更", qv::piece("報告済(DONE)"), qv::Answer::Yes);
        s.d.expect_message("ファイルディスクリプタ・エラー", qv::piece("データベース・ファイル"));
        if (chosen) {
            s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("「DATA」ファイル"));
            s.d.expect_open_file("ＤＢ用ファイルの選択", (db.labfiles() / "DATA").string());
        } else {
            s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("「DATA」ファイル"), qv::Answer::Cancel);
        }
        s.d.click("BUTTON33");
        EXPECT_FALSE(s.d.ended());
        if (chosen) {
            EXPECT_EQ(s.state().DB_FOLDER, db.labfiles());
            EXPECT_EQ(s.rows().size(), 2u);
            // Joining with an empty name adds a trailing separator: the setting holds the chosen
            // file's folder ending in a separator, not the path of DATA itself.
            EXPECT_EQ(qv::trimmed(qv::read_setting(f.program(), qv::settings::DATA_P)), (db.labfiles() / "").string());
        } else {
            EXPECT_EQ(s.state().DB_FOLDER, f.labfiles());
        }
    }
}

}  // namespace
}  // namespace saltreport_test
