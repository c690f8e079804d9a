// A start that cannot go on after it wrote its lock: a record held past the retry (its lock freed before ＢＵＳＹ is
// shown, so that no workstation is kept out while the message is read), and the desktop session ending while the
// start waits for a record another workstation holds (a log-off, SIGTERM through the Qt front): the start ends
// there, the lock it wrote freed on its one retry and told to no one, nothing else written, the menu started where
// the program's leave starts it, and the program gone without waiting out the start's retry.
#include "common/lock_records.h"
#include "labedit/labedit_module.h"
#include "menuhub/menuhub_module.h"
#include "programbase/busy_retry.h"
#include "reportone/reportone_module.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/qt_termination.h"
#include "runtime/test_driver.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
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
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using qv::testsupport::HeldRecord;

using qv::testsupport::kNetworkBusyBeforeFiles;

struct Program {
    const char* name;
    std::function<void(TestDriver&, const fs::path&)> start;
    const char* lock;   // its lock file in the data folder; none
    bool starts_menu;   // the menu itself starts none
    double leave_wait;  // seconds its start's leave waits after starting the menu
};

template <class M>
void start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    d.start<M>(folder);
}

void start_menu(TestDriver& d, const fs::path& folder) {
    d.start<qv::menuhub::MenuModule>(qv::menuhub::MenuEnvironment{folder, {}, folder / "system"});
}

const Program kLabedit{"labedit", start<qv::labedit::Labedit>, "LBQ_CHE", true, 0.3};
const Program kSheetwork{"sheetwork", start<qv::sheetwork::Sheetwork>, "PSLOCK_5", true, 0.1};
const Program kSheetspec{"sheetspec", start<qv::sheetspec::Sheetspec>, "PSLOCK_4", true, 0.1};
const Program kReportone{"reportone", start<qv::reportone::Reportone>, nullptr, true, 0.3};
const Program kMenuhub{"menuhub", start_menu, nullptr, false, 0};

// A file the start reads after it took its lock (the main line's, or the window's first build's), from the program
// folder, and what its record holds where the demonstration folder has none.
struct Row {
    const Program* program;
    std::string file;
    std::string value;
    std::string told() const { return fs::path(file).filename().string(); }
};

const Row kRows[] = {
    {&kLabedit, "LABFILES/KENSUU", ""},
    {&kSheetwork, "LABFILES/KENSUU_JIG", "50"},
    {&kSheetwork, "LABFILES/DANTAIMEI_5", ""},
    {&kSheetspec, "LABFILES/DANTAIMEI_4", ""},
    {&kReportone, "KENSUU", "100"},
    {&kMenuhub, "DDRR", ""},
};

std::string trace(const Row& row) { return std::string(row.program->name) + ", " + row.file; }

// The demonstration folder, the locks free, the row's file with a record 1 to hold.
struct Folder {
    qv::testsupport::ScratchFolder tmp{"qv-start-cut-short"};
    explicit Folder(const Row& row) {
        qv::testsupport::build_demo_folder(tmp, 12);
        qv::testsupport::install_runtime_support(tmp.path / "system");
        for (const Program* p : {&kLabedit, &kSheetwork, &kSheetspec})
            qv::testsupport::put_bytes(tmp.path / "LABFILES" / p->lock, qv::lock_record::record(false));
        const fs::path held = tmp.path / row.file;
        if (!fs::exists(held) || fs::file_size(held) == 0) {
            std::string record = row.value;
            record.resize(2000, ' ');
            qv::testsupport::put_bytes(held, record);
        }
    }
    std::unique_ptr<HeldRecord> hold(const std::string& file) const {
        return std::make_unique<HeldRecord>(tmp.path / file, 1, 4096);
    }
    std::string lock(const Row& row) const {
        return qv::testsupport::get_bytes(tmp.path / "LABFILES" / row.program->lock).substr(0, 5);
    }
    qv::testsupport::FolderFiles files() const { return qv::testsupport::folder_files(tmp.path); }
};

// Held past the retry: while ＢＵＳＹ stands, the lock this start wrote is already free.
TEST(AStartThatCannotGoOn, FreesTheLockItWroteBeforeItsBusyIsShown) {
    for (const Row& row : kRows) {
        if (!row.program->lock) continue;
        SCOPED_TRACE(trace(row));
        Folder folder(row);
        TestDriver d;
        std::unique_ptr<HeldRecord> held = folder.hold(row.file);
        std::optional<std::string> written, at_busy;
        d.platform().clock.set_on_sleep([&](int) {
            if (!written) written = folder.lock(row);
        });
        d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + row.told());
        d.meanwhile([&] { at_busy = folder.lock(row); });
        row.program->start(d, folder.tmp.path);
        EXPECT_EQ(written, "CHECH") << "the start wrote its lock before its wait";
        EXPECT_EQ(at_busy, "     ") << "freed while the message is read";
        EXPECT_TRUE(d.ended());
    }
}

// How the session's end reaches the program: the runtime marked as a front marks it, or SIGTERM through the Qt front
// as the programs take it from before their start.
enum class Ending { Marked, Sigterm };

// The lock record at the start's release: free, held a moment (given up at the release's first wait), or held past
// the release's retry (left for the menu's lock release).
struct LockHold {
    const char* what;
    int release_waits;  // of the busy retry
    bool past;
};
constexpr int kRetryWaits = 49;  // a record held all through the retry, on the test clock
constexpr LockHold kLockHolds[] = {{"the lock free", 0, false},
                                   {"the lock held a moment", 1, false},
                                   {"the lock held past the retry", kRetryWaits, true}};

TEST(TheSessionEndingInAStartsWait, EndsTheStartTheLockFreedNothingElseWrittenTheMenuStarted) {
    qv::testsupport::use_qt_application();
    for (const Row& row : kRows) {
        const Program& p = *row.program;
        for (const Ending how : {Ending::Marked, Ending::Sigterm}) {
            for (const LockHold& lock_hold : kLockHolds) {
                if (!p.lock && lock_hold.release_waits > 0) continue;
                SCOPED_TRACE(trace(row) + (how == Ending::Marked ? ", marked, " : ", SIGTERM, ") + lock_hold.what);
                Folder folder(row);
                const auto before = folder.files();
                TestDriver d;
                std::optional<qv::QtFront> front;
                std::optional<qv::TerminationSignal> termination;
                if (how == Ending::Sigterm) {
                    front.emplace(d.rt());
                    termination.emplace(d.platform().clock, [&front] { front->session_ending(); });
                }
                std::unique_ptr<HeldRecord> held = folder.hold(row.file);
                std::unique_ptr<HeldRecord> lock_held;
                std::optional<std::string> lock_at_the_end;
                std::size_t ended_at = 0;  // the sleeps until the session's end
                int release_waits = 0;
                d.platform().clock.set_on_sleep([&](int sleep) {
                    if (ended_at > 0) {
                        if (lock_held && ++release_waits == lock_hold.release_waits && !lock_hold.past)
                            lock_held.reset();
                        return;
                    }
                    if (d.sleeps().back() != qv::kBusyWait) return;
                    ended_at = static_cast<std::size_t>(sleep);
                    if (p.lock) lock_at_the_end = folder.lock(row);
                    if (lock_hold.release_waits > 0) lock_held = folder.hold("LABFILES/" + std::string(p.lock));
                    if (how == Ending::Marked) {
                        d.rt().mark_session_ending();
                        return;
                    }
                    // The programs' clock lets the events run while it waits: the signal is taken there.
                    ASSERT_EQ(std::raise(SIGTERM), 0);
                    for (int i = 0; i < 100 && !d.rt().session_ending(); ++i)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                });
                p.start(d, folder.tmp.path);
                d.platform().clock.set_on_sleep({});
                lock_held.reset();
                held.reset();

                ASSERT_GT(ended_at, 0U) << "the start waited for the held record";
                if (p.lock) {
                    EXPECT_EQ(lock_at_the_end, "CHECH") << "the session ended after the start wrote its lock";
                    EXPECT_EQ(folder.lock(row), lock_hold.past ? "CHECH" : "     ")
                        << "the lock freed on the one retry, one still held left for the menu's lock release";
                }
                const auto changed = qv::testsupport::differing(before, folder.files());
                EXPECT_EQ(changed, lock_hold.past ? std::vector<std::string>{"LABFILES/" + std::string(p.lock)}
                                                  : std::vector<std::string>{})
                    << "nothing else written";
                EXPECT_TRUE(d.dialogs_shown().empty()) << "no message";
                EXPECT_TRUE(d.ended());
                if (p.starts_menu) {
                    ASSERT_EQ(d.started().size(), 1U);
                    EXPECT_EQ(d.started()[0].program, "menuhub");
                } else {
                    EXPECT_TRUE(d.started().empty());
                }
                // After the wait the signal came in: the release's waits and the leave's own, no more of the start's.
                std::vector<double> expected(static_cast<std::size_t>(lock_hold.release_waits), qv::kBusyWait);
                if (p.leave_wait > 0) expected.push_back(p.leave_wait);
                EXPECT_EQ(
                    std::vector<double>(d.sleeps().begin() + static_cast<std::ptrdiff_t>(ended_at), d.sleeps().end()),
                    expected);
            }
        }
    }
}

}  // namespace
