// sheetspec's list and what it hands over: the marks of TOKU, the rows of one date and of one examinee,
// the refusals, and the hand-over to specentry (at once) or through specpicker.
#include "window_fixture.h"

#include <algorithm>

namespace sheetspec_test {
namespace {

// Record 4 has the done, printable and reported marks, record 3 the printable mark alone, and
// record 1 none, so each mark's column is seen both filled and blank.
TEST(SheetspecList, RowsShowTheMarksOfTokuAndSind2) {
    Folder f;
    f.specific({visit("2024/05/01"), visit("2024/05/02", "1"), visit("2024/05/02"), visit("2024/05/02")});
    f.status(4, {{4, "1", "1", "1"}, {3, "", "1", ""}});
    // This sets the reported flag of record 3 in TOKU's second layout. If the list read that
    // layout, row 1 would end in 報告済.
    qv::testsupport::put_fields(f.labfiles(), qv::toku::LAYOUT_2, 3, {{&qv::toku::TOKU_FLAG, 46, "1"}});
    Session s;
    s.start(f);
    // The newest record comes first, and record 2 is left out because it is of check-up 1.
    EXPECT_EQ(s.records(), (std::vector<long>{4, 3, 1}));
    const auto rows = s.rows();
    // Positions count CP932 bytes from 1 with both ends included: 66 to 106 is 41 bytes, 29 of
    // marks and 12 of blanks.
    EXPECT_EQ(qv::sjis_width(rows[0]), 106);
    EXPECT_EQ(bytes_of(rows[0], 66, 106), qv::to_cp932(" |   済   | 印刷可  | 報告済 ") + std::string(12, ' '));
    EXPECT_EQ(bytes_of(rows[1], 37, 46), std::string(10, ' ')) << "the date of the row above";
    EXPECT_EQ(bytes_of(rows[1], 66, 94), qv::to_cp932(" |        | 印刷可  |        ")) << "TOKU_2 is not ours";
}

TEST(SheetspecList, ADateWithoutVisitsAndTheLookupsShowEveryDate) {
    Folder f;
    std::vector<Visit> v = {visit("2024/05/01"), visit("2024/05/01"), visit("2024/05/02", "1")};
    for (Visit& x : v) x.id = "7";
    // The examinee's chain names all three records; the lookup below keeps its order but drops
    // record 3, which is of check-up 1.
    v[0].chain = {1, 2, 3};
    f.specific(v);
    qv::testsupport::write_index(f.labfiles(), 7, {{7, 1}});
    Session s;
    s.start(f);
    s.d.expect_message("NO DATA", "指定した日付の健診受診者はいません。   ");
    s.d.choose("COMBO1", 1);  // 2024/05/02: only a visit of another check-up
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1}));
    s.enter("EDIT316", "7");
    EXPECT_EQ(s.records(), (std::vector<long>{1, 2}));
    for (const std::string& row : s.rows()) EXPECT_EQ(bytes_of(row, 37, 46), "2024/05/01") << row;
    EXPECT_EQ(s.state().PERSON_LIST_MODE, 1);
    EXPECT_EQ(s.hand_over(), (HandOver{"specentry", "3211         2"})) << "the examinee's list hands over at once";
}

// The sounds add up over a session, so their absence after the wrong date has to be checked before
// the zero ID is entered.
TEST(SheetspecList, RefusalsAreABoxOrTheSoundAlone) {
    Folder f;
    f.specific({visit("2024/05/01")});
    Session s;
    s.start(f);
    s.d.expect_message("BAD DATE", "日付の入力形式に誤りがあります。  ");
    s.enter("EDIT5", "2024/5/01");
    EXPECT_TRUE(s.d.sounds().empty()) << "a wrong date is refused by the box alone";
    s.enter("EDIT316", "0");
    EXPECT_EQ(s.d.sounds(), (std::vector<std::string>{"CP.WAV"})) << "a zero ID by the sound alone";
    EXPECT_EQ(s.d.text("EDIT316"), "");
}

// Record 123 is the newest and so stands in row 0; its three digits show how the hand-over pads a
// longer number, and it alone is given the ID 4711.
void hundred_twenty_three_visits(const Folder& f) {
    std::vector<Visit> v(123, visit("2024/05/01", "3"));
    v[122].id = "  4711";
    f.checkups({"A", "B", "特定健診"});
    f.choose({"3"});
    f.visits(v);
    f.status(123, {});
    qv::write_setting(f.labfiles(), qv::settings::KENSUU_KEN, "200");
}

TEST(SheetspecHandOver, StraightToSpecentryWithoutAPause) {
    Folder f;
    hundred_twenty_three_visits(f);
    f.write_bytes("PSLOCK_4", "");
    Session s;
    s.d.install_program("specentry");
    s.start(f);
    // This is the mode a lookup by ID leaves behind; with it set, the double click does not go
    // through specpicker.
    s.module->s().PERSON_LIST_MODE = 1;
    s.d.double_click_row("LIST1", 0);
    EXPECT_EQ(s.d.clipboard(), "321123       3");
    EXPECT_EQ(s.d.started().back().requested, "specentry");
    EXPECT_EQ(std::count(s.d.sleeps().begin(), s.d.sleeps().end(), 0.1), 0) << "specentry starts at once";
    EXPECT_TRUE(s.d.ended());
    EXPECT_EQ(f.bytes("PSLOCK_4"), qv::lock_record::record(true)) << "the hand-over keeps the lock";
    EXPECT_TRUE(std::filesystem::exists(f.file("DANTAIMEI_4")));
}

TEST(SheetspecHandOver, ThroughSpecpicker) {
    // The first three characters of a good reply are replaced by "321" and the rest is passed on;
    // nullptr stands for a reply that must leave the window open.
    const std::pair<const char*, const char*> cases[] = {{"325ABC", "321ABC"}, {" ZZZ ", nullptr}};
    for (const auto& [reply, handed] : cases) {
        Folder f;
        hundred_twenty_three_visits(f);
        Session s;
        s.d.install_program("specentry");
        // The callback plays the picker: it checks that the examinee's ID arrived without its
        // leading blanks, then leaves its reply on the clipboard.
        s.d.install_program("specpicker", [&] {
            EXPECT_EQ(s.d.clipboard(), "3214711");
            s.d.platform().clipboard.set_text(reply);
        });
        s.start(f);
        s.d.double_click_row("LIST1", 0);
        EXPECT_EQ(s.d.ended(), handed != nullptr) << reply;
        if (handed) EXPECT_EQ(s.d.clipboard(), handed);
        else EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    }
}

}  // namespace
}  // namespace sheetspec_test
