// The menu's start on fixture folders: data folders, master copies, the prefix, the companion file,
// the screen and second-instance checks and the runtime-file hand-over.
#include "common/layouts_visit.h"
#include "common/runtime_support.h"
#include "common/text_file.h"
#include "menuhub/menu_files.h"
#include "menuhub/tests/menu_fixture.h"

#include <unistd.h>

namespace qv::menuhub::test {
namespace {

using StartUp = MenuTest;

TEST_F(StartUp, FirstStartMakesFoldersCopiesMastersAndGivesTheReferenceMasterItsBlankLine158) {
    put_bytes(folder / "wbcentry.exe.manifest", "x");
    start();
    for (const char* sub : {"", "GAZO", "WBCC", "JOUHOU"}) EXPECT_TRUE(fs::is_directory(lab / sub)) << sub;
    for (const char* name : {"HANTEI", "HANTEI_2", "KOUMOKU_HL7"})
        EXPECT_EQ(file(lab / name), std::string(name) + " master");
    const auto lines = read_lines(lab / "KIJUN.DA");
    ASSERT_EQ(lines.size(), 158u);
    EXPECT_EQ(lines[156], "\"157\",\"3.5\",\"5.0\",\"3.0\",\"4.5\",\"\",\"mg/dl\"");
    EXPECT_EQ(lines[157], R"("   ","   ","   ","   ","   ","","    ","","","","","","","","","","")");
    EXPECT_EQ(file(folder / "DDRR"), "");  // created empty: no prefix
    EXPECT_EQ(file(folder / "SISETUMEI"), "");
    EXPECT_FALSE(fs::exists(folder / "wbcentry.exe.manifest"));
    EXPECT_EQ(menu->environment().data_drive(), "");
    EXPECT_EQ(d->text("BUTTON16"), "マスタ・ファイルのコピー *");
    EXPECT_TRUE(d->form("MAINFORM").enabled());
    EXPECT_EQ(d->text("EDIT6"), "");  // the counter is not filled at start
}

// The operating-system line names only old systems that no current desktop is; it draws nothing.
TEST_F(StartUp, OperatingSystemLineDrawsNothingOnACurrentSystem) {
    for (const char* os : {"Debian GNU/Linux 12 (bookworm)", "Ubuntu 24.04.1 LTS", "Fedora Linux 40", ""}) {
        SCOPED_TRACE(os);
        restart_with([&](TestDriver& driver) { driver.platform().desktop.set_os_line(os); });
        EXPECT_EQ(menu->state().OS_TEXT, "");
        const Surface& s = d->surface("MAINFORM");
        EXPECT_EQ(s.text_at(52, 32), nullptr);
        EXPECT_EQ(s.text_at(53, 33), nullptr);
        if (*os) {
            EXPECT_EQ(s.find_text(os), nullptr);
        }
    }
}

TEST_F(StartUp, DataFolderCopiedWithOtherCaseIsUsedNotDoubled) {
    fs::create_directories(folder / "LabFiles" / "Gazo");
    start();  // no message: the folders and the masters find their place
    EXPECT_FALSE(fs::exists(lab));
    for (const char* sub : {"WBCC", "JOUHOU"}) EXPECT_TRUE(fs::is_directory(folder / "LabFiles" / sub)) << sub;
    EXPECT_FALSE(fs::exists(folder / "LabFiles" / "GAZO"));
    EXPECT_EQ(file(folder / "LabFiles" / "HANTEI"), "HANTEI master");
    EXPECT_EQ(read_lines(folder / "LabFiles" / "KIJUN.DA").size(), 158u);  // the start ran to its end
}

TEST_F(StartUp, LaterStartsLeaveExistingMastersAlone) {
    start();
    put_bytes(folder / "KOTAIHENDOU" / "HANTEI", "newer");
    put_bytes(lab / "KIJUN.DA", kijun_lines(150));
    restart();
    EXPECT_EQ(file(lab / "HANTEI"), "HANTEI master");
    EXPECT_EQ(read_lines(lab / "KIJUN.DA").size(), 150u);  // only a 157-line master is extended
    restart();
    EXPECT_EQ(file(lab / "KIJUN.DA"), kijun_lines(150));
}

TEST_F(StartUp, KijunWithoutFinalLineEndGetsItsOwnLine158) {
    fs::create_directories(lab);
    std::string text = kijun_lines(157);
    text.resize(text.size() - 2);
    put_bytes(lab / "KIJUN.DA", text);
    start();
    const auto lines = read_lines(lab / "KIJUN.DA");
    ASSERT_EQ(lines.size(), 158u);
    EXPECT_EQ(lines[156].substr(0, 5), "\"157\"");
}

TEST_F(StartUp, PrefixPointsTheSharedFilesElsewhereButNotTheFoldersMadeAtStart) {
    // The prefix field holds 50 bytes: a short folder outside the scratch folder.
    const qv::testsupport::ScratchFolder scratch{"qvshare"};
    const fs::path& share = scratch.path;
    fs::create_directories(share / "LABFILES");
    put_bytes(folder / "DDRR", "  " + share.string() + "/   ");
    start();
    EXPECT_EQ(menu->environment().data_drive(), share.string() + "/");
    EXPECT_EQ(file(share / "LABFILES" / "HANTEI"), "HANTEI master");
    EXPECT_TRUE(fs::is_directory(lab / "WBCC"));  // made in the program folder
    EXPECT_FALSE(fs::exists(lab / "HANTEI"));
}

TEST_F(StartUp, PrefixWithoutDataFolderStopsTheStartWithTheFileMessageAndTheMenuWaits) {
    put_bytes(folder / "DDRR", (dir / "nowhere").string() + "/");
    d->expect_message("ファイルディスクリプタエラー", piece("データ・ドライブなどを確認して下さい。"));
    start();
    EXPECT_FALSE(fs::exists(dir / "nowhere"));  // the remaining steps were skipped: no folder made there
    EXPECT_FALSE(d->ended());
    EXPECT_EQ(d->form("MAINFORM").pointer(), Pointer::Arrow);
    // The start handler still ran, passing over the unreadable entry mode.
    EXPECT_EQ(d->text("RADIO1"), "オンライン");
    EXPECT_EQ(d->control("RADIO1").value(), 0);
}

TEST_F(StartUp, MissingMasterInKotaihendouIsReportedAndTheMenuStays) {
    fs::remove(folder / "KOTAIHENDOU" / "HANTEI_2");
    d->expect_message("ファイルディスクリプタエラー", piece("ファイルディスクリプタに問題があるか"));
    start();
    EXPECT_TRUE(fs::exists(lab / "HANTEI"));
    EXPECT_FALSE(fs::exists(lab / "KOUMOKU_HL7"));
    EXPECT_FALSE(d->ended());
}

TEST_F(StartUp, CompanionFileIsExtendedToTheVisitCountWithBlankRecords) {
    make_records(lab / "DATA", 2000, 120);
    make_records(lab / "TUKE_2021", 2010, 100, 'k');
    start();
    const std::string bytes = file(lab / "TUKE_2021");
    ASSERT_EQ(bytes.size(), 120u * 2010);
    EXPECT_EQ(bytes.substr(0, 100 * 2010), std::string(100 * 2010, 'k'));
    const std::string record = bytes.substr(119 * 2010, 2010);
    EXPECT_EQ(record.substr(0, 10), std::string(10, '\0'));
    EXPECT_EQ(record.substr(10, 1000), std::string(1000, ' '));
    EXPECT_EQ(record.substr(1010, 30), std::string(30, '\0'));
    EXPECT_EQ(record.substr(1040, 940), std::string(940, ' '));
    EXPECT_EQ(record.substr(1980, 30), std::string(30, '\0'));
    restart();
    EXPECT_EQ(file(lab / "TUKE_2021"), bytes);  // nothing more to write
}

TEST_F(StartUp, WithoutVisitsTheCompanionFileIsNotCreated) {
    start();
    EXPECT_FALSE(fs::exists(lab / "DATA")) << "the menu only counts the visits";
    EXPECT_FALSE(fs::exists(lab / "TUKE_2021"));
}

// A companion file that ends in part of a record (another workstation appending, or a remnant) is not
// extended: blank records after the part would shift every later record.
TEST_F(StartUp, ExtensionLeavesACompanionFileEndingInAPartRecordAsItIs) {
    make_records(lab / "DATA", 2000, 5);
    const std::string before = std::string(2010 * 2, 'k') + std::string(700, 'p');
    put_bytes(lab / "TUKE_2021", before);
    start();
    EXPECT_EQ(file(lab / "TUKE_2021"), before);
    EXPECT_TRUE(d->dialogs_shown().empty());
    EXPECT_EQ(extend_with_blank_records(lab / "TUKE_2021", tuke_2021::LAYOUT, 5), 2u);
    EXPECT_EQ(file(lab / "TUKE_2021"), before);
    // Once the part is whole, the next start extends the file after it.
    put_bytes(lab / "TUKE_2021", before + std::string(2010 - 700, 'p'));
    restart();
    const std::string bytes = file(lab / "TUKE_2021");
    ASSERT_EQ(bytes.size(), 5u * 2010);
    EXPECT_EQ(bytes.substr(2 * 2010, 2010), std::string(700, 'p') + std::string(2010 - 700, 'p'));
    EXPECT_EQ(bytes.substr(3 * 2010 + 10, 10), std::string(10, ' '));
}

// An extension killed inside its write (a crash, the power) leaves the file inside a blank record, on a page
// boundary: the next start completes that record after it and extends the file to the visits.
TEST_F(StartUp, ExtensionCompletesTheBlankRecordAKilledExtensionLeftPartWritten) {
    make_records(lab / "DATA", 2000, 5);
    const std::string blank = Record(tuke_2021::LAYOUT).bytes();
    make_records(lab / "TUKE_2021", 2010, 2, 'k');
    put_bytes(lab / "TUKE_2021", file(lab / "TUKE_2021") + blank.substr(0, 1530));
    start();
    EXPECT_TRUE(d->dialogs_shown().empty());
    const std::string bytes = file(lab / "TUKE_2021");
    ASSERT_EQ(bytes.size(), 5u * 2010);
    EXPECT_EQ(bytes.substr(0, 2 * 2010), std::string(2 * 2010, 'k'));
    for (std::size_t n = 3; n <= 5; ++n) EXPECT_EQ(bytes.substr((n - 1) * 2010, 2010), blank) << "record " << n;
}

TEST_F(StartUp, ScreenTooSmallEndsTheMenuAfterItsStart) {
    struct Case {
        int width, height;
        bool runs;
    } cases[] = {{1280, 1024, true}, {1275, 1015, true}, {1274, 1024, false}, {1280, 1014, false}};
    for (const Case& c : cases) {
        d = std::make_unique<TestDriver>();
        d->set_screen_size(c.width, c.height);
        if (!c.runs) d->expect_message("sorry!", piece("1280×1024ドット以上の解像度でご使用下さい。"));
        start();
        EXPECT_EQ(d->ended(), !c.runs) << c.width << "x" << c.height;
    }
    EXPECT_TRUE(fs::is_directory(lab / "JOUHOU"));  // the refused start still made the folders
}

TEST_F(StartUp, SecondCopyIsRefused) {
    d->platform().instance.set_running("MENUHUB");
    d->expect_message("PREVINSTANCE !", "既に同じアプリケ－ションが起動されています。");
    start();
    EXPECT_TRUE(d->ended());
}

TEST_F(StartUp, MissingRuntimeFileHandsOverToTheInstallerAndTheMenuCarriesOn) {
    system_root = dir / "root";  // a system without the fonts and Qt files
    std::string clipboard_seen;
    install("runtimesetup", [&] {
        clipboard_seen = d->clipboard();
        EXPECT_FALSE(d->form("MAINFORM").enabled());
    });
    d->expect_message("Quorvale_システムの初期設定", piece("(ランタイムのインストール)を行います。"));
    start();
    ASSERT_EQ(d->started().size(), 1u);
    EXPECT_EQ(d->started()[0].program, "runtimesetup");
    EXPECT_TRUE(d->started()[0].waited);
    EXPECT_EQ(clipboard_seen, runtime_support::INSTALLER_TOKEN);
    EXPECT_TRUE(d->form("MAINFORM").enabled());
}

TEST_F(StartUp, InstallerThatCannotStartLeavesTheMenuUsable) {
    system_root = dir / "root";
    d->expect_message("Quorvale_システムの初期設定", piece("ランタイム"));
    d->expect_message("エラー", "runtimesetup はインストールされていません。");
    start();
    EXPECT_TRUE(d->started().empty());
    EXPECT_TRUE(d->form("MAINFORM").enabled());
    d->click("BUTTON15");
    EXPECT_EQ(d->text("EDIT6"), "0");
}

}  // namespace
}  // namespace qv::menuhub::test
