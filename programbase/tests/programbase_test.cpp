// What the programs share with windows: the program folder and data paths, leaving to the menu, the
// second-instance refusal, the bounded busy retry, the roster pick and the list count.
#include "common/clipboard_messages.h"
#include "common/data_drive.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "programbase/busy_retry.h"
#include "programbase/input_pause.h"
#include "programbase/leaving.h"
#include "programbase/list_count.h"
#include "programbase/program_environment.h"
#include "programbase/roster_pick.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"
#include "testsupport/held_record.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

namespace qv {
namespace {

namespace fs = std::filesystem;

using Scratch = testsupport::ScratchFolder;

TEST(ProgramEnvironment, DataPathsComeFromTheProgramFoldersDdrrNotTheCurrentFolder) {
    Scratch program, elsewhere;
    struct Case {
        std::string prefix;
        fs::path data_folder;
    };
    const Case cases[] = {
        {"", program.path / "LABFILES"},                               // the demonstration folder's empty prefix
        {"share\\", program.path / "share/LABFILES"},                  // relative: under the program folder
        {elsewhere.path.string() + "/", elsewhere.path / "LABFILES"},  // absolute: as it stands
    };
    const fs::path current = fs::current_path();
    fs::current_path(elsewhere.path);
    for (const Case& c : cases) {
        SCOPED_TRACE("prefix \"" + c.prefix + "\"");
        write_data_drive(program.path, c.prefix);
        ProgramEnvironment env(program.path);
        EXPECT_EQ(env.read_data_drive(), c.prefix);
        EXPECT_EQ(env.data_folder(), c.data_folder);
        EXPECT_EQ(env.lab_file("IDNO"), c.data_folder / "IDNO");
        EXPECT_EQ(env.folder_of(settings::IN_DATA), c.data_folder);
        EXPECT_EQ(env.folder_of(settings::DDRR), program.path);
    }
    fs::current_path(current);
    EXPECT_FALSE(fs::exists(elsewhere.path / "DDRR")) << "nothing is written into the current folder";
}

TEST(Leaving, StartsTheMenuAsAskedThenEnds) {
    TestDriver d;
    d.install_program("menuhub");
    EXPECT_TRUE(start_menu(d.rt(), {.show = ShowMode::Normal}));
    EXPECT_EQ(d.started().back().requested, "menuhub.EXE");
    EXPECT_EQ(d.started().back().show, ShowMode::Normal);
    EXPECT_FALSE(d.started().back().waited);
    EXPECT_THROW(leave_to_menu(d.rt(), {.file = kMenuFileBlank, .pause = 0.3}), ProgramEnd);
    EXPECT_EQ(d.started().back().requested, "menuhub.EXE ");
    EXPECT_EQ(d.started().back().show, ShowMode::NoActivate);
    EXPECT_EQ(d.sleeps(), std::vector<double>{0.3});
    EXPECT_TRUE(d.ended());
}

TEST(Leaving, AMenuThatIsNotInstalledIsNamedAndTheLeavingProgramStillEnds) {
    TestDriver d;
    d.expect_message("エラー", "menuhub はインストールされていません。");
    EXPECT_FALSE(start_menu(d.rt()));
    EXPECT_FALSE(d.ended());
    d.expect_message("エラー", "menuhub はインストールされていません。");
    EXPECT_THROW(leave_to_menu(d.rt(), {.file = kMenuFileBlank}), ProgramEnd);
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.started().empty());
}

TEST(Leaving, ASecondCopyIsToldAndTheFirstHoldsTheGuard) {
    TestDriver d;
    EXPECT_FALSE(second_instance_refused(d.rt(), "labedit"));
    d.platform().instance.set_running("LABEDIT");
    testsupport::expect_second_instance(d);
    EXPECT_TRUE(second_instance_refused(d.rt(), "labedit"));
    EXPECT_EQ(d.last_dialog()->icon, Icon::Information);
}

// The print run's retry as a run takes it, the started program's window paused for the whole run.
void run_retry(TestDriver& d, const std::function<void()>& step) {
    InputPause::run(d.form("MAINFORM"), [&](InputPause& pause) {
        RunRetry retry(pause);
        retry.hook()(step);
    });
}

// A held file is tried a tenth of a second apart until the next try would end past five seconds, the attempts'
// own time counted with the waits, as the runtime's clock measures them: steps refused at once take 50 attempts,
// steps that take 30 ms each (a record lock's patience) 39: 39 x 30 ms + 38 waits, and a 40th would end past 5 s.
// Attempts of 2 s end at 4.1 s: a third, begun at 4.2 s, would end at 6.2 s.
TEST(BusyRetry, AHeldFileIsTriedATenthOfASecondApartUntilFiveSecondsAndOtherFailuresPassAtOnce) {
    struct Case {
        int refusals;    // how often the step is refused before it succeeds
        int other_code;  // 0: none; else the step fails with it after the refusals
        int attempt_ms;  // what each attempt takes on the clock
        int attempts;
        int thrown;  // the code that reaches the caller; 0 for success
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0},
        {3, 0, 0, 4, 0},
        {49, 0, 0, 50, 0},
        {50, 0, 0, 50, err::access_refused},
        {2, err::file_not_found, 0, 3, err::file_not_found},
        {38, 0, 30, 39, 0},
        {39, 0, 30, 39, err::access_refused},
        {99, 0, 4900, 1, err::access_refused},
        {99, 0, 2000, 2, err::access_refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.refusals) + " refusals, " + std::to_string(c.attempt_ms) + " ms each");
        TestDriver d;
        int attempts = 0;
        int thrown = 0;
        d.start<sample::Module>();
        const std::chrono::nanoseconds began = d.platform().clock.steady();
        try {
            run_retry(d, [&] {
                ++attempts;
                d.platform().clock.advance(std::chrono::milliseconds(c.attempt_ms));
                if (attempts <= c.refusals) throw RuntimeError(err::access_refused, "held");
                if (c.other_code) throw RuntimeError(c.other_code, "other");
            });
        } catch (const RuntimeError& e) {
            thrown = e.code();
        }
        EXPECT_EQ(attempts, c.attempts);
        EXPECT_EQ(thrown, c.thrown);
        EXPECT_EQ(d.sleeps(), std::vector<double>(static_cast<std::size_t>(c.attempts - 1), 0.1));
        EXPECT_EQ(d.platform().clock.steady() - began,
                  std::chrono::milliseconds(c.attempts * c.attempt_ms + (c.attempts - 1) * 100))
            << "ended after the attempts and the waits between them";
    }
}

// A record another process holds all through is refused to the caller once the retry's time is spent.
TEST(BusyRetry, ARecordHeldThroughTheRetryIsRefusedToTheCaller) {
    Scratch dir;
    testsupport::put_bytes(dir / "TOKU_2", std::string(3 * 100, ' '));
    const testsupport::HeldRecord held(dir / "TOKU_2", 2, 100);
    TestDriver d;
    d.start<sample::Module>();
    int attempts = 0;
    int thrown = 0;
    try {
        run_retry(d, [&] {
            ++attempts;
            RecordFile(dir / "TOKU_2", 100, OpenMode::locking).read_bytes(2);
        });
    } catch (const RuntimeError& e) {
        thrown = e.code();
    }
    EXPECT_EQ(thrown, err::access_refused);
    EXPECT_EQ(attempts, 50);
    EXPECT_EQ(d.sleeps().size(), 49u);
}

TEST(SkipFailure, PassesOverAFailureOrHandsItToTheHandler) {
    int after = 0;
    skip_failure([] { throw RuntimeError(err::file_not_found, "x"); });
    ++after;
    int handled = 0;
    skip_failure([] { throw RuntimeError(err::path_not_found, "x"); },
                 [&](const RuntimeError& e) { handled = e.code(); });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(handled, err::path_not_found);
    EXPECT_THROW(skip_failure([] { throw ProgramEnd{}; }), ProgramEnd) << "ending the program passes through";
}

TEST(RosterPick, ReadsTheReplyOnceThePickerHasEnded) {
    struct Case {
        std::optional<std::string> reply;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {roster_pick::reply_for(42), "42"},
        {std::string(roster_pick::NO_REPLY_YET), std::nullopt},
        {std::nullopt, std::nullopt},
        {"cancelled", std::nullopt},
    };
    for (const Case& c : cases) {
        TestDriver d;
        d.platform().clipboard.set_text("left over");
        d.install_program("rosterpick", [&] {
            EXPECT_FALSE(d.platform().clipboard.has_text()) << "the clipboard is cleared before the picker runs";
            if (c.reply) d.platform().clipboard.set_text(*c.reply);
        });
        EXPECT_EQ(pick_from_roster(d.rt()), c.chosen);
        EXPECT_TRUE(d.started().back().waited);
        EXPECT_FALSE(d.platform().clipboard.has_text());
    }
}

TEST(ListCount, BoundsTheValueAsTypedAndRefusesAnEmptyAnswer) {
    struct Case {
        std::string answer;
        std::string count;
    };
    const Case cases[] = {{"300", "300"}, {"2001", "2000"}, {"0.7", "50"},
                          {"-5", "50"},   {"12.5", "13"},   {" 99 ", "99"}};
    for (const Case& c : cases) {
        TestDriver d;
        d.expect_input("リスト表示件数", "リストに表示する最大件数を入力して下さい。", c.answer);
        EXPECT_EQ(ask_list_count(d.rt(), "100"), c.count) << c.answer;
    }
    TestDriver d;
    d.expect_input("リスト表示件数", "");
    d.expect_input("リスト表示件数", cancelled_text);
    EXPECT_EQ(ask_list_count(d.rt(), " 100 "), "100") << "Cancel keeps the count";
    EXPECT_EQ(d.sounds(), std::vector<std::string>{"CP.WAV"});
}

}  // namespace
}  // namespace qv
