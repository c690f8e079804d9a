// Typing results into the grid rows of the data-entry form, as a person does: text into a row box,
// Enter, and what the visit being entered holds, what the box shows, where the focus went and whether
// the page was drawn again.
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "entry_rows_fixture.h"
#include "labedit/entry_focus.h"
#include "runtime/text_metrics.h"

namespace labedit_test {
namespace {

using qv::labedit::kCurrent;

TEST(EntryRows, ACommitStoresByTheKindOfTheRowsItemMovesOnAndRedrawsWhereItsPageDoes) {
    struct Case {
        int page, row;
        std::string typed;
        int item;  // 0: the row's value is not a result item
        std::string stored;
        const char* box;  // after the commit, where no redraw writes it
        int focus_row;
        bool redraw;  // the flag cell is written again
    };
    const Case cases[] = {
        // Plain values: right-aligned in 10, shown after two blanks; an empty entry clears.
        {0, 1, "30", 1, "        30", "          30", 2, true},
        {0, 5, "", 5, "", "  ", 6, true},
        {1, 1, "  98 ", 23, "        98", "          98", 2, true},
        {1, 1, "　98　", 23, "        98", "          98", 2, true},
        {0, 6, "abc", 6, "       abc", "         abc", 7, true},
        // An entry as wide as its field (7 bytes in DATA), a full-width character two of them.
        {0, 7, "1234567", 7, "   1234567", "     1234567", 8, true},
        {0, 7, "あいうa", 7, "   あいうa", "     あいうa", 8, true},
        // Sections that end without the redraw leave the flag cell blank.
        {2, 6, "5", 110, "         5", "           5", 7, false},
        {4, 3, "黄色", 137, "      黄色", "        黄色", 4, false},
        // An empty entry of the two percentages that keep the aligned blanks.
        {9, 6, "", 224, "          ", kRedrawOwnsTheBox, 7, true},
        {9, 7, "", 225, "          ", kRedrawOwnsTheBox, 8, true},
        // Texts: as typed, trimmed, no redraw.
        {8, 2, " 7:30 ", 192, "7:30", "7:30", 3, false},
        {6, 12, "ｱﾆｻｷｽ", 170, "ｱﾆｻｷｽ", "ｱﾆｻｷｽ", 13, false},
        // Grades: the code stored, the mark shown.
        {3, 9, "+", 98, "1", "        (＋)", 10, false},
        {3, 1, "(2+)", 39, "2", kRedrawOwnsTheBox, 2, true},
        {8, 1, "", 191, "", kRedrawOwnsTheBox, 2, true},
        // ECG codes: stored aligned, the finding text shown, no redraw.
        {7, 1, "0", 53, "         0", "        ", 2, false},
        {7, 2, "", 54, "", "        ", 3, false},
        {7, 3, "42", 55, "        42", "42", 4, false},
        // Row 14 off the lipid page.
        {1, 14, "123", 104, "       123", "         123", 15, true},
        {7, 14, "", 44, "", kRedrawOwnsTheBox, 15, true},
        {4, 14, "+-", 140, "0.5", kRedrawOwnsTheBox, 15, true},
        {8, 14, "a text of ", 207, "a text of", "a text of", 15, false},
        {9, 14, "99", 232, "        99", "          99", 15, false},
        // Rows below 14 in the same engine.
        {1, 15, "1.5", 105, "       1.5", "         1.5", 16, true},
        {1, 18, "1.2", 83, "       1.2", "         1.2", 19, true},
        {1, 18, "abc", 83, "       abc", kRedrawOwnsTheBox, 19, true},
        {0, 18, "7.0", 15, "       7.0", "         7.0", 19, true},
        {2, 16, "12.5", 120, "      12.5", "        12.5", 17, true},
        {2, 18, "40", 122, "        40", kRedrawOwnsTheBox, 19, true},
        {3, 15, "", 126, "", "  ", 16, true},
        {3, 17, "0.8", 127, "       0.8", kRedrawOwnsTheBox, 18, true},
        // The lipid rows of page 0: an empty entry clears, though it read as blanks for the lines.
        {0, 15, "50", 13, "        50", kRedrawOwnsTheBox, 16, true},
        {0, 16, "", 14, "", "  ", 17, true},
        {0, 17, "120", 76, "       120", kRedrawOwnsTheBox, 18, true},
        // The urine sediment of page 4: an empty entry clears and moves on, without a redraw.
        {4, 17, "", 65, "", "", 18, false},
        {4, 18, "", 66, "", "", 19, false},
        // The row that moves two rows down, and the one that moves five.
        {10, 5, "3.1", 248, "       3.1", kRedrawOwnsTheBox, 7, true},
    };
    for (const Case& c : cases) {
        Registrable f;
        Open o(f, 1);
        enter_row(o.s, c.page, c.row, c.typed);
        const std::string what = typed_on(c.page, c.row, c.typed);
        EXPECT_EQ(item(o, c.item), c.stored) << what;
        expect_commit_shows(o, {c.page, c.row, c.box, c.focus_row, c.redraw}, what);
    }
}

TEST(EntryRows, TypingWithoutEnterOnlyBlanksTheFlagCell) {
    Registrable f;
    stored_item(f, 1, "300");
    f.master("KIJUN.DA", KijunMaster().range(1, "10", "40", "10", "40").lines());
    Open o(f, 1);
    EXPECT_EQ(o.s.d.text("EDIT277"), " H");
    // The caret after the value, as a click there puts it (the focus selects the value).
    o.s.d.focus("EDIT247");
    const int end = static_cast<int>(o.s.d.text("EDIT247").size());
    o.s.d.control("EDIT247").user_select(end, end);
    o.s.d.type("EDIT247", "5");
    EXPECT_EQ(o.s.d.text("EDIT277"), "");
    EXPECT_EQ(qv::trimmed(item(o, 1)), "300") << "the stored value stays until Enter";
    o.s.d.enter("EDIT247");
    EXPECT_EQ(qv::trimmed(item(o, 1)), "3005");
    EXPECT_EQ(o.s.d.text("EDIT277"), " H") << "the redraw flags the new value";
}

TEST(EntryRows, EnterWithTheCaretInsideJoinsBothSidesAndASecondLineBreakStays) {
    Registrable f;
    Open o(f, 1);
    qv::Control& box = o.s.d.control("EDIT247");
    box.set_text("");
    o.s.d.type("EDIT247", "35");
    box.user_select(1, 1);
    o.s.d.enter("EDIT247");
    EXPECT_EQ(item(o, 1), "        35");
    // A pasted text with two line breaks: the first is the Enter, the second stays in the entry.
    box.set_text("");
    box.user_edit("1\r\n2\r\n", 5);
    EXPECT_EQ(item(o, 1), qv::right_align("12\r\n", 10));
}

// The Rh row of page 3 takes a grade without a redraw, so its box keeps what the commit wrote.
TEST(EntryRows, AGradeIsTypedAsItsCodeItsShorthandOrItsMark) {
    struct Case {
        std::string typed, stored, mark;
    };
    const Case cases[] = {
        {"-", "-1", "(－)"},
        {"+", "1", "(＋)"},
        {"+-", "0.5", "(±)"},
        {"(－)", "-1", "(－)"},
        {"(＋)", "1", "(＋)"},
        {"(2+)", "2", "(2+)"},
        {"(3+)", "3", "(3+)"},
        {"(4+)", "4", "(4+)"},
        {"(5+)", "5", "(5+)"},
        {"(±)", "0.5", "(±)"},
        {".5", ".5", "(±)"},
        {"0.5", "0.5", "(±)"},
        {"-1", "-1", "(－)"},
        {"3rd", "3rd", "(3+)"},
        {"", "", "    "},
        // Zero, or no leading number: cleared without a word.
        {"0", "", "    "},
        {"(-)", "", "    "},
        {"neg", "", "    "},
    };
    for (const Case& c : cases) {
        Registrable f;
        Open o(f, 1);
        enter_row(o.s, 3, 9, c.typed);
        EXPECT_EQ(item(o, 98), c.stored) << "\"" << c.typed << "\"";
        EXPECT_EQ(o.s.d.text("EDIT255"), "        " + c.mark) << "\"" << c.typed << "\"";
        EXPECT_TRUE(o.s.d.control("EDIT256").has_focus());
    }
    // Enter on a box that shows a mark commits that mark again.
    Registrable f;
    Open o(f, 1);
    enter_row(o.s, 3, 9, "2");
    o.s.d.focus("EDIT255");
    const int end = static_cast<int>(qv::utf8_length(o.s.d.text("EDIT255")));
    o.s.d.control("EDIT255").user_select(end, end);
    o.s.d.enter("EDIT255");
    EXPECT_EQ(item(o, 98), "2");
}

TEST(EntryRows, AGradeAboveFivePlusIsCautionedAndCleared) {
    for (const std::string typed : {"6", "1.5", "-2"}) {
        Registrable f;
        stored_item(f, 98, "1");
        Open o(f, 1);
        o.s.d.expect_message("CAUTION!", "定性検査の入力は、(5+)までです！    ");
        enter_row(o.s, 3, 9, typed);
        EXPECT_EQ(item(o, 98), "") << typed;
        EXPECT_EQ(o.s.d.text("EDIT255"), "            ") << typed;
        EXPECT_TRUE(o.s.d.control("EDIT256").has_focus()) << typed;
    }
}

TEST(EntryRows, TheSerumMarksGoToTheirBoxesBesideTheGrid) {
    const struct {
        int row;
        const char* box;
    } rows[] = {{10, "EDIT338"}, {11, "EDIT339"}, {12, "EDIT359"}};
    for (const auto& r : rows) {
        Registrable f;
        Open o(f, 1);
        enter_row(o.s, 3, r.row, "+-");
        EXPECT_EQ(o.s.d.text(r.box), "(±)") << r.box;
        enter_row(o.s, 3, r.row, "");
        EXPECT_EQ(o.s.d.text(r.box), "    ") << r.box;
    }
}

TEST(EntryRows, APickRowRefusesTypingAndClearsTheChoiceItHad) {
    Registrable f;
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::TEXT_1, "尿酸結晶");
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::TEXT_3, "シュウ酸Ca");
    Open o(f, 1);
    ASSERT_EQ(st(o).VISIT_CRYSTAL[1][kCurrent], "尿酸結晶");
    o.s.d.expect_message("BAD DATA", "右下のコンボ・ボックスから選択して下さい。 ");
    enter_row(o.s, 5, 1, "abc");
    EXPECT_EQ(st(o).VISIT_CRYSTAL[1][kCurrent], "");
    EXPECT_EQ(o.s.d.text("EDIT247"), "");
    EXPECT_TRUE(o.s.d.control("EDIT247").has_focus()) << "the focus stays on the refused row";
    EXPECT_EQ(o.s.d.text("EDIT277"), "") << "no redraw";
    // An empty entry clears the choice and moves on.
    enter_row(o.s, 5, 5, "");
    EXPECT_EQ(st(o).VISIT_CRYSTAL[3][kCurrent], "");
    EXPECT_TRUE(o.s.d.control("EDIT252").has_focus());
    // The stool condition keeps its choice in a result item.
    o.s.d.expect_message("BAD DATA", "右下のコンボ・ボックスから選択して下さい。 ");
    enter_row(o.s, 6, 7, "x");
    EXPECT_EQ(item(o, 166), "");
}

TEST(EntryRows, ASedimentRowRefusesTypingAndClearsBothItemsOfItsChoice) {
    struct Row {
        int row, item, rest;
    };
    const Row rows[] = {{15, 63, 272}, {16, 64, 273}, {17, 65, 274}, {18, 66, 275}};
    for (const Row& r : rows) {
        Registrable f;
        stored_item(f, r.item, "1-4/HP");
        stored_item(f, r.rest, "F");
        Open o(f, 1);
        ASSERT_EQ(item(o, r.item), "1-4/HP F") << "the line is whole in its first item";
        o.s.d.scroll_to("VSCROLL1", 40);
        o.s.d.control(row_box(r.row)).set_focus();
        o.s.d.type(row_box(r.row), "3");
        EXPECT_EQ(item(o, r.item), "1-4/HP F") << "row " << r.row << ": nothing stored without Enter";
        o.s.d.expect_message("BAD DATA", "右下のコンボ・ボックスから選択して下さい。 ");
        o.s.d.enter(row_box(r.row));
        EXPECT_EQ(item(o, r.item), "") << "row " << r.row;
        EXPECT_EQ(item(o, r.rest), "") << "row " << r.row;
        EXPECT_EQ(o.s.d.text(row_box(r.row)), "") << "row " << r.row;
        EXPECT_TRUE(o.s.d.control(row_box(r.row)).has_focus()) << "row " << r.row;
        EXPECT_EQ(st(o).GRID_PAGE, 4);
    }
}

TEST(EntryRows, EmptyingAGramStainRemovesItsLinesAndItsJudgement) {
    Registrable f;
    f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::TEXT_3, "GPC");
    stored_item(f, 161, "1");
    comment_b(f, 5, "GRAM染色１／GPC：(＋)");
    comment_b(f, 12, "GRAM染色１／GPC：(＋)");
    comment_b(f, 13, "GRAM染色２／GNR：(2+)");
    comment_b(f, 15, "GRAM染色１／old：(－)");
    Open o(f, 1);
    enter_row(o.s, 6, 1, "");
    const auto& b = st(o).COMMENT_SLOTS_B;
    EXPECT_EQ(b[5], "GRAM染色１／GPC：(＋)") << "slots 1 to 10 are not the grid's";
    EXPECT_EQ(b[12], "");
    EXPECT_EQ(b[13], "GRAM染色２／GNR：(2+)") << "another stain's line stays";
    EXPECT_EQ(b[15], "");
    EXPECT_EQ(item(o, 161), "");
    EXPECT_EQ(st(o).VISIT_GRAM[1][kCurrent], "");
    EXPECT_EQ(o.s.d.text("EDIT248"), "");
    EXPECT_TRUE(o.s.d.control("EDIT248").has_focus());
}

TEST(EntryRows, AGramJudgementWritesTheLineOfTheStainAsStored) {
    Registrable f;
    f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::TEXT_4, "GNR");
    comment_b(f, 11, "MRSA line of another visit");
    comment_b(f, 14, "GRAM染色２／old：(－)");
    Open o(f, 1);
    o.s.d.scroll_to("VSCROLL1", 60);
    // A stain typed into row 3 without Enter was never chosen: the line names the stored one.
    o.s.d.control("EDIT249").set_text("");
    o.s.d.type("EDIT249", "typed");
    enter_row(o.s, 6, 4, "+");
    const auto& b = st(o).COMMENT_SLOTS_B;
    EXPECT_EQ(b[12], "GRAM染色２／GNR：(＋)");
    EXPECT_EQ(b[14], "");
    EXPECT_EQ(item(o, 163), "1");
    // No grade: the line goes.
    enter_row(o.s, 6, 4, "neg");
    EXPECT_EQ(st(o).COMMENT_SLOTS_B[12], "");
    // No stain stored: the prefix and the colon meet.
    enter_row(o.s, 6, 6, "2");
    EXPECT_EQ(st(o).COMMENT_SLOTS_B[12], "GRAM染色３／：(2+)");
}

TEST(EntryRows, TheMrsaAndTrichophytonLinesFollowTheirGradeInTheFirstFreeSlot) {
    struct Line {
        int page, row, item;
        std::string caption;
    };
    const Line lines[] = {{4, 2, 99, "ＭＲＳＡ："}, {11, 3, 264, "白癬菌(爪)："}, {11, 5, 266, "白癬菌(皮膚)："}};
    for (const Line& l : lines) {
        Registrable f;
        comment_b(f, 12, "GRAM染色１／GPC：(＋)");
        Open o(f, 1);
        const auto& b = st(o).COMMENT_SLOTS_B;
        enter_row(o.s, l.page, l.row, "+");
        EXPECT_EQ(b[11], l.caption + "(＋)");
        enter_row(o.s, l.page, l.row, "(2+)");
        EXPECT_EQ(b[11], l.caption + "(2+)");
        EXPECT_EQ(b[12], "GRAM染色１／GPC：(＋)") << "other captions untouched";
        EXPECT_EQ(b[13], "");
        // A text that is no grade empties the item and keeps the line.
        enter_row(o.s, l.page, l.row, "x");
        EXPECT_EQ(item(o, l.item), "");
        EXPECT_EQ(b[11], l.caption + "(2+)");
        enter_row(o.s, l.page, l.row, "");
        EXPECT_EQ(b[11], "") << l.caption;
    }
}

TEST(EntryRows, TheHcvRowsOfPage9AreChosenFromTheListOnly) {
    for (const int row : {3, 4}) {
        Registrable f;
        stored_item(f, 218 + row, "1");
        Open o(f, 1);
        o.s.d.expect_message("BAD DATA", "右下のコンボ・ボックスから選択して下さい。 ");
        enter_row(o.s, 9, row, "1");
        EXPECT_EQ(item(o, 218 + row), "") << row;
        EXPECT_TRUE(o.s.d.control(row_box(row)).has_focus()) << row;
    }
}

TEST(EntryRows, WithEveryReportSlotTakenTheGradeIsStoredWithoutItsLine) {
    Registrable f;
    for (std::size_t k = 11; k <= 20; ++k) comment_b(f, k, "line " + std::to_string(k));
    Open o(f, 1);
    enter_row(o.s, 4, 2, "+");
    EXPECT_EQ(item(o, 99), "1");
    for (std::size_t k = 11; k <= 20; ++k) EXPECT_EQ(st(o).COMMENT_SLOTS_B[k], "line " + std::to_string(k));
}

TEST(EntryRows, TheHcvRnaQuantityTakesItsCodesAndNumbersAboveZero) {
    struct Case {
        std::string typed, stored;
        bool caution;
    };
    const Case cases[] = {
        {"11", "  検出せず", false},
        {"22", "     <1.2+", false},
        {"33", "   8.0以上", false},
        {"5.8", "       5.8", false},
        {"11.0", "      11.0", false},
        {"3abc", "      3abc", false},
        {"0", "", true},
        {"-3", "", true},
        {"abc", "", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        Registrable f;
        Open o(f, 1);
        if (c.caution) o.s.d.expect_message("CAUTION!", "HCV-RNAの入力方法に従って下さい!");
        enter_row(o.s, 9, 2, c.typed);
        EXPECT_EQ(item(o, 220), c.stored) << "\"" << c.typed << "\"";
        EXPECT_TRUE(o.s.d.control("EDIT249").has_focus()) << c.typed;
    }
}

TEST(EntryRows, AstAltAndPlateletsRecomputeTheFib4Index) {
    Registrable f;
    stored_item(f, 2, "25");
    stored_item(f, 37, "20.0");
    Open o(f, 1);
    enter_row(o.s, 0, 1, "30");
    EXPECT_EQ(item(o, 290), "      1.50") << "50 × 30 / (200 × 5)";
    enter_row(o.s, 2, 1, "");
    EXPECT_EQ(item(o, 290), "") << "no platelets";
    enter_row(o.s, 2, 1, "20");
    enter_row(o.s, 0, 2, "");
    EXPECT_EQ(item(o, 290), "") << "no ALT";
    enter_row(o.s, 0, 2, "25");
    EXPECT_EQ(item(o, 290), "      1.50");
}

TEST(EntryRows, AnEntryWithoutACp932FormIsRefusedAtEnter) {
    Registrable f;
    stored_item(f, 1, "30");
    Open o(f, 1);
    o.s.d.expect_message("BAD DATA", "入力できない文字が含まれています。\r\n(この文字はファイルに記録できません)");
    enter_row(o.s, 0, 1, "12😀");
    EXPECT_EQ(qv::trimmed(item(o, 1)), "30");
    EXPECT_EQ(o.s.d.text("EDIT247"), "");
    EXPECT_TRUE(o.s.d.control("EDIT247").has_focus());
}

TEST(EntryRows, AnEcgCodeShowsItsFindingFromTheMaster) {
    Registrable f;
    f.master("EKG_LONG", {{"1", "正常範囲内"}, {"12", "洞性徐脈の所見があります"}});
    Open o(f, 1);
    enter_row(o.s, 7, 4, "012");
    EXPECT_EQ(item(o, 56), "       012") << "stored as typed";
    EXPECT_EQ(o.s.d.text("EDIT250"), "洞性徐脈の所見") << "the finding in 14 bytes";
    enter_row(o.s, 7, 5, "1");
    EXPECT_EQ(o.s.d.text("EDIT251"), "正常範囲内    ");
}

// A visit with the body measures of the worked example of the spot-urine estimates.
struct SpotUrine : Registrable {
    explicit SpotUrine(const std::string& height = "170", const std::string& sex = "1") {
        data(1, qv::data_file::SEX, sex);
        data(1, qv::data_file::HEIGHT, height);
        data(1, qv::data_file::WEIGHT, "65");
    }
};

TEST(EntryRows, SpotUrineResultsGiveTheSaltAndPotassiumEstimates) {
    SpotUrine f;
    stored_item(f, 227, "150");
    stored_item(f, 231, "50");
    Open o(f, 1);
    enter_row(o.s, 9, 8, "100");
    EXPECT_EQ(item(o, 228), "      14.5");
    EXPECT_EQ(item(o, 292), "      10.4");
    EXPECT_EQ(item(o, 293), "       3.0");
    EXPECT_EQ(item(o, 294), "      1827");
    EXPECT_EQ(o.s.d.text("EDIT256"), "        14.5");
    EXPECT_EQ(o.s.d.text("EDIT286"), "    ") << "a man, and range 112 without his limits";
    EXPECT_TRUE(o.s.d.control("EDIT255").has_focus());
    // The sodium row moves on to the potassium row; an empty sodium clears every estimate.
    enter_row(o.s, 9, 9, "");
    for (int n : {227, 228, 292, 293, 294}) EXPECT_EQ(item(o, n), "") << n;
    EXPECT_EQ(o.s.d.text("EDIT256"), " ");
    EXPECT_TRUE(o.s.d.control("EDIT259").has_focus());
    // The potassium row recomputes the ratio and the excretion alone.
    enter_row(o.s, 9, 9, "150");
    enter_row(o.s, 9, 13, "");
    EXPECT_EQ(item(o, 293), "");
    EXPECT_EQ(item(o, 294), "");
    EXPECT_EQ(item(o, 228), "      14.5");
    EXPECT_EQ(o.s.d.text("EDIT259"), " ");
    enter_row(o.s, 9, 13, "50");
    EXPECT_EQ(item(o, 294), "      1827");
}

TEST(EntryRows, ASmallHeightWithholdsTheEstimatesAndBlanksRowTenAtOnce) {
    SpotUrine f("89");
    stored_item(f, 227, "150");
    stored_item(f, 231, "50");
    stored_item(f, 228, "14.5");
    Open o(f, 1);
    enter_row(o.s, 9, 8, "100");
    EXPECT_EQ(item(o, 226), "       100");
    for (int n : {228, 292, 293, 294}) EXPECT_TRUE(qv::is_blank(item(o, n))) << n;
    EXPECT_EQ(o.s.d.text("EDIT286"), " ");
    EXPECT_EQ(o.s.d.text("EDIT256"), "            ") << "no figure left standing";
    EXPECT_TRUE(o.s.d.control("EDIT254").has_focus()) << "the focus stays on the row";
}

TEST(EntryRows, AnUnknownSexGivesNoSaltIntakeByTheKawasakiFormula) {
    SpotUrine f("170", "");
    stored_item(f, 227, "150");
    Open o(f, 1);
    enter_row(o.s, 9, 8, "100");
    EXPECT_TRUE(qv::is_blank(item(o, 228)));
    EXPECT_EQ(item(o, 292), "      10.4");
}

TEST(EntryRows, TheKawasakiRowRefusesTheFocusAndKeepsTheFigure) {
    SpotUrine f;
    stored_item(f, 227, "150");
    Open o(f, 1);
    enter_row(o.s, 9, 8, "100");
    o.s.d.expect_message("塩分摂取量(川崎式)", qv::piece("自動計算項目なので入力できません。"));
    o.s.d.focus("EDIT256");
    EXPECT_EQ(item(o, 228), "      14.5") << "the figure that registration stores";
    EXPECT_EQ(o.s.d.text("EDIT256"), "        14.5");
    EXPECT_EQ(o.s.d.form("FORM4").focused(), nullptr) << "nothing can be typed over it";
}

TEST(EntryRows, TypingInTheCreatinineRowWithoutEnterKeepsTheFiguresInStepWithTheStoredValues) {
    SpotUrine f;
    stored_item(f, 226, "100");
    stored_item(f, 227, "150");
    Open o(f, 1);
    o.s.d.scroll_to("VSCROLL1", 90);
    o.s.d.control("EDIT254").set_text("");
    o.s.d.type("EDIT254", "1");
    EXPECT_TRUE(qv::is_blank(item(o, 293))) << "no potassium";
    EXPECT_EQ(item(o, 226), "       100") << "nothing committed";
}

TEST(EntryRows, ACommittedTotalBilirubinSetsTheIcterusGrade) {
    struct Case {
        std::string typed, mark, code;
    };
    const Case cases[] = {
        {"1.2", "(－)", "-1"}, {"-0.5", "(－)", "-1"}, {"1.21", "(±)", "0.5"},
        {"2", "(±)", "0.5"},   {"3", "(＋)", "1.0"},   {"3.01", "(2+)", "2.0"},
        {"0", "", ""},         {"abc", "", ""},        {"", "", ""},
    };
    for (const Case& c : cases) {
        Registrable f;
        stored_item(f, 102, "5");
        Open o(f, 1);
        enter_row(o.s, 0, 12, c.typed);
        EXPECT_EQ(o.s.d.text("EDIT339"), c.mark) << c.typed;
        EXPECT_EQ(item(o, 102), c.code) << c.typed;
    }
    // A keystroke without Enter leaves the grade alone.
    Registrable f;
    stored_item(f, 102, "5");
    Open o(f, 1);
    o.s.d.type("EDIT258", "9");
    EXPECT_EQ(qv::trimmed(item(o, 102)), "5");
}

TEST(EntryRows, ABloodGroupIsStoredAsTypedUnlessItHoldsTheWordForGroup) {
    Registrable f;
    Open o(f, 1);
    enter_row(o.s, 3, 8, "ＡＢ");
    EXPECT_EQ(item(o, 97), "ＡＢ");
    EXPECT_EQ(o.s.d.text("EDIT254"), "         ＡＢ");
    EXPECT_TRUE(o.s.d.control("EDIT255").has_focus());
    o.s.d.expect_message("caution!", qv::piece("入力データに「型」が含まれています！"));
    enter_row(o.s, 3, 8, "A型");
    EXPECT_EQ(item(o, 97), "");
    EXPECT_EQ(o.s.d.text("EDIT254"), "         ");
    EXPECT_TRUE(o.s.d.control("EDIT254").has_focus());
}

TEST(EntryRows, AnEcgGradeIsTypedAsItsNumberItsLetterOrTheKanaOfItsKey) {
    struct Case {
        std::string typed, stored;
    };
    const Case cases[] = {
        {"1", "         1"}, {"a", "         1"}, {"ﾁ", "         1"},  {"B", "         2"},
        {"ｺ", "         2"}, {"c", "         3"}, {"ｿ", "         3"},  {"ｼ", "         4"},
        {"4", "         4"}, {"5", "         5"}, {"Ａ", "        Ａ"}, {"", ""},
    };
    for (const Case& c : cases) {
        Registrable f;
        Open o(f, 1);
        enter_row(o.s, 7, 11, c.typed);
        EXPECT_EQ(st(o).VISIT_ECG_GRADE[kCurrent], c.stored) << c.typed;
        EXPECT_TRUE(o.s.d.control("EDIT258").has_focus()) << c.typed;
        EXPECT_EQ(st(o).GRID_PAGE, 7);
    }
}

TEST(EntryRows, TheSaltQuestionnaireTakesOneOfItsThreeAnswers) {
    const std::pair<std::string, std::string> cases[] = {
        {"1", "1.好き"}, {"2.普通", "2.普通"}, {"3", "3.嫌い"}, {"4", ""}, {"好き", ""}, {"", ""},
    };
    for (const auto& [typed, answer] : cases) {
        Registrable f;
        stored_item(f, 229, "2.普通");
        Open o(f, 1);
        enter_row(o.s, 9, 11, typed);
        EXPECT_EQ(item(o, 229), answer) << typed;
        EXPECT_EQ(o.s.d.text("EDIT257"), qv::right_align(answer, 10)) << typed;
        EXPECT_TRUE(o.s.d.control("EDIT258").has_focus()) << typed;
    }
}

TEST(EntryRows, AGripStrengthKeepsItsHandsLineInTheFirstTenSlots) {
    Registrable f;
    comment_b(f, 1, "other");
    comment_b(f, 3, "x * 握力(右)：old");
    Open o(f, 1);
    // Loading already rebuilt the lines from the stored values: none stored, none left.
    enter_row(o.s, 11, 11, "35.5");
    const auto& b = st(o).COMMENT_SLOTS_B;
    EXPECT_EQ(b[1], "other");
    EXPECT_EQ(b[2], "* 握力(右)：35.5 (kgw)");
    EXPECT_EQ(item(o, 283), "      35.5");
    EXPECT_TRUE(o.s.d.control("EDIT258").has_focus());
    enter_row(o.s, 11, 12, "30");
    EXPECT_EQ(b[3], "* 握力(左)：30 (kgw)");
    enter_row(o.s, 11, 11, "");
    EXPECT_EQ(b[2], "");
    EXPECT_EQ(b[3], "* 握力(左)：30 (kgw)");
    EXPECT_EQ(o.s.d.text("EDIT287"), "") << "no redraw";
}

// The calculated lipid lines among the comment slots, in slot order.
std::vector<std::string> calculated_lines(const Open& o) {
    std::vector<std::string> out;
    for (const std::string& line : st(o).COMMENT_SLOTS_A)
        if (line.find("計算値") != std::string::npos) out.push_back(line);
    return out;
}

TEST(EntryRows, TotalCholesterolRebuildsTheCalculatedLipidLines) {
    struct Case {
        std::string tg, ldl, meal;
        std::vector<std::string> lines;  // the calculated lines left
    };
    const Case cases[] = {
        {"150", "", "1", {"* LDLc計算値：130 (mg/dl) ob"}},
        {"399", "", "1", {"* LDLc計算値：80 (mg/dl) ob"}},
        {"150", "", "2", {"* LDLc計算値：計算不能"}},
        {"150", "", "0", {}},
        {"150", "125", "1", {}},
    };
    for (const Case& c : cases) {
        Registrable f;
        f.master("KIJUN.DA", KijunMaster().range(49, "70", "139", "70", "139").lines());
        f.data(1, qv::data_file::SEX, "1");
        f.set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, c.meal);
        stored_item(f, 13, "60");
        stored_item(f, 14, c.tg);
        stored_item(f, 76, c.ldl);
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "* LDLc計算値：1 (mg/dl) ob", 11);
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "an own line", 2);
        Open o(f, 1);
        // Loading rebuilt the lines already; a commit of total cholesterol builds them afresh.
        enter_row(o.s, 0, 14, "220");
        const auto& a = st(o).COMMENT_SLOTS_A;
        const std::string what = "TG " + c.tg + ", LDL " + c.ldl + ", meal " + c.meal;
        EXPECT_EQ(calculated_lines(o), c.lines) << what;
        EXPECT_EQ(a[2], "an own line") << what;
        EXPECT_EQ(item(o, 12), "       220") << what;
        EXPECT_TRUE(o.s.d.control("EDIT261").has_focus()) << what;
        EXPECT_NE(o.s.d.text("EDIT290"), "") << what << ": page 0 redrawn";
    }
    // Triglycerides from 400 to 599 give the non-HDL-C line, flagged against the LDL-C range.
    Registrable f;
    f.master("KIJUN.DA", KijunMaster().range(49, "70", "139", "70", "139").lines());
    f.data(1, qv::data_file::SEX, "1");
    stored_item(f, 13, "60");
    stored_item(f, 14, "420");
    Open o(f, 1);
    enter_row(o.s, 0, 14, "220");
    EXPECT_EQ(calculated_lines(o),
              (std::vector<std::string>{"* LDLc計算値：計算不能", "* non-HDLc計算値：160 (mg/dl) H"}));
    // An empty total cholesterol removes both.
    enter_row(o.s, 0, 14, "");
    EXPECT_EQ(calculated_lines(o), std::vector<std::string>{});
    EXPECT_EQ(item(o, 12), "");
}

// Every calculated lipid line among the comment slots, in slot order.
std::vector<std::string> lipid_lines(const Open& o) {
    std::vector<std::string> out;
    for (const std::string& line : st(o).COMMENT_SLOTS_A)
        if (line.find("計算値") != std::string::npos || line.find("比：") != std::string::npos) out.push_back(line);
    return out;
}

// A visit with lipid results, an LDL-C range of 70 to 139 for both sexes and a TC range of 130 to 219.
struct LipidVisit {
    std::string tc, hdl, tg, ldl, meal = "1", sex = "1";
};
void store_lipids(Registrable& f, const LipidVisit& v) {
    f.master("KIJUN.DA",
             KijunMaster().range(12, "130", "219", "130", "219").range(49, "70", "139", "80", "129").lines());
    f.data(1, qv::data_file::SEX, v.sex);
    f.set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, v.meal);
    stored_item(f, 12, v.tc);
    stored_item(f, 13, v.hdl);
    stored_item(f, 14, v.tg);
    stored_item(f, 76, v.ldl);
}

TEST(EntryRows, HdlTgAndLdlRowsRebuildTheirCalculatedLipidLines) {
    using Lines = std::vector<std::string>;
    struct Case {
        LipidVisit visit;
        int row;
        std::string typed;
        Lines lines;
    };
    const std::string ldl = "* LDLc計算値：", tc = "* T C計算値：", ratio = "* LDLc/HDLc比：";
    const std::string non_hdl = "* non-HDLc計算値：";
    const Case cases[] = {
        // HDL-C: the Friedewald LDL-C against range 49, TG up to 399 computed.
        {{"220", "", "150", ""}, 15, "50", {ldl + "140 (mg/dl) H"}},
        {{"220", "", "150", "", "1", "2"}, 15, "50", {ldl + "140 (mg/dl) H"}},
        {{"220", "", "150", "", "1", ""}, 15, "50", {ldl + "140 (mg/dl) ob"}},
        {{"220", "", "399", ""}, 15, "50", {ldl + "90 (mg/dl) ob"}},
        // Meal: "1" alone is fasting, "0" gives no line, nothing chosen or any other code cannot be computed.
        {{"220", "", "150", "", ""}, 15, "50", {ldl + "計算不能"}},
        {{"220", "", "150", "", "0"}, 15, "50", {}},
        {{"220", "", "150", "", "-1"}, 15, "50", {ldl + "計算不能"}},
        {{"220", "", "150", "", "2"}, 15, "50", {ldl + "計算不能"}},
        // HDL-C zero, negative or emptied: no line needing it.
        {{"220", "", "150", ""}, 15, "0", {}},
        {{"220", "", "150", ""}, 15, "-5", {}},
        {{"", "", "", "120"}, 15, "-5", {}},
        {{"220", "50", "450", "120"}, 15, "", {}},
        // HDL-C with a measured LDL-C: the ratio, " H" from 1.5 as shown, for sex 1 or 2 only.
        {{"", "", "150", "58"}, 15, "40", {tc + "128 (mg/dl) L", ratio + "1.5 H"}},
        {{"", "", "150", "57"}, 15, "40", {tc + "127 (mg/dl) L", ratio + "1.4 ob"}},
        {{"", "", "", "150", "1", ""}, 15, "50", {ratio + "3.0 ob"}},
        {{"", "", "", "60"}, 15, "70", {ratio + "0.9 ob"}},
        // TG: from 400 the LDL-C cannot be computed and the non-HDL-C line stands, to 599.
        {{"230", "60", "", ""}, 16, "399", {ldl + "90 (mg/dl) ob"}},
        {{"230", "60", "", ""}, 16, "400", {ldl + "計算不能", non_hdl + "170 (mg/dl) H"}},
        {{"230", "60", "", "", "1", "2"}, 16, "599", {ldl + "計算不能", non_hdl + "170 (mg/dl) H"}},
        {{"230", "60", "", ""}, 16, "600", {ldl + "計算不能"}},
        {{"100", "150", "", ""}, 16, "450", {ldl + "計算不能", non_hdl + "-50 (mg/dl) L"}},
        {{"230", "60", "450", ""}, 16, "", {}},
        // Measured LDL-C: the TC line and the ratio, the calculated LDL-C line left as it stood.
        {{"", "50", "150", ""}, 17, "120", {tc + "200 (mg/dl) ob", ratio + "2.4 H"}},
        {{"220", "50", "150", ""}, 17, "120", {ldl + "140 (mg/dl) H", ratio + "2.4 H"}},
        {{"", "50", "399.5", ""}, 17, "120", {tc + "計算不能", ratio + "2.4 H"}},
        {{"", "50", "150", "", "0"}, 17, "120", {ratio + "2.4 H"}},
        {{"", "50", "150", "120"}, 17, "", {}},
    };
    for (const Case& c : cases) {
        Registrable f;
        store_lipids(f, c.visit);
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "an own line", 2);
        Open o(f, 1);
        enter_row(o.s, 0, c.row, c.typed);
        const LipidVisit& v = c.visit;
        const std::string what = "row " + std::to_string(c.row) + " \"" + c.typed + "\" on TC " + v.tc + ", HDL " +
                                 v.hdl + ", TG " + v.tg + ", LDL " + v.ldl + ", meal \"" + v.meal + "\", sex \"" +
                                 v.sex + "\"";
        EXPECT_EQ(lipid_lines(o), c.lines) << what;
        EXPECT_EQ(st(o).COMMENT_SLOTS_A[2], "an own line") << what;
        EXPECT_TRUE(o.s.d.control(row_box(c.row + 1)).has_focus()) << what;
        EXPECT_NE(o.s.d.text(flag_cell(c.row)), "") << what << ": page 0 redrawn";
    }
}

TEST(EntryRows, ARebuiltLipidLineTakesTheFirstFreeSlotAndNoneWhenAllAreTaken) {
    // An own line holding a caption goes with the rebuild; the line takes the first free slot, here
    // after the own line and the time after the meal.
    Registrable f;
    store_lipids(f, {"220", "", "150", ""});
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "mine", 1);
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "see * LDLc計算値：old", 5);
    Open o(f, 1);
    enter_row(o.s, 0, 15, "50");
    EXPECT_EQ(st(o).COMMENT_SLOTS_A[1], "mine");
    EXPECT_EQ(st(o).COMMENT_SLOTS_A[3], "* LDLc計算値：140 (mg/dl) H");
    EXPECT_EQ(st(o).COMMENT_SLOTS_A[5], "");
    // Every biochemistry slot (1 to 6, 10 to 13) taken: no line, and no slot changed.
    Registrable full;
    store_lipids(full, {"220", "", "150", "58"});
    for (std::size_t slot : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13})
        full.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "own " + std::to_string(slot), slot);
    Open o2(full, 1);
    enter_row(o2.s, 0, 15, "40");
    for (std::size_t slot : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13})
        EXPECT_EQ(st(o2).COMMENT_SLOTS_A[slot], "own " + std::to_string(slot));
    EXPECT_EQ(st(o2).COMMENT_SLOTS_A[7], "") << "slots 7 to 9 are never used";
    EXPECT_EQ(lipid_lines(o2), std::vector<std::string>{});
}

}  // namespace
}  // namespace labedit_test
