// The salt examinee list: which visits it lists, its rows, the date choice, its bounds and Esc.
#include "salt_fixture.h"

#include <functional>

namespace saltreport_test {
namespace {

// Of the seven visits only 1 and 6 qualify: blank, zero in either form and text that is no number
// all count as no salt value. The deleted visit is given 9.0 so that only its deletion can keep it
// out.
TEST(List, ListsSaltVisitsOnlyNewestFirst) {
    Folder f;
    Visit deleted = qv::testsupport::deleted_visit();
    deleted.salt = "9.0";
    deleted.date = "2024/04/01";
    f.visits({salt_on("2024/05/01"), salt_on("2024/05/02", "0"), salt_on("2024/05/03", " 0.0 "),
              salt_on("2024/05/04", ""), deleted, salt_on("2024/05/06", "8.5"), salt_on("2024/05/07", "abc")});
    Session s;
    s.start(f);
    EXPECT_EQ(s.records(), (std::vector<long>{6, 1}));
    EXPECT_EQ(s.d.rows("COMBO1"), (std::vector<std::string>{" ", " 2024/05/06", " 2024/05/01"}))
        << "the dates of salt visits only";
    EXPECT_EQ(bytes_of(s.rows()[0], 9, 16), "       6");
}

// Rows run newest first, so rows[0] is c, rows[1] is b and rows[2] is a. Plan 1 shows READY, plan
// 2 shows "no need" and an unset plan shows blanks; a salt_done of 0 counts as not reported.
TEST(List, RowsCarryPlanMarksAndBlankRepeatedDates) {
    Folder f;
    Visit a = salt_on("2024/05/01");
    a.plan = "1";
    a.salt_done = "1";
    Visit b = salt_on("2024/05/01");
    b.plan = "2";
    b.salt_done = "0";
    b.requester = "1";
    b.checkup = "0";
    Visit c = salt_on("2024/05/02");
    c.a4 = "1";  // the A4 report's mark is not the salt report's
    f.visits({a, b, c});
    qv::MasterLine irai(11);
    irai[1] = "内科";
    irai[2] = "一般健診";
    f.master("IRAI.DA", {irai});
    Session s;
    s.start(f);
    const std::vector<std::string> rows = s.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(bytes_of(rows[0], 80, 88), "         ");
    EXPECT_EQ(bytes_of(rows[0], 92, 101), "          ") << "not reported";
    EXPECT_EQ(bytes_of(rows[1], 80, 88), " no need ");
    EXPECT_EQ(bytes_of(rows[1], 37, 46), "2024/05/01");
    // Columns are measured in CP932 bytes, not characters: the two kanji take four bytes and eight
    // spaces fill the twelve.
    EXPECT_EQ(qv::to_cp932(rows[1]).substr(49, 12), qv::to_cp932("内科        "));
    EXPECT_EQ(bytes_of(rows[1], 65, 76), std::string(12, ' '));
    EXPECT_EQ(bytes_of(rows[1], 92, 101), "          ");
    EXPECT_EQ(bytes_of(rows[2], 37, 46), "          ") << "same date as the row above";
    EXPECT_EQ(bytes_of(rows[2], 80, 88), "  READY  ");
    EXPECT_EQ(qv::to_cp932(rows[2]).substr(91), " DONE      ");
}

// Every seventh of the 70 visits has no salt value, which leaves 60 to list. The limit of 50
// counts listed rows, not records read: the newest 50 records alone would give only 42 rows.
// Record 70 has no value, so 69 comes first.
TEST(List, ListCountBoundsTheNewestSaltVisits) {
    Folder f;
    std::vector<Visit> visits;
    for (int k = 1; k <= 70; ++k) visits.push_back(salt_on("2024/05/01", k % 7 == 0 ? "" : "8.5"));
    f.visits(visits);
    Session s;
    s.start(f);
    ASSERT_EQ(s.rows().size(), 50u) << "KENSUU_EN missing: 50";
    EXPECT_EQ(s.records().front(), 69);
    EXPECT_EQ(bytes_of(s.rows()[49], 1, 5), "   50");
}

TEST(List, TheRebuildReadsThe1999NewestRecordsAndSaysSo) {
    Folder f;
    past_the_bound(f, {1, 502});  // record 1 behind the bound, 502 the oldest within it
    const std::string& title = kBoundTitle;
    {
        Session s;
        // The notice must be expected before start, because the first rebuild runs there.
        s.d.expect_message(title, qv::piece("更に過去にさかのぼって"));
        s.start(f);
        EXPECT_EQ(s.records(), std::vector<long>{502});
    }
    // Emptying slot 92 takes away the salt value of 502, the only listed visit, so the second
    // session finds nothing within the bound.
    put(f, qv::tuketa_2::LAYOUT, 502, qv::companion::SLOT, 92, "");
    Session s;
    s.d.expect_message(title, qv::piece("ＩＤ､氏名(カナ)､検査実施日､名簿検索"));
    s.start(f);  // the message alone: no "NOT EXIST DATA" after it
    EXPECT_TRUE(s.rows().empty());
}

// The rebuild and the list of a chosen date stop at Esc with the rows found so far; done again, they list all.
TEST(List, EscStopsTheRebuildAndTheListOfAChosenDateWithWhatWasFound) {
    struct Case {
        const char* name;
        std::function<void(qv::TestDriver&)> list;
    };
    // Entry 0 of COMBO1 is the blank one, so entry 1 is the single date that all 30 visits share,
    // and both cases should list 30 rows.
    const Case cases[] = {
        {"rebuild", [](qv::TestDriver& d) { d.click("BUTTON16"); }},
        {"chosen date", [](qv::TestDriver& d) { d.choose("COMBO1", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.visits(std::vector<Visit>(30, salt_on("2024/05/01")));
        Session s;
        s.start(f);
        // Esc is pressed once, during the first listing only, so the second call of c.list runs to
        // the end. The checks ask for some but not all rows, so they don't depend on exactly where
        // the scan stops.
        s.d.press_esc_at_pending(5);
        c.list(s.d);
        EXPECT_GT(s.rows().size(), 0u);
        EXPECT_LT(s.rows().size(), 30u) << "the rows found before Esc";
        c.list(s.d);
        EXPECT_EQ(s.rows().size(), 30u);
    }
}

// The flags checked here are the `selected` flags that the status change reads from LIST1 to
// choose its records.
TEST(List, SelectAllAndNone) {
    Folder f;
    f.visits(std::vector<Visit>(3, salt_on("2024/05/01")));
    Session s;
    s.start(f);
    s.d.click("BUTTON58");
    for (const auto& row : s.d.control("LIST1").items()) EXPECT_TRUE(row.selected);
    s.d.click("BUTTON59");
    for (const auto& row : s.d.control("LIST1").items()) EXPECT_FALSE(row.selected);
}

}  // namespace
}  // namespace saltreport_test
