// Every list program's list scans, on the demonstration folder, while another workstation holds a record that
// they read (DATA's newest record, which every scan from the newest visit down reads first, or the record of a
// listed visit in a file its rows show): a hold that outlasts the busy retry is told ＢＵＳＹ naming the file, and
// the program goes on with the list it showed, its lock as it was and nothing written; at start-up it goes on with
// an empty list that a later rebuild fills. A hold given up during the retry is waited for: the list is built
// whole and nothing is told.
#include "common/layout.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/sjis_text.h"
#include "labedit/labedit_module.h"
#include "programbase/busy_retry.h"
#include "reportone/reportone_module.h"
#include "reportwide/reportwide_module.h"
#include "runtime/test_driver.h"
#include "saltreport/saltreport_module.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/held_record.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using qv::testsupport::HeldRecord;

struct ListProgram {
    const char* name;
    std::function<void(TestDriver&, const fs::path&)> start;
    const qv::Layout* row_file;  // a file beside DATA whose records the list's rows show
    const char* rebuild;         // the button that builds the list again
    std::string_view lock;       // the list's lock file (empty: none)
};

template <class M>
void start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    d.start<M>(folder);
}

const ListProgram kPrograms[] = {
    {"labedit", start<qv::labedit::Labedit>, &qv::tuketa::LAYOUT, "BUTTON57", qv::lock_files::LABEDIT},
    {"reportone", start<qv::reportone::Reportone>, &qv::tuketa_2::LAYOUT, "BUTTON16", {}},
    {"reportwide", start<qv::reportwide::Reportwide>, &qv::tuketa::LAYOUT, "BUTTON16", {}},
    {"saltreport", start<qv::saltreport::Saltreport>, &qv::tuke_2021::LAYOUT, "BUTTON16", {}},
    {"sheetwork", start<qv::sheetwork::Sheetwork>, &qv::sind2::LAYOUT, "BUTTON57", qv::lock_files::SHEETWORK},
    {"sheetspec", start<qv::sheetspec::Sheetspec>, &qv::toku::LAYOUT, "BUTTON57", qv::lock_files::SHEETSPEC},
    {"sheetgen", start<qv::sheetgen::Sheetgen>, &qv::sind2::LAYOUT, "BUTTON57", qv::lock_files::SHEETGEN},
};

using qv::testsupport::kNetworkBusyBeforeFiles;

// Every file of a folder, byte for byte.
std::map<std::string, std::string> files_of(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = qv::testsupport::get_bytes(entry.path());
    return files;
}

// A program running on a demonstration folder of its own.
struct Running {
    qv::testsupport::ScratchFolder tmp{"qv-list-held"};
    fs::path labfiles;
    TestDriver d;
    const ListProgram& program;

    explicit Running(const ListProgram& p, const std::function<void(Running&)>& before_start = {}, long examinees = 12)
        : program(p) {
        qv::testsupport::build_demo_folder(tmp, examinees);
        labfiles = tmp.path / "LABFILES";
        if (before_start) before_start(*this);
        program.start(d, tmp.path);
    }
    fs::path file(std::string_view name) const { return labfiles / name; }
    long newest_data_record() const {
        return static_cast<long>(fs::file_size(file(qv::data_file::FILE_NAME)) / qv::data_file::RECORD_LENGTH);
    }
    std::vector<std::string> rows() { return d.rows("MAINFORM.LIST1"); }
    // The record of the listed visit in row `row`.
    long record_of_row(int row) { return d.control("MAINFORM.LIST1").items().at(static_cast<std::size_t>(row)).data; }
    // Another workstation's hold of DATA's newest record, or of a listed visit's record of the rows' file.
    std::unique_ptr<HeldRecord> hold_data() {
        return std::make_unique<HeldRecord>(file(qv::data_file::FILE_NAME), newest_data_record(),
                                            qv::data_file::RECORD_LENGTH);
    }
    std::unique_ptr<HeldRecord> hold_row_file(int row) {
        return std::make_unique<HeldRecord>(file(program.row_file->name), record_of_row(row),
                                            program.row_file->record_length);
    }
    // The examinee number of a visit, as DATA holds it.
    std::string examinee_of(long record) const {
        return qv::trimmed(
            qv::RecordFile(file(qv::data_file::FILE_NAME), qv::data_file::LAYOUT, qv::OpenMode::read_only)
                .read(static_cast<std::size_t>(record), qv::data_file::LAYOUT)
                .get(qv::data_file::PATIENT_ID));
    }
    // A listed examinee who has no visit in DATA's newest record.
    std::string examinee_apart_from_the_newest() {
        const std::string newest = examinee_of(newest_data_record());
        for (const qv::ListItem& item : d.control("MAINFORM.LIST1").items())
            if (const std::string id = examinee_of(item.data); !id.empty() && id != newest) return id;
        ADD_FAILURE() << "no other examinee listed";
        return {};
    }
    void expect_busy(std::string_view held_file) {
        d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + std::string(held_file));
    }
    // The program runs on: not ended, no menu started, the window taking clicks with the arrow pointer.
    void expect_running() {
        EXPECT_FALSE(d.ended()) << "the program runs";
        EXPECT_TRUE(d.started().empty()) << "no menu started";
        EXPECT_TRUE(d.form("MAINFORM").enabled()) << "the window takes input";
        EXPECT_EQ(d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
    }
};

// A list action meeting a hold past the retry: told, the program runs, the list and every data file as they were.
TEST(EveryListProgram, AListScanMeetingARecordHeldPastTheRetryTellsItAndKeepsTheList) {
    struct Action {
        const char* what;
        bool in_row_file;  // held: a listed visit's record of the rows' file (else DATA's newest record)
        std::function<void(Running&)> act;
    };
    const Action actions[] = {
        {"the rebuild", true, [](Running& r) { r.d.click(r.program.rebuild); }},
        // A key held by no name: the search reads every record.
        {"the kana search", false, [](Running& r) { r.d.type_line("MAINFORM.EDIT3", "ﾇﾇﾇﾇ"); }},
    };
    for (const ListProgram& program : kPrograms) {
        for (const Action& action : actions) {
            const std::string_view file = action.in_row_file ? program.row_file->name : qv::data_file::FILE_NAME;
            SCOPED_TRACE(std::string(program.name) + ", " + action.what + ", held in " + std::string(file));
            Running r(program);
            const std::vector<std::string> rows = r.rows();
            ASSERT_GT(rows.size(), 2u) << "a list to keep";
            const auto files = files_of(r.labfiles);
            const auto held = action.in_row_file ? r.hold_row_file(1) : r.hold_data();
            r.expect_busy(file);
            action.act(r);
            r.expect_running();
            EXPECT_EQ(r.rows(), rows) << "the list as it was";
            EXPECT_TRUE(files_of(r.labfiles) == files) << "nothing written, the lock as it was";
        }
    }
}

// What the person pressed while the scan waited for the held record (the rebuild's button again) is delivered
// and refused before ＢＵＳＹ is told, and nothing acts after it: one ＢＵＳＹ, the program running with its list.
TEST(EveryListProgram, APressDuringAScansWaitIsRefusedBeforeTheBusyMessage) {
    for (const ListProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        Running r(program);
        const std::vector<std::string> rows = r.rows();
        const auto held = r.hold_data();
        bool pressed = false;
        std::optional<bool> taken;
        std::optional<std::size_t> told_when_delivered;
        r.d.platform().clock.set_on_sleep([&](int) {
            if (std::exchange(pressed, true)) return;
            r.d.act_while_busy([&] {
                told_when_delivered = r.d.dialogs_shown().size();
                taken = r.d.control(std::string("MAINFORM.") + program.rebuild).user_click();
            });
        });
        r.expect_busy(qv::data_file::FILE_NAME);
        r.d.click(program.rebuild);
        r.d.platform().clock.set_on_sleep({});
        EXPECT_EQ(taken, false) << "delivered and refused";
        EXPECT_EQ(told_when_delivered, 0u) << "delivered before ＢＵＳＹ";
        r.expect_running();
        EXPECT_EQ(r.rows(), rows);
    }
}

// An ID look-up prepares the examinee's rows for the rebuild that shows them; that rebuild meets a record held
// past the retry. The rows are dropped with it: the next rebuild, once the record is free, lists every visit again.
TEST(EveryListProgram, RowsALookUpPreparedForARebuildThatMetAHeldRecordAreNotShownLater) {
    for (const ListProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        Running r(program);
        const std::vector<std::string> rows = r.rows();
        const std::string id = r.examinee_apart_from_the_newest();
        auto held = r.hold_data();
        r.expect_busy(qv::data_file::FILE_NAME);
        r.d.type_line("MAINFORM.EDIT316", id);
        r.expect_running();
        held.reset();
        r.d.click(program.rebuild);
        EXPECT_EQ(r.rows(), rows) << "the full list, not the rows prepared before the hold";
    }
}

// A sheet board's ＯＫ stores the note, and the rebuild after it meets another visit's record held in SIND2:
// told, and the program runs with its list.
TEST(EveryListProgram, TheRebuildAfterASheetBoardsOkMeetingAHeldRecordKeepsTheProgramAndItsList) {
    for (const ListProgram& program : kPrograms) {
        if (program.row_file != &qv::sind2::LAYOUT && program.row_file != &qv::toku::LAYOUT) continue;
        SCOPED_TRACE(program.name);
        Running r(program);
        const std::vector<std::string> rows = r.rows();
        ASSERT_GT(rows.size(), 2u);
        r.d.choose("MAINFORM.LIST1", 0);
        r.d.type("FORM3.EDIT26", "N");
        const HeldRecord held(r.file(qv::sind2::FILE_NAME), r.record_of_row(1), qv::sind2::RECORD_LENGTH);
        r.expect_busy(qv::sind2::FILE_NAME);
        r.d.click("FORM3.BUTTON16");
        r.expect_running();
        EXPECT_EQ(r.d.rt().find_form("FORM3"), nullptr) << "the board closed";
        EXPECT_EQ(r.rows(), rows) << "the list as it was";
        const qv::Record stored =
            qv::RecordFile(r.file(qv::sind2::FILE_NAME), qv::sind2::LAYOUT, qv::OpenMode::read_only)
                .read(static_cast<std::size_t>(r.record_of_row(0)), qv::sind2::LAYOUT);
        EXPECT_EQ(qv::right_trimmed(stored.raw(qv::sind2::MEMO_LINE, 1)), "N") << "the note stored";
    }
}

// At start-up a hold past the retry leaves the window with an empty list and the lock taken; the rebuild once
// the record is free fills the list.
TEST(EveryListProgram, AHoldPastTheRetryAtStartUpLeavesTheWindowRunningWithAnEmptyList) {
    for (const ListProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        std::unique_ptr<HeldRecord> held;
        Running r(program, [&held](Running& starting) {
            held = starting.hold_data();
            starting.expect_busy(qv::data_file::FILE_NAME);
        });
        r.expect_running();
        EXPECT_TRUE(r.rows().empty()) << "an empty list";
        if (!program.lock.empty()) {
            const std::string lock = qv::testsupport::get_bytes(r.file(program.lock));
            EXPECT_TRUE(!lock.empty() && lock != qv::lock_record::record(false)) << "the lock stays taken";
        }
        held.reset();
        r.d.click(program.rebuild);
        EXPECT_FALSE(r.rows().empty()) << "the rebuild fills the list";
        EXPECT_TRUE(r.d.dialogs_shown().size() == 1u) << "only the hold was told";
    }
}

// A hold given up during the retry: the scan waits for the record and goes on from it, untold.
TEST(EveryListProgram, AHoldGivenUpDuringTheRetryIsWaitedForAndTheListBuiltWhole) {
    for (const ListProgram& program : kPrograms) {
        for (const bool data_held : {true, false}) {
            SCOPED_TRACE(std::string(program.name) + ", held in " +
                         std::string(data_held ? "DATA" : program.row_file->name));
            Running r(program);
            const std::vector<std::string> rows = r.rows();
            ASSERT_GT(rows.size(), 2u);
            std::unique_ptr<HeldRecord> held = data_held ? r.hold_data() : r.hold_row_file(1);
            const std::size_t waits = r.d.sleeps().size();
            r.d.platform().clock.set_on_sleep([&held](int) { held.reset(); });
            r.d.click(program.rebuild);
            r.d.platform().clock.set_on_sleep({});
            EXPECT_GT(r.d.sleeps().size(), waits) << "the scan waited";
            EXPECT_TRUE(r.d.dialogs_shown().empty()) << "nothing told";
            EXPECT_EQ(r.rows(), rows) << "the list whole";
            r.expect_running();
        }
    }
}

// The demonstration folder as it is shipped (1,060 visits), DATA record 700 held by another workstation: a start-up
// list that ends before it (labedit's hundred rows) waits for nothing and tells nothing; one that reaches it
// waits its patience at each read of that record alone and tells ＢＵＳＹ after the one retry.
TEST(EveryListProgram, AHeldRecordBelowWhereTheStartUpListBeginsCostsOnlyTheRetryWhereTheListReachesIt) {
    constexpr long kHeld = 700;
    const std::map<std::string_view, bool> reaches = {
        {"labedit", false},  {"reportone", false}, {"reportwide", false}, {"saltreport", false},
        {"sheetwork", true}, {"sheetspec", true},  {"sheetgen", true}};
    for (const ListProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const bool reached = reaches.at(program.name);
        std::unique_ptr<HeldRecord> held;
        std::optional<qv::LockPatienceCount> patiences;
        Running r(
            program,
            [&](Running& starting) {
                ASSERT_EQ(starting.newest_data_record(), 1060);
                held = std::make_unique<HeldRecord>(starting.file(qv::data_file::FILE_NAME), kHeld,
                                                    qv::data_file::RECORD_LENGTH);
                if (reached) starting.expect_busy(qv::data_file::FILE_NAME);
                patiences.emplace();
            },
            qv::demo::Options{}.examinees);
        const std::vector<double>& sleeps = r.d.platform().clock.sleeps();
        const auto waits = std::count(sleeps.begin(), sleeps.end(), qv::kBusyWait);
        EXPECT_EQ(patiences->waits(), reached ? waits + 2 : 0) << "a patience at each read of the held record alone";
        if (!reached) {
            EXPECT_EQ(waits, 0) << "no retry";
            EXPECT_FALSE(r.rows().empty()) << "the list shown";
        }
        r.expect_running();
    }
}

// An ID typed into the search box while another workstation holds a record of IDNO that its look-up reads: told
// ＢＵＳＹ naming IDNO after the one retry, the program running with its list.
TEST(EveryListProgram, AnIdLookUpMeetingAHeldRecordOfIdnoTellsItAndKeepsTheList) {
    for (const ListProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        Running r(program);
        const std::vector<std::string> rows = r.rows();
        ASSERT_GT(rows.size(), 2u);
        const long issued = static_cast<long>(fs::file_size(r.file(qv::idno::FILE_NAME)) / qv::idno::RECORD_LENGTH);
        ASSERT_GT(issued, 2);
        const HeldRecord held(r.file(qv::idno::FILE_NAME), issued - 1, qv::idno::RECORD_LENGTH);
        const std::size_t slept = r.d.sleeps().size();
        const qv::LockPatienceCount patiences;
        r.expect_busy(qv::idno::FILE_NAME);
        r.d.type_line("MAINFORM.EDIT316", "1");
        const std::vector<double>& sleeps = r.d.platform().clock.sleeps();
        const auto waits = std::count(sleeps.begin() + static_cast<long>(slept), sleeps.end(), qv::kBusyWait);
        EXPECT_GT(waits, 0) << "the retry";
        EXPECT_EQ(patiences.waits(), waits + 2) << "a patience at each read of the held record alone";
        r.expect_running();
        // saltreport's ID box empties the list as an ID is typed into it.
        EXPECT_EQ(r.rows(), std::string_view(program.name) == "saltreport" ? std::vector<std::string>{} : rows)
            << "the list as it was";
    }
}

}  // namespace
