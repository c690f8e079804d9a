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
#include <fstream>
#include <thread>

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
