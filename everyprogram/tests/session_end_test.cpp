// The desktop session ending (a log-off; SIGTERM or the session manager's die through the Qt front) wherever a program
// is: in the first list scan's wait, as a start's own retry runs out, while a handler's box stands, while a person's
// write waits, with labedit's entry form open, between two visits of a print run, and a second time during the leave.
// The leave runs once, at once: the program ends with no key pressed and no box shown after the signal, its lock
// freed, nothing written after the leave or over what it did not read, and the menu started once where the leave
// starts it.
#include "everyprogram/tests/session_end_support.h"

#include <gtest/gtest.h>

namespace {

using namespace session_end;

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

// --- with labedit's entry form open ------------------------------------------------------------------------------

// The entry form has no close box on a screen as large as it asks, and the list window behind it takes no input: the
// session's end leaves from it all the same, as the model's log-off leaves.
TEST(TheSessionEndingWithLabeditsEntryFormOpen, LeavesAsTheLogOffDoes) {
    std::optional<std::vector<std::string>> logged_off;  // what the model's log-off writes, the first road
    for (const Road road : kRoads) {
        Running r(kLabedit, road);
        SCOPED_TRACE(r.session.trace());
        r.start();
        r.d.double_click_row("LIST1", 0);
        ASSERT_NE(r.d.rt().find_form("FORM4"), nullptr) << "the entry form open";
        ASSERT_FALSE(r.d.rt().form("FORM4").close_box());
        const auto before = r.folder.files();
        r.session.end();
        expect_left(r);
        const auto written = qv::testsupport::differing(before, r.folder.files());
        if (!logged_off) logged_off = written;
        EXPECT_EQ(written, *logged_off) << "written as the log-off writes";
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

// The leave's own write held past its retry (the lock another workstation holds): the program ends all the same, and
// the lock not freed is written out naming its file, since no one is there to read ＢＵＳＹ.
TEST(TheLeavesWriteHeldPastItsRetry, IsWrittenOutNamingTheFile) {
    for (const Program* p : {&kLabedit, &kSheetwork}) {
        for (const Road road : kRoads) {
            Running r(*p, road);
            SCOPED_TRACE(std::string(p->name) + ", " + r.session.trace());
            r.start();
            const HeldRecord held(r.folder.labfile(p->lock), 1, 4096);
            ::testing::internal::CaptureStderr();
            r.session.end();
            const std::string untold = ::testing::internal::GetCapturedStderr();
            EXPECT_TRUE(r.d.ended());
            EXPECT_EQ(r.d.dialogs_shown().size(), r.session.dialogs_before()) << "no ＢＵＳＹ shown";
            EXPECT_EQ(r.session.started_since(), std::vector<std::string>{"menuhub"}) << "the menu once, by the leave";
            const auto line = untold.find("(75)");
            ASSERT_NE(line, std::string::npos) << untold;
            EXPECT_NE(untold.substr(line, untold.find('\n', line) - line).find(p->lock), std::string::npos)
                << "one line naming the file: " << untold;
        }
    }
}

}  // namespace
