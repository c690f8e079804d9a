// The desktop's session manager ending or saving the session while sheetwork runs: sheetwork runs whole in a process
// of its own on the tests' X server (the xcb platform: the offscreen one takes no session manager), registered with a
// session manager of the test's own, on a program folder whose menu is the real menuhub (a stand-in would never
// register, and would hide a menu that joins the ending session). A log-out, its die round sent at once or only once
// a menu started meanwhile had time to register, ends sheetwork with its leave (its lock freed, the menu started once)
// and completes within seconds, the menu never having registered; a session save alone ends nothing.
#include "everyprogram/tests/session_end_support.h"
#include "everyprogram/tests/whole_program.h"
#include "runtime/qt/qt_app.h"
#include "testsupport/qt/processes.h"
#include "testsupport/qt/session_manager.h"
#include "testsupport/qt/x_display.h"
#include "testsupport/required_environment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace session_end;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using qtest::SessionManager;

// What the part is told through its environment.
constexpr const char* kFolderVariable = "QV_XSMP_FOLDER";  // the program folder
constexpr const char* kNotesVariable = "QV_XSMP_NOTES";    // where the part and the menu's start leave what they saw

// What the part and the menu's start leave in the notes folder.
struct Notes {
    fs::path folder;
    fs::path ready() const { return folder / "ready"; }              // sheetwork's main window takes input
    fs::path left() const { return folder / "left"; }                // how sheetwork ended
    fs::path menu_starts() const { return folder / "menu.starts"; }  // the menu's process, a line at each start
    fs::path output() const { return folder / "output"; }            // what the part printed
    fs::path run() const { return folder / "run"; }                  // the user's runtime folder: guards, clipboard
};

// The part: sheetwork run whole as its executable runs it, on the program folder, noting when its window is up.
TEST(SessionManagerChild, RunsSheetworkWhole) {
    const char* folder_name = std::getenv(kFolderVariable);
    if (!folder_name) GTEST_SKIP() << "runs inside the SessionManagerOfTheDesktop tests";
    const fs::path folder = folder_name;
    const Notes notes{std::getenv(kNotesVariable)};
    static char name[] = "sheetwork";
    char* argv[] = {name, nullptr};
    const int status = qv::run_with_qt_in(folder.string(), 1, argv, [&](qv::Runtime& rt) {
        auto* watch = new QTimer(QCoreApplication::instance());
        QObject::connect(watch, &QTimer::timeout, [&rt, &notes, watch] {
            if (!main_window_takes_input(rt)) return;
            std::ofstream(notes.ready()) << "ready\n";
            watch->stop();
        });
        watch->start(20);
        return std::make_unique<Noted<qv::sheetwork::Sheetwork>>(notes.left(), rt, folder, Factory{});
    });
    EXPECT_EQ(status, 0);
}

// Whether the X server shows a window of the process (its own top-level one: no window manager reparents it).
bool shows_a_window(const qtest::XDisplay& display, pid_t pid) {
    const std::string on = "xwininfo -display " + display.name();
    std::istringstream windows(qtest::output_of(on + " -root -children"));
    for (std::string line; std::getline(windows, line);) {
        std::istringstream words(line);
        std::string id;
        if (!(words >> id) || !id.starts_with("0x")) continue;
        const std::string owner = qtest::output_of("xprop -display " + display.name() + " -id " + id + " _NET_WM_PID");
        if (owner.find("= " + std::to_string(pid) + "\n") == std::string::npos) continue;
        if (qtest::output_of(on + " -id " + id).find("Map State: IsViewable") != std::string::npos) return true;
    }
    return false;
}

enum class Act { LogOut, SessionSave };

struct Row {
    const char* name;
    Act act;
    std::chrono::milliseconds die_after;  // from the last answer to the log-out's save to its die round
};

const Row kRows[] = {
    {"a log-out, the die at once", Act::LogOut, 0ms},
    {"a log-out, the die once a menu started meanwhile had time to register", Act::LogOut, 2500ms},
    {"a session save, then SIGTERM", Act::SessionSave, 0ms},
};

// What the row started: stopped by their ids once it is through, the menu left running included.
struct Processes {
    Started part;
    fs::path menu_starts;
    ~Processes() {
        part.stop();
        for (const std::string& menu : lines_of(menu_starts)) kill(std::stoi(menu), SIGKILL);
    }
};

void run_row(const qtest::XDisplay& display, const Row& row) {
    SessionManager manager;
    if (!manager.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(manager.missing());
    Folder folder;
    const qv::testsupport::ScratchFolder scratch("qv-session-manager");
    const Notes notes{scratch.path};
    fs::create_directory(notes.run());
    fs::permissions(notes.run(), fs::perms::owner_all);
    // The build's menu, copied (it takes the folder it runs from for its program folder), started through a line
    // that notes its process and becomes it.
    const fs::path program_folder = folder.tmp.path, menu = program_folder / "menuhub.bin";
    fs::copy_file(QV_MENUHUB_EXECUTABLE, menu);
    write_stand_in(program_folder / "menuhub",
                   "echo $$ >> '" + notes.menu_starts().string() + "'\nexec '" + menu.string() + "'\n");

    std::vector<std::string> environment = manager.environment(notes.folder.string());
    environment.insert(environment.end(), {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb",
                                           "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=" + notes.run().string(),
                                           std::string(kFolderVariable) + "=" + program_folder.string(),
                                           std::string(kNotesVariable) + "=" + notes.folder.string()});
    Processes started{{}, notes.menu_starts()};
    Started& part = started.part;
    part.pid = qtest::spawn({"/proc/self/exe", "--gtest_filter=SessionManagerChild.*"},
                            qtest::environment_with(environment), notes.output().c_str());
    const auto output = [&] { return "; it printed:\n" + qv::testsupport::get_bytes(notes.output()); };
    const auto registered = [&](const std::vector<SessionManager::Client>& clients) {
        return std::any_of(clients.begin(), clients.end(),
                           [&](const SessionManager::Client& c) { return c.pid == part.pid && c.connected; });
    };

    // sheetwork up, registered with the session (its application does that before the program starts).
    for (const auto until = Clock::now() + 60s; !fs::exists(notes.ready()) && !part.ended_by(Clock::now());) {
        if (Clock::now() >= until) break;
        std::this_thread::sleep_for(20ms);
    }
    if (!fs::exists(notes.ready()) || !registered(manager.clients())) {
        ADD_FAILURE() << "sheetwork not up and registered with the session" << output();
        return;
    }
    const std::string lock_in_run = folder.lock(kSheetwork);
    EXPECT_NE(lock_in_run, "     ") << "the lock taken by the start";
    const auto files_in_run = folder.files();

    if (row.act == Act::LogOut) {
        const auto begun = Clock::now();
        const SessionManager::Shutdown out = manager.shutdown(row.die_after, 10s);
        const double took = std::chrono::duration<double>(Clock::now() - begun - row.die_after).count();
        EXPECT_TRUE(out.answered) << "sheetwork answered the log-out's save";
        EXPECT_TRUE(out.completed) << "the log-out completed: no client left connected" << output();
        EXPECT_LT(took, 5.0) << "the log-out completed within seconds";
        EXPECT_TRUE(part.ended_by(Clock::now() + 5s)) << "sheetwork ended with the session";
    } else {
        EXPECT_TRUE(manager.checkpoint(5s)) << "sheetwork answered the save";
        // Time for whatever the save might set going to show.
        std::this_thread::sleep_for(1500ms);
        if (part.ended_by(Clock::now())) {
            ADD_FAILURE() << "sheetwork ended at a session save" << output();
            return;
        }
        EXPECT_TRUE(shows_a_window(display, part.pid)) << "its window still there";
        EXPECT_EQ(folder.lock(kSheetwork), lock_in_run) << "its lock held as its start took it";
        EXPECT_EQ(qv::testsupport::differing(files_in_run, folder.files()), std::vector<std::string>{})
            << "nothing of the data folder changed";
        EXPECT_TRUE(registered(manager.clients())) << "still in the session";
        EXPECT_EQ(lines_of(notes.menu_starts()).size(), 0U) << "no menu started";
        kill(part.pid, SIGTERM);
        EXPECT_TRUE(part.ended_by(Clock::now() + 5s)) << "sheetwork ended by SIGTERM";
    }
    if (!part.status) return;

    // sheetwork's leave, whatever ended the session.
    EXPECT_EQ(*part.status, 0) << output();
    EXPECT_EQ(qv::testsupport::get_bytes(notes.left()), "ended, left\n") << "sheetwork ended with its leave";
    EXPECT_EQ(folder.lock(kSheetwork), "     ") << "the lock freed";
    const std::vector<std::string> menus = lines_of(notes.menu_starts());
    ASSERT_EQ(menus.size(), 1U) << "the menu started once, by the leave";
    // The menu up on the display: its application, and whatever registration it would make, long done.
    const pid_t menu_pid = std::stoi(menus[0]);
    bool up = false;
    for (const auto until = Clock::now() + 30s; !up && Clock::now() < until && running(menu_pid);) {
        up = shows_a_window(display, menu_pid);
        if (!up) std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(up) << "the menu up on the display";
    EXPECT_TRUE(running(menu_pid)) << "the menu runs on: nothing told it to end";
    std::vector<pid_t> joined;
    for (const SessionManager::Client& c : manager.clients()) joined.push_back(c.pid);
    EXPECT_EQ(joined, std::vector<pid_t>{part.pid}) << "the menu never joined the ending session";
}

TEST(SessionManagerOfTheDesktop, ALogOutEndsSheetworkWithItsLeaveAndCompletesASessionSaveEndsNothing) {
    const qtest::XDisplay display("1280x1024x24", false);
    if (!display.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(display.missing());
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        run_row(display, row);
        if (IsSkipped()) return;
    }
}

}  // namespace
