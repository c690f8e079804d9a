// The print runs of sheetwork and sheetspec mark a printed visit reported in two files, its status file
// (TOKU_2, TOKU) and SIND2, as the boards do: the two halves agree whoever else writes the mark meanwhile.
// Another workstation's board let in between the run's two records waits for both of them; a record held
// past the busy retry leaves both files as they were, and the run names the visit with each file.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "demo/demo_builder.h"
#include "programbase/busy_retry.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/held_record.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/sheet_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;

using qv::testsupport::open_sheets;

struct Program {
    const char* name;
    std::function<void(TestDriver&, const fs::path&, const std::shared_ptr<qv::RecordingPrinter>&)> open;
    const qv::Layout* status;      // the status file, whose record the boards take first
    std::string_view sind2_value;  // the run's mark in SIND2
};

const Program kPrograms[] = {
    {"sheetwork", open_sheets<qv::sheetwork::Sheetwork>, &qv::toku::LAYOUT_2, qv::sind2::REPORTED_BY_SHEETWORK},
    {"sheetspec", open_sheets<qv::sheetspec::Sheetspec>, &qv::toku::LAYOUT, qv::sind2::REPORTED_BY_SHEETSPEC},
};

// A program's multiple-printing dialog on a demonstration folder of its own, its first visit chosen and not
// marked reported in either file.
struct MarkRun {
    qv::testsupport::ScratchFolder folder{"qv-sheet-run-marks"};
    TestDriver d;
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    const Program& program;
    long record = 0;

    explicit MarkRun(const Program& p) : program(p) {
        qv::demo::Options options;
        options.examinees = 12;
        options.prefix = folder.path.string() + "/";
        qv::demo::build_demo(folder.path, options);
        program.open(d, folder.path, printer);
        d.choose("FORM4.LIST4", 0);
        record = d.control("FORM4.LIST4").items()[0].data;
        qv::testsupport::put_fields(labfiles(), *program.status, record,
                                    {{&qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK, ""}});
        qv::testsupport::put_fields(labfiles(), qv::sind2::LAYOUT, record,
                                    {{&qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, ""}});
    }
    fs::path labfiles() const { return folder.path / "LABFILES"; }
    fs::path file(const qv::Layout& layout) const { return labfiles() / std::string(layout.name); }
    // The two halves of the visit's mark, the status file's first, as the boards take them.
    qv::testsupport::MarkHalf status_half(std::string value) const {
        return {file(*program.status), program.status, &qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK, std::move(value)};
    }
    qv::testsupport::MarkHalf sind2_half(std::string value) const {
        return {file(qv::sind2::LAYOUT), &qv::sind2::LAYOUT, &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK,
                std::move(value)};
    }
    std::string stored(const qv::testsupport::MarkHalf& half) const {
        return qv::trimmed(qv::RecordFile(half.file, *half.layout, qv::OpenMode::read_only)
                               .read(static_cast<std::size_t>(record), *half.layout)
                               .get(*half.field, half.index));
    }
    // The run, and the message it ends with (none: it tells nothing).
    void print(const std::string& closing = "") {
        d.expect_print_dialog({true, "", 1, ""});
        if (!closing.empty()) d.expect_message("印刷", closing);
        d.click("FORM4.BUTTON32");
        EXPECT_EQ(printer->document().pages.size(), 1u) << "the visit printed";
    }
    void print(const qv::Piece& closing) {
        d.expect_print_dialog({true, "", 1, ""});
        d.expect_message("印刷", closing);
        d.click("FORM4.BUTTON32");
        EXPECT_EQ(printer->document().pages.size(), 1u) << "the visit printed";
    }
};

// Another workstation's board clicks 未報告 on the visit while the run marks it, let in at the run's wait
// for SIND2, its second record (held by a third workstation until then): the board waits until the run has
// written both records and then writes both, so that both files hold its click and the list tells the
// truth. Had the run written its first record before taking the second, the board's click would stand in
// the status file and the run's mark in SIND2.
TEST(SheetRunMarks, ABoardLetInBetweenTheRunsTwoRecordsWaitsForBoth) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        MarkRun run(program);
        std::optional<qv::testsupport::HeldRecord> held;
        run.printer->while_delivering(
            [&] { held.emplace(run.file(qv::sind2::LAYOUT), run.record, qv::sind2::RECORD_LENGTH); });
        // The board's thread tells once that it is waiting for a record, or that it is done.
        std::promise<void> board_in;
        std::once_flag told;
        const auto tell = [&] { std::call_once(told, [&] { board_in.set_value(); }); };
        std::thread board;
        bool board_done = false;
        run.d.platform().clock.set_on_sleep([&](int) {
            if (!held) return;
            held.reset();
            board = std::thread([&] {
                try {
                    board_done = qv::testsupport::mark_as_another_board(run.record, run.status_half(" "),
                                                                        run.sind2_half(" "), tell);
                } catch (...) {}
                tell();
            });
            board_in.get_future().wait();
        });
        run.print();
        ASSERT_TRUE(board.joinable()) << "the run waited for SIND2";
        board.join();
        EXPECT_TRUE(board_done) << "the board wrote its click";
        EXPECT_EQ(run.stored(run.status_half("")), "") << "the board's click, written last, in the status file";
        EXPECT_EQ(run.stored(run.sind2_half("")), "") << "and in SIND2: the two halves agree";
    }
}

// A record of either file held by another workstation past the busy retry: neither file is written, and the
// run's message names the held file and the visit with each file it did not mark. Printed again once the
// record is free, the visit is marked in both.
TEST(SheetRunMarks, ARecordHeldPastTheRetryLeavesBothFilesAsTheyWere) {
    for (const Program& program : kPrograms) {
        for (const qv::Layout* held_file : {program.status, &qv::sind2::LAYOUT}) {
            SCOPED_TRACE(std::string(program.name) + ", " + std::string(held_file->name) + " held");
            MarkRun run(program);
            const std::string status_before = qv::testsupport::get_bytes(run.file(*program.status));
            const std::string sind2_before = qv::testsupport::get_bytes(run.file(qv::sind2::LAYOUT));
            std::optional<qv::testsupport::HeldRecord> held;
            run.printer->while_delivering(
                [&] { held.emplace(run.file(*held_file), run.record, held_file->record_length); });
            const std::string visit = "REC.No. " + std::to_string(run.record);
            run.print(
                "次のファイルを開く、読む、または書くことができませんでした。\r\n" + std::string(held_file->name) +
                "\r\n\r\n次の受診は印刷しましたが、次のファイルに印刷済みを書くことができませんでした。\r\nSIND2：" +
                visit + "\r\n" + std::string(program.status->name) + "：" + visit);
            held.reset();
            EXPECT_TRUE(qv::testsupport::get_bytes(run.file(*program.status)) == status_before)
                << "the status file as it was";
            EXPECT_TRUE(qv::testsupport::get_bytes(run.file(qv::sind2::LAYOUT)) == sind2_before) << "SIND2 as it was";

            run.printer->while_delivering({});
            run.print();
            EXPECT_EQ(run.stored(run.status_half("")), "1") << "once the record is free, the run marks both files";
            EXPECT_EQ(run.stored(run.sind2_half("")), program.sind2_value);
        }
    }
}

// The visit's status record held 4.5 s and its SIND2 record held past the retry, from the document's delivery on:
// the two records wait on the visit's one deadline, so the run gives the mark up after one retry in all (49 waits
// of 0.1 s on the test clock), not a retry for each record, and both files stay as they were.
TEST(SheetRunMarks, AVisitsTwoHeldRecordsWaitOneRetryInAll) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        MarkRun run(program);
        const std::string status_before = qv::testsupport::get_bytes(run.file(*program.status));
        const std::string sind2_before = qv::testsupport::get_bytes(run.file(qv::sind2::LAYOUT));
        std::optional<qv::testsupport::HeldRecord> status_held, sind2_held;
        run.printer->while_delivering([&] {
            status_held.emplace(run.file(*program.status), run.record, program.status->record_length);
            sind2_held.emplace(run.file(qv::sind2::LAYOUT), run.record, qv::sind2::RECORD_LENGTH);
        });
        int waits = 0;
        run.d.platform().clock.set_on_sleep([&](int) {
            if (run.d.sleeps().back() == qv::kBusyWait && ++waits == 45) status_held.reset();
        });
        const std::string visit = "REC.No. " + std::to_string(run.record);
        run.print(
            "次のファイルを開く、読む、または書くことができませんでした。\r\nSIND2\r\n\r\n"
            "次の受診は印刷しましたが、次のファイルに印刷済みを書くことができませんでした。\r\nSIND2：" +
            visit + "\r\n" + std::string(program.status->name) + "：" + visit);
        run.d.platform().clock.set_on_sleep({});
        EXPECT_EQ(waits, 49) << "one retry for the visit's two records";
        EXPECT_TRUE(qv::testsupport::get_bytes(run.file(*program.status)) == status_before)
            << "the status file as it was";
        EXPECT_TRUE(qv::testsupport::get_bytes(run.file(qv::sind2::LAYOUT)) == sind2_before) << "SIND2 as it was";
    }
}

// Three visits printed in one run, each one's SIND2 record held past the retry from the document's delivery on: each
// visit's mark waits on that visit's own deadline, so each is given up after a retry of its own (49 waits of 0.1 s
// on the test clock, three times), none of them cut short by the visit before it, and SIND2 stays as it was.
TEST(SheetRunMarks, EachVisitsHeldMarkWaitsOnItsOwnVisitsDeadline) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        MarkRun run(program);
        std::vector<long> records;
        for (int row = 0; row < 3; ++row) {
            if (row > 0) run.d.choose("FORM4.LIST4", row);
            records.push_back(run.d.control("FORM4.LIST4").items()[static_cast<std::size_t>(row)].data);
        }
        const std::string sind2_before = qv::testsupport::get_bytes(run.file(qv::sind2::LAYOUT));
        std::vector<std::unique_ptr<qv::testsupport::HeldRecord>> held;
        run.printer->while_delivering([&] {
            for (const long record : records)
                held.push_back(std::make_unique<qv::testsupport::HeldRecord>(run.file(qv::sind2::LAYOUT), record,
                                                                             qv::sind2::RECORD_LENGTH));
        });
        int waits = 0;
        run.d.platform().clock.set_on_sleep([&](int) {
            if (run.d.sleeps().back() == qv::kBusyWait) ++waits;
        });
        run.d.expect_print_dialog({true, "", 1, ""});
        run.d.expect_message("印刷",
                             qv::piece("次のファイルを開く、読む、または書くことができませんでした。\r\nSIND2"));
        run.d.click("FORM4.BUTTON32");
        run.d.platform().clock.set_on_sleep({});
        held.clear();
        EXPECT_EQ(run.printer->document().pages.size(), 3u) << "the three visits printed";
        EXPECT_EQ(waits, 3 * 49) << "a retry for each visit's mark";
        for (const long record : records) {
            EXPECT_NE(run.d.dialogs_shown().back().text.find("SIND2：REC.No. " + std::to_string(record)),
                      std::string::npos)
                << "visit " << record << " told unmarked";
        }
        EXPECT_TRUE(qv::testsupport::get_bytes(run.file(qv::sind2::LAYOUT)) == sind2_before) << "SIND2 as it was";
    }
}

// A file that cannot take its half of the mark, missing where the run does not make it or ending inside the
// visit's record: it keeps every byte (a missing one is not made), the other file is still marked, and the
// run names the visit with the file that did not take its mark.
TEST(SheetRunMarks, AFileThatCannotTakeItsMarkLeavesTheOtherFileMarked) {
    enum class How { Missing, Cut };
    struct Case {
        const Program* program;
        const qv::Layout* file;
        How how;
    };
    const Program& work = kPrograms[0];
    const Program& spec = kPrograms[1];
    // sheetwork's run makes a missing file of either kind.
    const Case cases[] = {
        {&work, &qv::toku::LAYOUT_2, How::Cut},   {&work, &qv::sind2::LAYOUT, How::Cut},
        {&spec, &qv::toku::LAYOUT, How::Cut},     {&spec, &qv::sind2::LAYOUT, How::Cut},
        {&spec, &qv::toku::LAYOUT, How::Missing}, {&spec, &qv::sind2::LAYOUT, How::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program->name) + ", " + std::string(c.file->name) +
                     (c.how == How::Missing ? " missing" : " cut inside the visit's record"));
        MarkRun run(*c.program);
        const fs::path file = run.file(*c.file);
        if (c.how == How::Missing) fs::remove(file);
        else
            qv::testsupport::end_in_part_record(
                file, static_cast<std::uintmax_t>(run.record - 1) * c.file->record_length, 100);
        const std::string kept = c.how == How::Missing ? "" : qv::testsupport::get_bytes(file);
        run.print(qv::piece("次の受診は印刷しましたが、次のファイルに印刷済みを書くことができませんでした。\r\n" +
                            std::string(c.file->name) + "：REC.No. " + std::to_string(run.record)));
        if (c.how == How::Missing) EXPECT_FALSE(fs::exists(file)) << "a missing file is not made";
        else EXPECT_TRUE(qv::testsupport::get_bytes(file) == kept) << "the cut file keeps every byte";
        if (c.file == &qv::sind2::LAYOUT) {
            EXPECT_EQ(run.stored(run.status_half("")), "1") << "the status file marked";
        } else {
            EXPECT_EQ(run.stored(run.sind2_half("")), c.program->sind2_value) << "SIND2 marked";
        }
    }
}

}  // namespace
