// The session ending while a print run delivers its document or writes its marks: what left the printer cannot be
// taken back, so its marks come first. Every free visit is marked, a visit whose records are still held one retry
// after the signal is left unmarked in both files (and written out, since no one sees the run's message), and only
// then does the leave run: its lock, its menu, nothing of the run after it. The retry counts from the signal's moment,
// though the program reads the signal only once the delivery is over, and the marks and the leave's own writes share
// it: however many visits wait, and whatever the leave meets, the program waits one retry from the signal.
#include "common/layouts_sheet.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "everyprogram/tests/session_end_support.h"
#include "saltreport/salt_sheet.h"
#include "testsupport/report_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace session_end;

// Where a visit's printing sets its mark: one field of one file, the value the run writes.
struct Mark {
    const qv::Layout* file;
    const qv::Field* field;
    std::size_t index;
    std::string_view value;
};

// A run of every listed visit on a recording printer: the window it is chosen in, and its start.
struct MarkRun {
    const Program* program;
    std::vector<Mark> marks;
    std::function<std::vector<long>(Running&)> open;  // the visits chosen, in the run's order
    std::function<void(Running&)> run;                // its questions expected, and the click
    std::string_view texts_file;                      // where its leave stores the default texts typed in texts_box
    const char* texts_box = nullptr;
};

std::vector<long> rows_of(Running& r, const std::string& list) {
    std::vector<long> records;
    for (const qv::ListItem& item : r.d.control(list).items()) records.push_back(item.data);
    return records;
}

const MarkRun kMarkRuns[] = {
    {&kReportone,
     {{&qv::tuketa_2::LAYOUT, &qv::tuketa_2::REPORTED_A4, 1, "1"}},
     [](Running& r) {
         r.d.click("BUTTON58");
         return rows_of(r, "MAINFORM.LIST1");
     },
     [](Running& r) {
         r.d.expect_message("印刷", std::string(qv::reportone::A4Sheet::kConfirmation), Answer::Yes);
         r.d.expect_print_dialog({true, "Desk", 1, ""});
         r.d.click("MAINFORM.BUTTON57");
     }},
    {&kSheetwork,
     {{&qv::toku::LAYOUT_2, &qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK, "1"},
      {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, qv::sind2::REPORTED_BY_SHEETWORK}},
     [](Running& r) {
         r.d.expect_message("caution", qv::piece("Ｂ４"));
         r.d.click("BUTTON58");
         const int rows = r.d.control("FORM4.LIST4").item_count();
         for (int row = 0; row < rows; ++row) r.d.choose("FORM4.LIST4", row);
         return rows_of(r, "FORM4.LIST4");
     },
     [](Running& r) {
         r.d.expect_print_dialog({true, "", 1, ""});
         r.d.click("FORM4.BUTTON32");
     },
     qv::dantaimei_5::FILE_NAME,
     "EDIT29"},
};

// What another workstation holds from the moment the document is delivered, and where the session ends.
struct Case {
    const char* what;
    std::vector<std::size_t> past;    // the places in the run of the visits whose mark records are held past everything
    std::vector<std::size_t> moment;  // those of the visits whose mark records are let go at the marks' tenth wait
    bool whole_files = false;         // every mark file held whole, past everything
    bool texts = false;               // the leave's default texts held past everything too, where its leave stores them
    // SIGTERM raised a second into the delivery, which goes on this long after it (on the test clock), its byte read
    // where the program next waits; none: the session's end comes by its road at the marks' first wait.
    std::optional<std::chrono::seconds> delivered_after;
};
const Case kCases[] = {
    {.what = "one visit's records a moment", .moment = {1}},
    {.what = "one visit's records past everything", .past = {1}},
    {.what = "the whole mark files", .whole_files = true},
    {.what = "one visit's records and the leave's texts past everything", .past = {1}, .texts = true},
    {.what = "SIGTERM in a long delivery, one visit's records past everything and a later one's a moment",
     .past = {1},
     .moment = {2},
     .delivered_after = std::chrono::seconds(3)},
    {.what = "SIGTERM in a delivery that outlasts the retry, one visit's records past everything",
     .past = {1},
     .delivered_after = std::chrono::seconds(6)},
};

constexpr std::string_view kUnmarked = "次の受診は印刷しましたが、次のファイルに印刷済みを書くことができませんでした。";

// A visit's marks as stored: each file's field, as its value or blank.
std::vector<bool> marks_of(const Folder& folder, const MarkRun& run, long record) {
    std::vector<bool> marked;
    for (const Mark& mark : run.marks) {
        qv::RecordFile file(folder.labfile(mark.file->name), *mark.file, qv::OpenMode::read_only);
        const bool there = static_cast<std::size_t>(record) <= file.size();
        marked.push_back(
            there &&
            qv::trimmed(file.read(static_cast<std::size_t>(record), *mark.file).get(*mark.field, mark.index)) ==
                mark.value);
    }
    return marked;
}

// What the leave itself waits, with nothing held.
std::chrono::nanoseconds leave_pause(const Program& program) {
    double seconds = 0;
    for (const double sleep : plain_log_off(program).leave_sleeps) seconds += sleep;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

TEST(TheSessionEndingWhileADeliveredRunsMarksWait, MarksEveryFreeVisitFirstThenLeavesWithinOneRetry) {
    for (const MarkRun& row : kMarkRuns) {
        const std::chrono::nanoseconds pause = leave_pause(*row.program);
        for (const Case& c : kCases) {
            if (c.texts && row.texts_file.empty()) continue;
            for (const Road road : kRoads) {
                if (c.delivered_after && road != Road::Sigterm) continue;
                Running r(*row.program, road);
                SCOPED_TRACE(std::string(row.program->name) + ", " + c.what + ", " + r.session.trace());
                qv::FixedClock& clock = r.d.platform().clock;
                auto printer = std::make_shared<qv::RecordingPrinter>();
                r.start([printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
                if (c.texts) r.d.control(row.texts_box).set_text("LEFT");
                const std::vector<long> visits = row.open(r);
                ASSERT_GE(visits.size(), 3U) << "a run with visits after the held one";
                std::vector<std::vector<bool>> before;
                for (const long visit : visits) before.push_back(marks_of(r.folder, row, visit));
                std::vector<std::unique_ptr<HeldRecord>> holds, moments;
                std::optional<std::string> texts_held;  // the texts' bytes as the hold found them
                std::optional<std::chrono::nanoseconds> ended_at;
                bool delivered = false;
                printer->while_delivering([&] {
                    for (const Mark& mark : row.marks) {
                        const fs::path file = r.folder.labfile(mark.file->name);
                        if (c.whole_files) holds.push_back(std::make_unique<HeldRecord>(file, 1, std::size_t{1} << 30));
                        for (const std::size_t k : c.past)
                            holds.push_back(std::make_unique<HeldRecord>(file, visits[k], mark.file->record_length));
                        for (const std::size_t k : c.moment)
                            moments.push_back(std::make_unique<HeldRecord>(file, visits[k], mark.file->record_length));
                    }
                    if (c.texts) {
                        const fs::path file = r.folder.labfile(row.texts_file);
                        texts_held = qv::testsupport::get_bytes(file);
                        holds.push_back(std::make_unique<HeldRecord>(file, 1, std::size_t{1} << 30));
                    }
                    if (c.delivered_after) {
                        clock.advance(std::chrono::seconds(1));
                        ended_at = clock.steady();
                        r.session.signal();
                        clock.advance(*c.delivered_after);
                    }
                    delivered = true;
                });
                // The session ends at the marks' first wait, or its signal is read there; a moment's hold is let go
                // at their tenth.
                std::optional<qv::testsupport::FolderFiles> at_menu;
                r.d.install_program("menuhub", [&] { at_menu = r.folder.files(); });
                int waits = 0;
                clock.set_on_sleep([&](int) {
                    if (!delivered || r.d.sleeps().back() != qv::kBusyWait) return;
                    if (!ended_at) {
                        ended_at = clock.steady();
                        r.session.end();
                    }
                    if (c.delivered_after && !r.session.signal_read()) QCoreApplication::processEvents();
                    if (++waits == 10) moments.clear();
                });
                ::testing::internal::CaptureStderr();
                row.run(r);
                // A program that never waited reads the signal where its event loop waits next.
                if (c.delivered_after && !r.session.signal_read()) QCoreApplication::processEvents();
                const std::string untold = ::testing::internal::GetCapturedStderr();
                clock.set_on_sleep({});
                holds.clear();
                moments.clear();

                ASSERT_TRUE(ended_at) << "the session ended in the delivery, or a mark waited for a held record";
                expect_left(r);
                ASSERT_FALSE(printer->documents().empty());
                EXPECT_TRUE(printer->document().ended) << "the document published";
                const std::chrono::nanoseconds retry_or_delivery = std::max<std::chrono::nanoseconds>(
                    qv::kBusyDeadline, c.delivered_after.value_or(std::chrono::seconds{}));
                EXPECT_LE(clock.steady() - *ended_at, retry_or_delivery + pause)
                    << "gone within one retry of the signal (or with a delivery that outlasts it) and the leave's own "
                       "pause";
                const std::vector<double> waited = r.session.sleeps_since();
                const auto busy = std::count(waited.begin(), waited.end(), qv::kBusyWait);
                EXPECT_LE(static_cast<double>(busy) * qv::kBusyWait,
                          std::chrono::duration<double>(qv::kBusyDeadline).count() + 1e-9)
                    << busy << " waits: one retry from the signal, not one a visit nor one more for the leave";
                for (std::size_t k = 0; k < visits.size(); ++k) {
                    const long visit = visits[k];
                    const bool left = c.whole_files || std::ranges::find(c.past, k) != c.past.end();
                    EXPECT_EQ(marks_of(r.folder, row, visit),
                              left ? before[k] : std::vector<bool>(row.marks.size(), true))
                        << "REC.No. " << visit << (left ? " left as it was in every file" : " marked in every file");
                    for (const Mark& mark : row.marks) {
                        const std::string line = std::string(program_invocation_short_name) + ": " +
                                                 std::string(kUnmarked) + " " + std::string(mark.file->name) +
                                                 "：REC.No. " + std::to_string(visit) + "\n";
                        EXPECT_EQ(untold.find(line) != std::string::npos, left) << line << " written out:\n" << untold;
                    }
                }
                if (texts_held) {
                    EXPECT_TRUE(qv::testsupport::get_bytes(r.folder.labfile(row.texts_file)) == *texts_held)
                        << "the leave's texts not stored";
                    EXPECT_NE(untold.find(row.texts_file), std::string::npos) << "named on stderr:\n" << untold;
                }
                ASSERT_TRUE(at_menu) << "the leave started the menu";
                EXPECT_EQ(qv::testsupport::differing(*at_menu, r.folder.files()), std::vector<std::string>{})
                    << "the marks written before the leave, nothing after its menu";
            }
        }
    }
}

// A long run whose mark file another workstation holds whole from the delivery on, SIGTERM raised in a delivery that
// leaves the marks a second of the retry: past the retry each mark is tried once, and a file that has refused a record
// since then with no patience, so that twice the visits are gone as soon. The test clock's waits take no wall time:
// what the wall clock counts from the signal is the tries' own.
TEST(TheSessionEndingInTheDeliveryOfALongRun, TriesEveryMarkOnceAfterTheRetryWhateverTheRunsLength) {
    const std::chrono::nanoseconds pause = leave_pause(kSaltreport);
    for (const std::size_t count : {300U, 600U}) {
        SCOPED_TRACE(std::to_string(count) + " visits");
        qv::testsupport::ReportFolder folder;
        // Each visit its own examinee's one, its column on its page: a page and a mark a visit.
        std::vector<qv::testsupport::Visit> visits(count, qv::testsupport::visit_on("2024/05/01"));
        for (std::size_t k = 0; k < count; ++k) {
            visits[k].salt = "8.5";
            visits[k].chain = {static_cast<long>(k + 1)};
        }
        folder.visits(visits);
        folder.setting(qv::settings::KENSUU_EN, "2000");
        TestDriver d;
        Session session(d, Road::Sigterm);
        qv::FixedClock& clock = d.platform().clock;
        auto printer = std::make_shared<qv::RecordingPrinter>();
        kSaltreport.start(d, folder.program(),
                          [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
        d.click("BUTTON58");
        ASSERT_EQ(static_cast<std::size_t>(d.control("LIST1").item_count()), count);
        const fs::path marks = folder.file(qv::tuke_2021::LAYOUT.name);
        const std::string stored = qv::testsupport::get_bytes(marks);
        std::unique_ptr<HeldRecord> held;
        std::optional<qv::LockPatienceCount> patiences;
        std::chrono::nanoseconds raised{};
        std::chrono::steady_clock::time_point raised_on_the_wall;
        printer->while_delivering([&] {
            held = std::make_unique<HeldRecord>(marks, 1, std::size_t{1} << 30);
            clock.advance(std::chrono::seconds(1));
            raised = clock.steady();
            raised_on_the_wall = std::chrono::steady_clock::now();
            patiences.emplace();
            session.signal();
            clock.advance(qv::kBusyDeadline - std::chrono::seconds(1));
        });
        // The program reads the signal at its first wait; the waits that end inside the retry are the marks'.
        int retry_waits = 0;
        clock.set_on_sleep([&](int) {
            if (!session.ended()) return;
            if (!session.signal_read()) QCoreApplication::processEvents();
            if (d.sleeps().back() == qv::kBusyWait && clock.steady() < raised + qv::kBusyDeadline) ++retry_waits;
        });
        d.expect_message("印刷", std::string(qv::saltreport::SaltSheet::kConfirmation), Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        ::testing::internal::CaptureStderr();
        d.click("BUTTON57");
        const auto wall = std::chrono::steady_clock::now() - raised_on_the_wall;
        const std::string untold = ::testing::internal::GetCapturedStderr();
        const int patiences_begun = patiences ? patiences->waits() : 0;
        patiences.reset();
        clock.set_on_sleep({});
        held.reset();

        ASSERT_TRUE(session.ended()) << "the signal raised in the delivery";
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(d.dialogs_shown().size(), session.dialogs_before()) << "no box shown after the signal";
        EXPECT_EQ(session.started_since(), std::vector<std::string>{"menuhub"}) << "the menu once, by the leave";
        EXPECT_LE(clock.steady() - raised, qv::kBusyDeadline + pause)
            << "gone within one retry of the signal and the leave's own pause";
        EXPECT_LT(wall, std::chrono::seconds(1)) << "gone as soon for twice the visits";
        EXPECT_LE(patiences_begun, retry_waits + 1 + 1)
            << "the lock's patience waited at each attempt of the retry, and once for the file after it";
        EXPECT_TRUE(qv::testsupport::get_bytes(marks) == stored) << "no visit marked";
        std::size_t told = 0;
        for (auto at = untold.find("TUKE_2021：REC.No. "); at != std::string::npos;
             at = untold.find("TUKE_2021：REC.No. ", at + 1))
            ++told;
        EXPECT_EQ(told, count) << "every visit left unmarked named on stderr";
    }
}

}  // namespace
