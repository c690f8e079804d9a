// The error handler: network, file and other errors, the database-file choice and an error inside the
// handler.
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "reportone_fixture.h"

namespace reportone_test {
namespace {

// A rosterpick stand-in that fails with `code` makes an error inside a handler.
void fail_with(Session& s, int code) {
    s.d.install_program("rosterpick", [code] { throw qv::RuntimeError(code, "stand-in failure"); });
}

TEST(Errors, NetworkErrorBlanksDataPStartsTheMenuAndEnds) {
    Folder f;
    // The setting starts with a path so that the empty value read at the end proves the handler
    // blanked it.
    f.setting(qv::settings::DATA_P, "/somewhere/");
    Session s;
    fail_with(s, 27);
    s.d.install_program("menuhub");
    s.start(f);
    s.d.expect_message("システムエラー", qv::piece("ネットワークが切断"));
    s.d.expect_message("システムエラー", qv::piece("再度実行して下さい。"));
    s.d.click("BUTTON17");
    EXPECT_TRUE(s.d.ended());
    // The failed start of rosterpick is recorded as well, which puts the menu at index 1. The
    // assertion guards the two reads of that index.
    ASSERT_EQ(s.d.started().size(), 2u);
    EXPECT_EQ(s.d.started()[1].requested, "menuhub.EXE");
    EXPECT_EQ(s.d.started()[1].show, qv::ShowMode::NoActivate);
    EXPECT_EQ(qv::read_setting(f.program(), qv::settings::DATA_P), "");
}

TEST(Errors, OtherErrorShowsItsCodeAndEndsWithoutTheMenu) {
    Folder f;
    Session s;
    fail_with(s, 9);
    s.start(f);
    s.d.expect_message("エラー(ERR:9)", "エラーが発生しました。   \r\n発生原因を確認して下さい。   ");
    s.d.click("BUTTON17");
    EXPECT_TRUE(s.d.ended());
    EXPECT_EQ(s.d.started().size(), 1u) << "rosterpick only";
}

TEST(Errors, ErrorInsideTheHandlerEndsTheProgram) {
    Folder f;
    // A folder of the same name stands where the setting's file should be, so blanking it raises a
    // second error while the first is being handled.
    std::filesystem::create_directory(f.program() / "DATA_P");  // DATA_P cannot be written
    Session s;
    fail_with(s, 27);
    s.start(f);
    s.d.expect_message("システムエラー", qv::piece("ネットワーク"));
    s.d.expect_message("システムエラー", qv::piece("再度実行"));
    s.d.click("BUTTON17");
    EXPECT_TRUE(s.d.ended());
}

TEST(Errors, FileErrorAsksForTheDatabaseFileAndCancelCarriesOn) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    // The folder is removed after the start, so the program opens normally and the file error
    // first comes with BUTTON16.
    std::filesystem::remove_all(f.labfiles());
    s.d.expect_message("ファイルディスクリプタ・エラー", qv::piece("データベース・ファイル"));
    s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("「DATA」ファイル"), qv::Answer::Cancel);
    s.d.click("BUTTON16");
    EXPECT_FALSE(s.d.ended());
    EXPECT_EQ(s.state().DB_FOLDER, f.labfiles());
}

TEST(Errors, ChosenDatabaseFileHoldsForTheRunAndGoesToDataP) {
    Folder f;
    Folder db;
    // The first folder has no visits and this one has two, so two rows show that the list was read
    // again from the chosen folder.
    db.visits({Visit{}, Visit{}});
    Session s;
    s.start(f);
    std::filesystem::remove_all(f.labfiles());
    s.d.expect_message("ファイルディスクリプタ・エラー", qv::piece("データベース・ファイル"));
    s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("DATA"));
    s.d.expect_open_file("ＤＢ用ファイルの選択", (db.labfiles() / "DATA").string());
    s.d.click("BUTTON16");
    EXPECT_EQ(s.rows().size(), 2u);
    EXPECT_EQ(s.state().DB_FOLDER, db.labfiles());
    // Joining with an empty name adds the closing separator: the setting is stored with it, while
    // DB_FOLDER is held without.
    EXPECT_EQ(qv::read_setting(f.program(), qv::settings::DATA_P), (db.labfiles() / "").string());
}

TEST(Errors, AnUnusableChoiceAsksAgainUntilCancelled) {
    Folder f;
    Session s;
    s.start(f);
    std::filesystem::remove_all(f.labfiles());
    // Each unusable path brings the same error back, so two rounds are queued with a path and a
    // third ends with Cancel, all answered within the single click below.
    for (int round = 0; round < 2; ++round) {
        s.d.expect_message("ファイルディスクリプタ・エラー", qv::piece("データベース・ファイル"));
        s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("DATA"));
        s.d.expect_open_file("ＤＢ用ファイルの選択", "/no/such/folder/DATA");
    }
    s.d.expect_message("ファイルディスクリプタ・エラー", qv::piece("データベース・ファイル"));
    s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("DATA"), qv::Answer::Cancel);
    s.d.click("BUTTON16");
    EXPECT_FALSE(s.d.ended());
}

}  // namespace
}  // namespace reportone_test
