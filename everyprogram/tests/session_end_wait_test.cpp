// The desktop session ending while a program waits for another one it started (a picker, the run-time installer),
// through the real program start and a real child: the program runs whole in a process of its own (its windows on
// the offscreen platform, its single-instance guard a real flock, SIGTERM taken by the Qt front), on a program folder
// whose waited-for program is a stand-in that sleeps on. Whether the end comes after the start (a picker started
// from the list) or during it (the installer that the start waits for), by the model's log-off, by SIGTERM or by the
// session manager's die (a Quit sent to the application, its main loop running or not yet): the wait ends at once, the
// program ends with its leave (its lock freed, the menu started once where the leave starts it) within a second, the
// program it waited for runs on, and the guard is free for the program's next start.
#include "everyprogram/tests/session_end_support.h"
#include "everyprogram/tests/whole_program.h"
#include "runtime/qt/qt_app.h"
#include "runtime/system_platform.h"
#include "testsupport/child_process.h"
#include "testsupport/qt/processes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace session_end;
using Clock = std::chrono::steady_clock;

// What the part is told through its environment.
constexpr const char* kRowVariable = "QV_WAIT_ROW";
constexpr const char* kRoadVariable = "QV_WAIT_ROAD";
constexpr const char* kFolderVariable = "QV_WAIT_FOLDER";  // the program folder
constexpr const char* kNotesVariable = "QV_WAIT_NOTES";    // where the part and the stand-ins leave what they saw

constexpr const char* kInstallerNotice = "Quorvale_システムの初期設定";

// --- the person in the part --------------------------------------------------------------------------------------

// The widget of a control of the running program (the front marks each with its control).
template <class W>
W* widget_of(const qv::Control& control) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->property("qv_control").value<void*>() == &control)
            if (auto* found = qobject_cast<W*>(w)) return found;
    }
    return nullptr;
}

void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A double-click on the first row of the main window's list: false while it cannot be made yet.
bool double_click_first_row(qv::Runtime& rt) {
    if (!main_window_takes_input(rt)) return false;
    auto* list = widget_of<QListWidget>(rt.main_form()["LIST1"]);
    if (!list || !list->isVisible() || list->count() == 0) return false;
    QWidget* view = list->viewport();
    const QPoint at = list->visualItemRect(list->item(0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        mouse(view, type, at);
    return true;
}

// A click on a button of the main window: false while it cannot be made yet.
bool click_button(qv::Runtime& rt, const char* button) {
    if (!main_window_takes_input(rt)) return false;
    auto* b = widget_of<QAbstractButton>(rt.main_form()[button]);
    if (!b || !b->isVisible() || !b->isEnabled()) return false;
    b->click();
    return true;
}

// --- the rows ----------------------------------------------------------------------------------------------------

using Make = std::function<std::unique_ptr<qv::Module>(qv::Runtime&, const fs::path& folder, const fs::path& system,
                                                       const fs::path& note)>;

struct Row {
    const char* name;
    const Program& program;  // its lock, and whether its leave starts the menu
    const char* guard;       // its single-instance guard
    const char* waited;      // the program it waits for, a stand-in in the program folder
    bool at_start;           // the wait is one of the start's (the installer), not one a person's act begins
    Make make;               // the module on the program folder, the run-time files looked for under `system`
    std::function<bool(qv::Runtime&)> act;  // the person's act that begins the wait; false while it cannot be made
};

const Row kRows[] = {
    // A double-click on a row of sheetwork's list hands the visit over through its examinee picker.
    {"sheetwork's hand-over", kSheetwork, "sheetwork", "workpicker", false,
     [](qv::Runtime& rt, const fs::path& folder, const fs::path&, const fs::path& note) -> std::unique_ptr<qv::Module> {
         return std::make_unique<Noted<qv::sheetwork::Sheetwork>>(note, rt, folder, Factory{});
     },
     double_click_first_row},
    // 名簿検索 on labedit's list waits for the roster picker.
    {"labedit's roster pick", kLabedit, "LABEDIT", "rosterpick", false,
     [](qv::Runtime& rt, const fs::path& folder, const fs::path&, const fs::path& note) -> std::unique_ptr<qv::Module> {
         return std::make_unique<Noted<qv::labedit::Labedit>>(note, rt, folder);
     },
     [](qv::Runtime& rt) { return click_button(rt, "BUTTON17"); }},
    // The menu's start, the run-time files missing, waits for the installer once its notice is answered.
    {"menuhub's installer",
     kMenuhub,
     "MENUHUB",
     "runtimesetup",
     true,
     [](qv::Runtime& rt, const fs::path& folder, const fs::path& system,
        const fs::path& note) -> std::unique_ptr<qv::Module> {
         return std::make_unique<Noted<qv::menuhub::MenuModule>>(note, rt,
                                                                 qv::menuhub::MenuEnvironment{folder, {}, system});
     },
     {}},
    // So does the start window's.
    {"startgate's installer",
     kStartgate,
     "startgate",
     "runtimesetup",
     true,
     [](qv::Runtime& rt, const fs::path& folder, const fs::path& system,
        const fs::path& note) -> std::unique_ptr<qv::Module> {
         return std::make_unique<Noted<qv::Startgate>>(note, rt, qv::StartgateSetup{folder, system});
     },
     {}},
};

const Row& row_named(const std::string& name) {
    for (const Row& row : kRows)
        if (row.name == name) return row;
    throw std::runtime_error("no row " + name);
}

const char* road_name(Road road) {
    switch (road) {
    case Road::LogOff: return "log-off";
    case Road::Sigterm: return "SIGTERM";
    case Road::Die: return "die";
    }
    return "";
}

// What the part and the stand-ins leave in the notes folder.
struct Notes {
    fs::path folder;
    fs::path waited_pid() const { return folder / "waited.pid"; }    // the waited-for program, as it starts
    fs::path menu_starts() const { return folder / "menu.starts"; }  // a line for each start of the menu
    fs::path boxes() const { return folder / "boxes"; }              // a line for each box the person saw
    fs::path log_off() const { return folder / "log-off"; }          // the test asks the part to end the session
    fs::path ended_at() const { return folder / "ended.at"; }        // the part's session end, on steady time
    fs::path left() const { return folder / "left"; }                // how the program ended
    fs::path output() const { return folder / "output"; }            // what the part printed
    fs::path screen() const { return folder / "screen.json"; }       // the offscreen platform's screen
    fs::path run() const { return folder / "run"; }                  // the user's runtime folder: guards, clipboard
};

void append_line(const fs::path& file, const std::string& line) { std::ofstream(file, std::ios::app) << line << "\n"; }

long long steady_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The part: the program run whole as its executable runs it, on the program folder, with a person who answers
// the boxes, makes the row's act, and (on the log-off's and the die's roads) ends the session when the test asks it.
TEST(SessionEndWaitChild, RunsTheProgramWhole) {
    const char* row_name = std::getenv(kRowVariable);
    if (!row_name) GTEST_SKIP() << "runs inside the SessionEndWhileAProgramIsWaitedFor tests";
    const Row& row = row_named(row_name);
    const Road road = *std::find_if(std::begin(kRoads), std::end(kRoads),
                                    [](Road r) { return std::string(std::getenv(kRoadVariable)) == road_name(r); });
    const fs::path folder = std::getenv(kFolderVariable);
    const Notes notes{std::getenv(kNotesVariable)};
    static char name[] = "quorvale";
    char* argv[] = {name, nullptr};
    bool acted = !row.act, acting = false, ended = false;
    const int status = qv::run_with_qt_in(folder.string(), 1, argv, [&](qv::Runtime& rt) {
        auto* person = new QTimer(QCoreApplication::instance());
        QObject::connect(person, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                append_line(notes.boxes(),
                            box->windowTitle().toStdString() + (rt.session_ending() ? " (after the end)" : ""));
                box->defaultButton()->click();
                return;
            }
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                append_line(notes.boxes(), dialog->windowTitle().toStdString());
                dialog->reject();
                return;
            }
            // The act from an event of its own: the wait it begins lets this timer run meanwhile.
            if (!acted && !acting) {
                acting = true;
                QTimer::singleShot(0, [&] {
                    acting = false;
                    if (row.act(rt)) acted = true;
                });
            }
            if (road != Road::Sigterm && !ended && fs::exists(notes.log_off())) {
                ended = true;
                std::ofstream(notes.ended_at()) << steady_now();
                if (road == Road::LogOff) {
                    rt.log_off();
                    return;
                }
                // The session manager's die, as Qt delivers it.
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            }
        });
        person->start(20);
        return row.make(rt, folder, notes.folder / "no-runtime-files", notes.left());
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(acted);
}

// --- the test ----------------------------------------------------------------------------------------------------

std::optional<pid_t> read_pid(const fs::path& file) {
    std::ifstream in(file);
    long pid = 0;
    if (in >> pid && pid > 0) return static_cast<pid_t>(pid);
    return std::nullopt;
}

// Whether a new start of the program would get its single-instance guard, asked as the program asks it, from a
// process of its own.
bool guard_free(const Notes& notes, const char* guard) {
    qv::test::ChildProcess asker([&] {
        qv::FlockInstanceGuard instance(notes.run().string(), "");
        return instance.acquire(guard) ? 0 : 1;
    });
    return asker.wait() == 0;
}

struct Outcome {
    std::optional<double> gone_after;  // seconds from the session's end to the program's exit; none: still there
    int status = -1;
    bool waited_runs = false;  // the waited-for program still running once the program has gone
    bool guard_held_in_wait = false, guard_free_after = false;
    std::string lock_in_wait, lock;  // the program's lock as it waits, and once it has gone
    std::size_t menu_starts = 0;
    std::vector<std::string> boxes;
    std::string left;
    std::string output;
};

Outcome run_row(const Row& row, Road road) {
    Folder folder;
    const qv::testsupport::ScratchFolder scratch("qv-session-wait");
    const Notes notes{scratch.path};
    fs::create_directory(notes.run());
    fs::permissions(notes.run(), fs::perms::owner_all);
    fs::create_directory(notes.folder / "no-runtime-files");
    std::ofstream(notes.screen()) << R"({"screens": [{"name": "qv", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                                  << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const fs::path program_folder = folder.tmp.path;
    // The stand-ins: the waited-for program notes its id and sleeps on; the menu notes each start.
    write_stand_in(program_folder / row.waited, "echo $$ > '" + notes.waited_pid().string() + ".new'\nmv '" +
                                                    notes.waited_pid().string() + ".new' '" +
                                                    notes.waited_pid().string() + "'\nexec sleep 30\n");
    write_stand_in(program_folder / "menuhub", "echo started >> '" + notes.menu_starts().string() + "'\n");

    Outcome out;
    Started part;
    part.pid = qtest::spawn({"/proc/self/exe", "--gtest_filter=SessionEndWaitChild.*"},
                            qtest::environment_with({"QT_QPA_PLATFORM=offscreen:configfile=" + notes.screen().string(),
                                                     "XDG_RUNTIME_DIR=" + notes.run().string(), "DISPLAY=",
                                                     "WAYLAND_DISPLAY=", std::string(kRowVariable) + "=" + row.name,
                                                     std::string(kRoadVariable) + "=" + road_name(road),
                                                     std::string(kFolderVariable) + "=" + program_folder.string(),
                                                     std::string(kNotesVariable) + "=" + notes.folder.string()}),
                            notes.output().c_str());
    std::optional<pid_t> waited;
    const auto report = [&] {
        if (waited) kill(*waited, SIGKILL);
        part.stop();
        out.output = qv::testsupport::get_bytes(notes.output());
        out.boxes = lines_of(notes.boxes());
        return out;
    };
    // The program waits for the program it started.
    for (const auto until = Clock::now() + std::chrono::seconds(60); !waited && Clock::now() < until;) {
        if (part.ended_by(Clock::now())) break;
        waited = read_pid(notes.waited_pid());
        if (!waited) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!waited) return report();
    out.guard_held_in_wait = !guard_free(notes, row.guard);
    if (row.program.lock) out.lock_in_wait = folder.lock(row.program);
    // The session ends.
    std::optional<Clock::time_point> end;
    if (road == Road::Sigterm) {
        end = Clock::now();
        kill(part.pid, SIGTERM);
    } else {
        std::ofstream(notes.log_off()) << "now\n";
        for (const auto until = Clock::now() + std::chrono::seconds(10); !end && Clock::now() < until;) {
            std::ifstream at(notes.ended_at());
            long long ns = 0;
            if (at >> ns) end = Clock::time_point(std::chrono::nanoseconds(ns));
            else std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!end) return report();
    }
    // Waited out far longer than a second, far shorter than the waited-for program's sleep.
    if (part.ended_by(*end + std::chrono::seconds(5))) {
        out.gone_after = std::chrono::duration<double>(Clock::now() - *end).count();
        out.status = *part.status;
        out.waited_runs = running(*waited);
        out.guard_free_after = guard_free(notes, row.guard);
    }
    if (row.program.lock) out.lock = folder.lock(row.program);
    out.menu_starts = lines_of(notes.menu_starts()).size();
    out.left = qv::testsupport::get_bytes(notes.left());
    return report();
}

TEST(SessionEndWhileAProgramIsWaitedFor, EndsTheWaitAndTheProgramWithItsLeaveTheWaitedForProgramRunningOn) {
    for (const Row& row : kRows) {
        for (const Road road : kRoads) {
            SCOPED_TRACE(std::string(row.name) + ", " + road_name(road));
            const Outcome out = run_row(row, road);
            if (!out.guard_held_in_wait) {
                ADD_FAILURE() << "the program waited, holding its guard; it printed:\n" << out.output;
                continue;
            }
            if (!out.gone_after) {
                ADD_FAILURE() << "the program still there 5 s after the session's end; it printed:\n" << out.output;
                continue;
            }
            EXPECT_LT(*out.gone_after, 1.0) << "gone within a second of the session's end";
            EXPECT_EQ(out.status, 0) << out.output;
            EXPECT_EQ(out.left, "ended, left\n") << "the program ended with its leave";
            EXPECT_TRUE(out.waited_runs) << row.waited << " left to end on its own, not killed";
            EXPECT_TRUE(out.guard_free_after) << "a new start of " << row.program.name << " not refused";
            if (row.program.lock) {
                EXPECT_NE(out.lock_in_wait, "     ") << "the lock written by the start";
                EXPECT_EQ(out.lock, "     ") << "the lock freed";
            }
            EXPECT_EQ(out.menu_starts, row.program.starts_menu ? 1U : 0U) << "the menu once, by the leave";
            EXPECT_EQ(out.boxes, row.at_start ? std::vector<std::string>{kInstallerNotice} : std::vector<std::string>{})
                << "no box after the session's end";
        }
    }
}

}  // namespace
