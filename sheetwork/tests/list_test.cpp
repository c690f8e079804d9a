// The list of the chosen check-ups: rows and marks, the date list, the check-up lists and options.
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

// Checks how the visits of the chosen check-ups become list rows, and how the date list, the
// check-up lists and the option boxes change them. Visits are scanned from the newest record down,
// and a row is taken until the list count, Esc or, for a chosen date, a run of earlier visits ends
// the scan. Each test writes its files before the session starts, because the window reads its
// choices and settings then; a later change needs a new session or a click that reads again.
TEST(List, RowsNewestFirstWithMarksAndBlankedDates) {
    Folder f;
    f.workplace({visit("2024/05/01"), visit("2024/05/02", "2"), visit("2024/05/02"),
                 visit("2024/05/02", "1", "田中花子"), qv::testsupport::deleted_visit()});
    f.status(5, {{3, "1", "1", ""}, {4, "", "", "1"}});
    Session s;
    s.start(f);
    // Record 2 belongs to another check-up and record 5 is deleted, so both stay out.
    ASSERT_EQ(s.records(), (std::vector<long>{4, 3, 1}));
    const std::string row = s.rows()[0];
    EXPECT_EQ(qv::sjis_width(row), 106);
    // Rows have fixed columns counted in CP932 bytes from 1, so a full-width character takes two;
    // a shifted column would break each of these ranges.
    EXPECT_EQ(bytes_of(row, 1, 19), "    1 |        4 | ");
    EXPECT_EQ(bytes_of(row, 20, 33), qv::to_cp932("田中花子      "));
    EXPECT_EQ(bytes_of(row, 37, 46), "2024/05/02");
    EXPECT_EQ(bytes_of(row, 50, 65), qv::to_cp932("事業所健診      "));
    EXPECT_EQ(bytes_of(row, 69, 94), qv::to_cp932("       |         | 報告済 "));
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "          ") << "the same date as the row above";
    EXPECT_EQ(bytes_of(s.rows()[1], 69, 94), qv::to_cp932("  済   | 印刷可  |        "));
    // The blank entry comes first, then each listed date once, newest first, with a leading blank.
    EXPECT_EQ(s.d.rows("COMBO1"), (std::vector<std::string>{" ", " 2024/05/02", " 2024/05/01"}));
}

TEST(List, NothingChosenAndNothingListed) {
    Folder f;
    f.workplace({visit("2024/05/01", "2")});
    // None of 0, blank and -1 names a check-up, which counts as nothing chosen and not as an empty
    // result.
    f.choose({"0", "", "-1"});
    {
        Session s;
        s.d.expect_message("NOT SELECT!", "健診名が選択されていません。   ");
        s.start(f);
        EXPECT_TRUE(s.rows().empty());
    }
    // Check-up 1 is a valid choice, but the only visit is of check-up 2, hence the other message.
    f.choose({"1"});
    Session s;
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.start(f);
    EXPECT_TRUE(s.rows().empty());
}

TEST(List, ListCountAndEsc) {
    Folder f;
    std::vector<Visit> v(70, visit("2024/05/01"));
    f.workplace(v);
    {
        Session s;
        s.start(f);
        EXPECT_EQ(s.rows().size(), 50u) << "the default list count";
        EXPECT_EQ(s.records().front(), 70);
    }
    Session s;
    s.d.press_esc_at_pending(3);
    s.start(f);
    // Only bounds are checked: the test fixes when Esc comes, not how many rows have been taken by
    // then.
    EXPECT_LT(s.rows().size(), 50u) << "Esc ends the scan with the rows taken so far";
    EXPECT_FALSE(s.rows().empty());
}

// The lists hold only the names of IRAI.DA that are not blank: a position stands for the line of the
// name it shows, so after a blank name another check-up's visits stay out.
TEST(List, AChoiceAfterABlankNameListsThatNamesVisits) {
    Folder f;
    f.checkups({"事業所健診", "", "特定健診"});
    f.visits({visit("2024/05/01", "2"), visit("2024/05/02", "3")});
    f.status(2, {});
    f.choose({"2"});
    Session s;
    s.start(f);
    EXPECT_EQ(s.d.rows("COMBO4"), (std::vector<std::string>{" ", "事業所健診", "特定健診"}));
    EXPECT_EQ(s.d.control("COMBO4").list_index(), 2);
    EXPECT_EQ(s.records(), (std::vector<long>{2}));
    f.choose({"3"});
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.d.click("BUTTON57");
    EXPECT_EQ(s.d.control("COMBO4").list_index(), 0) << "a position past the list names none";
    EXPECT_TRUE(s.rows().empty());
}

TEST(List, ACheckupListStoresAllSixAndRebuilds) {
    Folder f;
    f.workplace({visit("2024/05/01", "1"), visit("2024/05/02", "2")});
    Session s;
    s.start(f);
    s.d.choose("COMBO9", 2);
    // The sixth list was changed, yet the first choice must survive, since the six are stored
    // together in one record.
    const qv::Record k(qv::checkup_choice::KENSIN_JIG, f.bytes("KENSIN_JIG"));
    EXPECT_EQ(k.get(qv::checkup_choice::CHECKUP_CHOICE, 1), "1");
    EXPECT_EQ(k.get(qv::checkup_choice::CHECKUP_CHOICE, 6), "2");
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1}));
}

TEST(List, DateListStopRules) {
    Folder f;
    // Records 1-3 on 2024/04/01, then 25 visits of March... newest first: 4/01 visits come after the
    // 25 visits of 2024/05 (later month, not counted as earlier).
    std::vector<Visit> v;
    for (int i = 0; i < 3; ++i) v.push_back(visit("2024/04/01"));
    for (int i = 0; i < 25; ++i) v.push_back(visit("2024/03/15"));
    for (int i = 0; i < 5; ++i) v.push_back(visit("2024/04/01", "2"));
    for (int i = 0; i < 4; ++i) v.push_back(visit("2024/04/01"));
    for (int i = 0; i < 30; ++i) v.push_back(visit("2024/05/01"));
    f.workplace(v);
    Session s;
    s.start(f);
    // Newest first, records 67 to 38 are of a later month and are passed over, 37 to 34 match, and
    // 33 to 29 are of another check-up. The 25 March visits, 28 to 4, then end the scan before the
    // matching records 3 to 1 are reached.
    s.d.choose("COMBO1", " 2024/04/01");
    EXPECT_EQ(s.records(), (std::vector<long>{37, 36, 35, 34})) << "visits of another check-up count for nothing";
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "          ");
    f.setting(qv::settings::KENSUU_JIG, "2");
    Session t;
    t.start(f);
    t.d.choose("COMBO1", " 2024/04/01");
    // With a list count of 2 the first hit is not counted: 37, then 36 and 35, and 34 is left out.
    EXPECT_EQ(t.records(), (std::vector<long>{37, 36, 35})) << "the list count plus one after the first hit";
    s.d.choose("COMBO1", 0);
    // This older session still lists 50 although the setting now says 2, so the count is taken at
    // the start.
    EXPECT_EQ(s.rows().size(), 50u) << "the blank entry brings the full list back";
}

TEST(List, DateListEndsAfterTwentyEarlierVisits) {
    Folder f;
    std::vector<Visit> v{visit("2024/04/01")};
    // Records 2 to 22 lie between the newest visit and the wanted record 1, just enough earlier
    // visits to end the scan without a hit.
    for (int i = 0; i < 21; ++i) v.push_back(visit("2024/03/15"));
    v.push_back(visit("2024/05/01"));
    f.workplace(v);
    Session s;
    s.start(f);
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.d.choose("COMBO1", " 2024/04/01");
    EXPECT_EQ(s.rows().size(), 23u) << "not found behind 21 visits of an earlier month; the full list again";
}

TEST(List, OptionsAreReadAndWritten) {
    Folder f;
    f.workplace({visit("2024/05/01")});
    f.setting(qv::report_option_file("HANTEIKIJUN_JIG", qv::SettingsPlace::ProgramFolder), "5");
    Session s;
    s.start(f);
    // The stored 5 ticks the box, so a value other than 1 can also mean on.
    EXPECT_EQ(s.d.control("CHECK5").value(), 1);
    EXPECT_TRUE(s.d.control("CHECK5").font().bold);
    EXPECT_EQ(s.d.control("CHECK4").text(), "産業医の意見に医師名を印刷する　");
    EXPECT_FALSE(std::filesystem::exists(f.program() / "HANDA_ISI_JIG")) << "reading creates no option file";
    s.d.click("CHECK2");
    // An option file is 256 bytes: the value in a field of 20 padded with blanks, then 236 zero
    // bytes.
    std::string expected = "1" + std::string(19, ' ') + std::string(236, '\0');
    EXPECT_EQ(f.program_bytes("HANDA_ISI_JIG"), expected);
    s.d.click("CHECK5");
    EXPECT_EQ(f.program_bytes("HANTEIKIJUN_JIG").substr(0, 20), "0" + std::string(19, ' '));
    EXPECT_FALSE(s.d.control("CHECK5").font().bold);
    s.d.click("CHECK1");
    // This option lies beside the visit files, while the two above are in the program folder.
    EXPECT_EQ(f.bytes("ZENKAI_JIG").substr(0, 1), "1");
}

}  // namespace
}  // namespace sheetwork_test
