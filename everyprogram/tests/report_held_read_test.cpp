// The report programs' reads beside their starts, on the demonstration folder while another workstation holds the
// record read: a later build of the list window (its option boxes and section choices), the tables a print run reads
// before its visits, and a print run whose visit and refresh meet two held records. A hold given up during the retry
// is waited for: the window or the pages as without it. A hold past the retry is told (ＢＵＳＹ, or the run's own
// message naming the file), one retry in all, nothing shown or printed from what could not be read.
#include "common/layouts_visit.h"
#include "programbase/busy_retry.h"
#include "reportone/a4_sheet.h"
#include "reportone/reportone_module.h"
#include "reportwide/b4_sheet.h"
#include "reportwide/reportwide_module.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "saltreport/salt_sheet.h"
#include "saltreport/saltreport_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/held_record.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using qv::testsupport::HeldRecord;
using Factory = std::function<std::shared_ptr<qv::Printer>(const qv::PrintDialogAnswer&, const qv::PrintSettings&)>;

using qv::testsupport::kNetworkBusyBeforeFiles;
constexpr int kRetryWaits = 49;  // of kBusyWait, on the test clock

struct Program {
    const char* name;
    std::function<void(TestDriver&, const fs::path&, const Factory&)> start;
    std::string_view confirmation;
    std::vector<qv::Piece> shown_while_drawn;  // the sheet's own notices as it draws
};

template <class M>
void start(TestDriver& d, const fs::path& folder, const Factory& make) {
    d.install_program("menuhub");
    d.start<M>(folder, make);
}

const Program kReportone{"reportone", start<qv::reportone::Reportone>, qv::reportone::A4Sheet::kConfirmation, {}};
const Program kReportwide{"reportwide",
                          start<qv::reportwide::Reportwide>,
                          qv::reportwide::B4Sheet::kConfirmation,
                          {qv::piece("(生化学検査報告書)"), qv::piece("(血液･凝固･免疫検査報告書)")}};
const Program kSaltreport{
    "saltreport", start<qv::saltreport::Saltreport>, qv::saltreport::SaltSheet::kConfirmation, {}};

// How long another workstation holds the record: given up at the retry's first wait, or past the retry.
enum class Hold { AMoment, PastTheRetry };

// A report program on a demonstration folder of its own, printing on a recording printer; `file` (from the program
// folder) has a record to hold, blank where the folder has none.
struct Running {
    qv::testsupport::ScratchFolder tmp{"qv-report-held"};
    TestDriver d;
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();

    Running(const Program& program, const std::vector<std::string>& files) {
        qv::testsupport::build_demo_folder(tmp, 12);
        for (const std::string& file : files)
            if (!fs::exists(tmp.path / file) || fs::file_size(tmp.path / file) == 0) put(file, "");
        program.start(d, tmp.path, [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return p; });
    }
    // A record as another workstation writes it: `value` at its start, blanks after.
    void put(const std::string& file, std::string value) const {
        value.resize(2000, ' ');
        qv::testsupport::put_bytes(tmp.path / file, value);
    }
    std::unique_ptr<HeldRecord> hold(const std::string& file) const {
        return std::make_unique<HeldRecord>(tmp.path / file, 1, 4096);
    }
    long waits() const { return std::ranges::count(d.sleeps(), qv::kBusyWait); }
    // The newest listed visit chosen and its run confirmed, the print dialog answered.
    long ask(const Program& program) {
        d.choose("MAINFORM.LIST1", 0);
        d.expect_message("印刷", std::string(program.confirmation), qv::Answer::Yes);
        d.expect_print_dialog({true, "Desk", 1, ""});
        return d.control("MAINFORM.LIST1").items().at(0).data;
    }
    // Every text of every page printed, page by page (none where no document began).
    std::vector<std::string> pages() const {
        std::vector<std::string> texts;
        for (const qv::RecordedDocument& document : printer->documents()) {
            for (const qv::RecordedPage& page : document.pages) {
                std::string& text = texts.emplace_back();
                for (const qv::RecordedOp& op : page.ops)
                    if (const auto* t = std::get_if<qv::RecordedText>(&op)) text += t->text + "\n";
            }
        }
        return texts;
    }
    // What the list window shows: its rows, its option boxes and its section choices.
    std::string window() {
        std::string shown;
        for (const std::string& row : d.rows("MAINFORM.LIST1")) shown += row + "\n";
        for (const char* box : {"CHECK1", "CHECK2", "CHECK3"}) shown += std::to_string(d.control(box).value()) + " ";
        for (const char* combo : {"COMBO2", "COMBO3", "COMBO4", "COMBO5", "COMBO6", "COMBO7", "COMBO8", "COMBO9"})
            shown += std::to_string(d.control(combo).list_index()) + " ";
        return shown;
    }
};

// A record of one file a later build reads, as another workstation changes it while the window shows the old one.
struct BuildFile {
    std::string file;
    std::string changed;  // the record's start after the change
};

// A later build (RESET) of the list window, its file changed and held: held a moment, the window shows the change
// as a build without the hold does; held past the retry, ＢＵＳＹ names the file after one retry and the window shows
// what it showed before, the program running. The build after the hold shows the change.
TEST(ReportWindowsLaterBuild, AHeldOptionOrChoiceRecordIsWaitedForOrToldWithTheWindowAsItShowed) {
    const std::string choices = "2         2         2         2";  // each section's second name
    const BuildFile files[] = {
        {"LDH_INS", "1"}, {"LABFILES/SAIK_MK", "1"}, {"ZERO_INS", "1"}, {"TANTOU_B", choices}, {"KENSAS_B", choices}};
    for (const Program* program : {&kReportone, &kReportwide}) {
        for (const BuildFile& f : files) {
            for (const Hold hold : {Hold::AMoment, Hold::PastTheRetry}) {
                SCOPED_TRACE(std::string(program->name) + ", " + f.file +
                             (hold == Hold::AMoment ? ", held a moment" : ", held past the retry"));
                Running r(*program, {f.file});
                const std::string before = r.window();
                r.put(f.file, f.changed);
                const auto dialogs = r.d.dialogs_shown().size();
                const long waited = r.waits();
                std::unique_ptr<HeldRecord> held = r.hold(f.file);
                if (hold == Hold::AMoment) r.d.platform().clock.set_on_sleep([&](int) { held.reset(); });
                else r.d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + fs::path(f.file).filename().string());
                r.d.click("BUTTON16");
                r.d.platform().clock.set_on_sleep({});
                held.reset();
                const std::string shown = r.window();
                EXPECT_EQ(r.waits() - waited, hold == Hold::AMoment ? 1 : kRetryWaits) << "one retry";
                EXPECT_EQ(r.d.dialogs_shown().size(), dialogs + (hold == Hold::AMoment ? 0 : 1));
                EXPECT_FALSE(r.d.ended());
                EXPECT_TRUE(r.d.started().empty()) << "no menu started";
                EXPECT_EQ(r.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
                r.d.click("BUTTON16");
                const std::string rebuilt = r.window();
                EXPECT_NE(rebuilt, before) << "the change shows once it can be read";
                EXPECT_EQ(shown, hold == Hold::AMoment ? rebuilt : before);
            }
        }
    }
}

// A table a print run reads before its visits (or, the B4 sheet's facility name, with each visit), held: held a
// moment, the pages are those printed without the hold; held past the retry, the run's message names the file and
// the visit, no page is printed, after one retry in all.
TEST(ReportRunTables, AHeldTableIsWaitedForOrTheRunPrintsNoPageAndNamesIt) {
    struct Table {
        const Program* program;
        std::string file;
        // The list window's build reads it too: the refresh after the run refuses it at once, and ＢＵＳＹ names it
        // after the run's message.
        bool built = false;
    };
    std::vector<Table> tables;
    for (const Program* p : {&kReportone, &kReportwide}) {
        for (const char* file : {"LABFILES/ZOU_TUKETA", "LABFILES/ZOU_TUKE_KIJUN", "SISETUMEI"})
            tables.push_back({p, file});
        tables.push_back({p, "ZERO_INS", true});
    }
    for (const char* file : {"TANTOU_B", "KENSAS_B"}) tables.push_back({&kReportwide, file, true});
    tables.push_back({&kSaltreport, "SISETUMEI"});
    for (const Table& t : tables) {
        const Program& program = *t.program;
        Running free(program, {t.file});
        free.ask(program);
        for (const qv::Piece& caution : program.shown_while_drawn) free.d.expect_message("CAUTION!", caution);
        free.d.click("MAINFORM.BUTTON57");
        ASSERT_FALSE(free.pages().empty());
        for (const Hold hold : {Hold::AMoment, Hold::PastTheRetry}) {
            SCOPED_TRACE(std::string(program.name) + ", " + t.file +
                         (hold == Hold::AMoment ? ", held a moment" : ", held past the retry"));
            Running r(program, {t.file});
            const long visit = r.ask(program);
            std::unique_ptr<HeldRecord> held = r.hold(t.file);
            if (hold == Hold::AMoment) {
                r.d.platform().clock.set_on_sleep([&](int) { held.reset(); });
                for (const qv::Piece& caution : program.shown_while_drawn) r.d.expect_message("CAUTION!", caution);
            } else {
                r.d.expect_message("印刷", "次のファイルを開く、読む、または書くことができませんでした。\r\n" +
                                               fs::path(t.file).filename().string() +
                                               "\r\n\r\n次の受診は印刷できませんでした。印刷済みにもしていません。"
                                               "\r\nREC.No. " +
                                               std::to_string(visit));
                if (t.built) r.d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + t.file);
            }
            const auto dialogs = r.d.dialogs_shown().size();
            const long waited = r.waits();
            r.d.click("MAINFORM.BUTTON57");
            r.d.platform().clock.set_on_sleep({});
            held.reset();
            if (hold == Hold::AMoment) {
                EXPECT_EQ(r.waits() - waited, 1);
                EXPECT_EQ(r.pages(), free.pages()) << "the pages printed without the hold";
                EXPECT_EQ(r.d.dialogs_shown().size(), free.d.dialogs_shown().size());
            } else {
                EXPECT_EQ(r.waits() - waited, kRetryWaits) << "one retry";
                EXPECT_TRUE(r.pages().empty()) << "no page without what the file holds";
                EXPECT_EQ(r.d.dialogs_shown().size(), dialogs + (t.built ? 4 : 3))
                    << "the question, the print dialog, then the run's message and the refresh's ＢＵＳＹ";
            }
            EXPECT_FALSE(r.d.ended());
            EXPECT_EQ(r.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
        }
    }
}

// reportwide's printed visit with both its records held past the retry: the run gives the visit up at the first it
// meets, and the refresh after it refuses the other at once: one retry in all, the run's message naming the first,
// then one ＢＵＳＹ naming the other, the list as it was.
TEST(ReportRunFollowedByARefresh, TwoHeldRecordsOfThePrintedVisitCostOneRetryInAll) {
    Running r(kReportwide, {});
    const std::vector<std::string> rows = r.d.rows("MAINFORM.LIST1");
    const long visit = r.ask(kReportwide);
    const fs::path labfiles = r.tmp.path / "LABFILES";
    const HeldRecord tuketa(labfiles / qv::tuketa::LAYOUT.name, visit, qv::tuketa::LAYOUT.record_length);
    const HeldRecord tuketa_2(labfiles / qv::tuketa_2::LAYOUT.name, visit, qv::tuketa_2::LAYOUT.record_length);
    r.d.expect_message("印刷",
                       "次のファイルを開く、読む、または書くことができませんでした。\r\nTUKETA_2\r\n\r\n"
                       "次の受診は印刷できませんでした。印刷済みにもしていません。\r\nREC.No. " +
                           std::to_string(visit));
    r.d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + "TUKETA");
    const long waited = r.waits();
    r.d.click("MAINFORM.BUTTON57");
    EXPECT_EQ(r.waits() - waited, kRetryWaits) << "one retry in all: the refresh did not wait again";
    EXPECT_TRUE(r.pages().empty());
    EXPECT_EQ(r.d.rows("MAINFORM.LIST1"), rows) << "the list as it was";
    EXPECT_FALSE(r.d.ended());
    EXPECT_TRUE(r.d.form("MAINFORM").enabled());
    EXPECT_EQ(r.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
}

}  // namespace
