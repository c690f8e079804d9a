// The print run without a window: a sheet that prints each visit's date, the marks written once a
// visit's pages have ended, and the document delivered with its pages when a visit fails while drawn.
#include "programbase/print_run.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/sjis_text.h"
#include "programbase/busy_retry.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/held_record.h"
#include "testsupport/run_window.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/visit_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace qv {
namespace {

class DateSheet : public ReportSheet {
public:
    long fails_drawn = 0;               // this visit fails while it is drawn
    bool fails_on_paper = true;         // after its first text, or before anything of it is drawn
    std::function<void()> while_drawn;  // another workstation acting while a visit is drawn

    DocumentSetup document() const override { return {}; }
    void begin_run(VisitReader&, RunProblems&) override {}
    void load(VisitReader& reader, long record, RunProblems&) override {
        VisitRecords records(reader);
        record_ = record;
        date_ = trimmed(records.data(record).get(data_file::EXAM_DATE));
    }
    long shown_visit() const override { return record_; }
    std::vector<MarkWrite> draw(Printer& p) override {
        const auto fail = [&] {
            if (record_ == fails_drawn) throw RuntimeError(err::overflow, "a number no field holds");
        };
        if (!fails_on_paper) fail();
        p.print_at(10, 10, date_);
        if (fails_on_paper) fail();
        if (while_drawn) while_drawn();
        return {{&tuketa_2::LAYOUT, &tuketa_2::REPORTED_A4, 1, "1", record_}};
    }

private:
    long record_ = 0;
    std::string date_;
};

struct RunFixture {
    testsupport::ScratchFolder folder{"qv-print-run"};
    TestDriver d;
    DateSheet sheet;
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();
    RunProblems problems;

    RunFixture() {
        std::vector<testsupport::Visit> visits(3);
        for (std::size_t k = 0; k < visits.size(); ++k) visits[k].date = "2024/05/0" + std::to_string(k + 1);
        testsupport::write_visits(folder.path, visits);
    }
    void print(const std::vector<long>& records) {
        d.expect_print_dialog({true, "", 1, ""});
        PrintRun(d.rt(), sheet,
                 {folder.path, folder.path, "test",
                  [this](const PrintDialogAnswer&, const PrintSettings&) { return printer; }, RunStop::OnEsc,
                  testsupport::run_window(d.rt())})
            .print(records, problems);
    }
    Record tuketa_2(long n) {
        return RecordFile(folder / "TUKETA_2", tuketa_2::LAYOUT).read(static_cast<std::size_t>(n), tuketa_2::LAYOUT);
    }
    std::string mark(long n) { return tuketa_2(n).get(tuketa_2::REPORTED_A4); }
    // Record n of a visit file held as another workstation's locking read holds it, while the file returned
    // stays open (or until it unlocks the record).
    RecordFile held_elsewhere(std::string_view file, const Layout& layout, std::size_t n) {
        RecordFile holder(folder / file, layout, OpenMode::locking);
        Record held(layout);
        holder.read(n, held);
        return holder;
    }
};

// A visit that fails while it is drawn is named and not marked. Where nothing of it is on paper the run goes
// on with the next visit; a page of it left half drawn ends the document there, delivered with the pages
// drawn, and every selected visit not printed is named.
TEST(PrintRun, AVisitFailingWhileDrawnIsPassedOverOrEndsTheDocumentWithTheRestNamed) {
    struct Case {
        const char* name;
        bool on_paper;
        std::vector<std::string> pages;  // the dates printed, page by page
        std::vector<long> marked;
        std::set<long> named;
    };
    const Case cases[] = {
        {"before anything is drawn", false, {"2024/05/03", "2024/05/01"}, {3, 1}, {2}},
        {"with its page half drawn", true, {"2024/05/03", "2024/05/02"}, {3}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture run;
        run.sheet.fails_drawn = 2;
        run.sheet.fails_on_paper = c.on_paper;
        run.print({3, 2, 1});
        const RecordedDocument& doc = run.printer->document();
        EXPECT_TRUE(doc.ended) << "delivered, not dropped";
        ASSERT_EQ(doc.pages.size(), c.pages.size());
        for (std::size_t page = 1; page <= c.pages.size(); ++page)
            EXPECT_EQ(run.printer->text_at(static_cast<int>(page), 10, 10), c.pages[page - 1]);
        for (const long n : {1L, 2L, 3L}) {
            const bool marked = std::find(c.marked.begin(), c.marked.end(), n) != c.marked.end();
            EXPECT_EQ(run.mark(n), marked ? "1" : "") << "visit " << n;
        }
        EXPECT_EQ(run.problems.visits(), c.named);
    }
}

TEST(PrintRun, AVisitThatCannotBeReadIsPassedOverAndNamed) {
    RunFixture run;
    RecordFile holder = run.held_elsewhere("DATA", data_file::LAYOUT, 2);
    run.print({3, 2, 1});
    ASSERT_EQ(run.printer->document().pages.size(), 2u);
    EXPECT_EQ(run.printer->text_at(2, 10, 10), "2024/05/01");
    holder.unlock(2);
    EXPECT_EQ(run.mark(2), "");
    EXPECT_EQ(run.mark(1), "1");
    EXPECT_EQ(run.problems.visits(), (std::set<long>{2}));
    EXPECT_EQ(run.problems.names(), (std::set<std::string>{"DATA"}));
    EXPECT_GE(testsupport::busy_waiting(run.d.sleeps(), kBusyWait), 3.5)
        << "held records are waited for before the visit is given up";
}

// The mark goes as its one field into the record as it is on disk when the visit's pages have ended:
// what another workstation wrote into the record while the visit was drawn stays.
TEST(PrintRun, TheMarkGoesIntoTheRecordAsItIsOnDisk) {
    RunFixture run;
    run.sheet.while_drawn = [&] {
        RecordFile other(run.folder / "TUKETA_2", tuketa_2::LAYOUT, OpenMode::locking);
        Record r(tuketa_2::LAYOUT);
        other.read(1, r);
        r.set(companion::SLOT, "written", 5);
        other.write(1, r);
    };
    run.print({1});
    EXPECT_EQ(run.mark(1), "1");
    EXPECT_EQ(run.tuketa_2(1).get(companion::SLOT, 5), "written");
    EXPECT_TRUE(run.problems.empty());
}

// The marks of a run go into their file one after another: one whose record another workstation holds
// is named and left, and the marks after it in the same file are still written.
TEST(PrintRun, AMarkWhoseRecordIsHeldIsNamedAndTheMarksAfterItAreWritten) {
    RunFixture run;
    RecordFile holder = run.held_elsewhere("TUKETA_2", tuketa_2::LAYOUT, 2);
    run.print({3, 2, 1});
    holder.unlock(2);
    EXPECT_EQ(run.printer->document().pages.size(), 3u);
    EXPECT_EQ(run.mark(3), "1");
    EXPECT_EQ(run.mark(2), "");
    EXPECT_EQ(run.mark(1), "1");
    EXPECT_EQ(run.problems.names(), (std::set<std::string>{"TUKETA_2"}));
    // Nothing of the run holds a record of the file any more.
    RecordFile after(run.folder / "TUKETA_2", tuketa_2::LAYOUT, OpenMode::locking);
    Record r(tuketa_2::LAYOUT);
    for (const std::size_t n : {1, 2, 3}) {
        after.read(n, r);
        after.unlock(n);
    }
}

// A printer that refuses the document when it begins, at its first page or when it is delivered: the
// run's one failure, with where the document was going and why; nothing is marked.
TEST(PrintRun, ADocumentThePrinterRefusesIsToldAndMarksNothing) {
    for (const PrinterFault at : {PrinterFault::AtStart, PrinterFault::AtFirstPage, PrinterFault::AtEnd}) {
        SCOPED_TRACE(static_cast<int>(at));
        RunFixture run;
        run.printer->refuse(at, PrintFailure(err::permission_denied, "/clinic/print", "読み取り専用のドライブです。"));
        run.print({3, 2});
        EXPECT_EQ(run.mark(3), "");
        EXPECT_EQ(run.mark(2), "");
        ASSERT_TRUE(run.problems.printer_failure().has_value());
        EXPECT_EQ(run.problems.printer_failure()->destination(), "/clinic/print");
        EXPECT_TRUE(run.problems.visits().empty()) << "the printer's failure, not the visits'";
        for (const RecordedDocument& doc : run.printer->documents()) EXPECT_FALSE(doc.ended);
        EXPECT_EQ(run.d.beeps(), 0);
        run.d.expect_message("印刷",
                             "印刷できませんでした。\r\n出力先：/clinic/print\r\n原因：読み取り専用のドライブです。");
        tell_problems(run.d.rt(), run.problems, nullptr);
    }
}

}  // namespace
}  // namespace qv
