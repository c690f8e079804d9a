// What the data-entry form writes at once: the print plan, the report-done mark and the deletion of a visit.
#include "entry_fixture.h"

namespace labedit_test {
namespace {

using qv::Answer;

std::string plan_text(Session& s) {
    const qv::DrawOp* op = s.d.surface("FORM4").text_at(1112, 554);
    return op == nullptr ? "" : op->text;
}

std::string& paper(const Labedit& m) { return const_cast<std::string&>(m.state().PAPER_CHOICE); }

TEST(EntryMarks, ThePrintPlanStepsThroughItsThreeStatesAndIsWrittenAtOnce) {
    Registrable f;
    Open o(f, 1);
    EXPECT_EQ(o.s.d.surface("FORM4").text_at(1111, 553)->text, "印刷未定") << "a blank plan shows as undecided";
    const std::string loaded = entry(o.m).RESULTS[4][199];
    const std::pair<const char*, const char*> steps[] = {{"印刷可能", "1"}, {"印刷不要", "2"}, {"印刷未定", "0"}};
    for (const auto& [text, stored] : steps) {
        o.s.d.click("CHECK1");
        EXPECT_EQ(plan_text(o.s), text);
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), stored);
    }
    EXPECT_EQ(entry(o.m).RESULTS[4][199], loaded);
    // A click inside the box steps it; a click on its outer frame does not.
    o.s.d.click_form("FORM4", 1098, 549);
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "1");
    o.s.d.click_form("FORM4", 1188, 574);
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "1");
    o.s.d.click_form("FORM4", 1187, 573);
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "2");
    // Left without registering, the plan stays written.
    o.s.d.click("BUTTON58");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "2");
}

TEST(EntryMarks, ReportMarkGoesToTheSlotOfTheMainPaper) {
    for (const std::string choice : {"1", "0"}) {
        Registrable f;
        Open o(f, 1);
        paper(o.m) = choice;
        o.s.d.click("RADIO4");
        const bool b4 = choice == "1";
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4), b4 ? "-1" : "");
        EXPECT_EQ(f.get(qv::tuketa_2::LAYOUT, 1, qv::tuketa_2::REPORTED_A4), b4 ? "" : "-1");
        EXPECT_EQ(entry(o.m).RESULTS[4][b4 ? 200 : 297], "-1");
        EXPECT_TRUE(o.s.d.control("RADIO4").font().bold);
        o.s.d.click("RADIO3");
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4), b4 ? "1" : "");
        EXPECT_FALSE(o.s.d.control("RADIO4").font().bold);
    }
}

TEST(EntryMarks, AMarkPrintedElsewhereAfterTheClickSurvivesTheRegistration) {
    Registrable f;
    Open o(f, 1);
    paper(o.m) = "1";
    o.s.d.click("RADIO4");
    f.set(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4, "1");  // printed on another workstation
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4), "1");
}

TEST(EntryMarks, AHeldRecordShowsTheBusyMessageAndKeepsTheForm) {
    Registrable f;
    Open o(f, 1);
    qv::RecordFile holder(f.file("TUKETA"), qv::tuketa::LAYOUT, qv::OpenMode::locking);
    qv::Record held(qv::tuketa::LAYOUT);
    holder.read(1, held);
    paper(o.m) = "1";
    o.s.d.expect_message("ＢＵＳＹ", qv::piece("ビジー"));
    o.s.d.click("CHECK1");
    o.s.d.expect_message("ＢＵＳＹ", qv::piece("ビジー"));
    o.s.d.click("RADIO3");
    EXPECT_FALSE(o.s.d.ended());
    EXPECT_TRUE(o.s.d.form("FORM4").visible());
    EXPECT_EQ(entry(o.m).RESULTS[4][200], "") << "a mark not written is not held as written";
}

constexpr const char* kFirst = "削 除";

TEST(EntryDelete, AVisitIsMarkedAfterThreeYesAndLeavesTheList) {
    struct Case {
        std::string kana, stored;
    } const cases[] = {
        {"ﾔﾏﾀﾞ ﾀﾛｳ1", "delﾔﾏﾀﾞ ﾀﾛｳ1"},
        {"ｱｲｳｴｵ ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂ", "delｱｲｳｴｵ ｶｷｸｹｺｻｼｽｾｿﾀ"},
    };
    for (const Case& c : cases) {
        Registrable f(2);
        f.data(1, qv::data_file::KANA_NAME_1, c.kana);
        Open o(f, 1);
        o.s.d.expect_message(kFirst, qv::piece("「2024/05/10」のレコードを削除します。"), Answer::Yes);
        o.s.d.expect_message(kFirst, "本当によろしいですか？    ", Answer::Yes);
        o.s.d.expect_message(kFirst, qv::piece("もう一度聞きます！"), Answer::Yes);
        o.s.d.click("BUTTON72");
        EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::KANA_NAME_1), c.stored);
        EXPECT_FALSE(qv::is_window(o.s.d.rt().find_form("FORM4")));
        EXPECT_EQ(o.s.records(), std::vector<long>{2});
    }
}

TEST(EntryDelete, NoAtAnyQuestionOrTheLastVisitWritesNothing) {
    for (int no_at = 1; no_at <= 3; ++no_at) {
        Registrable f(2);
        const std::string before = f.record_bytes(qv::data_file::LAYOUT, 1);
        Open o(f, 1);
        for (int q = 1; q <= no_at; ++q)
            o.s.d.expect_message(kFirst, qv::piece("よろしいですか"), q == no_at ? Answer::No : Answer::Yes);
        o.s.d.click("BUTTON72");
        EXPECT_EQ(f.record_bytes(qv::data_file::LAYOUT, 1), before);
        EXPECT_TRUE(o.s.d.form("FORM4").visible());
    }
    Registrable f(1);
    const std::string before = f.record_bytes(qv::data_file::LAYOUT, 1);
    Open o(f, 1);
    for (int q = 1; q <= 3; ++q) o.s.d.expect_message(kFirst, qv::piece("よろしいですか"), Answer::Yes);
    o.s.d.expect_message("caution!", qv::piece("データベースの\r\n消去"));
    o.s.d.click("BUTTON72");
    EXPECT_EQ(f.record_bytes(qv::data_file::LAYOUT, 1), before);
}

TEST(EntryDelete, AVisitStoredWithTodaysDateIsRefusedWhateverTheFieldShows) {
    Registrable f(2);
    f.data(1, qv::data_file::EXAM_DATE, "2024/06/01");  // the session's today
    Open o(f, 1);
    o.s.d.control("EDIT121").set_text("2024/05/31");
    o.s.d.expect_message("CAUTION!", qv::piece("当日の受検者レコードの削除はできません"));
    o.s.d.click("BUTTON72");
    EXPECT_EQ(o.s.records().size(), 2u);
    // A field showing today does not refuse a visit stored with another date.
    Registrable g(2);
    Open p(g, 1);
    p.s.d.control("EDIT121").set_text("2024/06/01");
    p.s.d.expect_message(kFirst, qv::piece("よろしいですか"), Answer::No);
    p.s.d.click("BUTTON72");
}

}  // namespace
}  // namespace labedit_test
