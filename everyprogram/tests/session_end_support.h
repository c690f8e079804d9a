#pragma once
// What the session-end tests of every program share: the nine programs as the tests start them, the session's end by
// the model's log-off, by SIGTERM or by the session manager's die through the Qt front, a program's folder, and what
// every row checks once the program is gone.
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

namespace session_end {

namespace fs = std::filesystem;
using qv::Answer;
using qv::TestDriver;
using qv::testsupport::HeldRecord;
using Factory = std::function<std::shared_ptr<qv::Printer>(const qv::PrintDialogAnswer&, const qv::PrintSettings&)>;

using qv::testsupport::kNetworkBusyBeforeFiles;
inline constexpr int kRetryWaits = 49;  // a record held all through the retry, on the test clock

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

inline void start_menu(TestDriver& d, const fs::path& folder, const Factory&) {
    d.start<qv::menuhub::MenuModule>(qv::menuhub::MenuEnvironment{folder, {}, folder / "system"});
}

inline void start_gate(TestDriver& d, const fs::path& folder, const Factory&) {
    d.install_program("menuhub");
    d.start<qv::Startgate>(qv::StartgateSetup{folder, folder / "system"});
}

inline const Program kLabedit{"labedit", start_list<qv::labedit::Labedit>, "LBQ_CHE", true};
inline const Program kReportone{"reportone", start_printing<qv::reportone::Reportone>, nullptr, true};
inline const Program kReportwide{"reportwide", start_printing<qv::reportwide::Reportwide>, nullptr, true};
inline const Program kSaltreport{"saltreport", start_printing<qv::saltreport::Saltreport>, nullptr, true};
inline const Program kSheetwork{"sheetwork", start_printing<qv::sheetwork::Sheetwork>, "PSLOCK_5", true};
inline const Program kSheetspec{"sheetspec", start_printing<qv::sheetspec::Sheetspec>, "PSLOCK_4", true};
inline const Program kSheetgen{"sheetgen", start_printing<qv::sheetgen::Sheetgen>, "PSLOCK", true};
inline const Program kMenuhub{"menuhub", start_menu, nullptr, false};
inline const Program kStartgate{"startgate", start_gate, nullptr, false};

// How the session's end reaches the program: the runtime's log-off as the model takes it, or through the Qt front,
// which is there from before the program starts: SIGTERM, or the session manager's die (which Qt sends the
// application as a Quit, a window or box open or not).
enum class Road { LogOff, Sigterm, Die };
inline constexpr Road kRoads[] = {Road::LogOff, Road::Sigterm, Road::Die};

// The session's end, made at a moment of the program, and what stood when it first came.
class Session {
public:
    Session(TestDriver& d, Road road) : d_(d), road_(road) {
        if (road == Road::LogOff) return;
        qv::testsupport::use_qt_application();
        front_.emplace(d.rt());
        if (road == Road::Sigterm)
            termination_.emplace(d.platform().clock, [this] {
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
        if (road_ == Road::Die) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            ASSERT_TRUE(d_.rt().session_ending()) << "the die taken as the session's end";
            return;
        }
        const int taken = taken_;
        ASSERT_EQ(std::raise(SIGTERM), 0);
        // The event loop takes the signal where the program lets the events run.
        for (int i = 0; i < 500 && taken_ == taken; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_GT(taken_, taken) << "the signal taken";
    }
    // SIGTERM raised alone, its moment noted as end() notes it: the program reads its byte where it next runs Qt's
    // events (a row's sleep hook), not here.
    void signal() {
        ASSERT_EQ(road_, Road::Sigterm);
        if (!ended()) at_end_ = At{d_.sleeps().size(), d_.started().size(), d_.dialogs_shown().size()};
        ASSERT_EQ(std::raise(SIGTERM), 0);
    }
    bool signal_read() const { return taken_ > 0; }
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
    std::string trace() const {
        switch (road_) {
        case Road::LogOff: return "log-off";
        case Road::Sigterm: return "SIGTERM";
        case Road::Die: return "the session manager's die";
        }
        return "";
    }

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

inline Plain plain_log_off(const Program& p) {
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
inline void expect_left(const Running& r) {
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

}  // namespace session_end
