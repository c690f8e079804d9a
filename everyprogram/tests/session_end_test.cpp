// The desktop session ending (a log-off, SIGTERM through the Qt front) wherever a program is: in the first list
// scan's wait, as a start's own retry runs out, while a handler's box stands, while a person's write waits, between
// two visits of a print run, and a second time during the leave. The leave runs once, at once: the program ends with
// no key pressed and no box shown after the signal, its lock freed, nothing written after the leave or over what it
// did not read, and the menu started once where the leave starts it.
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/settings_files.h"
#include "common/text_file.h"
#include "labedit/labedit_module.h"
#include "menuhub/menuhub_module.h"
#include "programbase/busy_retry.h"
#include "reportone/a4_sheet.h"
#include "reportone/reportone_module.h"
#include "reportwide/reportwide_module.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/qt_termination.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "saltreport/saltreport_module.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "startgate/startgate_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/folder_state.h"
#include "testsupport/held_record.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/program_folder.h"
#include "testsupport/qt/qt_application.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::Answer;
using qv::TestDriver;
using qv::testsupport::HeldRecord;
using Factory = std::function<std::shared_ptr<qv::Printer>(const qv::PrintDialogAnswer&, const qv::PrintSettings&)>;

using qv::testsupport::kNetworkBusyBeforeFiles;
constexpr int kRetryWaits = 49;  // a record held all through the retry, on the test clock

struct Program {
    const char* name;
    std::function<void(TestDriver&, const fs::path&, const Factory&)> start;
    const char* lock;  // its lock file in the data folder; none
    bool starts_menu;  // the menu itself, and the program that starts it, leave by none
};

template <class M>
void start_list(TestDriver& d, const fs::path& folder, const Factory&) {
    d.install_program("menuhub");
    d.start<M>(folder);
}

template <class M>
void start_printing(TestDriver& d, const fs::path& folder, const Factory& make) {
    d.install_program("menuhub");
    d.start<M>(folder, make);
}

void start_menu(TestDriver& d, const fs::path& folder, const Factory&) {
    d.start<qv::menuhub::MenuModule>(qv::menuhub::MenuEnvironment{folder, {}, folder / "system"});
}

void start_gate(TestDriver& d, const fs::path& folder, const Factory&) {
    d.install_program("menuhub");
    d.start<qv::Startgate>(qv::StartgateSetup{folder, folder / "system"});
}

const Program kLabedit{"labedit", start_list<qv::labedit::Labedit>, "LBQ_CHE", true};
const Program kReportone{"reportone", start_printing<qv::reportone::Reportone>, nullptr, true};
const Program kReportwide{"reportwide", start_printing<qv::reportwide::Reportwide>, nullptr, true};
const Program kSaltreport{"saltreport", start_printing<qv::saltreport::Saltreport>, nullptr, true};
const Program kSheetwork{"sheetwork", start_printing<qv::sheetwork::Sheetwork>, "PSLOCK_5", true};
const Program kSheetspec{"sheetspec", start_printing<qv::sheetspec::Sheetspec>, "PSLOCK_4", true};
const Program kSheetgen{"sheetgen", start_printing<qv::sheetgen::Sheetgen>, "PSLOCK", true};
const Program kMenuhub{"menuhub", start_menu, nullptr, false};
const Program kStartgate{"startgate", start_gate, nullptr, false};

// How the session's end reaches the program: the runtime's log-off as the model takes it, or SIGTERM through the Qt
// front, which is there from before the program starts.
enum class Road { LogOff, Sigterm };
constexpr Road kRoads[] = {Road::LogOff, Road::Sigterm};

// The session's end, made at a moment of the program, and what stood when it first came.
class Session {
public:
    Session(TestDriver& d, Road road) : d_(d), road_(road) {
        if (road != Road::Sigterm) return;
        qv::testsupport::use_qt_application();
        front_.emplace(d.rt());
        termination_.emplace([this] {
            front_->session_ending();
            ++taken_;
        });
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    void end() {
        if (!ended()) at_end_ = At{d_.sleeps().size(), d_.started().size(), d_.dialogs_shown().size()};
        if (road_ == Road::LogOff) {
            d_.log_off();
            return;
        }
        const int taken = taken_;
        ASSERT_EQ(std::raise(SIGTERM), 0);
        // The event loop takes the signal where the program lets the events run.
        for (int i = 0; i < 500 && taken_ == taken; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_GT(taken_, taken) << "the signal taken";
    }
    bool ended() const { return at_end_.has_value(); }
    // The waits since the session's end, in seconds.
    std::vector<double> sleeps_since() const {
        const auto& sleeps = d_.sleeps();
        return {sleeps.begin() + static_cast<std::ptrdiff_t>(at_end_->sleeps), sleeps.end()};
    }
    std::vector<std::string> started_since() const {
        std::vector<std::string> started;
        for (std::size_t k = at_end_->started; k < d_.started().size(); ++k) started.push_back(d_.started()[k].program);
        return started;
    }
    std::size_t dialogs_before() const { return at_end_->dialogs; }
    std::string trace() const { return road_ == Road::LogOff ? "log-off" : "SIGTERM"; }

private:
    struct At {
        std::size_t sleeps, started, dialogs;
    };
    TestDriver& d_;
    Road road_;
    std::optional<qv::QtFront> front_;
    std::optional<qv::TerminationSignal> termination_;
    int taken_ = 0;
    std::optional<At> at_end_;
};

// A program's folder: the demonstration folder, the run-time files the menu and the start window look for, the
// locks free as the last program that held them left them.
struct Folder {
    qv::testsupport::ScratchFolder tmp{"qv-session-end"};
    Folder() {
        qv::testsupport::build_demo_folder(tmp, 12);
        qv::testsupport::install_runtime_support(tmp.path / "system");
        for (const Program* p : {&kLabedit, &kSheetwork, &kSheetspec, &kSheetgen})
            qv::testsupport::put_bytes(labfile(p->lock), qv::lock_record::record(false));
    }
    fs::path labfile(std::string_view name) const { return tmp.path / "LABFILES" / name; }
    long newest_visit() const {
        return static_cast<long>(fs::file_size(labfile(qv::data_file::FILE_NAME)) / qv::data_file::RECORD_LENGTH);
    }
    std::string lock(const Program& p) const { return qv::testsupport::get_bytes(labfile(p.lock)).substr(0, 5); }
    qv::testsupport::FolderFiles files() const { return qv::testsupport::folder_files(tmp.path); }
};

// A program on a folder of its own, with the session's road ready before it starts.
struct Running {
    Folder folder;
    TestDriver d;
    Session session;
    const Program& program;
    Running(const Program& p, Road road) : session(d, road), program(p) {}
    void start(const Factory& make = {}) { program.start(d, folder.tmp.path, make); }
};

// A plain log-off from the program as it waits after its start: what the start and the leave write, and what
// the leave waits.
struct Plain {
    std::vector<std::string> start_and_leave;  // the files they change
    std::vector<std::string> leave;            // those the leave changes
    std::vector<double> leave_sleeps;
};

Plain plain_log_off(const Program& p) {
    Running r(p, Road::LogOff);
    const auto before = r.folder.files();
    r.start();
    EXPECT_FALSE(r.d.ended()) << p.name << " runs without a hold";
    const auto started = r.folder.files();
    r.session.end();
    const auto after = r.folder.files();
    return {qv::testsupport::differing(before, after), qv::testsupport::differing(started, after),
            r.session.sleeps_since()};
}

// What every row checks once the program is gone: it ended with no box shown after the session's end, the menu
// started once where its leave starts it and nothing else since, its lock free.
void expect_left(const Running& r) {
    ASSERT_TRUE(r.session.ended()) << "the session ended at the moment";
    EXPECT_TRUE(r.d.ended());
    EXPECT_EQ(r.d.dialogs_shown().size(), r.session.dialogs_before()) << "no box shown after the session's end";
    EXPECT_EQ(r.session.started_since(),
              r.program.starts_menu ? std::vector<std::string>{"menuhub"} : std::vector<std::string>{})
        << "the menu once, by the leave";
    if (r.program.lock) {
        EXPECT_EQ(r.folder.lock(r.program), "     ") << "the lock freed";
    }
}

// --- in the first list build's scan wait -------------------------------------------------------------------------

// A record of a file that the first list's scan reads, held from before the start: the newest visit's.
struct ScanHold {
    const Program* program;
    const qv::Layout* file;
};
const ScanHold kScanHolds[] = {
    {&kLabedit, &qv::tuketa::LAYOUT},       {&kLabedit, &qv::data_file::LAYOUT},
    {&kReportone, &qv::tuketa_2::LAYOUT},   {&kReportwide, &qv::tuketa::LAYOUT},
    {&kSaltreport, &qv::data_file::LAYOUT}, {&kSheetwork, &qv::data_file::LAYOUT},
    {&kSheetspec, &qv::data_file::LAYOUT},  {&kSheetgen, &qv::data_file::LAYOUT},
};

TEST(TheSessionEndingInTheFirstScansWait, LeavesAtThatWaitUntoldWithTheLockFreedAndTheMenuOnce) {
    for (const ScanHold& hold : kScanHolds) {
        const Plain plain = plain_log_off(*hold.program);
        for (const Road road : kRoads) {
            Running r(*hold.program, road);
            SCOPED_TRACE(std::string(hold.program->name) + ", " + std::string(hold.file->name) + ", " +
                         r.session.trace());
            const auto before = r.folder.files();
            const HeldRecord held(r.folder.labfile(hold.file->name), r.folder.newest_visit(), hold.file->record_length);
            r.d.platform().clock.set_on_sleep([&](int) {
                if (r.session.ended() || r.d.sleeps().back() != qv::kBusyWait) return;
                EXPECT_FALSE(r.d.rt().starting()) << "the start's steps done: the scan waits";
                r.session.end();
            });
            r.start();
            r.d.platform().clock.set_on_sleep({});
            ASSERT_TRUE(r.session.ended()) << "the scan waited for the held record";
            expect_left(r);
            EXPECT_EQ(r.session.sleeps_since(), plain.leave_sleeps) << "gone within the wait: the leave's own alone";
            EXPECT_EQ(qv::testsupport::differing(before, r.folder.files()), plain.start_and_leave)
                << "written as a start and a log-off write, nothing more";
        }
    }
}

// --- as a start's own retry runs out -----------------------------------------------------------------------------

// A file of the program folder that the start reads before its window is shown, held past the retry, and what its
// record holds where the demonstration folder has none.
struct StartHold {
    const Program* program;
    std::string file;
    std::string value;
};
const StartHold kStartHolds[] = {
    {&kLabedit, "LABFILES/KENSUU", ""},
    {&kSheetwork, "LABFILES/KENSUU_JIG", "50"},
    {&kSheetspec, "LABFILES/DANTAIMEI_4", ""},
    {&kSheetgen, "LABFILES/DANTAIMEI", ""},
    {&kReportone, "KENSUU", "100"},
    {&kMenuhub, "DDRR", ""},
    {&kStartgate, "DDRR", ""},
};

// Where the session's end comes: the last wait of the retry, before its last attempt; the pause's end after the
// last refused attempt, where what was pressed meanwhile is delivered.
enum class RunsOut { AtTheLastWait, AtThePausesEnd };

TEST(TheSessionEndingAsAStartsRetryRunsOut, EndsTheStartUntoldTheLockFreedNothingWritten) {
    for (const StartHold& hold : kStartHolds) {
        for (const RunsOut moment : {RunsOut::AtTheLastWait, RunsOut::AtThePausesEnd}) {
            for (const Road road : kRoads) {
                Running r(*hold.program, road);
                SCOPED_TRACE(std::string(hold.program->name) + ", " + hold.file +
                             (moment == RunsOut::AtTheLastWait ? ", at the last wait, " : ", at the pause's end, ") +
                             r.session.trace());
                const fs::path path = r.folder.tmp.path / hold.file;
                if (!fs::exists(path) || fs::file_size(path) == 0) {
                    std::string record = hold.value;
                    record.resize(2000, ' ');
                    qv::testsupport::put_bytes(path, record);
                }
                const auto before = r.folder.files();
                const HeldRecord held(path, 1, 4096);
                qv::FixedClock& clock = r.d.platform().clock;
                int waits = 0;
                clock.set_on_sleep([&](int) {
                    if (r.session.ended() || clock.sleeps().back() != qv::kBusyWait) return;
                    if (++waits == kRetryWaits && moment == RunsOut::AtTheLastWait) r.session.end();
                });
                int synced = 0;
                clock.set_on_pending([&](int) {
                    if (std::exchange(synced, clock.synced_calls()) == clock.synced_calls()) return;
                    if (!r.session.ended() && waits == kRetryWaits && moment == RunsOut::AtThePausesEnd)
                        r.session.end();
                });
                r.start();
                clock.set_on_sleep({});
                clock.set_on_pending({});
                expect_left(r);
                EXPECT_EQ(waits, kRetryWaits) << "no wait of the retry after the session's end";
                EXPECT_EQ(qv::testsupport::differing(before, r.folder.files()), std::vector<std::string>{})
                    << "nothing written, the lock as found";
            }
        }
    }
}

// --- while a handler's box stands --------------------------------------------------------------------------------

// A failure that the program's error handler tells in a box, reached by the person's clicks.
struct ErrorBox {
    const Program* program;
    std::function<void(Running&)> before;  // before the start
    std::function<void(Running&)> raise;   // the box expected, the session ending while it stands; the clicks
};

void end_in_box(Running& r, const std::string& title, const qv::Piece& text) {
    r.d.expect_message(title, text);
    r.d.meanwhile([&r] { r.session.end(); });
}

// The roster picker failing on a lost network path (27), as every list program starts it.
ErrorBox picker_lost(const Program& p) {
    return {&p,
            [](Running& r) {
                r.d.install_program("rosterpick", [] { throw qv::RuntimeError(qv::err::system_call, "lost path"); });
            },
            [](Running& r) {
                end_in_box(r, "システムエラー", qv::piece("ネットワーク"));
                r.d.click("BUTTON17");
            }};
}

std::vector<ErrorBox> error_boxes() {
    std::vector<ErrorBox> rows = {
        // The comment master's new line meets another workstation's append to KOME.DA: ＢＵＳＹ from the error
        // handler, which would start the menu after it.
        {&kLabedit, [](Running& r) { qv::write_lines(r.folder.labfile("KOME.DA"), {"old"}); },
         [](Running& r) {
             r.d.click("BUTTON3");
             const HeldRecord appending(r.folder.labfile("KOME.DA"), 1, 1 << 20);
             end_in_box(r, "ＢＵＳＹ", qv::piece(kNetworkBusyBeforeFiles + "KOME.DA"));
             r.d.type("EDIT16", "new");
             r.d.click("BUTTON4");
         }},
        // The lost network path's road writes DATA_P blank and starts the menu after its boxes.
        {&kReportone,
         [](Running& r) {
             picker_lost(kReportone).before(r);
             qv::write_setting(r.folder.tmp.path, qv::settings::DATA_P, "/somewhere/");
         },
         picker_lost(kReportone).raise},
    };
    for (const Program* p : {&kLabedit, &kReportwide, &kSaltreport, &kSheetwork, &kSheetspec, &kSheetgen})
        rows.push_back(picker_lost(*p));
    return rows;
}

TEST(TheSessionEndingWhileAnErrorBoxStands, LeavesOnceAndTheHandlerDoesNothingAfter) {
    for (const ErrorBox& row : error_boxes()) {
        const Plain plain = plain_log_off(*row.program);
        for (const Road road : kRoads) {
            Running r(*row.program, road);
            SCOPED_TRACE(std::string(row.program->name) + ", " + r.session.trace());
            row.before(r);
            r.start();
            ASSERT_FALSE(r.d.ended());
            const auto before = r.folder.files();
            row.raise(r);
            expect_left(r);
            EXPECT_EQ(r.session.dialogs_before(), 1u) << "the box stood";
            EXPECT_EQ(qv::testsupport::differing(before, r.folder.files()), plain.leave)
                << "what the leave writes, nothing of the handler's road";
        }
    }
}

// --- while a person's write waits for a held record ---------------------------------------------------------------

// 登録 on labedit's entry form, the visit's TUKETA record held: the session ends at the write's first wait.
TEST(TheSessionEndingWhileAWriteWaits, LeavesAtTheWaitAndTheWriteIsNeverTriedAgain) {
    const Plain plain = plain_log_off(kLabedit);
    for (const Road road : kRoads) {
        Running r(kLabedit, road);
        SCOPED_TRACE(r.session.trace());
        r.start();
        const long visit = r.d.control("MAINFORM.LIST1").items().at(0).data;
        r.d.double_click_row("LIST1", 0);
        ASSERT_NE(r.d.rt().find_form("FORM4"), nullptr) << "the entry form open";
        const fs::path tuketa = r.folder.labfile(qv::tuketa::LAYOUT.name);
        const std::string stored = qv::testsupport::get_bytes(tuketa);
        auto held = std::make_unique<HeldRecord>(tuketa, visit, qv::tuketa::LAYOUT.record_length);
        std::optional<qv::testsupport::FolderFiles> at_end;
        r.d.platform().clock.set_on_sleep([&](int) {
            if (r.session.ended() || r.d.sleeps().back() != qv::kBusyWait) return;
            at_end = r.folder.files();
            r.session.end();
        });
        r.d.expect_message("ファイル登録／登録後終了", qv::piece("よろしいですか？"), Answer::Yes);
        r.d.click("FORM4.BUTTON15");
        r.d.platform().clock.set_on_sleep({});
        held.reset();
        ASSERT_TRUE(at_end) << "the write waited for the held record";
        expect_left(r);
        EXPECT_EQ(r.session.dialogs_before(), 1u) << "the question alone";
        EXPECT_EQ(qv::testsupport::get_bytes(tuketa), stored) << "the held record's file never written";
        EXPECT_EQ(qv::testsupport::differing(*at_end, r.folder.files()), plain.leave) << "the leave's writes alone";
    }
}

// --- between two visits of a print run ---------------------------------------------------------------------------

// A run of two visits or more on a recording printer: the window it is chosen in, and its start.
struct PrintRun {
    const Program* program;
    std::function<void(Running&)> open;  // the visits chosen
    std::function<void(Running&)> run;   // its questions expected, and the click
};

const PrintRun kPrintRuns[] = {
    {&kReportone, [](Running& r) { r.d.click("BUTTON58"); },
     [](Running& r) {
         r.d.expect_message("印刷", std::string(qv::reportone::A4Sheet::kConfirmation), Answer::Yes);
         r.d.expect_print_dialog({true, "Desk", 1, ""});
         r.d.click("MAINFORM.BUTTON57");
     }},
    {&kSheetwork,
     [](Running& r) {
         r.d.expect_message("caution", qv::piece("Ｂ４"));
         r.d.click("BUTTON58");
         r.d.choose("FORM4.LIST4", 0);
         r.d.choose("FORM4.LIST4", 1);
     },
     [](Running& r) {
         r.d.expect_print_dialog({true, "", 1, ""});
         r.d.click("FORM4.BUTTON32");
     }},
};

TEST(TheSessionEndingBetweenTwoVisitsOfARun, PrintsAndMarksNoFurtherVisit) {
    for (const PrintRun& row : kPrintRuns) {
        const Plain plain = plain_log_off(*row.program);
        for (const Road road : kRoads) {
            Running r(*row.program, road);
            SCOPED_TRACE(std::string(row.program->name) + ", " + r.session.trace());
            auto printer = std::make_shared<qv::RecordingPrinter>();
            r.start([printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
            row.open(r);
            std::size_t pages = 0;
            std::optional<qv::testsupport::FolderFiles> at_end;
            // The run lets the events run before each visit: the session ends at the first look after a page.
            r.d.platform().clock.set_on_pending([&](int) {
                const auto& documents = printer->documents();
                if (at_end || documents.empty() || documents.back().pages.empty() || documents.back().ended) return;
                pages = documents.back().pages.size();
                at_end = r.folder.files();
                r.session.end();
            });
            row.run(r);
            r.d.platform().clock.set_on_pending({});
            ASSERT_TRUE(at_end) << "the run printed its first visit";
            expect_left(r);
            EXPECT_EQ(printer->documents().back().pages.size(), pages) << "no further visit printed";
            EXPECT_EQ(qv::testsupport::differing(*at_end, r.folder.files()), plain.leave)
                << "no mark written, the leave's writes alone";
        }
    }
}

// --- a second session's end during the leave's own wait ----------------------------------------------------------

// The lock record held a moment, given up at the leave's first wait for it: there the session ends again, or not.
TEST(ASecondSessionEndDuringTheLeave, RunsNoSecondLeave) {
    for (const Program* p : {&kLabedit, &kSheetwork}) {
        std::optional<std::vector<double>> once;
        for (const int ends : {1, 2}) {
            for (const Road road : kRoads) {
                Running r(*p, road);
                SCOPED_TRACE(std::string(p->name) + ", " + std::to_string(ends) + " ends, " + r.session.trace());
                r.start();
                auto held = std::make_unique<HeldRecord>(r.folder.labfile(p->lock), 1, 4096);
                r.d.platform().clock.set_on_sleep([&](int) {
                    if (!held || r.d.sleeps().back() != qv::kBusyWait) return;
                    if (ends == 2) r.session.end();
                    held.reset();
                });
                r.session.end();
                r.d.platform().clock.set_on_sleep({});
                EXPECT_EQ(held, nullptr) << "the leave waited for the lock record";
                expect_left(r);
                if (!once) once = r.session.sleeps_since();
                EXPECT_EQ(r.session.sleeps_since(), *once) << "the leave's waits, once";
            }
        }
    }
}

}  // namespace
