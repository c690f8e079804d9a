// What the check-up sheets read for one sheet: the walk over the examinee's visits, the criteria files
// of each sheet, and the run ended by a DATA emptied meanwhile.
#include "programbase/checkup_sheet.h"

#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/run_window.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/visit_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

namespace qv {
namespace {

// A sheet that prints the record numbers of its columns.
class ColumnSheet : public CheckupSheet {
public:
    ColumnSheet() : CheckupSheet(CheckupSheetFiles{&checkup_choice::KENSIN_JIG, toku_ck_2::FILE_NAME}) {
        set_checkup_choices(testsupport::names_on_lines(10));
    }
    using CheckupSheet::reading;
    DocumentSetup document() const override { return {}; }
    std::vector<MarkWrite> draw(Printer& p) override {
        std::string line;
        for (const SheetVisit& v : reading().columns) line += std::to_string(v.record) + " ";
        p.print_at(10, 10, line);
        return {};
    }
};

std::vector<long> records_of(const SheetReading& r) {
    std::vector<long> n;
    for (const SheetVisit& v : r.columns) n.push_back(v.record);
    return n;
}

struct Walk {
    testsupport::ScratchFolder folder{"qv-checkup-sheet"};
    std::vector<testsupport::Visit> visits = std::vector<testsupport::Visit>(60);
    ColumnSheet sheet;
    RunProblems problems;

    Walk() {
        for (std::size_t k = 0; k < visits.size(); ++k) {
            visits[k].id = "25";
            visits[k].checkup = "3";
            visits[k].date = "2024/05/10";
        }
        choose("3");
    }
    void choose(std::string_view choice) {
        Record r(checkup_choice::KENSIN_JIG);
        r.set(checkup_choice::CHECKUP_CHOICE, std::string(choice), 2);
        RecordFile(folder / "KENSIN_JIG", checkup_choice::KENSIN_JIG).write(1, r);
    }
    // The head record of examinee 25 is record 12, whose chain is `chain`.
    SheetReading read(long printed, std::vector<long> chain) {
        visits[11].chain = std::move(chain);
        testsupport::write_visits(folder.path, visits);
        testsupport::write_index(folder.path, 30, {{25, 12}});
        // The other visit files there but empty, as where a clinic does not use them: read blank, not named.
        for (const Layout* file :
             {&kens::LAYOUT, &sind::LAYOUT, &toku::LAYOUT, &sind2::LAYOUT, &toku::LAYOUT_2, &kaigo_dat::LAYOUT})
            std::ofstream(folder / std::string(file->name), std::ios::app);
        VisitReader reader(folder.path);
        sheet.begin_run(reader, problems);
        sheet.load(reader, printed, problems);
        return sheet.reading();
    }
};

TEST(CheckupSheetWalk, ThePrintedVisitAndTheTwoBeforeItOfItsCheckUpNewestFirst) {
    struct Case {
        const char* what;
        long printed;
        std::vector<long> chain;
        std::function<void(Walk&)> change;
        std::vector<long> columns;
    };
    const auto del = [](std::size_t n) { return [n](Walk& w) { w.visits[n - 1].kana = "delﾔﾏﾀﾞ"; }; };
    const Case cases[] = {
        {"later visit left out", 41, {12, 30, 41, 57}, {}, {41, 30, 12}},
        {"deleted visit", 41, {12, 30, 41, 57}, del(30), {41, 12}},
        {"the printed visit deleted", 41, {12, 30, 41, 57}, del(41), {30, 12}},
        {"other check-up", 41, {12, 30, 41, 57}, [](Walk& w) { w.visits[29].checkup = "4"; }, {41, 12}},
        {"no check-up", 41, {12, 30, 41}, [](Walk& w) { w.visits[29].checkup = ""; }, {41, 12}},
        {"a blank link ends the chain", 41, {12, 0, 30, 41}, {}, {12}},
        {"a fourth visit", 41, {5, 12, 30, 41}, {}, {41, 30, 12}},
        {"a link past DATA", 41, {12, 99, 41}, {}, {41, 12}},
        {"no check-up chosen", 41, {12, 30, 41}, [](Walk& w) { w.choose("0"); }, {}},
    };
    for (const Case& c : cases) {
        Walk w;
        if (c.change) c.change(w);
        EXPECT_EQ(records_of(w.read(c.printed, c.chain)), c.columns) << c.what;
    }
}

TEST(CheckupSheetWalk, TheSexOfTheLastVisitReadAFourthIncludedAndNoVisitsWithoutAHeadRecord) {
    Walk w;
    w.visits[4].kanji = "4th";
    w.read(41, {5, 12, 30, 41});
    RecordFile data(w.folder / "DATA", data_file::LAYOUT);
    for (const long n : {5L, 41L}) {
        Record r = data.read(static_cast<std::size_t>(n), data_file::LAYOUT);
        r.set(data_file::SEX, n == 5 ? "2" : "1");
        data.write(static_cast<std::size_t>(n), r);
    }
    VisitReader reader(w.folder.path);
    w.sheet.load(reader, 41, w.problems);
    EXPECT_EQ(w.sheet.reading().last_sex, kWoman) << "the fourth visit is read for its sex, not shown";
    EXPECT_EQ(w.sheet.reading().columns.size(), 3u);
    // The code is compared as a number: 2.5 is no woman's, and the grading takes it as a man's.
    Record fourth = data.read(5, data_file::LAYOUT);
    fourth.set(data_file::SEX, "2.5");
    data.write(5, fourth);
    w.sheet.load(reader, 41, w.problems);
    EXPECT_EQ(w.sheet.reading().last_sex, kNeitherSex);

    for (const char* id : {"", "0", "9E+99", "26"}) {
        w.visits[40].id = id;
        EXPECT_TRUE(w.read(41, {12, 30, 41}).columns.empty()) << "ID " << id;
    }
}

// A companion file that ends inside the record of a visit on the sheet (an append that never ended, what a
// crash left) reads as blank for that visit, as one ending before it does, and is named; the visits before
// keep their records. DATA so cut still stops the sheet.
TEST(CheckupSheetWalk, AFileEndingInsideAVisitsRecordBlanksThatVisitOnlyUnlessItIsData) {
    struct Case {
        const Layout* file;
        long cut;  // the record the file ends inside
    };
    for (const Case c : {Case{&kens::LAYOUT, 30}, Case{&kens::LAYOUT, 41}, Case{&data_file::LAYOUT, 41}}) {
        SCOPED_TRACE(std::string(c.file->name) + " cut inside record " + std::to_string(c.cut));
        Walk w;
        w.read(41, {12, 30, 41, 57});
        for (const long n : {12L, 30L, 41L})
            testsupport::put_fields(w.folder.path, kens::LAYOUT, n, {{&kens::KENS_TEXT, 1, "K" + std::to_string(n)}});
        std::filesystem::resize_file(w.folder / std::string(c.file->name),
                                     static_cast<std::uintmax_t>(c.cut - 1) * c.file->record_length + 100);
        VisitReader reader(w.folder.path);
        RunProblems problems;
        if (c.file == &data_file::LAYOUT) {
            EXPECT_THROW(w.sheet.load(reader, 41, problems), UnreadableRecord);
            continue;
        }
        w.sheet.load(reader, 41, problems);
        const SheetReading& r = w.sheet.reading();
        ASSERT_EQ(records_of(r), (std::vector<long>{41, 30, 12}));
        for (const SheetVisit& v : r.columns) {
            const SheetVisit::Held held = v.record < c.cut    ? SheetVisit::Held::Record
                                          : v.record == c.cut ? SheetVisit::Held::CutShort
                                                              : SheetVisit::Held::PastEnd;
            EXPECT_EQ(v.held[SheetVisit::Kens], held) << "visit " << v.record;
            EXPECT_EQ(trimmed(v[SheetVisit::Kens].get(kens::KENS_TEXT, 1)),
                      v.record < c.cut ? "K" + std::to_string(v.record) : "")
                << "visit " << v.record;
        }
        EXPECT_TRUE(problems.names().contains("KENS"));
        EXPECT_TRUE(problems.visits().empty());
    }
}

TEST(CheckupSheetCriteria, EachSheetReadsItsFilesAfreshAndAMissingOneIsBlankAndNamed) {
    Walk w;
    testsupport::HanteiCriteria().criterion(1, {"130"}).write(w.folder / "HANTEI");
    Record s(toku_ck_2::LAYOUT);
    s.set(toku_ck_2::ROW_SWITCH, "1", 5);
    RecordFile(w.folder / "TOKU_CK_2", toku_ck_2::LAYOUT).write(1, s);
    SheetReading r = w.read(41, {41});
    EXPECT_EQ(r.criteria.grading.hantei[1].text(grading::Criterion::ALow), "130");
    EXPECT_TRUE(grading::switch_on(r.criteria.switches, 5));
    EXPECT_EQ(w.problems.names(), (std::set<std::string>{"HANTEI_2", "TOKUTEI_H"}));

    std::filesystem::remove(w.folder / "HANTEI");
    std::filesystem::remove(w.folder / "TOKU_CK_2");
    VisitReader reader(w.folder.path);
    w.sheet.load(reader, 41, w.problems);
    EXPECT_TRUE(w.sheet.reading().criteria.grading.hantei[1].blank(grading::Criterion::ALow))
        << "the next sheet keeps no limit of the sheet before";
    EXPECT_FALSE(grading::switch_on(w.sheet.reading().criteria.switches, 5));
    EXPECT_TRUE(w.problems.names().contains("HANTEI"));
    EXPECT_TRUE(w.problems.names().contains("TOKU_CK_2"));
}

TEST(CheckupSheetCriteria, AFileUnchangedSinceTheSheetBeforeIsTakenAsReadAndAChangedOneIsReadAgain) {
    Walk w;
    const std::filesystem::path hantei = w.folder / "HANTEI";
    const auto low = [&w] { return w.sheet.reading().criteria.grading.hantei[1].text(grading::Criterion::ALow); };
    testsupport::HanteiCriteria().criterion(1, {"130"}).write(hantei);
    // Its modification time put back an hour after each write, as a tool may: the file looks unchanged.
    const auto old_time = std::filesystem::last_write_time(hantei) - std::chrono::hours(1);
    const auto put_back = [&] { std::filesystem::last_write_time(hantei, old_time); };
    put_back();
    w.read(41, {41});
    EXPECT_EQ(low(), "130");
    VisitReader reader(w.folder.path);
    w.sheet.load(reader, 41, w.problems);
    EXPECT_EQ(low(), "130");

    testsupport::HanteiCriteria().criterion(1, {"140"}).write(hantei);  // another workstation's change
    put_back();
    w.sheet.load(reader, 41, w.problems);
    EXPECT_EQ(low(), "140") << "the next sheet reads the changed file";

    testsupport::HanteiCriteria().criterion(1, {"150"}).write(hantei);  // changed between two runs
    put_back();
    w.read(41, {41});
    EXPECT_EQ(low(), "150") << "the next run reads the changed file";
}

TEST(CheckupSheetRun, ADataFileEmptiedDuringTheRunEndsTheDocumentWithThePagesPrinted) {
    Walk w;
    w.read(41, {12, 30, 41});
    TestDriver d;
    auto printer = std::make_shared<RecordingPrinter>();
    d.expect_print_dialog({true, "", 1, ""});
    int sheets = 0;
    class Emptying : public ColumnSheet {
    public:
        std::function<void()> after_first;
        std::vector<MarkWrite> draw(Printer& p) override {
            auto marks = ColumnSheet::draw(p);
            if (after_first) std::exchange(after_first, nullptr)();
            return marks;
        }
    } sheet;
    sheet.after_first = [&] {
        ++sheets;
        std::filesystem::resize_file(w.folder / "DATA", 0);
    };
    RunProblems problems;
    PrintRun(d.rt(), sheet,
             {w.folder.path, w.folder.path, "test", [&](const auto&, const auto&) { return printer; }, RunStop::OnEsc,
              testsupport::run_window(d.rt())})
        .print({41, 30, 12}, problems);
    EXPECT_EQ(sheets, 1);
    EXPECT_TRUE(printer->document().ended);
    EXPECT_EQ(printer->document().pages.size(), 1u);
    EXPECT_EQ(problems.visits(), (std::set<long>{12, 30}))
        << "the run ends at the first visit it cannot find, and names every visit it did not print";
    EXPECT_TRUE(problems.names().contains("DATA"));
}

// A visit printed with a file read blank because the file ends inside a record that its sheet reads (its own
// or a column's) is named with that file once it is on paper; a visit after it that reads no part of a record
// is not, nor is one that is not printed after all, nor any visit of a document that was not delivered.
TEST(CheckupSheetRun, AVisitPrintedWithAFileCutInsideARecordItReadsIsNamedWithTheFile) {
    struct Case {
        const char* what;
        bool delivered;
        std::map<std::string, std::set<long>> named;
    };
    const Case cases[] = {
        {"delivered", true, {{"KENS", {41}}}},
        {"not delivered", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Walk w;
        w.read(41, {12, 30, 41, 57});
        // KENS ends inside record 30: the sheets of 41 (a column) and 30 (its own) read it cut short, those
        // of 13 and 12 (whose only column is 12) read it whole. 13, whose sheet would be 12's, is not printed.
        std::filesystem::resize_file(w.folder / "KENS", 29 * kens::LAYOUT.record_length + 100);
        class FailingOn30 : public ColumnSheet {
        public:
            std::vector<MarkWrite> draw(Printer& p) override {
                if (reading().printed.record == 30) throw RuntimeError(err::overflow, "a number no field holds");
                return ColumnSheet::draw(p);
            }
        } sheet;
        TestDriver d;
        auto printer = std::make_shared<RecordingPrinter>();
        if (!c.delivered) printer->refuse(PrinterFault::AtEnd, PrintFailure(err::system_call, "/clinic/print", "full"));
        d.expect_print_dialog({true, "", 1, ""});
        RunProblems problems;
        PrintRun(d.rt(), sheet,
                 {w.folder.path, w.folder.path, "test", [&](const auto&, const auto&) { return printer; },
                  RunStop::OnEsc, testsupport::run_window(d.rt())})
            .print({41, 13, 30, 12}, problems);
        EXPECT_EQ(problems.printed_cut_short(), c.named);
        EXPECT_TRUE(problems.names().contains("KENS"));
        if (c.delivered) {
            EXPECT_EQ(problems.visits(), (std::set<long>{13, 30})) << "30 told as not printed instead";
        }
    }
}

}  // namespace
}  // namespace qv
