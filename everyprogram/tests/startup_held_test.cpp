// Every program's start, on the demonstration folder, while another workstation holds one of the record files the
// start reads or writes (its settings, its lock, the records behind its window). A hold given up during the busy
// retry is waited for: the program starts as without it. A hold past the retry is told ＢＵＳＹ naming the file,
// nothing is written (a lock this start took is freed again), and the program leaves by the menu, after one retry.
#include "common/lock_records.h"
#include "labedit/labedit_module.h"
#include "menuhub/menuhub_module.h"
#include "programbase/busy_retry.h"
#include "reportone/reportone_module.h"
#include "reportwide/reportwide_module.h"
#include "runtime/test_driver.h"
#include "saltreport/saltreport_module.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/folder_state.h"
#include "testsupport/held_record.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/program_folder.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using qv::testsupport::HeldRecord;

using qv::testsupport::kNetworkBusyBeforeFiles;

struct Program {
    const char* name;
    std::function<void(TestDriver&, const fs::path&)> start;
    // The program is the menu: a start told ＢＵＳＹ ends it, to be started again, and starts nothing.
    bool is_menu = false;
    const char* lock = nullptr;  // its lock file in the data folder
};

template <class M>
void start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    d.start<M>(folder);
}

void start_menu(TestDriver& d, const fs::path& folder) {
    d.start<qv::menuhub::MenuModule>(qv::menuhub::MenuEnvironment{folder, {}, folder / "system"});
}

const Program kLabedit{"labedit", start<qv::labedit::Labedit>, false, "LBQ_CHE"};
const Program kReportone{"reportone", start<qv::reportone::Reportone>};
const Program kReportwide{"reportwide", start<qv::reportwide::Reportwide>};
const Program kSaltreport{"saltreport", start<qv::saltreport::Saltreport>};
const Program kSheetwork{"sheetwork", start<qv::sheetwork::Sheetwork>, false, "PSLOCK_5"};
const Program kSheetspec{"sheetspec", start<qv::sheetspec::Sheetspec>, false, "PSLOCK_4"};
const Program kSheetgen{"sheetgen", start<qv::sheetgen::Sheetgen>, false, "PSLOCK"};
const Program kMenuhub{"menuhub", start_menu, true};

// One file a program's start reads or writes, from the program folder.
struct StartFile {
    const Program* program;
    std::string file;
    // Where the demonstration folder has no record of the file: the value a record is given to be held, the value
    // the start reads for a missing file (blank: an empty text, an option off).
    std::string value;
    std::string told() const { return fs::path(file).filename().string(); }
};

std::vector<StartFile> start_files() {
    std::vector<StartFile> rows;
    const auto add = [&](const Program& p, std::vector<std::pair<std::string, std::string>> files) {
        for (auto& [f, value] : files) rows.push_back({&p, std::move(f), std::move(value)});
    };
    add(kLabedit, {{"DDRR", ""},
                   {"LABFILES/LBQ_CHE", ""},
                   {"LABFILES/IN_DATA", ""},
                   {"LABFILES/KENSUU", ""},
                   {"LABFILES/VORER_MOKUHYO", ""},
                   {"LABFILES/ZOU_TUKETA", ""},
                   {"LABFILES/ZOU_TUKE_KIJUN", ""}});
    // The report pair: the prefix, the list count, then the window's first build: its option boxes and the section
    // choices of its name lists.
    for (const Program* p : {&kReportone, &kReportwide}) {
        add(*p, {{"DDRR", ""},
                 {"KENSUU", "100"},
                 {"LDH_INS", ""},
                 {"LABFILES/SAIK_MK", "1"},
                 {"ZERO_INS", ""},
                 {"TANTOU_B", ""},
                 {"KENSAS_B", ""}});
    }
    add(kSaltreport, {{"DDRR", ""}, {"KENSUU_EN", "50"}});
    // The sheets: the prefix, the lock, the list count, then the window's first build: its option boxes, its
    // default texts and its chosen check-ups.
    add(kSheetwork, {{"DDRR", ""},
                     {"LABFILES/PSLOCK_5", ""},
                     {"LABFILES/KENSUU_JIG", "50"},
                     {"LABFILES/ZENKAI_JIG", ""},
                     {"HANDA_ISI_JIG", ""},
                     {"SOUGOU_INS_JIG", ""},
                     {"HANDA_SAN_JIG", ""},
                     {"HANTEIKIJUN_JIG", ""},
                     {"LABFILES/DANTAIMEI_5", ""},
                     {"LABFILES/KENSIN_JIG", ""}});
    add(kSheetspec, {{"DDRR", ""},
                     {"LABFILES/PSLOCK_4", ""},
                     {"LABFILES/KENSUU_KEN", "100"},
                     {"LABFILES/ZENKAI_TOKU", ""},
                     {"HANDA_ISI", ""},
                     {"SOUGOU_INS", ""},
                     {"LABFILES/DANTAIMEI_4", ""},
                     {"LABFILES/KENSIN_TOK", ""}});
    add(kSheetgen, {{"DDRR", ""},
                    {"LABFILES/PSLOCK", ""},
                    {"LABFILES/KENSUU_KEN", "100"},
                    {"LABFILES/ZENKAI_JUU", ""},
                    {"LABFILES/SIND_KAI_H", ""},
                    {"LABFILES/INSATU_SAIKATU", ""},
                    {"LABFILES/RIST_HYO_POI", ""},
                    {"LABFILES/HYO_HIMA", ""},
                    {"LABFILES/KIKANMEI_1", ""},
                    {"LABFILES/DANTAIMEI", ""}});
    add(kMenuhub, {{"DDRR", ""}});
    return rows;
}

// What the windows show: every open window's controls, their texts, rows, values and looks.
std::string windows_of(TestDriver& d) {
    std::string shown;
    for (const qv::Form* form : d.rt().open_forms()) {
        shown += form->name() + "\n";
        for (const auto& c : form->controls()) {
            shown += c->name() + " '" + c->text() + "' " + std::to_string(c->value()) +
                     (c->enabled() ? " on" : " off") + (c->visible() ? " shown" : " hidden") +
                     (c->font().bold ? " bold" : "") + " @" + std::to_string(c->list_index()) + "\n";
            for (const qv::ListItem& item : c->items()) shown += "  " + item.text + "\n";
        }
    }
    return shown;
}

std::vector<std::string> dialogs_of(TestDriver& d) {
    std::vector<std::string> dialogs;
    for (const qv::DialogRecord& shown : d.dialogs_shown()) dialogs.push_back(shown.title + ": " + shown.text);
    return dialogs;
}

// The busy retry's waits, in seconds.
double busy_waits(TestDriver& d) { return qv::testsupport::busy_waiting(d.sleeps(), qv::kBusyWait); }

// The demonstration folder, the file of the row holding a record 1 to hold (a missing or empty file is read without
// taking a record: the row's record holds what the start reads for it, so the start is as it was).
struct Folder {
    qv::testsupport::ScratchFolder tmp{"qv-start-held"};
    explicit Folder(const StartFile& row) {
        qv::testsupport::build_demo_folder(tmp, 12);
        // The runtime the menu looks for, so that it starts as installed.
        qv::testsupport::install_runtime_support(tmp.path / "system");
        // The locks free, as the last program that held them left them.
        for (const Program* p : {&kLabedit, &kSheetwork, &kSheetspec, &kSheetgen})
            qv::testsupport::put_bytes(tmp.path / "LABFILES" / p->lock, qv::lock_record::record(false));
        if (!fs::exists(path(row)) || fs::file_size(path(row)) == 0) {
            std::string record = row.value;
            record.resize(2000, ' ');
            qv::testsupport::put_bytes(path(row), record);
        }
    }
    fs::path path(const StartFile& row) const { return tmp.path / row.file; }
    std::unique_ptr<HeldRecord> hold(const StartFile& row) const {
        return std::make_unique<HeldRecord>(path(row), 1, 4096);
    }
};

// A start without a hold: what it leaves in the files and shows.
struct Plain {
    std::map<std::string, std::string> files;
    std::string windows;
    std::vector<std::string> dialogs;
    bool ended = false;
    std::size_t started = 0;
    double waits = 0;
};

Plain plain_start(const StartFile& row) {
    Folder folder(row);
    TestDriver d;
    row.program->start(d, folder.tmp.path);
    return {qv::testsupport::folder_files(folder.tmp.path),
            windows_of(d),
            dialogs_of(d),
            d.ended(),
            d.started().size(),
            busy_waits(d)};
}

std::string trace(const StartFile& row) { return std::string(row.program->name) + ", " + row.file; }

class EveryProgramsStart : public ::testing::TestWithParam<std::string_view> {
protected:
    static std::vector<StartFile> rows() {
        std::vector<StartFile> mine;
        for (StartFile& row : start_files())
            if (row.program->name == GetParam()) mine.push_back(std::move(row));
        return mine;
    }
};

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgramsStart,
                         ::testing::Values("labedit", "reportone", "reportwide", "saltreport", "sheetwork", "sheetspec",
                                           "sheetgen", "menuhub"),
                         [](const ::testing::TestParamInfo<std::string_view>& row) { return std::string(row.param); });

// Held a moment (given up at the retry's first wait): the start waits for it and is the start without the hold.
TEST_P(EveryProgramsStart, AHoldGivenUpDuringTheRetryIsWaitedForAndTheProgramStartsAsWithoutIt) {
    for (const StartFile& row : rows()) {
        SCOPED_TRACE(trace(row));
        const Plain plain = plain_start(row);
        EXPECT_FALSE(plain.ended) << "the program runs without the hold";

        Folder folder(row);
        TestDriver d;
        std::unique_ptr<HeldRecord> held = folder.hold(row);
        int waits = 0;
        d.platform().clock.set_on_sleep([&](int) {
            ++waits;
            held.reset();
        });
        row.program->start(d, folder.tmp.path);
        d.platform().clock.set_on_sleep({});
        EXPECT_GE(waits, 1) << "the start met the hold";
        EXPECT_EQ(qv::testsupport::differing(qv::testsupport::folder_files(folder.tmp.path), plain.files),
                  std::vector<std::string>{})
            << "the files as the start without the hold leaves them";
        EXPECT_EQ(windows_of(d), plain.windows) << "the windows as without the hold";
        EXPECT_EQ(dialogs_of(d), plain.dialogs) << "no message";
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.started().size(), plain.started);
    }
}

// Held past the retry: ＢＵＳＹ naming the file after one retry, nothing written (the lock as found), and the program
// leaves by the menu; the menu itself ends, since it could name no file of its data folder.
TEST_P(EveryProgramsStart, AHoldPastTheRetryIsToldAndTheProgramLeavesByTheMenuWithItsLockAsFound) {
    for (const StartFile& row : rows()) {
        SCOPED_TRACE(trace(row));
        const Plain plain = plain_start(row);
        Folder folder(row);
        const auto before = qv::testsupport::folder_files(folder.tmp.path);
        TestDriver d;
        std::unique_ptr<HeldRecord> held = folder.hold(row);
        d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + row.told());
        row.program->start(d, folder.tmp.path);
        held.reset();
        EXPECT_EQ(qv::testsupport::differing(qv::testsupport::folder_files(folder.tmp.path), before),
                  std::vector<std::string>{})
            << "nothing written, the lock as found";
        EXPECT_NEAR(busy_waits(d) - plain.waits, 4.95, 0.1) << "one retry of the start";
        if (row.program->is_menu) {
            EXPECT_TRUE(d.ended()) << "the menu ends, to be started again";
            EXPECT_TRUE(d.started().empty());
        } else {
            EXPECT_TRUE(d.ended()) << "the program ended";
            ASSERT_EQ(d.started().size(), 1U) << "the menu started";
            EXPECT_EQ(d.started().back().program, "menuhub");
        }
    }
}

// Two starts of one program racing for its lock: the second meets the record while the first takes it, waits for
// it, finds it taken and tells the program's own busy message; the first runs with the lock.
TEST(TwoStartsOfOneProgram, TheSecondMeetsTheFirstsTakeAndShowsNetworkBusyWhileTheFirstRuns) {
    for (const Program* p : {&kLabedit, &kSheetwork, &kSheetspec, &kSheetgen}) {
        SCOPED_TRACE(p->name);
        const StartFile row{p, "LABFILES/" + std::string(p->lock)};
        Folder folder(row);
        TestDriver first;
        p->start(first, folder.tmp.path);
        EXPECT_FALSE(first.ended()) << "the first runs";
        const std::string taken = qv::testsupport::get_bytes(folder.path(row));
        EXPECT_FALSE(qv::lock_record::is_free(taken)) << "with the lock";

        // The second start meets the record under the first's take: the first's write lands while it waits.
        qv::testsupport::put_bytes(folder.path(row), qv::lock_record::record(false));
        TestDriver second;
        std::unique_ptr<HeldRecord> held = folder.hold(row);
        second.platform().clock.set_on_sleep([&](int) {
            if (!held) return;
            qv::testsupport::put_bytes(folder.path(row), taken);
            held.reset();
        });
        second.expect_message("ネットワーク BUSY", "現在他のネットワークが使用中です。しばらくお待ち下さい。");
        p->start(second, folder.tmp.path);
        EXPECT_TRUE(second.ended()) << "the second ends";
        ASSERT_FALSE(second.started().empty());
        EXPECT_EQ(second.started().back().program, "menuhub");
        EXPECT_EQ(qv::testsupport::get_bytes(folder.path(row)), taken) << "the first's lock stays";
        EXPECT_FALSE(first.ended());
    }
}

}  // namespace
