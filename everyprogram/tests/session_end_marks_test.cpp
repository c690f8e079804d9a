// The session ending while a print run writes the marks of a document it has delivered: what left the printer
// cannot be taken back, so its marks come first. Every free visit is marked, a visit whose records are still held
// one retry after the signal is left unmarked in both files (and written out, since no one sees the run's message),
// and only then does the leave run: its lock, its menu, nothing of the run after it. However many visits wait, the
// program waits one retry from the signal, not one a visit.
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "everyprogram/tests/session_end_support.h"

#include <gtest/gtest.h>

#include <algorithm>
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
     }},
};

// What another workstation holds from the moment the document is delivered.
enum class Held {
    OneVisitAMoment,  // the second visit's mark records, let go during the retry after the signal
    OneVisit,         // the second visit's mark records, past everything
    WholeFiles,       // every mark file whole, past everything
};

struct Case {
    Held held;
    const char* what;
};
const Case kCases[] = {
    {Held::OneVisitAMoment, "one visit's records a moment"},
    {Held::OneVisit, "one visit's records past everything"},
    {Held::WholeFiles, "the whole mark files"},
};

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

TEST(TheSessionEndingWhileADeliveredRunsMarksWait, MarksEveryFreeVisitFirstThenLeavesWithinOneRetry) {
    for (const MarkRun& row : kMarkRuns) {
        for (const Case& c : kCases) {
            for (const Road road : kRoads) {
                Running r(*row.program, road);
                SCOPED_TRACE(std::string(row.program->name) + ", " + c.what + ", " + r.session.trace());
                auto printer = std::make_shared<qv::RecordingPrinter>();
                r.start([printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
                const std::vector<long> visits = row.open(r);
                ASSERT_GE(visits.size(), 3U) << "a run with visits after the held one";
                const long held_visit = visits[1];
                std::vector<std::vector<bool>> before;
                for (const long visit : visits) before.push_back(marks_of(r.folder, row, visit));
                std::vector<std::unique_ptr<HeldRecord>> holds;
                printer->while_delivering([&] {
                    for (const Mark& mark : row.marks) {
                        const fs::path file = r.folder.labfile(mark.file->name);
                        holds.push_back(c.held == Held::WholeFiles
                                            ? std::make_unique<HeldRecord>(file, 1, std::size_t{1} << 30)
                                            : std::make_unique<HeldRecord>(file, held_visit, mark.file->record_length));
                    }
                });
                // The session ends at the marks' first wait; a moment's hold is let go ten waits later.
                std::optional<qv::testsupport::FolderFiles> at_menu;
                r.d.install_program("menuhub", [&] { at_menu = r.folder.files(); });
                int waits_since = 0;
                r.d.platform().clock.set_on_sleep([&](int) {
                    if (holds.empty() || r.d.sleeps().back() != qv::kBusyWait) return;
                    if (!r.session.ended()) r.session.end();
                    if (++waits_since == 10 && c.held == Held::OneVisitAMoment) holds.clear();
                });
                ::testing::internal::CaptureStderr();
                row.run(r);
                const std::string untold = ::testing::internal::GetCapturedStderr();
                r.d.platform().clock.set_on_sleep({});
                holds.clear();

                ASSERT_TRUE(r.session.ended()) << "a mark waited for a held record";
                expect_left(r);
                ASSERT_FALSE(printer->documents().empty());
                EXPECT_TRUE(printer->document().ended) << "the document published";
                // The leave's own lock is free: every wait since the signal is the marks'.
                const std::vector<double> waited = r.session.sleeps_since();
                const auto busy = std::count(waited.begin(), waited.end(), qv::kBusyWait);
                EXPECT_LE(static_cast<double>(busy) * qv::kBusyWait,
                          std::chrono::duration<double>(qv::kBusyDeadline).count() + 1e-9)
                    << busy << " waits: one retry from the signal, not one a visit";
                for (std::size_t k = 0; k < visits.size(); ++k) {
                    const long visit = visits[k];
                    const bool left = (c.held == Held::OneVisit && visit == held_visit) || c.held == Held::WholeFiles;
                    EXPECT_EQ(marks_of(r.folder, row, visit),
                              left ? before[k] : std::vector<bool>(row.marks.size(), true))
                        << "REC.No. " << visit << (left ? " left as it was in every file" : " marked in every file");
                    for (const Mark& mark : row.marks) {
                        const std::string line =
                            std::string(mark.file->name) + "：REC.No. " + std::to_string(visit) + "\n";
                        EXPECT_EQ(untold.find(line) != std::string::npos, left) << line << " written out:\n" << untold;
                    }
                }
                ASSERT_TRUE(at_menu) << "the leave started the menu";
                EXPECT_EQ(qv::testsupport::differing(*at_menu, r.folder.files()), std::vector<std::string>{})
                    << "the marks written before the leave, nothing after its menu";
            }
        }
    }
}

}  // namespace
