// The visit list: its row bytes, the date choices, the list count and the options and choices that
// every rebuild reads again.
#include "common/settings_files.h"
#include "reportone_fixture.h"

namespace reportone_test {
namespace {

// Each row is compared as a whole string, so a shift of one byte in a column fails. Widths are
// Shift_JIS bytes: a full-width character takes two, a half-width one takes one. Counted from 1,
// the record number ends at byte 16, the name fills bytes 20 to 33, the date 37 to 46, and the
// report mark starts after the bar at byte 90.
TEST(List, RowBytes) {
    struct Case {
        Visit visit;
        const char* row;
    };
    Visit full;
    full.kanji = "山田花子太郎次";  // seven full-width characters fill the 14 bytes
    full.requester = "1";
    full.checkup = "1";
    full.plan = "1";
    full.a4 = "1";
    Visit longer = full;
    // Eight full-width characters need 16 bytes, so the row keeps the first seven and drops the
    // last.
    longer.kanji = "山田花子太郎次郎";
    longer.plan = "2";
    longer.a4 = "";
    longer.b4 = "1";  // the B4 sheet's mark is not this program's
    Visit odd = full;
    // The half-width first character takes 1 byte and the next six take 12, which makes 13; the
    // seventh full-width one would need bytes 14 and 15.
    odd.kanji = "ｱ山田花子太郎次";  // the cut would split a character: a blank takes its place
    odd.plan = "0";
    odd.a4 = "0";
    Visit controls = full;  // control characters stored by another tool show as blanks
    // The NUL is added as a single char because a C string literal would end there. Four control
    // characters become four blanks, so the name keeps its columns: 4 + 4 + 4 bytes, then 2 of
    // padding.
    controls.kanji = std::string("山田\r\n\x1b") + '\0' + "太郎";
    // A plan of 1 shows READY, 2 shows no need and 0 shows blanks; a report mark of 1 shows DONE.
    const Case cases[] = {
        {full,
         "    1 |        1 | 山田花子太郎次 | 2024/05/10 | 内科         | 一般健診     |   READY   |  DONE      "},
        {longer,
         "    1 |        1 | 山田花子太郎次 | 2024/05/10 | 内科         | 一般健診     |  no need  |           "},
        {odd, "    1 |        1 | ｱ山田花子太郎  | 2024/05/10 | 内科         | 一般健診     |           |           "},
        {controls,
         "    1 |        1 | 山田    太郎   | 2024/05/10 | 内科         | 一般健診     |   READY   |  DONE      "},
    };
    for (const Case& c : cases) {
        Folder f;
        // The visit stores 1 for requester and checkup, which picks the names in this first master
        // line.
        f.master("IRAI.DA", {irai_line("", "内科", "一般健診")});
        f.visits({c.visit});
        Session s;
        s.start(f);
        ASSERT_EQ(s.rows().size(), 1u);
        EXPECT_EQ(s.rows()[0], c.row);
        // The DONE text makes the last column 12 bytes wide, while its blank form has 11, hence
        // 102 against 101.
        EXPECT_EQ(qv::sjis_width(s.rows()[0]), c.visit.a4 == "1" ? 102 : 101);
        EXPECT_EQ(bytes_of(s.rows()[0], 9, 16), "       1") << "the print run reads the record number here";
    }
}

// A print plan, report mark or name index stored as a number beyond any range ("1E+400") is no value:
// the visit is listed with blanks there, and the other visits as ever.
TEST(List, AStoredNumberBeyondAnyRangeIsNoValue) {
    Folder f;
    f.master("IRAI.DA", {irai_line("", "内科", "一般健診")});
    Visit plain;
    plain.kanji = "山田花子";
    plain.requester = plain.checkup = plain.plan = plain.a4 = "1";
    Visit odd = plain;
    // 1E+400 is well formed as text but exceeds the largest double, about 1.8E+308, so a
    // conversion overflows instead of failing on a bad character.
    odd.requester = odd.checkup = odd.plan = odd.a4 = "1E+400";
    f.visits({plain, odd});
    Session s;
    s.start(f);
    EXPECT_TRUE(s.d.dialogs_shown().empty());
    ASSERT_EQ(s.rows().size(), 2u);
    // The odd visit was stored last, so it is record 2 and comes first. Both visits have the same
    // date, which is why the plain visit below it shows a blank date.
    EXPECT_EQ(s.rows()[0],
              "    1 |        2 | 山田花子       | 2024/05/10 |              |              |           |           ");
    EXPECT_EQ(s.rows()[1],
              "    2 |        1 | 山田花子       |            | 内科         | 一般健診     |   READY   |  DONE      ");
}

// Records are numbered from 1 in file order and the deleted one keeps its number, so the list runs
// 6, 4, 3, 2, 1. A date is blanked only against the row directly above: record 2 repeats record
// 3's date, while record 3 follows record 4 with another date and shows its own.
TEST(List, NewestFirstSkippingDeletedAndBlankingRepeatedDates) {
    Folder f;
    f.visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/02"), visit_on("2024/05/01"),
              qv::testsupport::deleted_visit(), visit_on("2024/05/02")});
    Session s;
    s.start(f);
    EXPECT_EQ(s.records(), (std::vector<long>{6, 4, 3, 2, 1}));
    std::vector<std::string> dates;
    for (const std::string& row : s.rows()) dates.push_back(bytes_of(row, 37, 46));
    EXPECT_EQ(dates, (std::vector<std::string>{"2024/05/02", "2024/05/01", "2024/05/02", "          ", "2024/05/01"}));
    EXPECT_EQ(s.d.rows("COMBO1"),
              (std::vector<std::string>{" ", " 2024/05/02", " 2024/05/01", " 2024/05/02", " 2024/05/01"}))
        << "a date comes again when its visits are not next to each other";
    // The state's rows must match the displayed list one for one, with the deleted visit left out
    // here too.
    EXPECT_EQ(s.state().EXAMINEE_ROWS.size(), 5u);
    EXPECT_EQ(s.state().EXAMINEE_ROWS[0].record, 6);
}

TEST(List, ListCountBoundsTheListAndZeroMeansOneHundred) {
    struct Case {
        const char* kensuu;
        std::size_t rows;
    };
    const Case cases[] = {{"3", 3}, {"0", 100}, {"abc", 100}, {"", 100}};
    // 120 visits exceed the fallback of 100, so a missing limit would show as 120 rows.
    std::vector<Visit> many(120, Visit{});
    for (const Case& c : cases) {
        Folder f;
        f.visits(many);
        f.setting(qv::settings::REPORT_KENSUU, c.kensuu);
        Session s;
        s.start(f);
        EXPECT_EQ(s.rows().size(), c.rows) << c.kensuu;
        // The limit cuts off the oldest visits: whatever the count, the list starts with the last
        // record.
        EXPECT_EQ(s.records().front(), 120);
    }
}

TEST(List, DateChoicesStopAfter151Dates) {
    Folder f;
    std::vector<Visit> visits;
    // Adding 1000 and dropping the first digit pads the day to three digits, so 7 gives 1007 and
    // then 007. The 160 texts need only differ from one another; they are not calendar dates.
    for (int d = 0; d < 160; ++d) visits.push_back(visit_on("2020/01/" + std::to_string(1000 + d).substr(1)));
    f.visits(visits);
    Session s;
    s.start(f);
    const auto entries = s.d.rows("COMBO1");
    // One blank entry and 151 dates make 152. Taken from the newest, the dates run from 159 down
    // to 009, and the nine oldest are left out.
    ASSERT_EQ(entries.size(), 152u);
    EXPECT_EQ(entries[1], " 2020/01/159");
    EXPECT_EQ(entries[151], " 2020/01/009");
}

TEST(List, ChosenDateListsThatDateWithinTheWindowAfterItsNewestVisit) {
    Folder f;
    // Oldest first: two visits of 05/01, then four of other dates, then one more of 05/01 and 05/09.
    f.visits({visit_on("2024/05/01"), visit_on("2024/05/01"), visit_on("2024/05/03"), visit_on("2024/05/04"),
              visit_on("2024/05/05"), visit_on("2024/05/01"), visit_on("2024/05/09")});
    f.setting(qv::settings::REPORT_KENSUU, "4");
    Session s;
    s.start(f);
    // The first match from the newest end is record 6. The count of 4 then covers records 5, 4, 3
    // and 2, of which only record 2 has the date; record 1 has it too but lies outside the window.
    s.d.choose("COMBO1", " 2024/05/01");
    EXPECT_EQ(s.records(), (std::vector<long>{6, 2})) << "the first match and the 4 visits after it are examined";
    // Entry 0 is the blank choice: it lifts the date, and the count of 4 limits the whole list
    // again.
    s.d.choose("COMBO1", 0);
    EXPECT_EQ(s.rows().size(), 4u);
}

TEST(List, EmptyDataAfterRowsWereShownEmptiesTheList) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    ASSERT_EQ(s.rows().size(), 1u);
    // DATA is emptied behind the running program, so the rebuild has to clear the rows and dates
    // it showed before, not just add nothing.
    f.write_bytes("DATA", "");
    s.d.click("BUTTON16");
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.d.rows("COMBO1"), std::vector<std::string>{" "});
}

TEST(List, OptionsAreReadAtEveryRebuildAndStoredAtOnce) {
    Folder f;
    f.write_bytes("SAIK_MK", std::string("2") + std::string(255, ' '));
    Session s;
    s.start(f);
    EXPECT_EQ(s.d.control("CHECK1").value(), 0);
    EXPECT_EQ(s.d.control("CHECK2").value(), 1) << "any number above 0 ticks the box";
    EXPECT_FALSE(std::filesystem::exists(f.program() / "LDH_INS")) << "reading a missing option file never creates it";
    // CHECK1 goes from 0 to 1 and CHECK2 from 1 to 0. Both files are then checked without a
    // rebuild in between, so the click itself must store the option.
    s.d.click("CHECK1");
    s.d.click("CHECK2");
    EXPECT_EQ(f.program_bytes("LDH_INS").substr(0, 20), "1" + std::string(19, ' '));
    EXPECT_EQ(f.bytes("SAIK_MK").substr(0, 20), "0" + std::string(19, ' ')) << "SAIK_MK lies with the database";
    EXPECT_EQ(s.state().LDH_INS, "1");
    EXPECT_EQ(s.d.active_form().focused(), nullptr) << "the focus goes back to the window";
}

TEST(List, SectionChoicesFromTheNameListsAndTheirSavedPositions) {
    Folder f;
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,医師A\r\n2,医師B\r\n"));
    Session s;
    s.start(f);
    EXPECT_EQ(s.d.rows("COMBO6"), (std::vector<std::string>{std::string(42, ' '), " 医師A" + std::string(42, ' '),
                                                            " 医師B" + std::string(42, ' ')}));
    EXPECT_EQ(s.d.rows("COMBO2"), std::vector<std::string>{std::string(42, ' ')}) << "KENSASYA missing";
    // reportone keeps the lists hidden: the choice is made as reportwide's user makes it, and its
    // handler raised; a change stores the whole row.
    s.d.control("COMBO7").set_list_index(2);
    s.d.rt().raise("COMBO7_CHANGE");
    // The row holds four positions of ten bytes each, left-aligned and padded with blanks; COMBO7
    // owns the second.
    EXPECT_EQ(f.program_bytes("TANTOU_B").substr(0, 40), "0         2         0         0         ");
    // With one name left, the saved position 2 points past the end of the list when the rebuild
    // reads it.
    f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,医師A\r\n"));
    s.d.click("BUTTON16");
    EXPECT_EQ(s.d.control("COMBO7").list_index(), 0) << "a saved position past the names shows the blank entry";
    EXPECT_EQ(f.program_bytes("TANTOU_B").substr(10, 10), "2         ") << "the file keeps the old number";
}

}  // namespace
}  // namespace reportone_test
