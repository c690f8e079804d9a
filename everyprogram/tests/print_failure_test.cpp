// Every printing program, and the menu's guide, when its document cannot begin or cannot be delivered (a
// print folder that cannot be written, one that cannot be made, no room when the document begins or ends,
// a queue that refuses the job): the message names the print folder or the printer and the cause; no
// visit is marked and no PDF or partial file is left; the program stays open with its list, and every
// file of the program and data folders (its lock, its settings) is as it was. And every report and sheet
// program printing a visit whose own link is damaged: a page and a mark for that visit only.
#include "common/derived_results.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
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
#include "testsupport/program_folder.h"
#include "testsupport/qt/pdf_test.h"
#include "testsupport/required_environment.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/test_mounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <set>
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
    // Starts the program on the folder and opens the list that its print is chosen from.
    std::function<void(TestDriver&, const fs::path&, const Factory&)> open;
    const char* visit_list;  // that list (none: the print is made from the window alone)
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
}

template <class M>
void open_sheets(TestDriver& d, const fs::path& folder, const Factory& make) {
    d.start<M>(folder, make);
    d.expect_message("caution", qv::piece("Ｂ４"));
    d.click("BUTTON58");
}

std::function<void(TestDriver&)> confirm(std::string_view text) {
    return [text = std::string(text)](TestDriver& d) { d.expect_message("印刷", text, Answer::Yes); };
}

const Program kPrograms[] = {
    {"reportone",
     open_report<qv::reportone::Reportone>,
     "LIST1",
     confirm(qv::reportone::A4Sheet::kConfirmation),
     {},
     "BUTTON57",
     {"LIST1"},
     "MAINFORM"},
    {"reportwide",
     open_report<qv::reportwide::Reportwide>,
     "LIST1",
     confirm(qv::reportwide::B4Sheet::kConfirmation),
     {qv::piece("(生化学検査報告書)"), qv::piece("(血液･凝固･免疫検査報告書)")},
     "BUTTON57",
     {"LIST1"},
     "MAINFORM"},
    {"saltreport",
     open_report<qv::saltreport::Saltreport>,
     "LIST1",
     confirm(qv::saltreport::SaltSheet::kConfirmation),
     {},
     "BUTTON57",
     {"LIST1"},
     "MAINFORM"},
    {"sheetwork",
     open_sheets<qv::sheetwork::Sheetwork>,
     "FORM4.LIST4",
     [](TestDriver&) {},
     {},
     "FORM4.BUTTON32",
     {"LIST1", "FORM4.LIST4"},
     "FORM4"},
    {"sheetspec",
     open_sheets<qv::sheetspec::Sheetspec>,
     "FORM4.LIST4",
     [](TestDriver&) {},
     {},
     "FORM4.BUTTON32",
     {"LIST1", "FORM4.LIST4"},
     "FORM4"},
    {"sheetgen",
     open_sheets<qv::sheetgen::Sheetgen>,
     "FORM4.LIST4",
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
         qv::testsupport::install_runtime_support(folder / "system");
         d.start<qv::menuhub::MenuModule>(qv::menuhub::MenuEnvironment{folder, make, folder / "system"});
         d.click("BUTTON72");
     },
     nullptr,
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
    if (program.visit_list) d.choose(program.visit_list, 0);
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

// A visit whose own link in DATA (its last VISIT_LINK entry, itself) is damaged: every printing program
// pages and marks only that visit. A program whose sheet would show another visit in its place prints
// nothing for it, marks nothing and names it; one that never reads the visit's links prints it as itself,
// and a sheet that finds no visit of the check-up at all stays blank, marking no other visit. The salt
// report's chain may list later visits before the visit: its page is still the visit's own (its header,
// the chain's first three salt visits) and marks it; a chain without a salt visit gives the header alone.
TEST(PrintOwnVisit, AVisitWhoseOwnLinkIsDamagedIsPrintedAsItselfOrNamedAndNoOtherIsMarked) {
    struct Damaged {
        std::string_view program;
        long visit;
        std::size_t entry;   // its own link, damaged (0: none)
        bool examinee_head;  // the examinee index leads to this visit, not to the examinee's later one
        bool printed;
        // saltreport: the visit's links, oldest first (empty: as they are), and the chain's visits that
        // carry a salt value (the others none); the visits whose values the page's columns show, in order.
        std::vector<long> chain = {};
        std::vector<long> salt = {};
        std::vector<long> columns = {};
    };
    // Visit 41's examinee has a later visit 42; 35 and 37 are their examinees' newest; 37 and 14 have no
    // earlier visit of their check-up. Visits 9, 16, 23, 29, 34 and 35 are one examinee's.
    const Damaged cases[] = {
        {"reportone", 41, 5, false, false},
        {"reportwide", 41, 5, false, true},
        {"saltreport", 35, 6, false, false},
        {"saltreport", 23, 0, false, true, {9, 16, 23, 29}, {9, 16, 23, 29}, {29, 23, 16}},  // a later visit first
        {"saltreport", 16, 0, false, true, {9, 16, 23, 29, 34}, {9, 16, 23, 29, 34}, {34, 29, 23}},  // pushed out
        {"saltreport", 23, 0, false, true, {9, 16, 23}, {}, {}},  // no salt visit: the header alone
        {"saltreport", 35, 0, false, false, {9, 16, 23, 29, 34}, {9, 16, 23, 29, 34}},  // a chain without it
        {"saltreport", 35, 0, false, true, {9, 16, 23, 29, 34}, {}, {}},  // and no salt visit: the header alone
        {"sheetgen", 41, 5, false, false},
        {"sheetgen", 35, 6, false, false},
        {"sheetgen", 37, 3, false, true},
        {"sheetwork", 41, 5, false, true},
        {"sheetwork", 41, 5, true, false},
        {"sheetwork", 37, 3, false, true},
        {"sheetspec", 19, 2, false, true},
        {"sheetspec", 14, 1, false, true},
    };
    const std::vector<const char*> links = {"2900000", "-1", "ﾃｽﾄ"};  // past the end of DATA, below 1, a text
    // The files that a run marks, compared record by record; every other file stays as it was.
    const qv::Layout* const mark_files[] = {&qv::tuketa::LAYOUT, &qv::tuketa_2::LAYOUT, &qv::tuke_2021::LAYOUT,
                                            &qv::sind2::LAYOUT,  &qv::toku::LAYOUT,     &qv::toku::LAYOUT_2};
    const auto changed_records = [](const std::string& before, const std::string& after, std::size_t length) {
        std::set<long> changed;
        for (std::size_t at = 0; at < std::max(before.size(), after.size()); at += length) {
            if (before.substr(std::min(at, before.size()), length) != after.substr(std::min(at, after.size()), length))
                changed.insert(static_cast<long>(at / length) + 1);
        }
        return changed;
    };
    // A salt visit's value tells it on the page.
    const auto salt_of = [](long visit) { return std::to_string(visit) + ".5"; };
    for (const Damaged& c : cases) {
        const Program& program = *std::ranges::find(kPrograms, c.program, &Program::name);
        for (const char* link : c.entry != 0 ? links : std::vector<const char*>{nullptr}) {
            SCOPED_TRACE(std::string(c.program) + ", visit " + std::to_string(c.visit) +
                         (c.examinee_head ? " (the examinee's head)" : "") +
                         (link ? std::string(" linked to ") + link : " with its chain as given"));
            qv::testsupport::ScratchFolder tmp{"qv-own-visit"};
            qv::testsupport::build_demo_folder(tmp, 12);
            const fs::path labfiles = tmp.path / "LABFILES";
            const auto put_salt = [&](long visit, std::string value) {
                qv::testsupport::put_fields(labfiles, qv::tuketa_2::LAYOUT, visit,
                                            {{&qv::saltreport::kSaltSlot, 1, std::move(value)}});
            };
            if (!c.chain.empty()) {
                put_salt(c.visit, salt_of(c.visit));  // listed
                qv::testsupport::put_fields(labfiles, qv::tuke_2021::LAYOUT, c.visit,
                                            {{&qv::tuke_2021::SALT_REPORTED, 1, ""}});
            }
            auto printer = std::make_shared<qv::RecordingPrinter>();
            TestDriver d;
            d.now({2024, 6, 3, 10, 15, 0});
            program.open(d, tmp.path, [printer](const PrintDialogAnswer&, const PrintSettings&) { return printer; });
            const auto& rows = d.control(program.visit_list).items();
            const auto row = std::ranges::find(rows, c.visit, &qv::ListItem::data);
            ASSERT_NE(row, rows.end()) << "the visit is listed";
            if (link) {
                qv::testsupport::put_fields(labfiles, qv::data_file::LAYOUT, c.visit,
                                            {{&qv::data_file::VISIT_LINK, c.entry, link}});
            }
            for (std::size_t entry = 1; entry <= (c.chain.empty() ? 0 : qv::data_file::VISIT_LINK.count); ++entry) {
                const std::string chained = entry <= c.chain.size() ? std::to_string(c.chain[entry - 1]) : "";
                qv::testsupport::put_fields(labfiles, qv::data_file::LAYOUT, c.visit,
                                            {{&qv::data_file::VISIT_LINK, entry, chained}});
            }
            for (const long visit : c.chain)
                put_salt(visit, std::ranges::find(c.salt, visit) != c.salt.end() ? salt_of(visit) : "");
            if (c.examinee_head) {
                const qv::reco::Position at = qv::reco::position(1);  // the examinee of visit 41
                qv::testsupport::put_fields(labfiles, qv::reco::LAYOUT, at.record,
                                            {{&qv::reco::VISIT_RECNO, at.slot, std::to_string(c.visit)}});
            }
            auto files = files_of(tmp.path);
            d.choose(program.visit_list, static_cast<int>(row - rows.begin()));
            program.ask(d);
            d.expect_print_dialog({true, "", 1, ""});
            if (c.printed) {
                for (const qv::Piece& shown : program.shown_while_drawn) d.expect_message("CAUTION!", shown);
            } else {
                d.expect_message("印刷",
                                 qv::piece("次の受診は印刷できませんでした。印刷済みにもしていません。\r\nREC.No. " +
                                           std::to_string(c.visit)));
            }
            d.click(program.print_button);

            EXPECT_EQ(printer->document().pages.empty(), !c.printed);
            const auto after = files_of(tmp.path);
            take_completed_fib4(files[fs::path("LABFILES") / "TUKETA_2"], after.at(fs::path("LABFILES") / "TUKETA_2"));
            // The salt report marks the visit asked for once a column shows a visit, and nothing else.
            const bool salt_page = c.program == "saltreport" && c.printed;
            for (const auto& [file, bytes] : files) {
                const auto now = after.find(file);
                ASSERT_NE(now, after.end()) << file;
                const auto mark_file = std::ranges::find(mark_files, file.filename().string(),
                                                         [](const qv::Layout* l) { return std::string(l->name); });
                if (file.parent_path() != "LABFILES" || mark_file == std::end(mark_files)) {
                    EXPECT_EQ(now->second, bytes) << file << " changed";
                    continue;
                }
                const std::set<long> changed = changed_records(bytes, now->second, (*mark_file)->record_length);
                if (salt_page && *mark_file == &qv::tuke_2021::LAYOUT) {
                    EXPECT_EQ(changed, c.columns.empty() ? std::set<long>{} : std::set<long>{c.visit})
                        << "the visit asked for is marked, and only once a column shows a salt visit";
                    continue;
                }
                EXPECT_TRUE(changed.empty() || (c.printed && changed == std::set<long>{c.visit}))
                    << file << ": " << changed.size() << " records changed, the first " << *changed.begin();
            }
            if (!salt_page || printer->document().pages.empty()) continue;
            // The header is the visit's own; each column shows its visit's value.
            const qv::Record data = qv::RecordFile(labfiles / "DATA", qv::data_file::LAYOUT)
                                        .read(static_cast<std::size_t>(c.visit), qv::data_file::LAYOUT);
            EXPECT_EQ(printer->text_at(1, 170, 115), qv::trimmed(data.get(qv::data_file::KANJI_NAME_1)));
            EXPECT_EQ(printer->text_at(1, 170, 140), qv::trimmed(data.get(qv::data_file::PATIENT_ID)));
            const double column_x[] = {318, 480, 620};
            for (std::size_t column = 0; column < std::size(column_x); ++column) {
                const std::string shown = qv::trimmed(printer->text_at(1, column_x[column], 331));
                const std::string value = column < c.columns.size() ? salt_of(c.columns[column]) : "";
                EXPECT_TRUE(value.empty() ? shown.empty() : shown.starts_with(value))
                    << "column " << column + 1 << " shows " << shown << ", not " << value;
            }
        }
    }
}

}  // namespace
