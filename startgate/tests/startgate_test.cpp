// startgate driven as a user meets it: a program folder in a scratch folder, the run-time files under
// a scratch system root, and the dialogs, program starts and clipboard of the headless runtime.
#include "common/runtime_error.h"
#include "common/runtime_support.h"
#include "programbase/busy_retry.h"
#include "runtime/test_driver.h"
#include "runtime/test_handler_check.h"
#include "startgate/startgate_module.h"
#include "testsupport/held_record.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;
using testsupport::get_bytes;
using testsupport::put_bytes;

// Where Debian installs the four run-time files.
const std::vector<std::string> kDebianRuntimeFiles = {
    "usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so",
    "usr/lib/x86_64-linux-gnu/libQt6PrintSupport.so.6",
};

// One 256-byte record: a 50-byte prefix field of blanks, then 206 NUL bytes. Tests compare whole
// files with it, so a write that changed the tail or the length fails as well as a wrong prefix.
const std::string kBlankDdrr = std::string(50, ' ') + std::string(206, '\0');
const std::string kInstallerTitle = "Quorvale_システムの初期設定";

// Members are built in declared order, and program and root are paths under scratch, so scratch
// has to stay first. A test that needs several starts makes its own TestDriver for each and leaves
// d unused.
class StartgateTest : public ::testing::Test {
protected:
    // The program folder begins empty, without LABFILES or DDRR, while the system root has the
    // four run-time files. A test that changes nothing therefore meets no installer message and
    // has to remove a file to get one.
    StartgateTest() {
        fs::create_directories(program);
        for (const auto& f : kDebianRuntimeFiles) add_system_file(f);
    }

    // The content is arbitrary, since the installer check turns on a file being there and not on
    // what it holds.
    void add_system_file(const std::string& relative) {
        fs::create_directories((root / relative).parent_path());
        put_bytes(root / relative, "x");
    }

    // Passing root keeps the run-time check off the real "/", so the result does not depend on
    // what the machine has installed. The start window's checks run inside this call, so messages,
    // screen size and clipboard have to be set up before it.
    Startgate& start() { return d.start<Startgate>(StartgateSetup{program, root}); }

    std::vector<std::string> message_titles() const {
        std::vector<std::string> out;
        for (const auto& r : d.dialogs_shown()) out.push_back(r.title);
        return out;
    }

    testsupport::ScratchFolder scratch;
    fs::path program = scratch / "suite";
    fs::path root = scratch / "system";
    TestDriver d;
};

TEST_F(StartgateTest, EveryHandlerNamesAControlAndAnEventOfTheStartWindow) {
    const Startgate& startgate = start();
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // handlers that have no control.
    EXPECT_EQ(handlers_without_control(startgate, d.rt().resources()), std::vector<std::string>{});
    EXPECT_EQ(forms_off_screen(d.rt().resources()), std::vector<std::string>{})
        << "every window fits a 1280 × 1024 screen with its frame";
}

TEST_F(StartgateTest, FirstStartMakesTheFoldersAndABlankDdrrAndWaitsAtTheStartWindow) {
    start();
    for (const char* folder : {"LABFILES", "LABFILES/GAZO", "LABFILES/WBCC", "LABFILES/JOUHOU"})
        EXPECT_TRUE(fs::is_directory(program / folder)) << folder;
    EXPECT_EQ(get_bytes(program / "DDRR"), kBlankDdrr);
    EXPECT_TRUE(d.dialogs_shown().empty());
    EXPECT_TRUE(d.started().empty());
    EXPECT_FALSE(d.ended());
    Form& w = d.form("MAINFORM");
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(w.enabled());
    // CHECK_RUNTIME_DLLS raises the window to the top only after an installer run; with no file
    // missing it returns before it touches that setting.
    EXPECT_FALSE(w.always_on_top());
    EXPECT_EQ(d.text("BUTTON1"), "ＳＴＡＲＴ");
    EXPECT_EQ(d.text("BUTTON2"), "ＥＸＩＴ");
    EXPECT_EQ(d.control("BUTTON1").font().face, "ＭＳ 明朝");
}

TEST_F(StartgateTest, StartWindowShowsTheEmbossedTitleTheLinuxVersionLineAndThePictures) {
    start();
    const Surface& s = d.surface("MAINFORM");
    // The title's five layers in drawing order; the background-coloured one last hides the bodies.
    struct Layer {
        int x, y;
        Rgb colour;
    };
    const std::vector<Layer> title = {{21, 37, rgb(192, 192, 192)},
                                      {22, 38, rgb(255, 255, 255)},
                                      {23, 39, rgb(255, 255, 255)},
                                      {26, 42, rgb(128, 128, 128)},
                                      {24, 40, rgb(241, 245, 250)}};
    std::vector<const DrawOp*> drawn;
    // The match is on the whole text, so the footer "Quorvale ver.2.23" is not counted as a sixth
    // layer.
    for (const DrawOp* t : s.texts())
        if (t->text == "Quorvale") drawn.push_back(t);
    ASSERT_EQ(drawn.size(), title.size());
    for (std::size_t i = 0; i < title.size(); ++i) {
        EXPECT_EQ(drawn[i]->x1, title[i].x) << i;
        EXPECT_EQ(drawn[i]->y1, title[i].y) << i;
        EXPECT_EQ(drawn[i]->colour, title[i].colour) << i;
        EXPECT_TRUE(drawn[i]->font.bold && drawn[i]->font.italic);
        EXPECT_EQ(drawn[i]->font.size, 40);
    }
    const DrawOp* version = s.text_at(90, 90);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text, "for Linux ver.2.23");
    // As large as the picture holds it: this layer lies at (90, 90), the shadow two dots further, and
    // the picture ends at 380.
    EXPECT_EQ(version->font.size, 32);
    // The line has 18 half-width characters, each half the font size wide: 90 + 18 * 32 / 2 + 2 =
    // 380, exactly the limit. A larger font or a longer version text would run over the edge.
    EXPECT_LE(version->x1 + 18 * version->font.size / 2 + 2, 380);
    EXPECT_EQ(s.find_text("Windows"), nullptr);
    const DrawOp* footer = s.text_at(14, 410);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text, "Quorvale ver.2.23");
    EXPECT_EQ(footer->colour, rgb(0, 0, 128));

    // The pictures fill their places (the large one under the title, the badge at the upper right)
    // and stay inside them.
    struct Place {
        int left, top, right, bottom;
        int shapes = 0;
    };
    Place picture{15, 15, 384, 399}, badge{560, 10, 709, 124};
    for (const DrawOp& op : s.ops()) {
        if (op.kind != DrawKind::FilledBox && op.kind != DrawKind::Disc) continue;
        // A Disc keeps its centre in x1, y1 and its radius in x2, while a FilledBox keeps two
        // corners. Both are turned into a bounding box here so that one check serves them.
        const int left = op.kind == DrawKind::Disc ? op.x1 - op.x2 : op.x1;
        const int top = op.kind == DrawKind::Disc ? op.y1 - op.x2 : op.y1;
        const int right = op.kind == DrawKind::Disc ? op.x1 + op.x2 : op.x2;
        const int bottom = op.kind == DrawKind::Disc ? op.y1 + op.x2 : op.y2;
        // The left edge alone picks the place. A shape between the two, say with its left edge at
        // 400, is measured against the large picture, which ends at 384, and so fails.
        Place& in = left >= badge.left ? badge : picture;
        EXPECT_TRUE(left >= in.left && top >= in.top && right <= in.right && bottom <= in.bottom)
            << left << "," << top << "-" << right << "," << bottom;
        ++in.shapes;
    }
    // The loop above would pass with no shapes drawn at all; these counts make sure that both
    // pictures are really there.
    EXPECT_GT(picture.shapes, 0);
    EXPECT_GT(badge.shapes, 0);
    // The outer frame comes last, silver inside white.
    const DrawOp& last = s.ops().back();
    EXPECT_EQ(last.kind, DrawKind::Box);
    EXPECT_EQ(std::vector<int>({last.x1, last.y1, last.x2, last.y2}), std::vector<int>({5, 5, 710, 438}));
    EXPECT_EQ(last.colour, rgb(192, 192, 192));
}

TEST_F(StartgateTest, DataFolderCopiedWithOtherCaseIsUsedNotDoubled) {
    // Two levels are given in other case, LabFiles and Gazo. WBCC and JOUHOU are left out, to show
    // that missing subfolders are made inside the folder found and not under a new LABFILES.
    fs::create_directories(program / "LabFiles" / "Gazo");
    start();
    // This tells the two spellings apart only on a case-sensitive file system, as is usual on
    // Linux.
    EXPECT_FALSE(fs::exists(program / "LABFILES"));
    EXPECT_TRUE(fs::is_directory(program / "LabFiles" / "WBCC"));
    EXPECT_TRUE(fs::is_directory(program / "LabFiles" / "JOUHOU"));
    EXPECT_FALSE(fs::exists(program / "LabFiles" / "GAZO"));
}

TEST_F(StartgateTest, PlainFileInTheWayOfTheDataFolderEndsWithTheRuntimesReport) {
    put_bytes(program / "LABFILES", "not a folder");
    // The folders are made in the main line, outside the skip_failure steps of MAINFORM_START, so
    // the error leaves start(). The missing DDRR below shows that the start window's checks were
    // not reached.
    EXPECT_THROW(start(), RuntimeError);
    EXPECT_TRUE(d.dialogs_shown().empty());
    EXPECT_FALSE(fs::exists(program / "DDRR"));
}

TEST_F(StartgateTest, DdrrWithoutAPrefixIsRewrittenBlankAndAPrefixIsKept) {
    struct Case {
        const char* what;
        bool present;
        std::string bytes;
        std::string expected;
    };
    // 25 characters of two bytes each fill the 50-byte prefix field exactly.
    const std::string full_width_blanks = [] {
        std::string s;
        for (int i = 0; i < 25; ++i) s += "\x81\x40";  // "　" in CP932
        return s;
    }();
    // The quoted part is 19 bytes, and 31 blanks bring it to 50. The blanks around the prefix must
    // survive too: once a prefix is read the step returns before it writes, so the file stays the
    // same byte for byte.
    const std::string server = "  //server/share/  " + std::string(31, ' ') + std::string(206, '\0');
    const std::vector<Case> cases = {
        {"missing", false, "", kBlankDdrr},
        {"empty", true, "", kBlankDdrr},
        {"half-width blanks", true, std::string(50, ' ') + std::string(206, 'z'), kBlankDdrr},
        {"full-width blanks", true, full_width_blanks + std::string(206, '\0'), kBlankDdrr},
        {"prefix", true, server, server},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a program folder of its own, named after it, so that no case finds the
        // DDRR or LABFILES of the one before.
        const fs::path folder = program / c.what;
        fs::create_directories(folder);
        if (c.present) put_bytes(folder / "DDRR", c.bytes);
        TestDriver run;
        run.start<Startgate>(StartgateSetup{folder, root});
        EXPECT_EQ(get_bytes(folder / "DDRR"), c.expected);
        EXPECT_TRUE(fs::is_directory(folder / "LABFILES" / "JOUHOU"));
        EXPECT_TRUE(run.dialogs_shown().empty());
    }
}

// DDRR held by another workstation at the start: a hold given up during the retry is waited for and the start is as
// without it; one held past the retry is told ＢＵＳＹ naming DDRR and left as it is, set or blank, and the start goes
// on with its next step.
TEST_F(StartgateTest, DdrrHeldIsWaitedForAndPastTheRetryIsToldAndLeftAsItIs) {
    const std::string server = "//server/share/" + std::string(35, ' ') + std::string(206, '\0');
    // The z tail tells a record left alone from one written again: a rewrite puts NUL bytes there.
    // Without it, a blank record held past the retry would look the same either way.
    const std::string blank = std::string(50, ' ') + std::string(206, 'z');
    struct Case {
        const char* what;
        const std::string& bytes;
        bool past;
        const std::string& expected;
    };
    const Case cases[] = {
        {"prefix held a moment", server, false, server},
        {"prefix held past the retry", server, true, server},
        {"blank held a moment", blank, false, kBlankDdrr},
        {"blank held past the retry", blank, true, blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = program / c.what;
        fs::create_directories(folder);
        put_bytes(folder / "DDRR", c.bytes);
        TestDriver run;
        // Record 1 of 256 bytes covers the whole of DDRR. The hold has to be in place before the
        // start, because the start reads the file at once.
        auto held = std::make_unique<testsupport::HeldRecord>(folder / "DDRR", 1, 256);
        if (c.past) {
            run.set_screen_size(1024, 768);  // the screen check after the step still warns
            run.expect_message(
                "ＢＵＳＹ", "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\nDDRR");
            run.expect_message("Bad PC-system for this program", piece("1280×1024"));
        } else {
            // The first sleep of the retry lets go of the record, so the next attempt succeeds.
            // This is why only about 0.1 seconds of waiting is expected for these cases.
            run.platform().clock.set_on_sleep([&](int) { held.reset(); });
        }
        run.start<Startgate>(StartgateSetup{folder, root});
        // The callback refers to the local held, so it is taken off before that variable goes out
        // of use.
        run.platform().clock.set_on_sleep({});
        held.reset();
        EXPECT_EQ(get_bytes(folder / "DDRR"), c.expected);
        // Past the retry there are two messages, the busy one and the screen warning. The second
        // proves that the start went on after the step that gave up.
        EXPECT_EQ(run.dialogs_shown().size(), c.past ? 2U : 0U);
        // The accepted ranges are 4.8 to 5.0 seconds past the retry and 0 to 0.2 for a short hold.
        // Reading and rewriting share one retry in ENSURE_DATA_DRIVE_FILE; a second full one would
        // bring the sum to about 9.8.
        EXPECT_NEAR(testsupport::busy_waiting(run.sleeps(), kBusyWait), c.past ? 4.9 : 0.1, 0.1) << "one retry";
        EXPECT_FALSE(run.ended());
        EXPECT_TRUE(run.form("MAINFORM").visible());
        EXPECT_TRUE(run.form("MAINFORM").enabled());
    }
}

TEST_F(StartgateTest, DdrrThatCannotBeOpenedIsPassedOver) {
    // A folder named DDRR makes the read fail for a reason other than a hold, so no busy message
    // is due and the step is skipped.
    fs::create_directories(program / "DDRR");
    start();
    EXPECT_TRUE(d.dialogs_shown().empty());
    EXPECT_TRUE(fs::is_directory(program / "DDRR"));
    EXPECT_TRUE(d.form("MAINFORM").visible());
    d.click("BUTTON2");
    EXPECT_TRUE(d.ended());
}

TEST_F(StartgateTest, AllRunTimeFilesPresentNeedNoInstaller) {
    // The installer path clears the clipboard before it puts its token there. Text that survives
    // the start shows that this path was not entered.
    d.platform().clipboard.set_text("left by another program");
    start();
    EXPECT_TRUE(d.dialogs_shown().empty());
    EXPECT_TRUE(d.started().empty());
    EXPECT_FALSE(d.form("MAINFORM").always_on_top());
    EXPECT_EQ(d.clipboard(), "left by another program");
}

TEST_F(StartgateTest, EachMissingRunTimeFileHandsOverToTheInstaller) {
    // Gone, or a folder in its place: both count as missing.
    for (const auto& file : kDebianRuntimeFiles) {
        for (bool folder_in_place : {false, true}) {
            SCOPED_TRACE(file + (folder_in_place ? " (a folder)" : ""));
            // The root is built afresh each round, because the round before may have left a folder
            // where a file belongs.
            fs::remove_all(root);
            for (const auto& f : kDebianRuntimeFiles)
                if (f != file) add_system_file(f);
            if (folder_in_place) fs::create_directories(root / file);

            TestDriver run;
            // Both flags begin false, which is also what the checks below expect, so they alone
            // would not show that the callback ran. The clipboard text does, since it begins
            // empty.
            struct Seen {
                bool enabled, on_top;
                std::string clipboard;
            } seen{};
            // The window's state is taken while the installer runs, as CHECK_RUNTIME_DLLS enables
            // the window and raises it again right after.
            run.install_program("runtimesetup", [&] {
                Form& w = run.form("MAINFORM");
                seen = {w.enabled(), w.always_on_top(), run.clipboard()};
            });
            run.expect_message(
                kInstallerTitle,
                "\r\n本プログラムを良好に稼動するためにシステムの初期設定\r\n(ランタイムのインストール)を行います。"
                "\r\n\r\n(この操作は１度実施すれば次回から必要ありません) ");
            run.start<Startgate>(StartgateSetup{program, root});

            ASSERT_EQ(run.started().size(), 1u);
            EXPECT_EQ(run.started()[0].program, "runtimesetup");
            EXPECT_TRUE(run.started()[0].waited);
            EXPECT_EQ(run.started()[0].show, ShowMode::NoActivate);
            EXPECT_FALSE(seen.enabled);
            EXPECT_FALSE(seen.on_top);
            EXPECT_EQ(seen.clipboard, runtime_support::INSTALLER_TOKEN);
            Form& w = run.form("MAINFORM");
            EXPECT_TRUE(w.enabled());
            EXPECT_TRUE(w.always_on_top());
            // One pause comes before the clipboard is filled and one after the installer returns.
            // The exact list also shows that the DDRR step added no busy waits.
            EXPECT_EQ(run.platform().clock.sleeps(), std::vector<double>({0.05, 0.05}));
            EXPECT_EQ(get_bytes(program / "DDRR"), kBlankDdrr);  // the start goes on with the prefix file
        }
    }
}

TEST_F(StartgateTest, InstallerThatCannotBeStartedIsPassedOverAndTheWindowStaysUsable) {
    fs::remove(root / kDebianRuntimeFiles[2]);
    d.expect_message(kInstallerTitle, piece("ランタイムのインストール"));
    // This second message comes from the failed start itself. The failure is then skipped, so the
    // lines that enable the window again still run.
    d.expect_message("エラー", "runtimesetup はインストールされていません。");
    start();
    // The token is put on the clipboard before the start is tried, so it is there even though no
    // installer ran.
    EXPECT_EQ(d.clipboard(), runtime_support::INSTALLER_TOKEN);
    EXPECT_TRUE(d.form("MAINFORM").enabled());
    EXPECT_EQ(get_bytes(program / "DDRR"), kBlankDdrr);
    d.click("BUTTON2");
    EXPECT_TRUE(d.ended());
}

TEST_F(StartgateTest, ScreenBelowTheNamedSizeLessTwoDotsIsWarnedAboutOnce) {
    struct Case {
        int width, height;
        bool warned;
    };
    // The limits 1278 and 1022 are themselves accepted. 1277x1024 falls short in width only and
    // 1280x1021 in height only, so each side of the condition is tested by itself.
    for (const Case c : {Case{1280, 1024, false}, Case{1278, 1022, false}, Case{1277, 1024, true},
                         Case{1280, 1021, true}, Case{1024, 768, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TestDriver run;
        run.set_screen_size(c.width, c.height);
        if (c.warned)
            run.expect_message("Bad PC-system for this program",
                               "現在のディスプレイの解像度ではこのプログラムは使用できません。\r\n"
                               "ディスプレイの解像度は1280×1024ドット以上でご使用下さい。" +
                                   std::string(18, ' '));
        run.start<Startgate>(StartgateSetup{program, root});
        EXPECT_EQ(run.dialogs_shown().size(), c.warned ? 1u : 0u);
        // The menu is looked for only when START is pressed, so it can be installed after the
        // start.
        run.install_program("menuhub");
        run.click("BUTTON1");  // the window stays usable after the warning
        EXPECT_TRUE(run.ended());
    }
}

TEST_F(StartgateTest, SecondInstanceMakesFoldersShowsItsBoxAndEndsWithoutChecks) {
    // The missing file and the small screen below would each bring up a message in a first
    // instance. The single dialog counted at the end shows that neither check ran.
    fs::remove(root / kDebianRuntimeFiles[0]);  // would ask for the installer in a first instance
    d.platform().instance.set_running("startgate");
    d.set_screen_size(800, 600);
    d.expect_message("PREVINSTANCE !", "既に同じアプリケ－ションが起動されています。");
    start();
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(fs::is_directory(program / "LABFILES" / "JOUHOU"));
    // The folders are made before the instance check and DDRR only by MAINFORM_START, so a second
    // instance leaves the one and not the other.
    EXPECT_FALSE(fs::exists(program / "DDRR"));
    EXPECT_TRUE(d.started().empty());
    EXPECT_EQ(d.dialogs_shown().size(), 1u);
}

TEST_F(StartgateTest, StartRunsTheMenuAndEndsAtOnce) {
    start();
    d.install_program("menuhub");
    d.click("BUTTON1");
    ASSERT_EQ(d.started().size(), 1u);
    EXPECT_EQ(d.started()[0].requested, "menuhub");
    // Unlike the installer, the menu is not waited for: BUTTON1_ON ends the program as soon as the
    // start has succeeded.
    EXPECT_FALSE(d.started()[0].waited);
    EXPECT_EQ(d.started()[0].show, ShowMode::Normal);
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.platform().clock.sleeps().empty());
}

TEST_F(StartgateTest, StartWithoutTheMenuSaysSoAndTheStartWindowStays) {
    start();
    // The second press shows that a failed start leaves the button working and that the message
    // comes again.
    for (int press = 0; press < 2; ++press) {
        d.expect_message("エラー", "menuhub はインストールされていません。");
        d.click("BUTTON1");
        EXPECT_FALSE(d.ended());
        EXPECT_TRUE(d.form("MAINFORM").enabled());
        EXPECT_EQ(d.form("MAINFORM").pointer(), Pointer::Arrow);
    }
    // A program that is not installed leaves no entry in started(), so two failed presses still
    // give an empty list.
    EXPECT_TRUE(d.started().empty());
    d.install_program("menuhub");  // installed meanwhile: the next press starts it
    d.click("BUTTON1");
    EXPECT_TRUE(d.ended());
}

TEST_F(StartgateTest, ExitAndTheCloseBoxEndWithoutStartingAnything) {
    for (bool close_box : {false, true}) {
        TestDriver run;
        // With the menu installed, a start made by mistake would be recorded and fail the check
        // below.
        run.install_program("menuhub");
        run.start<Startgate>(StartgateSetup{program, root});
        if (close_box) run.close("MAINFORM");
        else run.click("BUTTON2");
        EXPECT_TRUE(run.ended());
        EXPECT_TRUE(run.started().empty());
    }
}

TEST_F(StartgateTest, OtherErrorShowsTheErrorBoxClearsTheWindowAndEnds) {
    start();
    Form& w = d.form("MAINFORM");
    // The throw happens while the menu is being started. BUTTON1_ON has no skip_failure around
    // that call, so the error goes on to the module's error handler, unlike a menu that is merely
    // not installed.
    d.install_program("menuhub", [] { throw RuntimeError(err::permission_denied, "menuhub: permission denied"); });
    d.expect_message("ERROR", "エラ－が発生しました！実行プログラムを閉じます！");
    d.click("BUTTON1");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.dialogs_shown().back().icon, Icon::Exclamation);
    // The start window was fully drawn before, so a single remaining operation means that clearing
    // dropped the earlier ones and that nothing was drawn afterwards.
    ASSERT_EQ(w.surface().ops().size(), 1u);
    EXPECT_EQ(w.surface().ops()[0].kind, DrawKind::Clear);
}

// The suite's own machine has the four files where Debian puts them (test.sh installs them).
TEST(RuntimeSupport, ThisSystemHasEveryRunTimeFile) { EXPECT_EQ(runtime_support::count_missing("/"), 0); }

}  // namespace
}  // namespace qv
