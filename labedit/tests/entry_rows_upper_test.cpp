// Typing into grid rows 14 to 18 on the pages of the urine sediment, the stool, the glucose profiles,
// the special tests, the added items and the derived results: what each row stores and shows, where the
// focus goes, and the stain and salt lines that page 5 keeps among the report comments.
#include "common/sjis_text.h"
#include "entry_rows_fixture.h"
#include "labedit/entry_focus.h"

namespace labedit_test {
namespace {

using qv::labedit::kCurrent;

// Where a row's value is held in the visit being entered.
struct Held {
    enum class In { Result, Added, Salt } in = In::Result;
    int n = 0;
};
constexpr Held at(int item) { return {Held::In::Result, item}; }
constexpr Held added_item(int k) { return {Held::In::Added, k}; }
constexpr Held kSalt1{Held::In::Salt, 1};

std::string held(const Open& o, Held h) {
    const auto n = static_cast<std::size_t>(h.n);
    switch (h.in) {
    case Held::In::Result: return item(o, h.n);
    case Held::In::Added: return st(o).EXTRA_ITEM[n][kCurrent];
    case Held::In::Salt: return st(o).VISIT_SALT[n][kCurrent];
    }
    return {};
}

TEST(EntryRowsUpper, ACommitStoresByTheKindOfTheRowsItemMovesOnAndRedrawsWhereItsPageDoes) {
    struct Case {
        int page, row;
        std::string typed;
        Held held;
        std::string stored;
        const char* box;  // after the commit and its redraw
        int focus_row;
        bool redraw;  // the flag cell is written again
    };
    const std::string twelve_blanks(12, ' ');
    const Case cases[] = {
        // Page 5: the stains and the salt are chosen from the list; Enter on them empty clears and moves on.
        {5, 14, "", at(148), "", "", 15, false},
        {5, 15, "+", at(149), "1", "        (＋)", 16, true},
        {5, 16, "", at(150), "", "", 17, false},
        {5, 17, "(3+)", at(151), "3", "        (3+)", 18, true},
        {5, 18, "", kSalt1, "", "", 19, false},
        // Page 6: egg findings as text (a "+" is a word there, not a grade), their judgements as grades.
        {6, 15, "+-", at(173), "0.5", "        (±)", 16, true},
        {6, 16, "+", at(174), "+", "+", 17, false},
        {6, 17, "", at(175), "", twelve_blanks.c_str(), 18, true},
        {6, 18, "　回虫　", at(176), "回虫", "回虫", 19, false},
        // Page 7: the GTT urine sugars, then the first time label.
        {7, 15, "+", at(45), "1", "        (＋)", 16, true},
        {7, 16, "3", at(46), "3", "        (3+)", 17, true},
        {7, 17, "", at(47), "", twelve_blanks.c_str(), 18, true},
        {7, 18, "午後1時", at(183), "午後1時", "午後1時", 19, false},
        // Page 8: a mark typed into a glucose row is a plain text; a time label has no length limit.
        {8, 15, "(2+)", at(208), "      (2+)", "        (2+)", 16, true},
        {8, 16, "0", at(209), "", twelve_blanks.c_str(), 17, true},
        {8, 17, "食後１時間", at(210), "食後１時間", "食後１時間", 18, false},
        {8, 18, "95", at(211), "        95", "          95", 19, true},
        // Page 9: the troponin grade among three values.
        {9, 15, "1.25", at(233), "      1.25", "        1.25", 16, true},
        {9, 16, "+-", at(234), "0.5", "        (±)", 17, true},
        {9, 16, "abc", at(234), "", twelve_blanks.c_str(), 17, true},
        {9, 17, "22.5", at(235), "      22.5", "        22.5", 18, true},
        {9, 18, "1.1", at(236), "       1.1", "         1.1", 19, true},
        // Page 10: two insulin values and the first two added items, which never go into the results.
        {10, 15, "12", at(258), "        12", "          12", 16, true},
        {10, 16, "あいうえa", at(259), " あいうえa", "   あいうえa", 17, true},
        {10, 17, "8.5", added_item(1), "       8.5", kRedrawOwnsTheBox, 18, true},
        {10, 18, "", added_item(2), "", kRedrawOwnsTheBox, 19, true},
        // Page 11: the rows before the derived results pass over them; these take a value unredrawn.
        {11, 15, "1.2", at(287), "       1.2", "         1.2", 17, true},
        {11, 17, "10", at(289), "        10", "          10", 19, true},
    };
    for (const Case& c : cases) {
        Registrable f;
        Open o(f, 1);
        enter_row(o.s, c.page, c.row, c.typed);
        const std::string what = typed_on(c.page, c.row, c.typed);
        EXPECT_EQ(held(o, c.held), c.stored) << what;
        expect_commit_shows(o, {c.page, c.row, c.box, c.focus_row, c.redraw}, what);
    }
}

TEST(EntryRowsUpper, AGradeThatIsNoMarkIsCautionedAndClearedOnEveryPage) {
    const struct {
        int page, row, item;
    } rows[] = {{5, 15, 149}, {6, 17, 175}, {7, 17, 47}, {8, 16, 209}, {9, 16, 234}};
    for (const auto& r : rows) {
        for (const std::string typed : {"6", "1.5", "-2"}) {
            Registrable f;
            stored_item(f, r.item, "1");
            Open o(f, 1);
            o.s.d.expect_message("CAUTION!", "定性検査の入力は、(5+)までです！    ");
            enter_row(o.s, r.page, r.row, typed);
            EXPECT_EQ(item(o, r.item), "") << "page " << r.page << " \"" << typed << "\"";
            EXPECT_EQ(o.s.d.text(row_box(r.row)), std::string(12, ' ')) << "page " << r.page;
            EXPECT_TRUE(o.s.d.control(row_box(r.row + 1)).has_focus()) << "page " << r.page;
        }
    }
}

TEST(EntryRowsUpper, TheAddedItemsOfPage10ChangeNoResult) {
    Registrable f;
    std::vector<std::string> wbcc(qv::wbcc::VALUE_COUNT);
    wbcc[qv::wbcc::ADDED_ITEM_BASE] = "4.5";
    wbcc[qv::wbcc::ADDED_ITEM_BASE + 1] = "77";
    f.wbcc(1, wbcc);
    Open o(f, 1);
    ASSERT_EQ(st(o).EXTRA_ITEM[2][kCurrent], "        77");
    const auto results = st(o).RESULTS[kCurrent];
    enter_row(o.s, 10, 17, "5.25");
    EXPECT_EQ(st(o).EXTRA_ITEM[1][kCurrent], "      5.25");
    enter_row(o.s, 10, 18, "");
    EXPECT_EQ(st(o).EXTRA_ITEM[2][kCurrent], "");
    EXPECT_EQ(st(o).RESULTS[kCurrent], results);
}

TEST(EntryRowsUpper, TheDerivedRowsOfPage11RefuseTheFocusSoNoTypedFigureIsRegistered) {
    const struct {
        int row, item;
        const char* name;
    } rows[] = {{16, 288, "eGFR(ml/min)"}, {18, 290, "FIB-4index"}};
    for (const auto& r : rows) {
        Registrable f;
        Open o(f, 1);
        o.s.d.scroll_to("VSCROLL1", 110);
        const std::string figure = item(o, r.item);
        o.s.d.expect_message(r.name, qv::piece("自動計算項目なので入力できません。"));
        o.s.d.focus(row_box(r.row));
        EXPECT_EQ(o.s.d.form("FORM4").focused(), nullptr) << r.row << ": nothing can be typed over it";
        EXPECT_EQ(item(o, r.item), figure) << r.row;
    }
}

// ---- page 5: the stain and salt lines ------------------------------------------------------------

// A visit whose stain list (the request master's fifth column) holds three stains.
class StainVisit : public Registrable {
public:
    StainVisit() {
        std::vector<qv::MasterLine> lines(3, irai_line("", "内科"));
        lines[0][4] = "ギムザ";
        lines[1][4] = "メチレン青";
        lines[2][4] = "パパニコロウ";
        master("IRAI.DA", lines);
    }
};

// The slots of COMMENT_SLOTS_B that hold a caption.
std::vector<std::size_t> slots_holding(const Open& o, const std::string& caption) {
    std::vector<std::size_t> out;
    const auto& b = st(o).COMMENT_SLOTS_B;
    for (std::size_t k = 1; k < b.size(); ++k)
        if (b[k].find(caption) != std::string::npos) out.push_back(k);
    return out;
}

TEST(EntryRowsUpper, AStainsJudgementKeepsItsLineInTheFirstFreeReportSlot) {
    StainVisit f;
    stored_item(f, 148, "3");
    comment_b(f, 4, "単染色１／in the first ten");
    comment_b(f, 11, "own line");
    comment_b(f, 14, "単染色２／メチレン青：(－)");
    Open o(f, 1);
    const auto& b = st(o).COMMENT_SLOTS_B;
    enter_row(o.s, 5, 15, "+");
    EXPECT_EQ(item(o, 149), "1");
    EXPECT_EQ(o.s.d.text("EDIT261"), "        (＋)");
    EXPECT_EQ(b[12], "単染色１／パパニコロウ：(＋)");
    EXPECT_TRUE(o.s.d.control("EDIT262").has_focus());
    EXPECT_EQ(o.s.d.text("EDIT291"), " *");
    // A new grade replaces the line; every other line stays.
    enter_row(o.s, 5, 15, "(2+)");
    EXPECT_EQ(slots_holding(o, "単染色１／"), (std::vector<std::size_t>{4, 12}));
    EXPECT_EQ(b[12], "単染色１／パパニコロウ：(2+)");
    EXPECT_EQ(b[4], "単染色１／in the first ten") << "slots 1 to 10 are not the grid's";
    EXPECT_EQ(b[11], "own line");
    EXPECT_EQ(b[14], "単染色２／メチレン青：(－)") << "the other stain's line";
    // A stain typed into row 14 without Enter was never chosen: the line names the stored one, which
    // the row shows again after the redraw.
    o.s.d.control("EDIT260").set_text("");
    o.s.d.type("EDIT260", "typed");
    o.s.d.control("EDIT261").set_text("");
    o.s.d.type("EDIT261", "-");
    o.s.d.enter("EDIT261");
    EXPECT_EQ(b[12], "単染色１／パパニコロウ：(－)");
    EXPECT_EQ(o.s.d.text("EDIT260"), "パパニコロウ");
    // No grade, or no grade kept: the line goes, the stain stays.
    o.s.d.expect_message("CAUTION!", "定性検査の入力は、(5+)までです！    ");
    enter_row(o.s, 5, 15, "7");
    EXPECT_EQ(b[12], "");
    enter_row(o.s, 5, 15, "+");
    enter_row(o.s, 5, 15, "abc");
    EXPECT_EQ(b[12], "");
    enter_row(o.s, 5, 15, "+");
    enter_row(o.s, 5, 15, "");
    EXPECT_EQ(slots_holding(o, "単染色１／"), std::vector<std::size_t>{4});
    EXPECT_EQ(item(o, 149), "");
    EXPECT_EQ(qv::trimmed(item(o, 148)), "3");
    EXPECT_EQ(o.s.d.text("EDIT260"), "パパニコロウ");
}

TEST(EntryRowsUpper, TheSecondStainsRowsKeepItsLineAndNoOther) {
    StainVisit f;
    stored_item(f, 150, "1");
    comment_b(f, 11, "単染色１／メチレン青：(＋)");
    Open o(f, 1);
    const auto& b = st(o).COMMENT_SLOTS_B;
    enter_row(o.s, 5, 17, "+-");
    EXPECT_EQ(b[12], "単染色２／ギムザ：(±)");
    EXPECT_TRUE(o.s.d.control("EDIT264").has_focus());
    // Without a stain chosen the caption and the colon meet.
    enter_row(o.s, 5, 16, "");
    enter_row(o.s, 5, 17, "4");
    EXPECT_EQ(b[12], "単染色２／：(4+)");
    EXPECT_EQ(b[11], "単染色１／メチレン青：(＋)");
}

TEST(EntryRowsUpper, WithEveryReportSlotTakenAStainsJudgementIsStoredWithoutItsLine) {
    StainVisit f;
    stored_item(f, 148, "1");
    for (std::size_t k = 11; k <= 20; ++k) comment_b(f, k, "line " + std::to_string(k));
    Open o(f, 1);
    enter_row(o.s, 5, 15, "2");
    EXPECT_EQ(item(o, 149), "2");
    for (std::size_t k = 11; k <= 20; ++k) EXPECT_EQ(st(o).COMMENT_SLOTS_B[k], "line " + std::to_string(k));
}

// A stain or salt of page 5 and the grade that judges it, each chosen and judged before.
struct ChosenRow {
    int row;
    Held chosen;
    std::string stored, caption;
    int judgement;
};
const ChosenRow kChosenRows[] = {
    {14, at(148), "1", "単染色１／", 149},
    {16, at(150), "2", "単染色２／", 151},
    {18, kSalt1, "リン酸塩", "塩類１／", 153},
};

TEST(EntryRowsUpper, AChosenRowOfPage5RefusesTypingAndEmptyingItTakesItsLineAndGrade) {
    for (const ChosenRow& r : kChosenRows) {
        StainVisit f;
        if (r.chosen.in == Held::In::Salt) f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::TEXT_1, r.stored);
        else stored_item(f, r.chosen.n, r.stored);
        stored_item(f, r.judgement, "1");
        comment_b(f, 5, r.caption + "in the first ten");
        comment_b(f, 11, "other line");
        comment_b(f, 15, r.caption + "old：(＋)");
        Open o(f, 1);
        const std::string what = "row " + std::to_string(r.row);
        auto& e = const_cast<qv::labedit::EntryState&>(st(o));
        e.PICK_STAIN = e.PICK_SALT = 1;
        // Typed text is refused and clears the choice; the line and the grade stay.
        o.s.d.expect_message("BAD DATA", "右下のコンボ・ボックスから選択して下さい。 ");
        enter_row(o.s, 5, r.row, "abc");
        EXPECT_EQ(held(o, r.chosen), "") << what;
        EXPECT_EQ(o.s.d.text(row_box(r.row)), "") << what;
        EXPECT_TRUE(o.s.d.control(row_box(r.row)).has_focus()) << what;
        EXPECT_EQ(qv::trimmed(item(o, r.judgement)), "1") << what;
        EXPECT_EQ(st(o).COMMENT_SLOTS_B[15], r.caption + "old：(＋)") << what;
        EXPECT_NE(r.chosen.in == Held::In::Salt ? e.PICK_SALT : e.PICK_STAIN, 0) << what << ": the list stays armed";
        // Emptied: the line and the grade go, and the focus moves to the grade's row.
        o.s.d.control(row_box(r.row + 1)).set_text("        (＋)");
        enter_row(o.s, 5, r.row, "");
        EXPECT_EQ(slots_holding(o, r.caption), std::vector<std::size_t>{5}) << what;
        EXPECT_EQ(st(o).COMMENT_SLOTS_B[11], "other line") << what;
        EXPECT_EQ(item(o, r.judgement), "") << what;
        EXPECT_EQ(o.s.d.text(row_box(r.row + 1)), "") << what;
        EXPECT_TRUE(o.s.d.control(row_box(r.row + 1)).has_focus()) << what;
        EXPECT_EQ(o.s.d.text(flag_cell(r.row)), "") << what << ": no redraw";
    }
}

TEST(EntryRowsUpper, WhatIsTypedIntoTheseRowsIsRegisteredAndOpensAgain) {
    StainVisit f;
    stored_item(f, 150, "2");
    {
        Open o(f, 1);
        enter_row(o.s, 5, 17, "+");
        enter_row(o.s, 8, 17, "午後1時");
        enter_row(o.s, 9, 16, "(3+)");
        enter_row(o.s, 10, 17, "8.5");
        o.s.d.control("CHECK2").set_value(1);  // no question
        o.s.d.click("BUTTON15");
    }
    Open again(f, 1);
    EXPECT_EQ(item(again, 151), "         1");
    EXPECT_EQ(qv::trimmed(item(again, 210)), "午後1時");
    EXPECT_EQ(qv::trimmed(item(again, 234)), "3");
    EXPECT_EQ(st(again).EXTRA_ITEM[1][kCurrent], "       8.5");
    EXPECT_EQ(slots_holding(again, "単染色２／"), std::vector<std::size_t>{11});
    EXPECT_EQ(st(again).COMMENT_SLOTS_B[11], "単染色２／メチレン青：(＋)");
}

}  // namespace
}  // namespace labedit_test
