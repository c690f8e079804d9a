// The A4 print run: the selection, the confirmation and the print dialog, one visit a page set with
// its header, the printed mark, FIB-4 completion, the list refresh, Esc and the files named after it.
#include "a4_printed.h"
#include "programbase/esc_stop.h"
#include "testsupport/run_moments.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace reportone_test {
namespace {

using qv::Answer;
using qv::Layout;
using qv::testsupport::get_field;
using qv::testsupport::own_visits;

constexpr const char* kNotSelected = "印刷対象者(複数選択可)が選択されていません。    ";

std::string mark(const Folder& f, long record) {
    return get_field(f, qv::tuketa_2::LAYOUT, record, qv::tuketa_2::REPORTED_A4);
}
std::string fib4(const Folder& f, long record) {
    return get_field(f, qv::tuketa_2::LAYOUT, record, qv::companion::SLOT, 90);
}

// Print pressed, Yes, and the print dialog answered with the default printer.
struct PrintSession : qv::testsupport::RecordedPrint<qv::reportone::Reportone> {
    void print() { RecordedPrint::print(kConfirm); }
};

TEST(Print, NothingSelectedOrNoPrintsNothing) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    PrintSession s;
    s.start(f);
    s.d.expect_message("NOT SELECT!", kNotSelected);
    s.d.click("BUTTON57");

    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kConfirm, Answer::No);
    s.d.click("BUTTON57");
    for (const auto& row : s.d.control("LIST1").items()) EXPECT_FALSE(row.selected) << "No deselects every row";
    EXPECT_TRUE(s.printer->documents().empty());
    EXPECT_EQ(mark(f, 1), "");
}

TEST(Print, CancelledDialogPrintsAndMarksNothingAndEmptiesTheSearchBoxes) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01")}));
    PrintSession s;
    s.start(f);
    s.d.control("EDIT316").set_text("123");
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kConfirm, Answer::Yes);
    s.d.expect_print_dialog({false, "", 1, ""});
    s.d.click("BUTTON57");
    EXPECT_TRUE(s.printer->documents().empty());
    EXPECT_EQ(mark(f, 1), "");
    EXPECT_EQ(s.d.text("EDIT316"), "");
}

TEST(Print, EverySelectedVisitOnPagesOfItsOwnMarkedAndShownDone) {
    Folder f;
    Visit a = visit_on("2024/05/01");
    a.kanji = "山田太郎";
    a.id = "777";
    Visit b = visit_on("2024/05/02", "ｽｽﾞｷ ﾊﾅｺ");
    b.kanji = "鈴木花子";
    f.visits(own_visits({a, b, visit_on("2024/05/03")}));
    put_data(f, 1, qv::data_file::SEX, "1");
    PrintSession s;
    s.d.now({2024, 6, 1, 9, 59, 58});
    s.start(f);
    s.d.choose("LIST1", 1);  // record 2
    s.d.choose("LIST1", 2);  // record 1
    s.print();

    const qv::RecordedDocument& doc = s.printer->document();
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 2u) << "one page each, in list order";
    EXPECT_EQ(doc.setup.paper, qv::Paper::A4);
    EXPECT_EQ(doc.setup.unit, qv::PageUnit::Inch100);
    EXPECT_EQ(doc.setup.name, "総合臨床検査報告書");  // the PDF's title and the print queue's job name
    for (int page : {1, 2}) {
        EXPECT_EQ(s.at(page, 700, 5), "Page :  1") << "every visit's pages are numbered from 1";
        EXPECT_EQ(s.at(page, 40, 66), "検  査  結  果");
        EXPECT_EQ(s.at(page, 10, 1116), " ( 出力日時 : 2024/06/01 09:59 )");
    }
    EXPECT_EQ(s.at(1, 280, 71), "鈴木花子");
    EXPECT_EQ(s.at(1, 440, 168), "2024/05/02");
    EXPECT_EQ(s.at(1, 280, 93), "女");
    EXPECT_EQ(s.at(2, 280, 71), "山田太郎");
    EXPECT_EQ(s.at(2, 280, 27), "777");
    EXPECT_EQ(s.at(2, 280, 93), "男");
    EXPECT_EQ(mark(f, 1), "1");
    EXPECT_EQ(mark(f, 2), "1");
    EXPECT_EQ(mark(f, 3), "") << "a visit not selected keeps its mark";
    const std::vector<std::string> rows = s.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(bytes_of(rows[1], 91, 102), "  DONE      ");
    EXPECT_EQ(bytes_of(rows[2], 91, 102), "  DONE      ");
    EXPECT_EQ(qv::sjis_width(rows[0]), 101);
    EXPECT_EQ(s.d.beeps(), 1);
}

TEST(Print, ColumnOneIsTheNewestUndeletedVisitOfTheChain) {
    Folder f;
    std::vector<Visit> v = {visit_on("2024/01/10"), visit_on("2024/03/10"), visit_on("2024/05/10"),
                            qv::testsupport::deleted_visit()};
    v[0].chain = {1};
    v[1].chain = {1, 2, 4};  // the examinee's later visit 4 was deleted; 3 is another examinee's
    v[2].chain = {3};
    f.visits(v);
    PrintSession s;
    s.start(f);
    s.d.choose("LIST1", 1);  // rows 3, 2, 1
    s.print();
    ASSERT_EQ(s.printer->document().pages.size(), 1u);
    EXPECT_EQ(s.at(1, 440, 168), "2024/03/10");
    EXPECT_EQ(s.at(1, 620, 168), "2024/01/10(前回値)");
    EXPECT_EQ(mark(f, 2), "1");
    EXPECT_EQ(mark(f, 1), "") << "the previous visit is not marked";
}

TEST(Print, Fib4CompletedOnceAndKept) {
    struct Case {
        const char* age;
        const char* ast;
        const char* alt;
        const char* platelets;
        const char* stored;
        const char* after;
    };
    const Case cases[] = {
        {"50", "30", "25", "20", "", "1.50"}, {"72", "41", "36", "13.5", "", "3.64"},
        {"72", "41", "36", "13.5", "0", "0"},  // a stored text, whatever it says, is kept
        {"72", "41", "", "13.5", "", ""},      // an input missing: nothing stored
        {"72", "41", "36", "-1", "", ""},
    };
    for (const Case& c : cases) {
        Folder f;
        f.visits(own_visits({visit_on("2024/05/01")}));
        put_data(f, 1, qv::data_file::AGE, c.age);
        put_item(f, 1, 1, c.ast);
        put_item(f, 1, 2, c.alt);
        put_item(f, 1, 37, c.platelets);
        put_item(f, 1, 290, c.stored);
        PrintSession s;
        s.start(f);
        s.d.click("BUTTON58");
        s.print();
        EXPECT_EQ(fib4(f, 1), c.after) << c.age << " " << c.ast << " " << c.alt << " " << c.platelets;
        EXPECT_EQ(mark(f, 1), "1") << "the FIB-4 write keeps the mark written after it";
    }
}

TEST(Print, EscOnTheSecondVisitEndsTheJobWithTheFirstPrintedAndMarked) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    PrintSession s;
    s.start(f);
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kConfirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.press_esc_at_pending(2);
    s.d.click("BUTTON57");
    const qv::RecordedDocument& doc = s.printer->document();
    EXPECT_TRUE(doc.ended) << "the visits printed before Esc are delivered";
    EXPECT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(mark(f, 2), "1");
    EXPECT_EQ(mark(f, 1), "") << "the visit abandoned is neither printed nor marked";
    EXPECT_EQ(s.rows().size(), 2u) << "the list is rebuilt whole after Esc";
    const qv::DrawOp* note = s.d.surface("MAINFORM").text_at(450, 30);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, qv::kEscStopText) << "the strip says the run was stopped";
    EXPECT_EQ(s.d.beeps(), 0) << "a run stopped with Esc ends quietly";
}

// Esc that the display has sent once the first visit is on paper is seen at the run's next look, which reads what
// the display has sent before the events run: the run stops there. The test clock hands the key over only at such
// a look, as the display would before the program has read it.
TEST(Print, EscSentByTheDisplayIsSeenAtTheRunsNextLook) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/03")}));
    PrintSession s;
    s.start(f);
    s.d.click("BUTTON58");
    qv::FixedClock& clock = s.d.platform().clock;
    int synced_seen = clock.synced_calls();
    bool read = false;
    clock.set_on_pending([&](int) {
        const bool synced = std::exchange(synced_seen, clock.synced_calls()) != clock.synced_calls();
        if (read) {
            s.d.hold_esc(false);
            return;
        }
        const auto& documents = s.printer->documents();
        if (!synced || documents.empty() || documents.back().pages.empty() || documents.back().ended) return;
        read = true;
        s.d.hold_esc();
    });
    s.print();
    EXPECT_TRUE(read) << "a look between two visits read the key";
    EXPECT_EQ(s.printer->document().pages.size(), 1u);
    EXPECT_EQ(mark(f, 3), "1");
    EXPECT_EQ(mark(f, 2), "") << "the run stopped at the look after the first visit";
}

TEST(Print, AnEscThatStoppedASearchIsOverBeforeTheNextRun) {
    Folder f;
    f.visits(
        own_visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/03"), visit_on("2024/05/04")}));
    PrintSession s;
    s.start(f);
    s.d.press_esc_at_pending(3);  // pressed while the third record is read, released at the next
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 3})) << "the rows found before Esc";
    const qv::DrawOp* note = s.d.surface("MAINFORM").text_at(750, 30);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, qv::kEscStopText) << "the strip says the search was stopped";

    s.d.click("BUTTON58");
    s.print();
    EXPECT_EQ(s.printer->document().pages.size(), 2u) << "the run prints every selected visit";
    EXPECT_EQ(mark(f, 4), "1");
    EXPECT_EQ(mark(f, 3), "1");
    EXPECT_EQ(s.d.surface("MAINFORM").text_at(450, 30), nullptr) << "a whole run leaves no note";
}

TEST(Print, FilesThatCouldNotBeUsedAreNamedAfterTheRun) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01")}));
    std::filesystem::remove(f.file("TUKETA_2"));
    PrintSession s;
    s.start(f);
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kConfirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.expect_message("印刷", qv::piece("TUKETA_2"));
    s.d.click("BUTTON57");
    EXPECT_EQ(s.printer->document().pages.size(), 1u) << "the visit prints without items 201-300";
    EXPECT_TRUE(!std::filesystem::exists(f.file("TUKETA_2")) || std::filesystem::file_size(f.file("TUKETA_2")) == 0)
        << "no mark and no FIB-4 record written into a file that lost its records";
}

TEST(Print, AVisitWhoseRecordCannotBeReadIsNeitherPrintedNorMarked) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    PrintSession s;
    s.start(f);
    s.d.click("BUTTON58");
    std::filesystem::resize_file(f.file("DATA"), qv::data_file::RECORD_LENGTH);  // record 2 gone meanwhile
    s.d.expect_message("印刷", kConfirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.expect_message("印刷", qv::piece("DATA"));
    s.d.click("BUTTON57");
    EXPECT_EQ(s.printer->document().pages.size(), 1u);
    EXPECT_EQ(mark(f, 2), "");
    EXPECT_EQ(mark(f, 1), "1");
}

TEST(Print, APrintClickWhileTheRunLetsEventsRunStartsNoSecondRun) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
    PrintSession s;
    s.start(f);
    s.d.click("BUTTON58");
    int clicks = 0;
    s.d.platform().clock.set_on_pending([&](int) {
        if (clicks++ == 0) s.d.control("BUTTON57").user_click();
    });
    s.print();  // one confirmation and one print dialog only
    EXPECT_EQ(s.printer->documents().size(), 1u);
    EXPECT_EQ(s.printer->document().pages.size(), 2u);
}

// While the run prints, the window takes nothing but Esc: RESET, the selection buttons, a row and the close
// box clicked between two visits are not run, then or after the run, and every chosen visit prints.
TEST(Print, AClickOnTheWindowWhileTheRunPrintsIsNotRun) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/03")}));
    PrintSession s;
    s.start(f);
    s.d.click("BUTTON58");
    std::vector<bool> taken;
    s.d.platform().clock.set_on_pending([&](int) {
        if (!taken.empty()) return;
        taken = {s.d.control("BUTTON16").user_click(), s.d.control("BUTTON59").user_click(),
                 s.d.control("LIST1").user_choose(0), s.d.form("MAINFORM").user_close()};
    });
    s.print();
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(s.d.ended());
    EXPECT_EQ(s.printer->document().pages.size(), 3u);
    for (const long record : {1, 2, 3}) EXPECT_EQ(mark(f, record), "1") << record;
    EXPECT_TRUE(s.d.control("BUTTON16").enabled()) << "the window takes input again once the run has ended";
}

// A key or a click made between two visits, or while the document is delivered or a mark waits for another
// workstation's record (it reaches the program once the run lets events run again), is the run's: it is
// refused, then and after the run. 終了 and the close box would leave for the menu, the list count chosen from
// the menu (with the mouse or with Alt, then the item) would ask for it, and a menu title would open its menu.
TEST(Print, WhatIsPressedWhileTheRunLetsNoEventsRunIsNotRunAfterIt) {
    using qv::testsupport::RunMoment;
    struct Input {
        const char* name;
        std::function<bool(qv::TestDriver&)> act;
    };
    const Input inputs[] = {
        {"the list count from the menu",
         [](qv::TestDriver& d) { return d.form("MAINFORM").user_choose_menu("KENSUU"); }},
        {"the menu's title", [](qv::TestDriver& d) { return d.form("MAINFORM").user_choose_menu("SYOKI"); }},
        {"a click on 終了", [](qv::TestDriver& d) { return d.control("BUTTON56").user_click(); }},
        {"the close box", [](qv::TestDriver& d) { return d.form("MAINFORM").user_close(); }},
    };
    const std::pair<RunMoment, const char*> moments[] = {{RunMoment::BetweenVisits, "between two visits"},
                                                         {RunMoment::Delivery, "while the document is delivered"},
                                                         {RunMoment::MarkWait, "while a mark waits"}};
    for (const auto& [moment, when] : moments) {
        for (const Input& input : inputs) {
            SCOPED_TRACE(std::string(input.name) + " " + when);
            Folder f;
            f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02")}));
            PrintSession s;
            s.d.install_program("menuhub");
            s.start(f);
            s.d.click("BUTTON58");
            std::optional<bool> taken;
            qv::testsupport::act_during_run(
                s.d, *s.printer, moment, {f.file(qv::tuketa_2::FILE_NAME), 1, qv::companion::RECORD_LENGTH},
                [&] { return input.act(s.d); }, taken);
            s.print();
            EXPECT_EQ(taken, false);
            EXPECT_FALSE(s.d.ended());
            EXPECT_TRUE(s.d.started().empty()) << "no menu";
            const qv::Form* window = s.d.rt().find_form("MAINFORM");
            EXPECT_TRUE(window && window->visible()) << "the window";
            EXPECT_EQ(s.printer->documents().size(), 1u) << "no second run";
            EXPECT_EQ(s.pages(), 2);
            for (const long record : {1, 2}) EXPECT_EQ(mark(f, record), "1") << record;
        }
    }
}

// Another workstation's locking read of record n, released when the test says so.
struct Holder {
    qv::RecordFile file;
    std::size_t n;
    Holder(const std::filesystem::path& path, const Layout& layout, long record)
        : file(path, layout, qv::OpenMode::locking), n(static_cast<std::size_t>(record)) {
        qv::Record r(layout);
        file.read(n, r);
    }
    void release() {
        if (file.holds(n)) file.unlock(n);
    }
};

bool printed(const qv::RecordingPrinter& printer, const std::string& value) {
    for (int page = 1; page <= static_cast<int>(printer.document().pages.size()); ++page)
        for (const qv::RecordedText* t : printer.texts(page))
            if (t->text.find(value) != std::string::npos) return true;
    return false;
}

// One examinee's two visits, record 2 the newer, chosen: the run prints it with record 1 beside it. A value of each
// visit file in record 2, held by another workstation while the run reads it: for three waits (read whole and printed),
// or past the retry (neither printed nor marked, and named; no older visit in its place).
TEST(Print, AHeldVisitRecordIsWaitedForOrTheVisitIsNotPrinted) {
    struct Case {
        const Layout* file;
        int item;
        const char* value;
    };
    const Case cases[] = {
        {&qv::data_file::LAYOUT, 1, "4101"}, {&qv::tuketa::LAYOUT, 131, "4131"}, {&qv::tuketa_2::LAYOUT, 237, "4237"}};
    for (const Case& c : cases) {
        for (const bool briefly : {true, false}) {
            SCOPED_TRACE(std::string(c.file->name) + (briefly ? " held briefly" : " held past the retry"));
            Folder f;
            std::vector<Visit> v = {visit_on("2024/05/01"), visit_on("2024/05/02")};
            v[0].chain = v[1].chain = {1, 2};
            f.visits(v);
            put_item(f, 2, c.item, c.value);  // into the file of the case
            PrintSession s;
            s.start(f);
            s.d.choose("LIST1", 0);  // record 2
            Holder holder(f.file(c.file->name), *c.file, 2);
            s.d.platform().clock.set_on_sleep([&](int sleep) {
                if (briefly && sleep == 3) holder.release();
            });
            s.d.expect_message("印刷", kConfirm, Answer::Yes);
            s.d.expect_print_dialog({true, "", 1, ""});
            if (!briefly) {
                s.d.expect_message("印刷", qv::piece(std::string(c.file->name)));
                s.d.expect_message("ＢＵＳＹ", qv::piece(std::string(c.file->name)));  // the rebuild after the run
            }
            s.d.click("BUTTON57");
            holder.release();
            EXPECT_FALSE(s.d.ended());
            if (briefly) {
                ASSERT_EQ(s.printer->document().pages.size(), 1u);
                EXPECT_EQ(s.at(1, 440, 168), "2024/05/02");
                EXPECT_TRUE(printed(*s.printer, c.value)) << "the held visit file's value is printed";
                EXPECT_EQ(mark(f, 2), "1");
            } else {
                EXPECT_TRUE(s.printer->document().pages.empty()) << "no older visit printed as the current one";
                EXPECT_EQ(mark(f, 2), "");
                EXPECT_EQ(mark(f, 1), "");
                const std::vector<qv::DialogRecord>& shown = s.d.dialogs_shown();
                ASSERT_GE(shown.size(), 2u);
                EXPECT_NE(shown[shown.size() - 2].text.find("REC.No. 2"), std::string::npos) << "the visit is named";
            }
        }
    }
}

// The rebuild after a run meets a DATA record that another workstation holds: the run has nothing to tell, the
// record is told ＢＵＳＹ as a rebuild's, and the list keeps the rows the run showed.
TEST(Print, AHeldRecordAtTheListRebuildIsToldAsTheRebuildsAndTheListKept) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/03")}));
    PrintSession s;
    s.start(f);
    s.d.choose("LIST1", 0);  // record 3
    std::optional<Holder> holder;
    s.d.platform().clock.set_on_pending([&](int) {
        if (!holder) holder.emplace(f.file("DATA"), qv::data_file::LAYOUT, 1);
    });
    s.d.expect_message("印刷", kConfirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.expect_message("ＢＵＳＹ", qv::piece("DATA"));
    s.d.click("BUTTON57");
    EXPECT_FALSE(s.d.ended()) << "no error ends the program";
    EXPECT_EQ(s.printer->document().pages.size(), 1u);
    EXPECT_EQ(mark(f, 3), "1");
    const std::vector<std::string> rows = s.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(bytes_of(rows[0], 91, 102), "  DONE      ");
}

// A listed row whose status record TUKETA_2 does not hold keeps its row, the other rows show as done,
// and no run names a file for it; a status record held past the retry keeps its row too and is told ＢＵＳＹ
// after the run, not as the run's failure.
TEST(Print, ARowWithoutAStatusRecordKeepsItsRowAndStopsNothing) {
    Folder f;
    f.visits(own_visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/03")}));
    std::filesystem::resize_file(f.file("TUKETA_2"), 2 * qv::companion::RECORD_LENGTH);  // no record 3
    PrintSession s;
    s.start(f);
    for (int run = 1; run <= 2; ++run) {
        s.d.choose("LIST1", 2);  // record 1
        s.print();               // no further message
        const std::vector<std::string> rows = s.rows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(bytes_of(rows[2], 91, 102), "  DONE      ") << "run " << run;
    }
    s.d.choose("LIST1", 2);
    Holder holder(f.file("TUKETA_2"), qv::tuketa_2::LAYOUT, 2);
    s.d.expect_message("印刷", kConfirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.expect_message("ＢＵＳＹ", qv::piece("\r\nTUKETA_2"));
    s.d.click("BUTTON57");
    EXPECT_EQ(s.rows().size(), 3u);
}

}  // namespace
}  // namespace reportone_test
