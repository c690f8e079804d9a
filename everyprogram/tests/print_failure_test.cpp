// Every printing program, and the menu's guide, when its document cannot begin or cannot be delivered (a
// print folder that cannot be written, one that cannot be made, no room when the document begins or ends,
// a queue that refuses the job): the message names the print folder or the printer and the cause; no
// visit is marked and no PDF or partial file is left; the program stays open with its list, and every
// file of the program and data folders (its lock, its settings) is as it was.
#include "common/derived_results.h"
#include "common/layouts_visit.h"
#include "common/runtime_support.h"
#include "menuhub/menuhub_module.h"
#include "reportone/a4_sheet.h"
#include "reportone/reportone_module.h"
#include "reportwide/b4_sheet.h"
#include "reportwide/reportwide_module.h"
#include "runtime/qt/print_factory.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "saltreport/salt_sheet.h"
#include "saltreport/saltreport_module.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/qt/pdf_test.h"
#include "testsupport/required_environment.h"
#include "testsupport/test_mounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::Answer;
using qv::PrintDialogAnswer;
using qv::PrintSettings;
using qv::TestDriver;
using qv::testsupport::TestMount;
using Factory = std::function<std::shared_ptr<qv::Printer>(const PrintDialogAnswer&, const PrintSettings&)>;

enum class Fault { ReadOnlyFolder, MissingUnderReadOnly, NoRoomAtStart, NoRoomAtEnd, QueueRefuses };

struct Program {
    const char* name;
    // Starts the program on the folder and opens what its print is made from.
    std::function<void(TestDriver&, const fs::path&, const Factory&)> open;
    // What the print asks before the print dialog.
    std::function<void(TestDriver&)> ask;
    std::vector<qv::Piece> shown_while_drawn;  // when the document began
    const char* print_button;
    std::vector<std::string> lists;  // as they were
    const char* window;              // open again when the print has ended
};

template <class M>
void open_report(TestDriver& d, const fs::path& folder, const Factory& make) {
    d.start<M>(folder, make);
    d.choose("LIST1", 0);
}

template <class M>
void open_sheets(TestDriver& d, const fs::path& folder, const Factory& make) {
    d.start<M>(folder, make);
    d.expect_message("caution", qv::piece("Ｂ４"));
    d.click("BUTTON58");
    d.choose("FORM4.LIST4", 0);
}

std::function<void(TestDriver&)> confirm(std::string_view text) {
    return [text = std::string(text)](TestDriver& d) { d.expect_message("印刷", text, Answer::Yes); };
}

const Program kPrograms[] = {
    {"reportone",
     open_report<qv::reportone::Reportone>,
     confirm(qv::reportone::A4Sheet::kConfirmation),
     {},
     "BUTTON57",
     {"LIST1"},
     "MAINFORM"},
    {"reportwide",
     open_report<qv::reportwide::Reportwide>,
     confirm(qv::reportwide::B4Sheet::kConfirmation),
     {qv::piece("(生化学検査報告書)"), qv::piece("(血液･凝固･免疫検査報告書)")},
     "BUTTON57",
     {"LIST1"},
     "MAINFORM"},
    {"saltreport",
     open_report<qv::saltreport::Saltreport>,
     confirm(qv::saltreport::SaltSheet::kConfirmation),
     {},
     "BUTTON57",
     {"LIST1"},
     "MAINFORM"},
    {"sheetwork",
     open_sheets<qv::sheetwork::Sheetwork>,
     [](TestDriver&) {},
     {},
     "FORM4.BUTTON32",
     {"LIST1", "FORM4.LIST4"},
     "FORM4"},
    {"sheetspec",
     open_sheets<qv::sheetspec::Sheetspec>,
     [](TestDriver&) {},
     {},
     "FORM4.BUTTON32",
     {"LIST1", "FORM4.LIST4"},
     "FORM4"},
    {"sheetgen",
     open_sheets<qv::sheetgen::Sheetgen>,
     [](TestDriver& d) {
         d.expect_message("最終報告用印刷? or 判定入力用印刷?", qv::piece("最終報告用印刷"), Answer::Yes);
     },
     {},
     "FORM4.BUTTON32",
     {"LIST1", "FORM4.LIST4"},
     "FORM4"},
    {"menuhub",
     [](TestDriver& d, const fs::path& folder, const Factory& make) {
         // The run-time files that the menu's start looks for.
         for (const auto& support : qv::runtime_support::files()) {
             const fs::path file = qv::runtime_support::candidates(support, folder / "system").front();
             fs::create_directories(file.parent_path());
             qv::testsupport::put_bytes(file, "");
         }
         d.start<qv::menuhub::MenuModule>(qv::menuhub::MenuEnvironment{folder, make, folder / "system"});
         d.click("BUTTON72");
     },
     [](TestDriver& d) { d.expect_message("健診結果の見方", qv::piece("印刷します。"), Answer::Yes); },
     {},
     "BUTTON105",
     {},
     "FORM3"},
};

// Every file of the program and data folders, by path: the print folder and the run-time files apart.
std::map<fs::path, std::string> files_of(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name == "print" || name == "ro" || name == "system")) {
            it.disable_recursion_pending();
        } else if (it->is_regular_file()) {
            files[fs::relative(it->path(), folder)] = qv::testsupport::get_bytes(it->path());
        }
    }
    return files;
}

// The FIB-4 index that a report run completes in TUKETA_2 as it loads a visit stays written, whatever
// becomes of the document: where a record had none, the one written now is taken as the record's.
void take_completed_fib4(std::string& before, const std::string& after) {
    constexpr qv::Field kFib4 = qv::companion::slot("FIB4", qv::derived_item::kFib4 - 200);
    const std::size_t length = qv::companion::RECORD_LENGTH;
    for (std::size_t at = 0; at + length <= std::min(before.size(), after.size()); at += length) {
        std::string_view was(before.data() + at + kFib4.offset, kFib4.width);
        if (was.find_first_not_of(' ') == std::string_view::npos)
            before.replace(at + kFib4.offset, kFib4.width, after, at + kFib4.offset, kFib4.width);
    }
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class PrintThatFails : public qv::testsupport::PdfTest,
                       public ::testing::WithParamInterface<std::tuple<const Program*, Fault>> {};

TEST_P(PrintThatFails, IsToldWithTheFolderOrPrinterAndNothingElseChanges) {
    const Program& program = *std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());
    build_demo(12);
    const fs::path folder = tmp.path;
    fs::path print = folder / "print";
    std::unique_ptr<TestMount> mount;
    std::string destination = print.string();
    int cause = 0;
    switch (fault) {
    case Fault::ReadOnlyFolder:
        fs::create_directories(print);
        mount = TestMount::read_only(print);
        cause = EROFS;
        break;
    case Fault::MissingUnderReadOnly:
        fs::create_directories(folder / "ro");
        mount = TestMount::read_only(folder / "ro");
        print = folder / "ro" / "print";
        destination = print.string();
        cause = EROFS;
        break;
    case Fault::NoRoomAtStart:
        fs::create_directories(print);
        mount = TestMount::small(print, 64, 1);  // its own folder takes the one inode
        cause = ENOSPC;
        break;
    case Fault::NoRoomAtEnd:
        fs::create_directories(print);
        mount = TestMount::small(print, 8, 16);  // a document with its fonts is larger
        cause = ENOSPC;
        break;
    case Fault::QueueRefuses: destination = "Desk"; break;
    }
    if (fault != Fault::QueueRefuses && !mount)
        QV_SKIP_MISSING_ENVIRONMENT("no file system can be made to fail here (mounts need CAP_SYS_ADMIN)");
    if (mount && !mount->refuses_root() && cause == EROFS) cause = EACCES;
    qv::testsupport::put_bytes(folder / "print.conf", "print_folder=" + print.string() + "\ndefault_printer=PDF\n");

    Factory make = [](const PrintDialogAnswer& answer, const PrintSettings& settings) {
        return std::shared_ptr<qv::Printer>(qv::make_printer(answer, settings));
    };
    if (fault == Fault::QueueRefuses) {
        make = [](const PrintDialogAnswer& answer, const PrintSettings&) {
            auto queue = std::make_shared<qv::RecordingPrinter>();
            queue->refuse(qv::PrinterFault::AtFirstPage,
                          qv::PrintFailure(qv::err::system_call, answer.printer, qv::kPrinterRefusedCause));
            return std::shared_ptr<qv::Printer>(queue);
        };
    }

    TestDriver d;
    d.now({2024, 6, 3, 10, 15, 0});
    program.open(d, folder, make);
    std::map<std::string, std::vector<std::string>> lists;
    for (const std::string& list : program.lists) lists[list] = d.rows(list);
    auto files = files_of(folder);

    program.ask(d);
    d.expect_print_dialog({true, fault == Fault::QueueRefuses ? "Desk" : "", 1, ""});
    if (fault == Fault::NoRoomAtEnd)
        for (const qv::Piece& shown : program.shown_while_drawn) d.expect_message("CAUTION!", shown);
    const std::string reason =
        fault == Fault::QueueRefuses ? std::string(qv::kPrinterRefusedCause) : qv::print_folder_cause(cause);
    d.expect_message("印刷", "印刷できませんでした。\r\n出力先：" + destination + "\r\n原因：" + reason);
    d.click(program.print_button);

    EXPECT_TRUE(entries(print).empty()) << "no PDF and no partial file";
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.started().empty()) << "no menu started";
    EXPECT_TRUE(d.form(program.window).visible());
    for (const auto& [list, rows] : lists) EXPECT_EQ(d.rows(list), rows) << list;
    const auto after = files_of(folder);
    const fs::path tuketa_2 = fs::path("LABFILES") / "TUKETA_2";
    if (files.contains(tuketa_2) && after.contains(tuketa_2)) take_completed_fib4(files[tuketa_2], after.at(tuketa_2));
    for (const auto& [file, bytes] : files) {
        const auto now = after.find(file);
        EXPECT_TRUE(now != after.end() && now->second == bytes) << file << " changed: a mark, the lock or a setting";
    }
    for (const auto& [file, bytes] : after) EXPECT_TRUE(files.contains(file)) << file << " was made";
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<const Program*, Fault>>& info) {
    static const char* const kFaults[] = {"ReadOnlyFolder", "MissingUnderReadOnly", "NoRoomAtStart", "NoRoomAtEnd",
                                          "QueueRefuses"};
    return std::string(std::get<0>(info.param)->name) + "_" + kFaults[static_cast<int>(std::get<1>(info.param))];
}

std::vector<const Program*> programs() {
    std::vector<const Program*> all;
    for (const Program& p : kPrograms) all.push_back(&p);
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryPrintingProgram, PrintThatFails,
                         ::testing::Combine(::testing::ValuesIn(programs()),
                                            ::testing::Values(Fault::ReadOnlyFolder, Fault::MissingUnderReadOnly,
                                                              Fault::NoRoomAtStart, Fault::NoRoomAtEnd,
                                                              Fault::QueueRefuses)),
                         case_name);

}  // namespace
