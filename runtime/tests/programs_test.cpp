// Starting programs of the suite from the program folder, and the names the programs use for them.
#include "common/runtime_error.h"
#include "runtime/system_platform.h"
#include "runtime/test_platform.h"
#include "testsupport/scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ProgramName, AWindowsStyleNameMeansTheExecutableInTheProgramFolder) {
    struct Case {
        const char* given;
        const char* program;
    };
    const Case cases[] = {
        {"menuhub.EXE", "menuhub"},
        {"menuhub.EXE ", "menuhub"},
        {"menuhub", "menuhub"},
        {"saltreport.exe", "saltreport"},
        {"receptdesk.EXE", "receptdesk"},
        {" rosterpick ", "rosterpick"},
        {"metabocriteria", "metabocriteria"},
        {".exe", ".exe"},
        // Nothing outside the program folder.
        {"", ""},
        {"   ", ""},
        {"..", ""},
        {"../bin/sh", ""},
        {"/bin/sh", ""},
        {"sub\\prog.exe", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::normalise_program_name(c.given), c.program) << '"' << c.given << '"';
}

struct Starter : ::testing::Test {
    qv::testsupport::ScratchFolder folder;
    qv::FixedClock clock;
    void write_program(const std::string& name, const std::string& script) {
        std::ofstream(folder.path / name) << "#!/bin/sh\n" << script;
        fs::permissions(folder.path / name, fs::perms::owner_all);
    }
};

TEST_F(Starter, StartAndWaitReturnsWhenTheProgramHasEndedAndKeepsWindowsResponsive) {
    // The program runs in the program folder and gets no arguments.
    write_program("menuhub", "sleep 0.3\necho \"$#\" > started.txt\npwd >> started.txt\n");
    qv::SystemProgramStarter starter(folder.str(), clock);
    starter.start("menuhub.EXE ", true, qv::ShowMode::Normal);
    std::ifstream in(folder.path / "started.txt");
    std::string args, cwd;
    std::getline(in, args);
    std::getline(in, cwd);
    EXPECT_EQ(args, "0");
    EXPECT_EQ(fs::canonical(cwd), fs::canonical(folder.path));
    EXPECT_GT(clock.pending_calls(), 0);
}

TEST_F(Starter, AStartedProgramInheritsNoOpenFile) {
    // A descriptor left open by mistake (no close-on-exec) would keep its record locks alive in the child.
    int leaked = ::open((folder.path / "held").c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(leaked, 0);
    write_program("datafix", "ls /proc/$$/fd > fds.txt\n");
    qv::SystemProgramStarter starter(folder.str(), clock);
    starter.start("datafix", true, qv::ShowMode::NoActivate);
    ::close(leaked);
    std::ifstream in(folder.path / "fds.txt");
    std::string fd;
    std::vector<std::string> fds;
    while (in >> fd) fds.push_back(fd);
    EXPECT_EQ(std::count(fds.begin(), fds.end(), std::to_string(leaked)), 0) << "inherited descriptor " << leaked;
}

// A program that notes its id, then sleeps on; and whether it still runs.
struct SleepsOn {
    fs::path pid_file;
    std::optional<pid_t> pid() const {
        std::ifstream in(pid_file);
        long id = 0;
        if (in >> id && id > 0) return static_cast<pid_t>(id);
        return std::nullopt;
    }
    static bool running(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string id, command, state;
        return stat >> id >> command >> state && state != "Z";
    }
};

// The wait ends once its end holds (the runtime's session ending), asked as it waits: the start returns with the
// program still running, left to end on its own, and no event is let run after the end came.
TEST_F(Starter, AWaitEndsOnceItsEndHoldsTheProgramLeftRunning) {
    const SleepsOn program{folder.path / "installer.pid"};
    write_program("runtimesetup", "echo $$ > installer.new\nmv installer.new installer.pid\nexec sleep 30\n");
    qv::SystemProgramStarter starter(folder.str(), clock);
    bool ending = false;
    int ended_at = 0;
    clock.set_on_pending([&](int call) {
        if (ending || !program.pid()) return;
        ending = true;  // the session's end, taken while the events run
        ended_at = call;
    });
    starter.set_session_ending([&] { return ending; });
    const auto t0 = std::chrono::steady_clock::now();
    starter.start("runtimesetup", true, qv::ShowMode::NoActivate);
    const auto waited = std::chrono::steady_clock::now() - t0;
    ASSERT_TRUE(ending) << "the program started";
    EXPECT_LT(waited, std::chrono::seconds(5)) << "the wait ended, not the program";
    EXPECT_EQ(clock.pending_calls(), ended_at) << "no event let run once the end came";
    const pid_t pid = *program.pid();
    EXPECT_TRUE(SleepsOn::running(pid)) << "the program left running, not killed";
    kill(pid, SIGKILL);
}

// An end that holds before the start: the program starts, and the wait ends at its first look.
TEST_F(Starter, AWaitWhoseEndHoldsAlreadyReturnsOnceTheProgramIsStarted) {
    const SleepsOn program{folder.path / "picker.pid"};
    write_program("workpicker", "echo $$ > picker.pid\nexec sleep 30\n");
    qv::SystemProgramStarter starter(folder.str(), clock);
    starter.set_session_ending([] { return true; });
    const auto t0 = std::chrono::steady_clock::now();
    starter.start("workpicker", true, qv::ShowMode::NoActivate);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_EQ(clock.pending_calls(), 0);
    std::optional<pid_t> pid;
    for (int i = 0; i < 500 && !(pid = program.pid()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(pid) << "it did start";
    EXPECT_TRUE(SleepsOn::running(*pid));
    kill(*pid, SIGKILL);
    // Without an end, a wait is a wait again.
    starter.set_session_ending({});
    write_program("rosterpick", "sleep 0.2\n");
    const auto t1 = std::chrono::steady_clock::now();
    starter.start("rosterpick", true, qv::ShowMode::NoActivate);
    EXPECT_GE(std::chrono::steady_clock::now() - t1, std::chrono::milliseconds(200));
}

// A program started once the session is ending (the menu a leave starts) does not join the ending session: a session
// manager that has sent its round of ends would wait for it. SESSION_MANAGER is left out of its environment, the rest
// as this program's; one started before the end gets the environment whole.
TEST_F(Starter, AProgramStartedOnceTheSessionIsEndingDoesNotJoinItsManager) {
    const std::string manager = "local/desk:@/tmp/.ICE-unix/4242,unix/desk:/tmp/.ICE-unix/4242";
    const std::vector<std::pair<const char*, std::string>> variables = {
        {"SESSION_MANAGER", manager}, {"SESSION_MANAGER_SEEN", "1"},  // a neighbour of the same beginning, kept
    };
    for (const auto& [name, value] : variables) ASSERT_EQ(setenv(name, value.c_str(), 1), 0);
    write_program("menuhub", "env > env.new\nmv env.new env.txt\n");
    qv::SystemProgramStarter starter(folder.str(), clock);
    bool ending = false;
    starter.set_session_ending([&] { return ending; });
    // The started program's environment, a line a variable.
    const auto started_with = [&] {
        fs::remove(folder.path / "env.txt");
        starter.start("menuhub.EXE", false, qv::ShowMode::Normal);
        for (int i = 0; i < 500 && !fs::exists(folder.path / "env.txt"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::set<std::string> lines;
        std::ifstream in(folder.path / "env.txt");
        for (std::string line; std::getline(in, line);) lines.insert(line);
        return lines;
    };
    const std::set<std::string> before = started_with();
    ending = true;
    const std::set<std::string> once_ending = started_with();
    for (const auto& [name, value] : variables) unsetenv(name);
    ASSERT_TRUE(before.contains("SESSION_MANAGER_SEEN=1")) << "the program started and wrote its environment";
    EXPECT_TRUE(before.contains("SESSION_MANAGER=" + manager)) << "inherited before the session's end";
    std::set<std::string> expected = before;
    expected.erase("SESSION_MANAGER=" + manager);
    EXPECT_EQ(once_ending, expected) << "SESSION_MANAGER alone left out";
}

TEST_F(Starter, StartWithoutWaitingReturnsAtOnce) {
    write_program("saltreport", "touch began\nexec sleep 2\n");
    qv::SystemProgramStarter starter(folder.str(), clock);
    auto t0 = std::chrono::steady_clock::now();
    starter.start("saltreport.exe", false, qv::ShowMode::NoActivate);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    // It did start (waited for here only so that the folder outlives the program's start).
    for (int i = 0; i < 500 && !fs::exists(folder.path / "began"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(folder.path / "began"));
}

TEST_F(Starter, ProgramFolderOnlyFoundWithoutRegardToCaseAndMissingIsError53) {
    write_program("Labedit", "exit 0\n");
    qv::SystemProgramStarter starter(folder.str(), clock);
    EXPECT_EQ(starter.resolve("labedit.EXE"), folder.str() + "/Labedit");
    struct Case {
        const char* name;
        int code;
    };
    const Case refused[] = {{"wbcentry", 53}, {"sh", 53}, {"../", 53}, {"", 53}};
    for (const auto& c : refused) {
        try {
            starter.start(c.name, false, qv::ShowMode::NoActivate);
            ADD_FAILURE() << c.name << " started";
        } catch (const qv::RuntimeError& e) {
            EXPECT_EQ(e.code(), c.code) << c.name;
        }
    }
    // Present but not executable: refused, not silently ignored.
    std::ofstream(folder.path / "datafix") << "x";
    fs::permissions(folder.path / "datafix", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THROW(starter.start("datafix", true, qv::ShowMode::NoActivate), qv::RuntimeError);
}

TEST(FakeStarter, RecordsStartsAndRefusesWhatIsNotInstalled) {
    qv::FakeProgramStarter starter;
    int ran = 0;
    starter.install("rosterpick", [&] { ++ran; });
    starter.start("rosterpick", true, qv::ShowMode::NoActivate);
    EXPECT_EQ(ran, 1);
    EXPECT_THROW(starter.start("menuhub.EXE", false, qv::ShowMode::Normal), qv::RuntimeError);
    ASSERT_EQ(starter.started().size(), 1u);
    EXPECT_EQ(starter.started()[0].program, "rosterpick");
    // The case of the name does not matter, as in the program folder; the record names the program.
    starter.install("saltreport");
    starter.start("SaltReport.EXE ", false, qv::ShowMode::Normal);
    EXPECT_EQ(starter.started().back().program, "saltreport");
}

}  // namespace
