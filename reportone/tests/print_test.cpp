// The A4 print run: the selection, the confirmation and the print dialog, one visit a page set with
// its header, the printed mark, FIB-4 completion, the list refresh, Esc and the files named after it.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "programbase/esc_stop.h"
#include "reportone_fixture.h"
#include "runtime/recording_printer.h"

#include <filesystem>
#include <memory>

namespace reportone_test {
namespace {

using qv::Answer;
using qv::Field;
using qv::Layout;

constexpr const char* kNotSelected = "印刷対象者(複数選択可)が選択されていません。    ";
constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";

void put(const Folder& f, const Layout& layout, long record, const Field& field, std::size_t i,
         const std::string& value) {
    qv::RecordFile file(f.file(layout.name), layout);
    qv::Record r(layout);
    file.read(static_cast<std::size_t>(record), r);
    r.set(field, value, i);
    file.write(static_cast<std::size_t>(record), r);
}

std::string get(const Folder& f, const Layout& layout, long record, const Field& field, std::size_t i = 1) {
    qv::RecordFile file(f.file(layout.name), layout);
    return file.read(static_cast<std::size_t>(record), layout).get(field, i);
}

std::string mark(const Folder& f, long record) {
    return get(f, qv::tuketa_2::LAYOUT, record, qv::tuketa_2::REPORTED_A4);
}
std::string fib4(const Folder& f, long record) { return get(f, qv::tuketa_2::LAYOUT, record, qv::companion::SLOT, 90); }

// Visit k's chain holds itself only.
std::vector<Visit> own_visits(std::vector<Visit> visits) {
    for (std::size_t k = 0; k < visits.size(); ++k) visits[k].chain = {static_cast<long>(k + 1)};
    return visits;
}

struct PrintSession : Session {
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    void start(const Folder& f) {
        module = &d.start<qv::reportone::Reportone>(
            f.program(), [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return p; });
    }
    // Print pressed, Yes, and the print dialog answered with the default printer.
    void print() {
        d.expect_message("印刷", kConfirm, Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        d.click("BUTTON57");
    }
    std::string at(int page, double x, double y) { return printer->text_at(page, x, y); }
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
    put(f, qv::data_file::LAYOUT, 1, qv::data_file::SEX, 1, "1");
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
        put(f, qv::data_file::LAYOUT, 1, qv::data_file::AGE, 1, c.age);
        put(f, qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 1, c.ast);
        put(f, qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 2, c.alt);
        put(f, qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 37, c.platelets);
        put(f, qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, 90, c.stored);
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

}  // namespace
}  // namespace reportone_test
