// sheetgen's bulletin board with its judgement-entry box, the multiple-printing dialog's buttons and
// narrowed lists, the ID box's examinee without a check-up, and which search boxes a search empties.
#include "common/cp932.h"
#include "sheetgen_fixture.h"

namespace sheetgen_test {
namespace {

// Counted from the start of the whole file, so it fits record 1 alone; the field that begins here
// is 60 bytes wide, blanks included.
constexpr std::size_t kJudgementEntryPrinted = 1730;  // MEMO_LINE(7) of SIND2 record 1

TEST(Board, TheJudgementEntryBoxShowsAndStoresItsMarkAtOnce) {
    Folder f;
    f.checkup_visits({visit("2024/05/01", "1", "寿限無寿限無五劫の"), visit("2024/05/02", "1", "山田太郎")});
    // This has to follow checkup_visits, which ends by writing blank status records for each visit
    // and would wipe the marks if it ran second.
    f.status(2, {{1, "", "1", "", ""}, {2, "", "0", "", ""}});
    Session s;
    s.start(f);
    // Newest first puts record 2 on row 0 and record 1 on row 1. Row 1 is the one opened below,
    // because the byte offset above holds for record 1 only.
    ASSERT_EQ(s.records(), (std::vector<long>{2, 1}));
    s.d.choose("LIST1", 1);
    // A kanji or kana takes two bytes in CP932, so 16 bytes keep eight of the nine characters and
    // the final の is cut off.
    EXPECT_EQ(s.d.text("FORM3.EDIT27"), "寿限無寿限無五劫  様") << "16 bytes of the row's name";
    EXPECT_EQ(s.d.control("FORM3.CHECK1").value(), 1);
    EXPECT_EQ(s.d.control("FORM3.CHECK1").text(), "判定入力用印刷済み(previous)");

    const std::string before = f.bytes("SIND2");
    s.d.click("FORM3.CHECK1");
    // The expected file is the old one with a single field replaced: the digit and 59 blanks.
    // Comparing every byte of it also proves that the neighbouring fields and record 2 stay as
    // they were.
    std::string expected = before;
    expected.replace(kJudgementEntryPrinted, 60, "0" + std::string(59, ' '));
    EXPECT_EQ(f.bytes("SIND2"), expected) << "only the field changes, at once";
    EXPECT_FALSE(s.d.form("MAINFORM").enabled()) << "the window waits for OK";
    EXPECT_TRUE(s.d.control("FORM3.TEXT2").visible());
    s.d.click("FORM3.CHECK1");
    expected.replace(kJudgementEntryPrinted, 1, "1");
    EXPECT_EQ(f.bytes("SIND2"), expected);
    s.d.click("FORM3.RADIO1");
    EXPECT_FALSE(s.d.control("FORM3.RADIO1").has_focus()) << "the board takes the focus back";
    s.d.click("FORM3.BUTTON16");
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    // bytes_of counts from 1 and includes both ends. In CP932 the text is one blank, two bytes of
    // kanji and one blank, which makes the four bytes 97 to 100 of the second mark column.
    EXPECT_EQ(bytes_of(s.rows()[1], 97, 100), qv::to_cp932(" 済 ")) << "the list shows the mark";

    s.d.choose("LIST1", 0);
    EXPECT_EQ(s.d.control("FORM3.CHECK1").value(), 0) << "\"0\" leaves the box empty";
}

// Any sheet program's mark in NOTE_B(7) shows as reported; opened and closed, the board changes no byte.
TEST(Board, EverySheetsReportMarkShowsReportedAndOpeningChangesNothing) {
    // The number names the radio button expected to be set: 1 for a mark that counts as reported,
    // 2 for "0" or a blank field.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 1}, {"3", 1}, {"0", 2}, {"", 2}};
    for (const auto& [mark, radio] : cases) {
        SCOPED_TRACE(std::string("NOTE_B(7) \"") + mark + "\"");
        Folder f;
        f.checkup_visits({visit("2024/05/01")});
        f.status(1, {{1, "", "1", "", mark}});
        // Taken before the session starts, so the comparison at the end covers the start of the
        // program as well as the opening and closing of the board.
        const std::string before = f.bytes("SIND2");
        Session s;
        s.start(f);
        s.d.choose("LIST1", 0);
        EXPECT_EQ(s.d.control(radio == 1 ? "FORM3.RADIO1" : "FORM3.RADIO2").value(), 1);
        s.d.close("FORM3");
        EXPECT_EQ(f.bytes("SIND2"), before);
    }
}

// The two lists draw the line differently. Of the numbers 1, -1, 0 and blank, the main window
// lists only record 1, while the dialog lists records 2 and 1; a blank number is left out like a
// zero.
TEST(PrintDialog, ListsEveryCheckupNumberButZero) {
    Folder f;
    f.checkup_visits(
        {visit("2024/05/01"), visit("2024/05/02", "-1"), visit("2024/05/03", "0"), visit("2024/05/04", "")});
    Session s;
    s.start(f);
    EXPECT_EQ(s.records(), (std::vector<long>{1})) << "the main list takes the numbers from 1";
    s.d.expect_message("caution", qv::piece("Ｂ４単票用紙専用"));
    s.d.click("BUTTON58");
    EXPECT_EQ(s.d.last_dialog()->icon, qv::Icon::Exclamation) << "the caution, unlike the other sheets'";
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{2, 1}));
}

TEST(PrintDialog, ResetAndUnselectAndTheNarrowedLists) {
    Folder f;
    f.checkups({"総合健診", "人間ドック"});
    f.visits({visit("2023/05/01"), visit("2024/05/02"), visit("2024/05/03"), visit("2024/05/04", "2")});
    // The four reported marks tell a comparison by value from one by text: "01" equals 1 as a
    // number but not as stored characters, and "2" has a wording of its own.
    f.status(4, {{1, "", "", "", "1"}, {2, "", "", "", "2"}, {3, "", "", "", "01"}, {4, "", "", "", "1"}});
    Session s;
    // Fixes what the year list offers: with the clock in 2024 its entry 1 is 2024 and its entry 3
    // is 2022.
    s.d.now({2024, 6, 1});
    s.start(f);
    s.d.expect_message("caution", qv::piece("Ｂ４単票用紙専用"));
    s.d.click("BUTTON58");
    EXPECT_EQ(s.d.control("FORM4.BUTTON36").text(), "RESET");
    EXPECT_EQ(s.d.control("FORM4.BUTTON35").text(), "選択解除");
    const qv::DrawOp* label = s.d.surface("FORM4").find_text("健診名 ：");
    ASSERT_TRUE(label) << "the check-up list's label is drawn";
    EXPECT_EQ(std::pair(label->x1, label->y1), std::pair(315, 52));
    EXPECT_EQ(label->colour, qv::standard_palette()[1]) << "over its shadow";
    EXPECT_FALSE(s.d.form("FORM4").find("EDIT35")) << "the hint is drawn, not a box";
    for (const char* choice : {"FORM4.COMBO2", "FORM4.COMBO3"})
        EXPECT_EQ(s.d.control(choice).font(), (qv::Font{qv::kMincho, 18})) << choice;
    // Reads the report column of each row. Both wordings fill its six bytes exactly, three kanji
    // or two kanji with two brackets, and a row without a mark gives six blanks.
    const auto present = [&s] {
        std::vector<std::string> marks;
        for (const std::string& row : s.d.rows("FORM4.LIST4"))
            marks.push_back(qv::cp932_to_utf8(bytes_of(row, 96, 101)));
        return marks;
    };
    EXPECT_EQ(present(), (std::vector<std::string>{"報告済", "報告済", "済(事)", "報告済"})) << "the full list";
    s.d.choose("FORM4.COMBO3", 1);  // 2024
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{4, 3, 2}));
    // Rows 4, 3 and 2 hold "1", "01" and "2". The full list above worded all three, but after the
    // year is chosen only the exact text "1" still does.
    EXPECT_EQ(present(), (std::vector<std::string>{"報告済", "      ", "      "}))
        << "a narrowed list shows only the report stored as \"1\"";
    s.d.choose("FORM4.COMBO3", 3);  // 2022
    EXPECT_TRUE(s.d.rows("FORM4.LIST4").empty()) << "a year without visits: the sound alone, no box";
    // One sound for each of the two year choices. The record of sounds keeps growing through the
    // session, so the count of two after RESET shows that RESET added none.
    EXPECT_EQ(s.d.sounds(), (std::vector<std::string>{"CP.WAV", "CP.WAV"}));

    s.d.click("FORM4.BUTTON36");
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{4, 3, 2, 1}));
    EXPECT_EQ(s.d.control("FORM4.COMBO3").list_index(), 0);
    EXPECT_EQ(s.d.sounds().size(), 2u) << "RESET lists silently";
    // The second choice adds to the first instead of replacing it, since the list allows several
    // rows to be selected for printing.
    s.d.choose("FORM4.LIST4", 0);
    s.d.choose("FORM4.LIST4", 2);
    ASSERT_EQ(s.d.control("FORM4.LIST4").selected_rows(), (std::vector<int>{0, 2}));
    s.d.click("FORM4.BUTTON35");
    EXPECT_TRUE(s.d.control("FORM4.LIST4").selected_rows().empty());
    EXPECT_EQ(s.d.rows("FORM4.LIST4").size(), 4u) << "the rows stay";
}

// Examinee 21 has a check-up visit; 22's visits are deleted or without a check-up; 23 is not issued.
TEST(Lookup, AnExamineeNeverExaminedLeavesTheListAndItsRoad) {
    Folder f;
    // The chains hold record numbers, which follow the order of the visits passed below: this one
    // is record 2, the next is record 3 and the deleted one is record 4.
    Visit head = visit("2024/05/02", "1", "佐藤一郎");
    head.chain = {2};
    Visit never = visit("2024/05/03", "0", "鈴木次郎");
    never.chain = {3, 4};
    Visit deleted = qv::testsupport::deleted_visit();
    f.checkup_visits({visit("2024/05/01"), head, never, deleted});
    // Each pair leads from an ID to the record where that examinee's chain starts: 21 to record 2
    // and 22 to record 3. ID 23 gets no pair.
    qv::testsupport::write_index(f.labfiles(), 22, {{21, 2}, {22, 3}});
    Session s;
    s.start(f);
    s.enter("EDIT316", "21");
    ASSERT_EQ(s.records(), (std::vector<long>{2}));
    s.d.expect_message("NOT EXIST DATA", "このＩＤの受診者は健診を受診したことがありません。　　  ");
    // ID 22 is known but has nothing to list, since record 3 carries check-up number 0 and record
    // 4 is deleted. The list and mode left by ID 21 must therefore survive the message.
    s.enter("EDIT316", "22");
    EXPECT_EQ(s.records(), (std::vector<long>{2})) << "the list stays";
    EXPECT_EQ(s.state().PERSON_LIST_MODE, 1);
    EXPECT_EQ(s.d.text("EDIT316"), "");
    EXPECT_TRUE(s.d.control("EDIT316").has_focus());
    s.d.expect_message("NOT EXIST DATA", "このＩＤの受診者は登録されていません。　　  ");
    s.enter("EDIT316", "23");
    // An unknown ID, unlike 22, does refill the list, and with that the mode falls back to 0, so
    // the hand-over goes through the picker again.
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1})) << "not registered: the full list";
    EXPECT_EQ(s.state().PERSON_LIST_MODE, 0);
    EXPECT_EQ(s.hand_over(), (HandOver{"genpicker", "321123"}));
}

TEST(Search, EachBoxEmptiesOnlyItsPartnersAsItIsTyped) {
    struct Case {
        const char* typed;
        std::vector<std::string> emptied, kept;
    };
    // The partners are not symmetrical: EDIT50 empties EDIT5, yet typing in EDIT5 leaves EDIT50
    // alone. EDIT3 and EDIT5 empty each other.
    const Case cases[] = {
        {"EDIT3", {"EDIT5"}, {"EDIT50"}},
        {"EDIT5", {"EDIT3"}, {"EDIT50"}},
        {"EDIT50", {"EDIT5"}, {"EDIT3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Folder f;
        f.checkup_visits({visit("2024/05/01")});
        Session s;
        s.start(f);
        s.d.focus(c.typed);
        // Filled after the focus has moved, because taking the focus can empty boxes too; this way
        // only the typing can account for what is gone.
        for (const char* box : {"EDIT3", "EDIT5", "EDIT50"})
            if (box != std::string(c.typed)) s.d.control(box).set_text("x");
        s.d.type(c.typed, "1");
        for (const std::string& box : c.emptied) EXPECT_EQ(s.d.text(box), "") << box;
        for (const std::string& box : c.kept) EXPECT_EQ(s.d.text(box), "x") << box;
    }
}

TEST(Search, TheIdBoxTakesTheFocusFromEverySearch) {
    Folder f;
    f.checkups({"総合健診", "人間ドック"});
    f.visits({visit("2024/05/01")});
    f.status(1, {});
    Session s;
    s.start(f);
    s.d.choose("COMBO4", 1);
    // Both search fields hold something before the focus moves, and no text is typed into the ID
    // box, so the focus alone has to clear them. Entry 0 of the name list is its blank one.
    s.d.control("EDIT50").set_text("山田");
    s.d.focus("EDIT316");
    EXPECT_EQ(s.d.text("EDIT50"), "");
    EXPECT_EQ(s.d.control("COMBO4").list_index(), 0);
}

}  // namespace
}  // namespace sheetgen_test
