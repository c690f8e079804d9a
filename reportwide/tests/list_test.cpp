// The list rebuild: the B4 status, visits without a kanji name, the empty database and the lists
// that searches and lookups build.
#include "common/settings_files.h"
#include "reportwide_fixture.h"

namespace reportwide_test {
namespace {

// Each case builds a fresh folder and session with one visit, so the row read back comes from that
// case's b4 and a4 alone.
TEST(List, RowsShowTheB4StatusOnly) {
    struct Case {
        const char* b4;
        const char* a4;
        const char* tail;
    };
    // The b4 value "1" alone gives DONE; "0", "-1" and an empty value leave the column blank. The
    // second case sets a4 to "1" to show that it has no effect on the column.
    const Case cases[] = {
        {"1", "", " DONE      "}, {"0", "1", "          "}, {"-1", "", "          "}, {"", "", "          "}};
    for (const Case& c : cases) {
        Visit v;
        v.b4 = c.b4;
        v.a4 = c.a4;
        v.plan = "2";
        Folder f;
        f.visits({v});
        Session s;
        s.start(f);
        ASSERT_EQ(s.rows().size(), 1u);
        // Columns are counted in CP932 bytes, where a kanji takes two, so the row is converted
        // before it is cut at 79 and 91.
        const std::string row = qv::to_cp932(s.rows()[0]);
        EXPECT_EQ(row.substr(79, 9), " no need ");
        EXPECT_EQ(row.substr(91), c.tail) << c.b4;
    }
}

TEST(List, UnnamedVisitTakesAPlaceButGetsNoRow) {
    Visit unnamed = visit_on("2024/05/02");
    // The name is a single full-width space rather than an empty string, so the rebuild must treat
    // both as no name.
    unnamed.kanji = "　";
    Folder f;
    // Oldest first; the newest (record 4) is unnamed and dated like record 3 and unlike record 2.
    f.visits({visit_on("2024/05/01"), visit_on("2024/05/01"), visit_on("2024/05/02"), unnamed});
    f.setting(qv::settings::REPORT_KENSUU, "3");
    Session s;
    s.start(f);
    // The limit of 3 reaches records 4, 3 and 2. Record 4 uses up a place without giving a row, so
    // two rows remain and record 1 is not reached.
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2}));
    ASSERT_EQ(s.rows().size(), 2u);
    EXPECT_EQ(bytes_of(s.rows()[0], 1, 5), "    2") << "row number 1 went to the unnamed visit";
    EXPECT_EQ(bytes_of(s.rows()[0], 37, 46), "2024/05/02") << "the date compares with the rows listed";
    ASSERT_EQ(s.state().EXAMINEE_ROWS.size(), 2u);
    // The rows kept in the program's state must match the rows on show, or a later choice would be
    // read from the wrong text.
    EXPECT_EQ(s.state().EXAMINEE_ROWS[1].text, s.rows()[1]);

    // Searches and lookups list every visit they find, each with its date.
    s.d.choose("COMBO1", " 2024/05/02");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 3}));
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "2024/05/02");
}

TEST(List, EmptyDatabaseGivesTheMissingDatabaseMessage) {
    Folder f;
    f.visits({});
    Session s;
    // The message is expected before the start because it comes up while the start is still
    // running.
    s.d.expect_message(kFileErrorTitle, qv::piece("データベース・ファイル"));
    s.start(f);
    EXPECT_FALSE(s.d.ended());
    EXPECT_TRUE(s.d.rows("COMBO1").empty());
    EXPECT_TRUE(s.rows().empty());
}

TEST(List, DatabaseEmptiedLaterKeepsTheListShown) {
    Folder f;
    f.visits({Visit{}, Visit{}});
    Session s;
    s.start(f);
    // The file is emptied after the list has been built, so the click on BUTTON16 meets an empty
    // database with two rows still on show.
    f.write_bytes("DATA", "");
    s.d.expect_message(kFileErrorTitle, qv::piece("データベース・ファイル"));
    s.d.click("BUTTON16");
    EXPECT_EQ(s.rows().size(), 2u);
    EXPECT_TRUE(s.d.rows("COMBO1").empty());
    EXPECT_EQ(s.state().LIST_PREPARED, 0);
}

TEST(List, KanaSearchListsEveryDateAndUnnamedVisits) {
    Visit unnamed = visit_on("2024/05/01");
    unnamed.kanji = "";
    Folder f;
    f.visits({visit_on("2024/05/01"), unnamed, visit_on("2024/05/03", "ｽｽﾞｷ")});
    Session s;
    s.start(f);
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    // Both visits of the searched name are found, newest first, although record 2 has no kanji
    // name.
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1}));
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "2024/05/01");
    // A search that finds nothing shows this message and then rebuilds the ordinary list, which
    // again leaves out record 2.
    s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
    s.d.type_line("EDIT3", "ﾀﾅｶ");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 1})) << "the full list again, without the unnamed visit";
}

TEST(List, IdLookupListsEveryDate) {
    Visit head = visit_on("2024/05/02");
    head.chain = {1, 2, 3};
    Folder f;
    f.visits({visit_on("2024/05/02"), head, visit_on("2024/05/02")});
    // The index leads from ID 5 to record 2, and that record's chain names the three visits of
    // this ID.
    qv::testsupport::write_index(f.labfiles(), 10, {{5, 2}});
    Session s;
    s.start(f);
    s.d.type_line("EDIT316", "5");
    // The lookup keeps the order of the chain, 1, 2, 3, while the rebuild by BUTTON16 below lists
    // newest first, 3, 2, 1.
    EXPECT_EQ(s.records(), (std::vector<long>{1, 2, 3}));
    for (const std::string& row : s.rows()) EXPECT_EQ(bytes_of(row, 37, 46), "2024/05/02");
    EXPECT_EQ(s.state().LIST_PREPARED, 0);
    s.d.click("BUTTON16");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
}

}  // namespace
}  // namespace reportwide_test
