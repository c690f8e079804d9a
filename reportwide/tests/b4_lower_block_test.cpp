// The blood panel's lower block: the clinic's added items from row 1, the coagulation / immunology
// heading below them, that panel's rows by position with the line under the coagulation rows, and the
// "CAUTION!" box once a row would pass position 15.
#include "b4_printed.h"

namespace reportwide_test {
namespace {

// Checks how rows of the blood panel's lower block share 15 positions. Added items come first and
// close up, the heading and column heads take the next two positions, and the coagulation and
// immunology rows follow in a fixed order, optional ones only when they have a result. Each row
// pushes the later ones down, so the tests work out positions from the rows before them. The last
// two tests keep the fixed rows at 3 to 8 and look at value and reference columns of the rows
// themselves.
constexpr double kValueX = 442 - kBlood;
// The message handed to print as the expected one when rows are left out. The blanks before the
// line break are part of the text.
constexpr const char* kFull =
    "印刷可能な検査項目数を超えました(血液･凝固･免疫検査報告書)。     \r\n"
    "全ての項目を印刷するためには、総合臨床検査報告書(A4単票用紙専用)で印刷して下さい。";

// Position 1 is at 626 and position 15, the last one allowed, at 850. The step of 16 matches the
// distance of the frame's rules.
double row_y(int n) { return 610 + 16 * n; }

// An added item's value and its two-byte flag.
std::string added_cell(const std::string& value, const std::string& flag) {
    // The cell is 13 bytes: two blanks, seven for the value, two blanks and two for the flag, so
    // callers must pass the flag padded, as " H" or two blanks.
    return "  " + qv::right_align(value, 7) + "  " + flag;
}

// Every optional coagulation row's item.
constexpr int kOptionalCoagulation[] = {123, 233, 119, 121, 122, 124, 125, 104, 218};

TEST(B4LowerBlock, AddedItemsCloseUpAndPushTheHeadingDown) {
    B4Printed s([](const Folder& f) {
        // The arguments are names, then a lower and upper limit per item, then the values by
        // visit. Items 2, 5 and 6 have no name and item 4 has just its own placeholder, so four of
        // the seven take no row and items 1, 3 and 7 move up to rows 1 to 3.
        write_added_items(f, {"ABCDEFGHIJKLMN", "", "OTHER 2", "OTHER 4", "", "", "ＡＢＣＤＥＦＧ"},
                          {"1.0", "9999", "", "", "", "5", "", "", "", "", "", "", "", ""},
                          {{1, {"12.5%H", "", "6", "", "", "", "0"}}});
    });
    // Item 1 on row 1: its name cut at 12 bytes, its range without the upper end, its cleaned value.
    EXPECT_EQ(s.at(373, row_y(1) + 1), "ABCDEFGHIJKL");
    EXPECT_EQ(s.at(541, row_y(1) + 1), "    1.0 ～ ");
    EXPECT_EQ(s.at(611, row_y(1)), qv::right_align("％", 13));
    // The stored H is dropped along with the percent sign, and the upper limit 9999 counts as
    // none, so 12.5 against 1.0 gets no flag.
    EXPECT_EQ(s.at(kValueX, row_y(1) - 1), added_cell("12.5", "  ")) << "flagged by the limits alone";
    // Item 3, named as item 2's placeholder, takes row 2 with a rule above it; only an upper limit: no
    // range, yet flagged above it.
    EXPECT_EQ(s.at(373, row_y(2) + 1), "OTHER 2");
    EXPECT_EQ(s.at(541, row_y(2) + 1), "");
    EXPECT_EQ(s.at(kValueX, row_y(2) - 1), added_cell("6", " H"));
    ASSERT_NE(line_at(s, 366, 640, 691, 640), nullptr);
    EXPECT_EQ(line_at(s, 366, 640, 691, 640)->colour, kRedInk);
    // Item 4 is its own placeholder; item 7 takes row 3, cut between characters, its 0 printed.
    EXPECT_EQ(s.at(373, row_y(3) + 1), "ＡＢＣＤＥＦ");
    EXPECT_EQ(s.at(kValueX, row_y(3) - 1), added_cell("0", "  "));
    // The heading over row 4, the column heads over row 5, "P     T" on row 6.
    EXPECT_EQ(s.at(465, row_y(4)), "凝  固・免  疫  検  査");
    // The white band is 16 units high and starts 3 above its text at row_y(4) = 674. It has to
    // move with the heading, as three added rows put it here instead of at row 1.
    const qv::RecordedBox* title = box_at(s, 366, 671, 691, 687);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fill, qv::kWhite) << "the title band hides the frame's rules";
    const qv::RecordedBox* heads = box_at(s, 366, 687, 691, 703);
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->fill, qv::rgb(254, 248, 249));
    EXPECT_EQ(s.at(379, row_y(5) + 1), "項 目 名");
    EXPECT_EQ(s.at(590, row_y(5) + 1), "基  準  値");
    EXPECT_NE(line_at(s, 437, 687, 437, 703), nullptr) << "the heads' column border";
    EXPECT_EQ(s.at(376, row_y(6)), "P     T");
}

TEST(B4LowerBlock, AVisitWithoutResultsGetsTheFixedRowsAndTheLine) {
    // Without added items the heading is at row 1 and the column heads at row 2, so the first
    // result row is 3. P T, P T-INR, CRP and the three influenza rows print their captions even
    // with no value, which fills positions 3 to 8.
    B4Printed s([](const Folder&) {}, {{94, "70", "130", "", "", "%"}, {63, "0.00", "0.30", "", "", "mg/dl"}});
    expect_printed(s, {
                          {465, 626, "凝  固・免  疫  検  査"},
                          {379, 643, "項 目 名"},
                          {376, row_y(3), "P     T"},
                          {541, row_y(3) + 1, "     70 ～ 130"},
                          {kValueX, row_y(3), ""},
                          {376, row_y(4), "P T-INR"},
                          {373, row_y(5), "CRP 定量"},
                          {541, row_y(5) + 1, "   0.00 ～ 0.30"},
                          {370, row_y(6), "ｲﾝﾌﾙｴﾝｻﾞAB"},
                          {541, row_y(6) + 1, qv::right_align("(－)", 15)},
                          {kValueX, row_y(6), ""},
                          {372, row_y(7), "ｲﾝﾌﾙｴﾝｻﾞA"},
                          {372, row_y(8), "ｲﾝﾌﾙｴﾝｻﾞB"},
                          {372, row_y(9), ""},
                      });
    // The line belongs to the last coagulation row, wherever that falls. Here it is row 4, giving
    // 674 + 15 = 689, one unit below the rule at 688.
    EXPECT_NE(line_at(s, 366, row_y(4) + 15, 691, row_y(4) + 15), nullptr) << "below P T-INR";
}

TEST(B4LowerBlock, RowsTakeTheNextPositionsUpTo15) {
    struct Case {
        const char* what;
        int added;  // named added items
        std::vector<std::pair<int, const char*>> values;
        bool full;         // the box shows
        double last_y;     // of the last row printed
        const char* last;  // its caption
        double line_y;     // of the line under the coagulation rows; 0: none
    };
    std::vector<std::pair<int, const char*>> all_nine, seven, seven_and_rf;
    for (const int item : kOptionalCoagulation) all_nine.emplace_back(item, "1.0");
    seven.assign(all_nine.begin(), all_nine.begin() + 7);
    seven_and_rf = seven;
    seven_and_rf.emplace_back(93, "12");
    // Take the first case: P T, P T-INR and nine optional rows fill 3 to 13, CRP takes 14 and
    // influenza AB 15, so influenza A would need 16. With seven optional rows everything ends
    // exactly at 15. Two added items move the first result row to 5, so the eleven coagulation
    // rows end at 15 and CRP no longer fits.
    const Case cases[] = {
        {"nine coagulation rows: influenza AB at 15, A shows the box", 0, all_nine, true, row_y(15), "ｲﾝﾌﾙｴﾝｻﾞAB",
         row_y(13) + 15},
        {"seven: influenza B at 15", 0, seven, false, row_y(15), "ｲﾝﾌﾙｴﾝｻﾞB", row_y(11) + 15},
        {"seven and RF: RF shows the box", 0, seven_and_rf, true, row_y(15), "ｲﾝﾌﾙｴﾝｻﾞB", row_y(11) + 15},
        {"two added items and nine: CRP at 16, no line", 2, all_nine, true, row_y(15), "F  D  P", 0},
        {"a blank or no-result value takes no row",
         0,
         {{123, "1.0"}, {119, "E"}, {121, "  "}, {233, "2.0"}},
         false,
         row_y(10),
         "ｲﾝﾌﾙｴﾝｻﾞB",
         row_y(6) + 15},
    };
    for (const Case& c : cases) {
        Folder f;
        write_ranges(f, {});
        f.visits(own_visits({visit_on("2024/05/01")}));
        std::vector<std::string> names;
        // A name alone is enough for an added item to take a row; no limits or values are written
        // for these.
        for (int n = 1; n <= c.added; ++n) names.push_back("追加" + std::to_string(n));
        write_added_items(f, names, {}, {});
        for (const auto& [item, value] : c.values) put_item(f, 1, item, value);
        put_field(f, qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "血液のコメント", 7);
        B4Session s;
        s.start(f);
        s.d.choose("LIST1", 0);
        // A full block must bring up the message, and a null pointer stands for a print without
        // one. Printing comes last, after the session has started on the filled folder and the
        // visit has been chosen.
        s.print(c.full ? kFull : nullptr);
        std::string last;
        for (const qv::RecordedText* t : s.printer->texts(1)) {
            // Keeps the caption column at the panel's left edge and leaves out whatever lies below
            // the block. The 3 units allowed past row_y(15) cover small captions that are set
            // slightly lower than their row.
            if (t->x < 360 || t->x > 400 || t->y > 900) continue;
            EXPECT_LE(t->y, row_y(15) + 3) << c.what << ": " << t->text;
            if (t->y >= c.last_y - 2 && t->y <= c.last_y + 3) last = t->text;
        }
        EXPECT_EQ(last, c.last) << c.what;
        std::vector<double> separators;  // one unit below the grid
        for (const qv::RecordedLine* l : s.printer->lines(1)) {
            // A line under the coagulation rows lies at 625 + 16 * row, which leaves 1 when
            // divided by 16, while the frame's rules at 624, 656 and 672 leave 0. The cast is
            // needed because % does not work on double.
            if (l->x1 == 366 && l->y1 == l->y2 && static_cast<int>(l->y1) % 16 == 1) separators.push_back(l->y1);
        }
        EXPECT_EQ(separators, c.line_y == 0 ? std::vector<double>{} : std::vector<double>{c.line_y}) << c.what;
        EXPECT_EQ(s.at(1, 439, 867), "血液のコメント") << c.what << ": the panel's comments still print";
    }
}

TEST(B4LowerBlock, ImmunologyRowsByTheirKinds) {
    struct Case {
        const char* what;
        int item;
        const char* stored;
        int position;      // influenza rows are fixed at 6 to 8; an optional row alone takes 9
        double caption_x;  // nominal
        const char* caption;
        double caption_dy;
        std::string value;  // at x 442, or 0 for a value column of its own
    };
    // A positive result is not flagged on every row: the antigen gets a star, the antibody and Rh
    // rows do not. A grade of 0 still counts as a result, so its row appears with a blank cell.
    // Blood groups are accepted in capitals or small letters, but a mix of both leaves the value
    // out.
    const Case cases[] = {
        {"influenza A positive", 135, "1", 7, 376, "ｲﾝﾌﾙｴﾝｻﾞA", 0, value_cell("(＋)", "*")},
        {"influenza B negative", 136, "-1", 8, 376, "ｲﾝﾌﾙｴﾝｻﾞB", 0, value_cell("(－)", " ")},
        {"influenza AB doubtful", 134, "0.5", 6, 374, "ｲﾝﾌﾙｴﾝｻﾞAB", 0, value_cell("(±)", "*")},
        {"HBs antigen positive", 41, "1", 9, 380, "HBs抗原", 0, value_cell("(＋)", "*")},
        {"HBs antibody positive, unflagged", 90, "1", 9, 380, "HBs抗体", 0, value_cell("(＋)", " ")},
        {"a grade of 0 prints blanks", 91, "0", 9, 380, "HCV抗体", 0, std::string(12, ' ')},
        {"troponin T", 234, "1", 9, 380, "ﾄﾛﾎﾟﾆﾝT", 0, value_cell("(＋)", "*")},
        {"norovirus small and lower", 263, "-1", 9, 374, "ノロウイルス(迅)", 3, value_cell("(－)", " ")},
        {"Rh positive, unflagged", 98, "1", 9, 380, "R h 式", 0, value_cell("(＋)", " ")},
        {"blood group ab", 97, "ab", 9, 375, "ABO血液型", 0, qv::right_align("ＡＢ", 7) + " 型    "},
        {"blood group A and blanks", 97, "A  ", 9, 375, "ABO血液型", 0, qv::right_align("Ａ", 7) + " 型    "},
        {"a mixed-case group: the caption alone", 97, "Ab", 9, 375, "ABO血液型", 0, ""},
        {"HCV-RNA not detected", 220, "検出せず", 9, 380, "HCV-RNA", 0, " " + qv::right_align("検出せず", 8) + "   "},
        {"HCV-RNA detected", 220, "検出", 9, 380, "HCV-RNA", 0, " " + qv::right_align("検出", 8) + "   *"},
        {"IgE small and lower", 252, "500", 9, 375, "非特異的IgE", 2, value_cell("500", "H")},
        {"a woman's MMP-3 by her limits", 245, "70", 9, 387, "MMP-3", 0, value_cell("70", "H")},
    };
    for (const Case& c : cases) {
        // Sex 2 matters for MMP-3: 70 is above the women's 59.7 but well inside the men's 121, so
        // the H can only come from the second pair of limits.
        B4Printed s({"2", nullptr, c.item, c.stored},
                    {{133, "0", "170", "0", "170", "IU/mL"}, {126, "36.9", "121", "17.7", "59.7", "ng/mL"}});
        const double y = row_y(c.position);
        // Only the caption moves down by caption_dy; the value is looked up at the row's own
        // height.
        EXPECT_EQ(s.at(c.caption_x - kBlood, y + c.caption_dy), c.caption) << c.what;
        EXPECT_EQ(s.at(kValueX, y), c.value) << c.what;
    }
}

TEST(B4LowerBlock, ReferenceColumnsOfTheImmunologyRows) {
    B4Printed s(
        [](const Folder& f) {
            write_retest_marks(f, {{32}}, true);
            // The element type is deduced from the first entry, so std::pair must be spelled out
            // there and the plain braces after it can follow.
            for (const auto& [item, value] : {std::pair{93, "30"}, {220, "検出"}, {245, "50"}, {291, "16"}})
                put_item(f, 1, item, value);
        },
        {{64, "0", "15", "", "", "IU/mL"},
         {126, "36.9", "9999", "17.7", "59.7", "ng/mL"},
         {154, "0", "8", "", "", "倍"}});
    // RF at 9, HCV-RNA at 10, MMP-3 at 11, rubella at 12.
    const qv::RecordedText* rf = s.near(kValueX, row_y(9));
    ASSERT_NE(rf, nullptr);
    expect_printed(s, {
                          {kValueX, row_y(9), value_cell("30", "H"), "RF"},
                          {kValueX + rf->width, row_y(9), " A", "RF's re-test mark 32"},
                          {549, row_y(10) + 1, qv::right_align("検出せず", 15), "HCV-RNA's reference"},
                          {558, row_y(11) - 2, "M 36.9 ～ ", "no upper end from 9999"},
                          {558, row_y(11) + 6, "F 17.7 ～ 59.7", "MMP-3 of women"},
                          {611, row_y(11) + 1, qv::right_align("ng/mL", 13), "its unit"},
                          {376, row_y(12), "風疹(HI)", "rubella"},
                          {541, row_y(12) + 1, "      0 ～ 8", "its range"},
                      });
}

}  // namespace
}  // namespace reportwide_test
