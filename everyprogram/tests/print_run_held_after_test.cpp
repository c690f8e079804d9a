// Every report program's print run on the demonstration folder, while another workstation holds a record that
// only the steps after the run read (the list's status step, its rebuild's scan, or a file of the window's build):
// the run prints and marks its visit, its closing message is the one it gives without the hold, and only then is
// the held record told ＢＵＳＹ naming its file, as every rebuild tells it; the program goes on with the list the run
// showed.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/visit_reader.h"
#include "programbase/busy_retry.h"
#include "reportone/a4_sheet.h"
#include "reportone/reportone_module.h"
#include "reportwide/b4_sheet.h"
#include "reportwide/reportwide_module.h"
#include "runtime/print_failure.h"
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
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using Factory = std::function<std::shared_ptr<qv::Printer>(const qv::PrintDialogAnswer&, const qv::PrintSettings&)>;

struct ReportProgram {
    const char* name;
    std::function<void(TestDriver&, const fs::path&, const Factory&)> start;
    std::string_view confirmation;
    const qv::Layout* status_file;             // where the list's rows find a visit reported
    std::vector<qv::Piece> shown_while_drawn;  // the sheet's own notices as it draws
    std::vector<fs::path> built;  // files of the window's build (an option, a choice) the run does not read
};

template <class M>
void start(TestDriver& d, const fs::path& folder, const Factory& make) {
    d.install_program("menuhub");
    d.start<M>(folder, make);
}

const ReportProgram kPrograms[] = {
    {"reportone",
     start<qv::reportone::Reportone>,
     qv::reportone::A4Sheet::kConfirmation,
     &qv::tuketa_2::LAYOUT,
     {},
     {"LABFILES/SAIK_MK", "TANTOU_B"}},
    {"reportwide",
     start<qv::reportwide::Reportwide>,
     qv::reportwide::B4Sheet::kConfirmation,
     &qv::tuketa::LAYOUT,
     {qv::piece("(生化学検査報告書)"), qv::piece("(血液･凝固･免疫検査報告書)")},
     {"LABFILES/SAIK_MK", "LDH_INS"}},
    {"saltreport",
     start<qv::saltreport::Saltreport>,
     qv::saltreport::SaltSheet::kConfirmation,
     &qv::tuke_2021::LAYOUT,
     {},
     {}},
};

using qv::testsupport::kNetworkBusyBeforeFiles;

// What a dialog showed, as the person read it.
struct Shown {
    std::string title;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend void PrintTo(const Shown& s, std::ostream* os) { *os << s.title << ": " << s.text; }
};

// How the run's printer takes the document: whole, or refused at its first page (the run's own failure,
// which its closing message tells).
enum class Printer { Takes, Refuses };

// A report program on a demonstration folder of its own, the newest listed visit printed on a recording printer.
struct Printing {
    qv::testsupport::ScratchFolder tmp{"qv-print-held"};
    fs::path labfiles;
    TestDriver d;
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();

    Printing(const ReportProgram& program, Printer how) {
        qv::testsupport::build_demo_folder(tmp, 12);
        labfiles = tmp.path / "LABFILES";
        for (const fs::path& file : program.built)
            if (!fs::exists(tmp.path / file)) qv::testsupport::put_bytes(tmp.path / file, std::string(2000, ' '));
        if (how == Printer::Refuses) {
            printer->refuse(qv::PrinterFault::AtFirstPage,
                            qv::PrintFailure(qv::err::system_call, "Desk", qv::kPrinterRefusedCause));
        }
        program.start(d, tmp.path, [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return p; });
    }
    const std::vector<qv::ListItem>& items() { return d.control("MAINFORM.LIST1").items(); }
    long printed() { return items().at(0).data; }
    // A listed visit that the printed visit's chain does not hold: the run reads none of its records.
    long unread_visit() {
        const qv::Record data =
            qv::RecordFile(labfiles / qv::data_file::FILE_NAME, qv::data_file::LAYOUT, qv::OpenMode::read_only)
                .read(static_cast<std::size_t>(printed()), qv::data_file::LAYOUT);
        std::set<long> chain = {printed()};
        for (std::size_t entry = 1; entry <= qv::data_file::VISIT_LINK.count; ++entry)
            chain.insert(std::atol(data.get(qv::data_file::VISIT_LINK, entry).c_str()));
        const auto other =
            std::ranges::find_if(items(), [&](const qv::ListItem& i) { return !chain.contains(i.data); });
        EXPECT_NE(other, items().end()) << "a listed visit outside the printed one's chain";
        return other == items().end() ? 0 : other->data;
    }
    // The visit before the printed one in its chain, whose DATA record the run reads for the sheet's second column.
    long chain_visit() {
        const qv::Record data =
            qv::RecordFile(labfiles / qv::data_file::FILE_NAME, qv::data_file::LAYOUT, qv::OpenMode::read_only)
                .read(static_cast<std::size_t>(printed()), qv::data_file::LAYOUT);
        for (const long link : qv::visit_chain(data.view(), qv::ChainStop::DownSkippingZeros))
            if (link != printed()) return link;
        ADD_FAILURE() << "an earlier visit in the printed visit's chain";
        return 0;
    }
    // The newest visit chosen and its run confirmed, the print dialog answered.
    void ask(const ReportProgram& program) {
        d.choose("MAINFORM.LIST1", 0);
        d.expect_message("印刷", std::string(program.confirmation), qv::Answer::Yes);
        d.expect_print_dialog({true, "Desk", 1, ""});
    }
    // The dialogs shown since the first `from`.
    std::vector<Shown> shown(std::size_t from) const {
        std::vector<Shown> all;
        for (std::size_t k = from; k < d.dialogs_shown().size(); ++k)
            all.push_back({d.dialogs_shown()[k].title, d.dialogs_shown()[k].text});
        return all;
    }
};

// A record that only the steps after the run read: of a listed visit that the run does not read, or a setting.
struct Hold {
    fs::path file;  // from the program folder
    long record;    // 0: the visit that the run does not read
    std::size_t record_length;
};

std::vector<Hold> holds_of(const ReportProgram& program) {
    const fs::path labfiles = "LABFILES";
    std::vector<Hold> holds = {{labfiles / program.status_file->name, 0, program.status_file->record_length},
                               {labfiles / qv::data_file::FILE_NAME, 0, qv::data_file::RECORD_LENGTH}};
    for (const fs::path& file : program.built) holds.push_back({file, 1, 4096});
    return holds;
}

TEST(EveryReportProgram, ARecordHeldAfterThePrintRunIsToldBusyAfterTheRunsOwnMessage) {
    for (const ReportProgram& program : kPrograms) {
        for (const Printer how : {Printer::Takes, Printer::Refuses}) {
            // The run without a hold: what it tells once the print dialog is answered, and the list it leaves.
            Printing free(program, how);
            free.ask(program);
            if (how == Printer::Takes) {
                for (const qv::Piece& caution : program.shown_while_drawn) free.d.expect_message("CAUTION!", caution);
            } else {
                free.d.expect_message("印刷", qv::piece("印刷できませんでした。"));
            }
            const std::size_t asked = free.d.dialogs_shown().size() + 2;
            free.d.click("MAINFORM.BUTTON57");
            const std::vector<Shown> told = free.shown(asked);
            const std::vector<std::string> rows = free.d.rows("MAINFORM.LIST1");

            for (const Hold& hold : holds_of(program)) {
                SCOPED_TRACE(std::string(program.name) + (how == Printer::Takes ? ", printed" : ", refused") +
                             ", held in " + hold.file.string());
                Printing p(program, how);
                ASSERT_EQ(p.printed(), free.printed());
                const qv::testsupport::HeldRecord held(
                    p.tmp.path / hold.file, hold.record == 0 ? p.unread_visit() : hold.record, hold.record_length);
                p.ask(program);
                std::vector<Shown> expected = told;
                expected.push_back({"ＢＵＳＹ", kNetworkBusyBeforeFiles + hold.file.filename().string()});
                for (const Shown& s : expected) p.d.expect_message(s.title, s.text);
                const std::size_t asked_here = p.d.dialogs_shown().size() + 2;
                p.d.click("MAINFORM.BUTTON57");
                EXPECT_EQ(p.shown(asked_here), expected) << "the run's own messages, then ＢＵＳＹ";
                EXPECT_EQ(p.printer->document().pages.size(), free.printer->document().pages.size());
                EXPECT_EQ(p.d.rows("MAINFORM.LIST1"), rows) << "the list the run showed, the printed visit done";
                EXPECT_FALSE(p.d.ended());
                EXPECT_TRUE(p.d.started().empty()) << "no menu started";
                EXPECT_TRUE(p.d.form("MAINFORM").enabled());
                EXPECT_EQ(p.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
            }
        }
    }
}

// The run reads a DATA record of the printed visit's chain that another workstation holds past the retry: the
// visit is not printed, and the run's message names DATA and the visit. The rebuild after the run meets the same
// record and refuses it at once: one retry's waits in all, then one ＢＵＳＹ naming DATA, the list as it was.
TEST(EveryReportProgram, TheRebuildAfterARunDoesNotWaitAgainForARecordTheRunGaveUpOn) {
    const ReportProgram& program = kPrograms[0];
    Printing p(program, Printer::Takes);
    const std::vector<std::string> rows = p.d.rows("MAINFORM.LIST1");
    const qv::testsupport::HeldRecord held(p.labfiles / qv::data_file::FILE_NAME, p.chain_visit(),
                                           qv::data_file::RECORD_LENGTH);
    p.ask(program);
    const std::vector<Shown> expected = {{"印刷",
                                          "次のファイルを開く、読む、または書くことができませんでした。\r\nDATA\r\n\r\n"
                                          "次の受診は印刷できませんでした。印刷済みにもしていません。\r\nREC.No. " +
                                              std::to_string(p.printed())},
                                         {"ＢＵＳＹ", kNetworkBusyBeforeFiles + "DATA"}};
    for (const Shown& s : expected) p.d.expect_message(s.title, s.text);
    const std::size_t asked = p.d.dialogs_shown().size() + 2;
    const std::size_t slept = p.d.sleeps().size();
    p.d.click("MAINFORM.BUTTON57");
    EXPECT_EQ(p.shown(asked), expected) << "the run's message, then one ＢＵＳＹ";
    EXPECT_EQ(std::count(p.d.sleeps().begin() + static_cast<long>(slept), p.d.sleeps().end(), qv::kBusyWait), 49)
        << "one retry in all: the rebuild did not wait again";
    EXPECT_TRUE(p.printer->document().pages.empty()) << "the visit not printed";
    EXPECT_EQ(p.d.rows("MAINFORM.LIST1"), rows) << "the list as it was";
    EXPECT_FALSE(p.d.ended());
    EXPECT_TRUE(p.d.started().empty()) << "no menu started";
    EXPECT_TRUE(p.d.form("MAINFORM").enabled());
    EXPECT_EQ(p.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
}

}  // namespace
