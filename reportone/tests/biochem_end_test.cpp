// The end of the biochemistry section of the A4 report: the last rows with their low-only and
// flag-side references, the derived results, the comment lines and the haematology heading.
#include "a4_printed.h"

namespace reportone_test {
namespace {

// Each case stores one item only, so the heading takes row 7 and the tested row is the next, at y
// 210.
TEST(BiochemistryEnd, RowKindsCellsAndFlags) {
    struct Case {
        const char* what;
        std::string sex;
        // Each range holds its number, the man's lower and upper limits, the woman's lower and
        // upper limits, and the unit.
        std::vector<Range> ranges;
        int item;
        const char* now;
        const char* before;
        const char* name;
        const char* reference;  // at (180, y); "" none
        // A cell is 13 characters wide: the value right-aligned in nine, then three blanks and the
        // flag or a blank. A blank value therefore prints 13 spaces, not an empty text.
        const char* cell_now;
        const char* cell_before;
    };
    // What prints as the reference and what flags are separate. In the first case only the lower
    // limit 60 is printed, yet 125 is over the unprinted 120 and gets H, while 55 is under 60 and
    // gets L.
    const Case cases[] = {
        {"eGFR per 1.73 m2: the lower limit only, the upper still flags",
         "1",
         {{130, "60", "120", "60", "120", "ml"}},
         249,
         "125",
         "55",
         "eGFR(ml/min/1.73m2)",
         "     60 ～ ",
         "      125   H",
         "       55   L"},
        {"eGFR in ml/min the same",
         "2",
         {{151, "60", "120", "60", "120", "ml/min"}},
         288,
         "125",
         "55",
         "eGFR(ml/min)",
         "     60 ～ ",
         "      125   H",
         "       55   L"},
        {"FIB-4 prints as stored",
         "1",
         {{153, "", "1.3", "", "1.3", ""}},
         290,
         "3.64",
         "1.50",
         "FIB-4index",
         "        ～ 1.3",
         "     3.64   H",
         "     1.50   H"},
        {"Tanaka within a usable range: no reference",
         "1",
         {{155, "5", "10", "5", "10", "g/day"}},
         292,
         "7",
         "8",
         "推定塩分摂取量(田中法)",
         "",
         "        7    ",
         "        8    "},
        {"Tanaka above it: the reference beside the flag",
         "1",
         {{155, "5", "10", "5", "10", "g/day"}},
         292,
         "12",
         "8",
         "推定塩分摂取量(田中法)",
         "      5 ～ 10",
         "       12   H",
         "        8    "},
        {"Na/K ratio: a woman's equal limits flag nothing, whatever the man's",
         "2",
         {{156, "1", "2", "", "", ""}},
         293,
         "5",
         "0.5",
         "ﾅﾄﾘｳﾑ／ｶﾘｳﾑ比",
         "",
         "        5    ",
         "      0.5    "},
        {"potassium excretion: both limits 2 flag nothing",
         "1",
         {{157, "2", "2", "1", "9", ""}},
         294,
         "5",
         "1",
         "推定カリウム排泄量",
         "",
         "        5    ",
         "        1    "},
        {"Kawasaki: all limits blank still print and flag",
         "1",
         {},
         228,
         "9.5",
         "",
         "推定塩分摂取量(川崎法)",
         "        ～ ",
         "      9.5   H",
         "             "},
        {"a row with the previous value only",
         "1",
         {{75, "", "30", "", "30", "mg/gCr"}},
         133,
         "",
         "40",
         "Alb/Crea･ratio",
         "        ～ 30",
         "             ",
         "       40   H"},
    };
    // Each case has its own folder and print run, so no value or range carries over to the next.
    for (const Case& c : cases) {
        Printed p(
            c.ranges,
            [&](const Folder& f) {
                // Record 2 is the visit printed, in the column at 440; record 1 is its previous
                // visit, at 640.
                put_item(f, 2, c.item, c.now);
                put_item(f, 1, c.item, c.before);
            },
            c.sex);
        // A missing row gives -1 and ends the test here, before the pointers returned by near()
        // are used.
        ASSERT_NEAR(p.row_y(c.name), kFirstRowY, 1) << c.what;
        EXPECT_EQ(p.at(1, 180, kFirstRowY), c.reference) << c.what;
        // Where no reference is expected there may be no text to take a colour from.
        if (*c.reference != '\0') {
            EXPECT_EQ(p.near(1, 180, kFirstRowY)->colour, kGreyText) << c.what;
        }
        EXPECT_EQ(p.at(1, 440, kFirstRowY), c.cell_now) << c.what;
        EXPECT_EQ(p.at(1, 640, kFirstRowY), c.cell_before) << c.what;
        // The value stays black even when it is flagged; only the letter marks it.
        EXPECT_EQ(p.near(1, 440, kFirstRowY)->colour, kBlackText) << c.what;
    }
}

// The values are stored in a different order from the one in which they print: the section's own
// row order puts item 238 first, then 228 and 293.
TEST(BiochemistryEnd, NamesSetOffAndSizedAsTheirRowsSay) {
    Printed p({}, [](const Folder& f) {
        put_item(f, 2, 228, "9");
        put_item(f, 2, 293, "3");
        put_item(f, 2, 238, "20");
    });
    // Ferritin on the first row, then the salt intake one unit lower and the ratio one unit higher.
    const qv::RecordedText* kawasaki = p.printer->text_near(1, 20, kFirstRowY + 20 + 1, 0.1);
    // The tolerance of 0.1 is what proves the offset of one unit: the name is expected at 231, and
    // a name on the row's own y of 230 would not be found.
    ASSERT_NE(kawasaki, nullptr);
    EXPECT_EQ(kawasaki->text, "推定塩分摂取量(川崎法)");
    EXPECT_EQ(kawasaki->points, 8);
    const qv::RecordedText* ratio = p.printer->text_near(1, 20, kFirstRowY + 40 - 1, 0.1);
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->text, "ﾅﾄﾘｳﾑ／ｶﾘｳﾑ比");
    EXPECT_EQ(ratio->points, 10);
    // The reference is looked up on the row's own y, 230, because only the name is set off and
    // made smaller.
    EXPECT_EQ(p.near(1, 180, kFirstRowY + 20)->points, 10) << "the reference after a name in size 8";
}

// Both sexes' limits print whoever the patient is, and only the flag depends on the sex: 350 is
// under the man's 9999 and unflagged, but over the woman's 300 and gets H. The man's 9999 prints
// as an open upper limit.
TEST(BiochemistryEnd, FerritinSexLines) {
    for (const char* sex : {"1", "2"}) {
        Printed p(
            {{120, "5", "9999", "5", "300", "ng/mL"}}, [](const Folder& f) { put_item(f, 2, 238, "350"); }, sex);
        // The two lines stand five units above and five below the row's y, as kA4Rows places them.
        EXPECT_EQ(p.cell("ﾌｪﾘﾁﾝ", 180, -5), "M    5 ～ ");
        EXPECT_EQ(p.cell("ﾌｪﾘﾁﾝ", 180, 5), "F    5 ～ 300");
        EXPECT_EQ(p.near(1, 180, kFirstRowY + 5)->points, 7);
        EXPECT_EQ(p.cell("ﾌｪﾘﾁﾝ", 440), std::string(sex) == "1" ? "      350    " : "      350   H") << sex;
    }
}

// Checks the text printed directly after each value. Two blanks mean that a re-test text was
// printed without its mark, while "(none)" means that nothing was printed there at all.
TEST(BiochemistryEnd, RetestTexts) {
    struct Case {
        const char* what;
        bool on;
        const char* name;
        int item;
        const char* now;
        const char* before;
        // Mark numbers stored for the visit printed and for its previous visit; an empty list
        // stores none.
        std::vector<int> marks_now, marks_before;
        const char* after_now;
        const char* after_before;
    };
    // The rows differ beside a blank value: zinc shows the A of the previous visit although that
    // visit has no zinc value, whereas the Kawasaki row drops it.
    const Case cases[] = {
        {"zinc, mark 38 of the previous visit only", true, "亜鉛(Zn)", 237, "80", "", {}, {38}, "  ", " A"},
        {"zinc with the option off", false, "亜鉛(Zn)", 237, "80", "90", {38}, {38}, "  ", "  "},
        {"Kawasaki: mark 37 beside a value", true, "推定塩分摂取量(川崎法)", 228, "9", "8", {37}, {}, " A", "  "},
        {"Kawasaki: no A beside a blank value", true, "推定塩分摂取量(川崎法)", 228, "9", "", {37}, {37}, " A", "  "},
        {"Tanaka reads mark 37 too", true, "推定塩分摂取量(田中法)", 292, "9", "", {37}, {}, " A", "  "},
        {"the ratio has no re-test text", true, "ﾅﾄﾘｳﾑ／ｶﾘｳﾑ比", 293, "9", "", {37}, {}, "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        Printed p({}, [&](const Folder& f) {
            put_item(f, 2, c.item, c.now);
            put_item(f, 1, c.item, c.before);
            set_marks(f, c.marks_now, c.marks_before, c.on);
        });
        EXPECT_EQ(p.after_cell(c.name, 440), c.after_now) << c.what;
        EXPECT_EQ(p.after_cell(c.name, 640), c.after_before) << c.what;
    }
}

// Stores one comment line in the companion file that the layout selects, under the visit's own
// record number. The line number picks the element of the repeated field, not the label that will
// be printed.
void comment(const Folder& f, const qv::Layout& layout, long record, int line, const std::string& text) {
    put_field(f, layout, record, qv::companion::COMMENT_LINE, text, static_cast<std::size_t>(line));
}

TEST(BiochemistryEnd, CommentLinesTheirLabelsAndTheWordsThatLeaveThemOut) {
    Printed p({}, [](const Folder& f) {
        // One biochemistry value is needed, since the section's comments do not print without a
        // row.
        put_item(f, 2, 1, "20");
        comment(f, qv::tuketa::LAYOUT, 2, 10, "肝機能は良好です");     // the form's seventh row
        comment(f, qv::tuketa::LAYOUT, 2, 1, "体重を減らしましょう");  // left out on this side only
        comment(f, qv::tuketa::LAYOUT, 1, 1, "前回のコメント");
        comment(f, qv::tuketa::LAYOUT, 2, 2, "eGFRは正常");  // left out on both sides
        comment(f, qv::tuketa::LAYOUT, 1, 2, "末梢血液像を参照");
        comment(f, qv::tuketa::LAYOUT, 2, 7, "血液のコメント");  // the haematology section's line
    });
    // The single result row is at 210, so the first comment row is at 230, with its texts two
    // units lower, at 232.
    const double first = kFirstRowY + 20 + 2;
    EXPECT_EQ(p.at(1, 15, first), "生化学／COMMENT(1)");
    const qv::RecordedText* label = p.near(1, 15, first);
    EXPECT_EQ(label->colour, kGreyText);
    EXPECT_EQ(label->points, 8);
    // The side that is left out still prints its two leading blanks.
    EXPECT_EQ(p.at(1, 365, first), "  ");
    EXPECT_EQ(p.at(1, 575, first), "  前回のコメント");
    EXPECT_EQ(p.near(1, 575, first)->points, 8);
    EXPECT_EQ(p.near(1, 575, first)->colour, kBlackText);
    EXPECT_EQ(p.at(1, 15, first + 20), "生化学／COMMENT(7)");
    EXPECT_EQ(p.at(1, 365, first + 20), "  肝機能は良好です");
    EXPECT_EQ(p.row_y("生化学／COMMENT(2)"), -1);
    EXPECT_EQ(p.at(1, 15, first + 40), "血液･凝固･免疫／COMMENT(1)") << "line 7 is the haematology section's";
}

// The two sections decide separately: a biochemistry comment without a biochemistry row prints
// nothing, while a haematology value in the previous visit alone is enough for that section's
// heading.
TEST(BiochemistryEnd, NoBiochemistryRowNoCommentsButTheHaematologyHeadingByItsOwnTest) {
    Printed p({}, [](const Folder& f) {
        comment(f, qv::tuketa::LAYOUT, 2, 1, "コメント");
        put_item(f, 1, 239, "1.0");  // a haematology value of the previous visit only
    });
    EXPECT_EQ(p.row_y("生化学／COMMENT(1)"), -1);
    // Nothing was printed before it, so the heading takes row 7, at y 190.
    EXPECT_EQ(p.at(1, 15, 190), "◆ 血液学検査");
    EXPECT_EQ(p.near(1, 15, 190)->colour, kNavyText);

    // The reverse case: a biochemistry value alone must not bring up the haematology heading.
    Printed none({}, [](const Folder& f) { put_item(f, 2, 1, "20"); });
    EXPECT_EQ(none.row_y("◆ 血液学検査"), -1);
}

// The break falls between the last result row and the comment: the heading on row 7 and 45 rows
// after it end exactly on row 52, so the comment is the first thing to need another page.
TEST(BiochemistryEnd, ACommentLineOnAPageBreakStartsTheNextPageAfterItsHeader) {
    // The heading and 45 rows fill page 1 to row 52; the comment goes to row 7 of page 2.
    const int items[] = {101, 102, 103, 1,  2,  3,  4,  5,  6,  7,  8,  9,  75, 10, 11, 77, 12, 13, 14,  76, 15, 16, 17,
                         18,  19,  20,  21, 22, 23, 24, 25, 26, 29, 27, 28, 78, 79, 84, 85, 86, 87, 105, 81, 82, 83};
    Printed p({}, [&](const Folder& f) {
        // Items 101 to 103 are the qualitative rows and get "1"; the numeric ones get "5".
        for (int item : items) put_item(f, 2, item, item > 100 && item < 104 ? "1" : "5");
        comment(f, qv::tuketa::LAYOUT, 2, 3, "改ページ後のコメント");
    });
    // Stops here if the page did not turn, as the checks below read page 2.
    ASSERT_EQ(p.pages(), 2);
    // Row 7 of the new page is at 190, and comment texts lie two units lower.
    EXPECT_EQ(p.at(2, 15, 192), "生化学／COMMENT(3)");
    EXPECT_EQ(p.at(2, 365, 192), "  改ページ後のコメント");
    EXPECT_EQ(p.at(2, 40, 66), "検  査  結  果");
    EXPECT_EQ(p.at(2, 15, 190), "") << "no section heading is repeated";
}

}  // namespace
}  // namespace reportone_test
