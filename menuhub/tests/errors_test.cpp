// The error-handling sub-menu: lock release, routine-file destination and data-drive reset.
#include "common/lock_records.h"
#include "common/settings_files.h"
#include "menuhub/tests/menu_fixture.h"

namespace qv::menuhub::test {
namespace {

constexpr const char* kLockTitle = "ﾁｪｯｸｲﾝ･ﾁｪｯｸｱｳﾄのﾛｯｸ解除";

// Fixture for FORM5's entries. A click runs the whole handler, dialogs included, so the answers
// are queued before it and the files can be checked straight after it.
class ErrorMenu : public MenuTest {
protected:
    void open() {
        start();
        d->click("BUTTON69");
    }
    // Walks the successful release: the question is answered Yes, then the plain closing message
    // must follow. A test where some lock stays held cannot use this, because the closing text
    // differs.
    void release() {
        d->expect_message(kLockTitle, piece("実行してよろしいですか？"), Answer::Yes);
        d->expect_message(kLockTitle, "ロックは解除されました。      ");
        d->click("BUTTON8");
    }
    // Builds the record with the DATA_B layout. DATA_P and DATA_C are written through it too, as
    // their records have the same widths.
    std::string pointer(const fs::path& folder_named) {
        return settings_record(settings::DATA_B, folder_named.string());
    }
};

TEST_F(ErrorMenu, LockReleaseBlanksHeldLocksAndLeavesEmptyOnesEmpty) {
    // The data folder is made here because the start, which would otherwise make it, runs only
    // inside open().
    fs::create_directories(lab);
    put_bytes(lab / "LBQ_CHE", lock_record::record(true));
    put_bytes(lab / "PSLOCK_5", "CHECH");  // shorter than a record
    put_bytes(lab / "MEMOC", "");
    open();
    release();
    // A released lock is a full 256-byte record, 20 spaces and 236 zero bytes, so the 5-byte
    // PSLOCK_5 grows to that length.
    const std::string blank = std::string(20, ' ') + std::string(236, '\0');
    EXPECT_EQ(file(lab / "LBQ_CHE"), blank);
    EXPECT_EQ(file(lab / "PSLOCK_5"), blank);
    EXPECT_EQ(file(lab / "MEMOC"), "");
    EXPECT_EQ(file(lab / "KENSAKU_1"), "");  // a missing lock is created empty
    EXPECT_TRUE(d->control("BUTTON70").has_focus());
}

// A lock that cannot be written is passed over, the others are released, and the closing message
// names the ones still held instead of calling the release done.
TEST_F(ErrorMenu, LockReleaseNamesTheLocksItCouldNotRelease) {
    fs::create_directories(lab / "LBQ_CHE");  // a folder where the lock file should be
    fs::create_directories(lab / "PSLOCK_2");
    put_bytes(lab / "MEMOC", lock_record::record(true));
    const fs::path wbc = dir / "wbc";
    fs::create_directories(wbc);
    put_bytes(wbc / "HAKK_CHE", lock_record::record(true));
    put_bytes(folder / "DATA_B", pointer(wbc));
    open();
    d->expect_message(kLockTitle, piece("実行してよろしいですか？"), Answer::Yes);
    // The text is given whole, not as a piece, so a further lock in the list, or another order,
    // would fail the test.
    d->expect_message(kLockTitle, "次のロックは解除できませんでした。      \r\n\r\n" + (lab / "LBQ_CHE").string() +
                                      "\r\n" + (lab / "PSLOCK_2").string());
    d->click("BUTTON8");
    EXPECT_EQ(d->dialogs_shown().back().icon, Icon::Exclamation);
    EXPECT_EQ(file(lab / "MEMOC"), lock_record::record(false));
    EXPECT_EQ(file(wbc / "HAKK_CHE"), lock_record::record(false));
    EXPECT_TRUE(fs::is_directory(lab / "LBQ_CHE"));
    EXPECT_TRUE(d->control("BUTTON70").has_focus());
}

TEST_F(ErrorMenu, LockReleaseAnsweredNoChangesNothing) {
    fs::create_directories(lab);
    put_bytes(lab / "LBQ_CHE", lock_record::record(true));
    open();
    d->expect_message(kLockTitle, piece("ロックが"), Answer::No);
    d->click("BUTTON8");
    EXPECT_EQ(file(lab / "LBQ_CHE"), lock_record::record(true));
    // A confirmed release creates missing locks, so the absence of CHEC shows that No stopped the
    // handler before it touched the folder.
    EXPECT_FALSE(fs::exists(lab / "CHEC"));
}

TEST_F(ErrorMenu, PointedFoldersGetTheirLocksBlankedButNeverNewFiles) {
    const fs::path wbc = dir / "wbc", sediment = dir / "sediment";
    fs::create_directories(wbc);
    fs::create_directories(sediment);
    put_bytes(wbc / "HAKK_CHE", lock_record::record(true));
    put_bytes(folder / "DATA_B", pointer(wbc));
    put_bytes(folder / "DATA_C", pointer(sediment));  // holds no N_CHIN_CHE
    open();
    release();
    EXPECT_EQ(file(wbc / "HAKK_CHE"), lock_record::record(false));
    // In the data folder a missing lock is created empty; in a folder reached through a pointer it
    // must stay missing.
    EXPECT_FALSE(fs::exists(sediment / "N_CHIN_CHE"));
}

TEST_F(ErrorMenu, BlankPointerNamesNoFolder) {
    // Two forms of a pointer without a folder are covered: a full record with a blank name, and a
    // file of no bytes.
    put_bytes(folder / "DATA_B", pointer(""));
    put_bytes(folder / "DATA_C", "");
    put_bytes(folder / "HAKK_CHE", lock_record::record(true));  // "\HAKK_CHE" must not land here
    open();
    release();
    EXPECT_EQ(file(folder / "HAKK_CHE"), lock_record::record(true));
    EXPECT_FALSE(fs::exists(folder / "N_CHIN_CHE"));
}

TEST_F(ErrorMenu, UnreachableLocksArePassedOver) {
    // open() does not fit here: the folder has to vanish between the start, which makes the data
    // folders, and the click that opens the sub-menu.
    start();
    fs::remove_all(lab);  // the data folder went away after the start
    d->click("BUTTON69");
    d->expect_message(kLockTitle, piece("実行してよろしいですか？"), Answer::Yes);
    d->expect_message(kLockTitle, piece("次のロックは解除できませんでした。"));
    d->click("BUTTON8");
    // The added line end lets the last lock match like the others. Searching with a line end on
    // both sides finds whole lines, so CHEC is not satisfied by a longer name that begins with it.
    const std::string text = d->dialogs_shown().back().text + "\r\n";
    for (const char* lock : {"CHEC", "LBQ_CHE", "KENSAKU_1"})
        EXPECT_NE(text.find("\r\n" + (lab / lock).string() + "\r\n"), std::string::npos) << lock;
    EXPECT_FALSE(d->ended());
}

TEST_F(ErrorMenu, RoutineDestinationIsTheChosenProgramsFolder) {
    open();
    const char* title = "ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の再設定";
    // This title has a space after ﾌｧｲﾙ that the question's title lacks, so one constant cannot
    // serve for both.
    const char* dialog = "ﾙｰﾃｨﾝ運用ﾌｧｲﾙ の転送先の再設定";
    d->expect_message(title, piece("「chemlink」をオープンする(開く)"), Answer::Yes);
    d->expect_open_file(dialog, "/srv/qc/chemlink");
    d->expect_message(dialog, "転送先が再設定されました。      ");
    d->click("BUTTON17");
    // The stored value is the chosen path cut after its last separator, which is kept:
    // /srv/qc/chemlink gives /srv/qc/.
    EXPECT_EQ(file(folder / "DATA_T"), settings_record(settings::DATA_T, "/srv/qc/"));

    d->expect_message(title, piece("実行してよろしいですか？"), Answer::Yes);
    // A network path is cut at its last backslash in the same way, and its leading double
    // backslash survives.
    d->expect_open_file(dialog, "\\\\server\\share\\dir\\chemlink");
    d->expect_message(dialog, "転送先が再設定されました。      ");
    d->click("BUTTON17");
    EXPECT_EQ(file(folder / "DATA_T"), settings_record(settings::DATA_T, "\\\\server\\share\\dir\\"));

    d->expect_message(title, piece("実行してよろしいですか？"), Answer::Yes);
    d->expect_open_file(dialog, cancelled_text);
    d->click("BUTTON17");
    // Cancelling brings no closing message, so the last dialog shown is still the file dialog,
    // whose text is the folder it opened in.
    EXPECT_EQ(d->dialogs_shown()[d->dialogs_shown().size() - 1].text, "\\\\server\\share\\dir\\");  // opened there
    EXPECT_EQ(file(folder / "DATA_T"), settings_record(settings::DATA_T, "\\\\server\\share\\dir\\"));
    EXPECT_EQ(d->form("FORM5").pointer(), Pointer::Arrow);

    d->expect_message("ルーティン運用ファイルの転送先の初期化", piece("カレント・フォルダ内に設定されます"),
                      Answer::Yes);
    d->expect_message("ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の初期化", "初期化されました。      ");
    d->click("BUTTON66");
    // Initialising leaves a blank record of 256 bytes, 200 spaces and 56 zero bytes, rather than
    // an empty or deleted file.
    EXPECT_EQ(file(folder / "DATA_T"), std::string(200, ' ') + std::string(56, '\0'));
}

TEST_F(ErrorMenu, DataDriveResetBlanksThePrefixAndTheFolderPointers) {
    put_bytes(folder / "DDRR", "Z:\\");  // a drive this workstation no longer has
    put_bytes(folder / "DATA_P", pointer("/old/db"));
    put_bytes(folder / "DATA_B", pointer("/old/wbc"));
    // The unusable prefix is reported inside open(), so the message is expected before it. The
    // menu must still reach its event loop afterwards, or the click on BUTTON69 would do nothing.
    d->expect_message("ファイルディスクリプタエラー", piece("ファイルディスクリプタ"));
    open();
    d->expect_message("データ・ドライブの初期化", piece("「LABFILES」フォルダに設定します。"), Answer::No);
    d->click("BUTTON89");
    EXPECT_EQ(file(folder / "DATA_P"), pointer("/old/db"));
    d->expect_message("データ・ドライブの初期化", piece("実行してよろしいですか？"), Answer::Yes);
    // The closing title is spelt with － where the question has ー; making the two alike here would
    // break the match.
    d->expect_message("デ－タ・ドライブの初期化", "デ－タ・ドライブは初期化されました。      \r\n ");
    d->click("BUTTON89");
    // The prefix field is 50 characters wide against 200 for the folder pointers; both records are
    // filled up to 256 bytes with zeros.
    EXPECT_EQ(file(folder / "DDRR"), std::string(50, ' ') + std::string(206, '\0'));
    const std::string blank = std::string(200, ' ') + std::string(56, '\0');
    // The test never writes DATA_C, yet a blank record is expected there as well.
    for (const char* name : {"DATA_P", "DATA_B", "DATA_C"}) EXPECT_EQ(file(folder / name), blank) << name;
    EXPECT_EQ(d->form("FORM5").ime_mode(), ImeMode::Off);
}

}  // namespace
}  // namespace qv::menuhub::test
