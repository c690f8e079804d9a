// The ordinary examinee list: its rows, printed status, list count, date choices and reset.
#include "common/sjis_text.h"
#include "labedit_fixture.h"

namespace labedit_test {
namespace {

// Writes visits, and masters or settings where a case needs them, into a folder, starts a session
// on it and compares what the main form then shows. Rows are checked as fixed-width text, with
// columns numbered from 1, and records() gives the record numbers behind them in list order. Files
// and expected dialogs have to be prepared before the start, click or menu command that uses them.
// Several tests change something after the start and press BUTTON57, which builds the list again,
// to compare a later run with the first.
TEST(ExamineeList, RowsNewestFirstWithEveryColumn) {
    Folder f;
    f.master("IRAI.DA", {irai_line("", "入院", "一般健診"), irai_line("", "外来", "人間ドック")});
    Visit full;
    full.chart = "0000000042";
    full.requester = "1";
    full.checkup = "2";
    full.plan = "1";
    full.b4 = "1";
    f.visits({Visit{}, Visit{}, Visit{}, deleted_visit(), full});
    Session s;
    s.start(f);
    // Record 4 is the deleted visit: it is left out, and the others keep their own record numbers.
    EXPECT_EQ(s.records(), (std::vector<long>{5, 3, 2, 1}));
    const std::string first = s.rows()[0];
    EXPECT_EQ(first,
              "    1 |        5 |    123  | 山田太郎       | 0000000042 | 2024/05/10 | 入院         | 人間ドック   |   "
              "READY   |  DONE      ");
    EXPECT_EQ(qv::sjis_width(first), 125);
    EXPECT_EQ(column(s.rows()[1], 6), std::string(12, ' ')) << "the same date as the row above is blanked";
    // One less than the first row, because the last column is 12 wide when it says DONE and 11
    // when it is blank.
    EXPECT_EQ(qv::sjis_width(s.rows()[1]), 124);
}

// Names as stored by other tools may hold control characters: each shows as a blank, so that the row
// keeps its columns and its one line. A record being appended elsewhere (a partial last record) is not
// listed yet and is no error.
TEST(ExamineeList, ControlCharactersInNamesShowAsBlanksAndAPartialRecordIsPassedOver) {
    Folder f;
    Visit odd;
    // The NUL is added as a separate char, since inside a literal it would end the string there.
    // With CR, LF and ESC it makes four control characters, hence the four blanks expected between
    // the two halves of the name.
    odd.kanji = std::string("山田\r\n\x1b") + '\0' + "太郎";
    odd.id = "1\t3";
    f.visits({odd});
    // These 300 bytes stand for the partial last record, so one row is still expected.
    f.write_bytes("DATA", f.bytes("DATA") + std::string(300, 'x'));
    Session s;
    s.start(f);
    EXPECT_TRUE(s.d.dialogs_shown().empty());
    ASSERT_EQ(s.rows().size(), 1u);
    const std::string row = s.rows()[0];
    EXPECT_EQ(column(row, 3), "    1 3  ");
    EXPECT_EQ(column(row, 4), " 山田    太郎   ");
    EXPECT_EQ(qv::sjis_width(row), 124) << "the columns stay where they are";
    EXPECT_EQ(row.find_first_of(std::string("\r\n\x1b\t") + '\0'), std::string::npos);
}

// Plan 1 shows READY, 2 shows no need, and 0 or blank shows nothing. DONE depends on the mark of
// the main paper only: b4 when the setting is 1 or its file is empty, a4 when it is 2. So the
// third case, with b4 marked but paper 2, is not done, and a mark of -1 does not count as done
// either.
TEST(ExamineeList, PrintPlanAndMainReportColumns) {
    struct Case {
        const char* plan;
        const char* b4;
        const char* a4;
        const char* paper;  // INSATU_MAIN; nullptr: empty file
        const char* print;
        bool done;
    };
    const Case cases[] = {
        {"1", "1", "", nullptr, "  READY  ", true}, {"2", "1", "", "1", " no need ", true},
        {"0", "1", "", "2", "         ", false},    {"", "", "1", "2", "         ", true},
        {"1", "-1", "", "1", "  READY  ", false},
    };
    for (const Case& c : cases) {
        Folder f;
        Visit v;
        v.plan = c.plan;
        v.b4 = c.b4;
        v.a4 = c.a4;
        f.visits({v});
        if (c.paper) f.setting(qv::settings::INSATU_MAIN, c.paper);
        else f.write_bytes("INSATU_MAIN", "");
        Session s;
        s.start(f);
        const std::string row = s.rows().at(0);
        SCOPED_TRACE(row);
        EXPECT_EQ(column(row, 9), " " + std::string(c.print) + " ");
        EXPECT_EQ(column(row, 10), c.done ? "  DONE      " : std::string(11, ' '));
        // An empty setting file counts as paper 1, so RADIO5 is expected for it too.
        const bool b4_main = !c.paper || std::string(c.paper) == "1";
        EXPECT_EQ(s.d.control(b4_main ? "RADIO5" : "RADIO6").value(), 1);
        EXPECT_TRUE(s.d.control(b4_main ? "RADIO5" : "RADIO6").font().bold);
    }
}

// A status, mark or name index that another tool stored as a number beyond any range ("1E+400") is no
// value: the visit is listed with blanks there, and every other visit is listed as ever.
TEST(ExamineeList, AStoredNumberBeyondAnyRangeIsNoValue) {
    // Both papers are run because the paper decides whether b4 or a4 is read for the last column;
    // each has to cope with the huge number.
    for (const char* paper : {"1", "2"}) {
        SCOPED_TRACE(paper);
        Folder f;
        f.master("IRAI.DA", {irai_line("", "入院", "一般健診")});
        Visit odd;
        odd.plan = odd.b4 = odd.a4 = odd.requester = odd.checkup = "1E+400";
        Visit plain;
        plain.plan = "1";
        plain.requester = "1";
        // The odd visit stands between two plain ones, so a listing that stopped at it would lose
        // record 1.
        f.visits({plain, odd, plain});
        f.setting(qv::settings::INSATU_MAIN, paper);
        Session s;
        s.start(f);
        EXPECT_TRUE(s.d.dialogs_shown().empty());
        ASSERT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
        const std::string row = s.rows()[1];
        for (int col : {7, 8, 9}) EXPECT_EQ(qv::trimmed(column(row, col)), "") << col;
        EXPECT_EQ(qv::trimmed(column(row, 10)), "");
        EXPECT_EQ(qv::trimmed(column(s.rows()[0], 9)), "READY");
    }
}

// A count of 2.5 gives two rows, 0 and -4 still give one, and 100 gives just the ten there are.
// The rows kept are the newest, so record 10 comes first under every limit.
TEST(ExamineeList, ListCountBoundsTheRows) {
    const std::pair<const char*, std::size_t> cases[] = {{"3", 3}, {"2.5", 2}, {"0", 1}, {"-4", 1}, {"100", 10}};
    for (const auto& [limit, rows] : cases) {
        Folder f;
        f.visits(std::vector<Visit>(10));
        f.setting(qv::settings::LABEDIT_KENSUU, limit);
        Session s;
        s.start(f);
        EXPECT_EQ(s.rows().size(), rows) << limit;
        EXPECT_EQ(s.records().front(), 10);
    }
}

TEST(ExamineeList, BlankListCountIsReportedOnTheFirstRunOnly) {
    Folder f;
    f.visits(std::vector<Visit>(3));
    f.setting(qv::settings::LABEDIT_KENSUU, "");
    Session s;
    // Prepared before the start, because the message comes up while the first list is being built.
    s.d.expect_message("リスト表示件数未設定", "リスト表示件数が設定されていません。\r\n確認して下さい。");
    s.start(f);
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.d.control("COMBO1").item_count(), 0);
    // No message is prepared for this run. The count is still blank, yet one row is listed.
    s.d.click("BUTTON57");
    EXPECT_EQ(s.rows().size(), 1u) << "a later run lists one row without a message";
}

// A date is dropped only when it equals the one met just before it. Going down, deleted record 5
// is passed over, record 4 gives 05/10, record 3 repeats it and is dropped, record 2 gives 05/09,
// and record 1 gives 05/10 a second time.
TEST(ExamineeList, DateChoicesInTheOrderMetFromTheLastRecordDown) {
    Folder f;
    std::vector<Visit> visits(5);
    const char* dates[] = {"2024/05/10", "2024/05/09", "2024/05/10", "2024/05/10", "2024/05/01"};
    for (int i = 0; i < 5; ++i) visits[i].date = dates[i];
    visits[4] = deleted_visit();
    f.visits(visits);
    Session s;
    s.start(f);
    EXPECT_EQ(Session::texts(s.d.control("COMBO1")),
              (std::vector<std::string>{" ", " 2024/05/10", " 2024/05/09", " 2024/05/10"}));
    EXPECT_EQ(s.d.control("COMBO1").list_index(), 0);
}

TEST(ExamineeList, AtMost151DateChoices) {
    Folder f;
    std::vector<Visit> visits(200);
    // These need not be real dates, only 200 different ones, as equal neighbours would merge into
    // one choice.
    for (int i = 0; i < 200; ++i) visits[i].date = "2024/01/" + std::to_string(1000 + i);
    f.visits(visits);
    Session s;
    s.start(f);
    // The blank first entry plus 151 dates, from 1199 on the last record down to 1049.
    EXPECT_EQ(s.d.control("COMBO1").item_count(), 152);
    EXPECT_EQ(s.d.control("COMBO1").item(1), " 2024/01/1199");
}

TEST(ExamineeList, NoDatedVisitLeavesTheListEmptyRatherThanStaleRows) {
    Folder f;
    f.visits(std::vector<Visit>(3));
    Session s;
    s.start(f);
    // Makes sure there are rows that could be left behind before the dates are taken away.
    ASSERT_EQ(s.rows().size(), 3u);
    Visit undated;
    undated.date = "";
    f.visits(std::vector<Visit>(3, undated));
    s.d.click("BUTTON57");
    // The blank first entry, then a single choice for the three blank dates, which merge as equal
    // neighbours do.
    EXPECT_EQ(Session::texts(s.d.control("COMBO1")), (std::vector<std::string>{" ", " "}));
    EXPECT_TRUE(s.rows().empty());
}

TEST(ExamineeList, CompanionFilesShorterThanDataReadAsBlank) {
    Folder f;
    Visit v;
    v.chart = "77";
    v.plan = "1";
    f.visits({v});
    f.visits({v, Visit{}, Visit{}}, false);  // two more DATA records, no companion records
    Session s;
    s.start(f);
    EXPECT_FALSE(s.d.ended());
    ASSERT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
    // Record 3 has no companion record, so its chart number is blank, while record 1 below still
    // shows its 77.
    EXPECT_EQ(column(s.rows()[0], 5), std::string(12, ' '));
    EXPECT_EQ(column(s.rows()[2], 5), " 77         ");
}

// Answers above 2000 are stored as 2000; those below 1 or not starting with a number become 50.
// Since 0.7 gives 50 and not 1, the lower limit is tested before rounding. 12.5 goes up to 13 and
// 12.4 down to 12, but 1.4999 gives 2, so rounding to the nearest whole number alone does not
// match this table. Ordinary leading blanks are skipped, a full-width one is not.
TEST(ExamineeList, ListCountCommand) {
    struct Case {
        const char* answer;  // qv::cancelled_text: Cancel
        const char* stored;
    };
    const Case cases[] = {{"100", "100"}, {" 300 ", "300"}, {"2500", "2000"}, {"2000", "2000"}, {"1", "1"},
                          {"12.5", "13"}, {"12.4", "12"},   {"1.4999", "2"},  {"0", "50"},      {"-3", "50"},
                          {"0.7", "50"},  {"abc", "50"},    {"7abc", "7"},    {"　300", "50"}};
    for (const Case& c : cases) {
        Folder f;
        f.visits({Visit{}});
        Session s;
        s.start(f);
        s.d.expect_input("リスト表示件数", c.answer);
        s.d.menu("KENSUU");
        EXPECT_EQ(qv::read_setting(f.labfiles(), qv::settings::LABEDIT_KENSUU), c.stored) << c.answer;
    }
}

TEST(ExamineeList, ListCountEmptyAnswerAsksAgainAndCancelKeepsTheCount) {
    Folder f;
    f.setting(qv::settings::LABEDIT_KENSUU, "3000");
    Session s;
    s.start(f);
    s.d.expect_input("リスト表示件数", "  ");
    s.d.expect_input("リスト表示件数", qv::cancelled_text);
    s.d.menu("KENSUU");
    EXPECT_EQ(s.d.sounds(), std::vector<std::string>{"CP.WAV"});
    // Cancel keeps the count but still brings it within the limit: the 3000 set before the start
    // is stored as 2000.
    EXPECT_EQ(qv::read_setting(f.labfiles(), qv::settings::LABEDIT_KENSUU), "2000");
    // The repeated question still offers the count as it was set, not the limited one.
    EXPECT_EQ(s.d.dialogs_shown().back().default_text, "3000");
}

TEST(ExamineeList, ResetBringsBackTheFirstDisplayAndEmptiesTheSearches) {
    Folder f;
    Visit other;
    other.kana = "ｽｽﾞｷ ｲﾁﾛｳ";
    f.visits({Visit{}, other, Visit{}});
    Session s;
    s.start(f);
    s.d.type_line("EDIT3", "ｽｽﾞｷ");
    // The search must really have narrowed the list, or the full list after the reset would prove
    // nothing.
    ASSERT_EQ(s.records(), std::vector<long>{2});
    s.d.type("EDIT10", "x");
    s.d.click("BUTTON57");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
    for (const char* field : {"EDIT3", "EDIT5", "EDIT316", "EDIT10", "EDIT11", "EDIT12"})
        EXPECT_EQ(s.d.text(field), "");
    for (const char* combo : {"COMBO1", "COMBO18", "COMBO19"}) EXPECT_EQ(s.d.control(combo).list_index(), 0);
    EXPECT_TRUE(strip_painted_over(s.d.surface("MAINFORM"), "SEARCH RECORDS"));
}

TEST(ExamineeList, DoubleClickHandsTheRowsRecordToTheDataEntryForm) {
    Folder f;
    std::vector<Visit> three(3);
    // Each visit's chain names its own record; a visit whose chain ends in another record is
    // refused and the form would not open.
    for (long k = 1; k <= 3; ++k) three[static_cast<std::size_t>(k - 1)].chain = {k};
    f.visits(three);
    Session s;
    const Labedit& m = s.start(f);
    s.d.type("EDIT3", "x");
    // Rows count from 0 with the newest first, so row 1 of three is record 2.
    s.d.double_click_row("LIST1", 1);
    EXPECT_EQ(m.state().CHOSEN_RECORD_TEXT, "2");
    EXPECT_TRUE(s.d.form("FORM4").visible());
    EXPECT_FALSE(s.d.form("MAINFORM").enabled());
    // The text typed before the double click is gone once the entry form has opened.
    EXPECT_EQ(s.d.text("EDIT3"), "");
}

}  // namespace
}  // namespace labedit_test
