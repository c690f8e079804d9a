// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The result rows of the A4 report: the biochemistry heading, the cells, flags and re-test texts of
// each row kind, the page break and the ALP note.
#include "a4_printed.h"

namespace reportone_test {
namespace {

// Each case stores one AST value per visit: record 2 fills the current column at x 440 and record
// 1 the previous column at x 640. Both visits share the examinee's sex and the single range, so a
// difference in flag between the two cells comes from the value alone.
TEST(Rows, NumericRowCellsAndFlags) {
    struct Case {
        const char* what;
        std::string sex;
        Range range;
        const char* now;
        const char* before;
        const char* reference;
        const char* unit;
        // The x where the unit is looked up. It belongs to the case because the μg/dL text is
        // expected at 284 and the other units at 288.
        double unit_x;
        const char* cell_now;
        const char* cell_before;
    };
    // A cell is 13 bytes: the value right-aligned in 9, three spaces, then the flag or a space. A
    // value equal to a limit is not flagged: 41 against 40 gives H, 40 gives none. For the woman,
    // 36 is above 35 and 7 below 8, though 36 would pass the male 10 to 40 that is printed. An
    // upper limit of 9999 is left out of the reference text but still compared, so 10000 gets H.
    // An empty value gives 13 spaces.
    const Case cases[] = {
        {"high for a man", "1", {1, "10", "40", "8", "35", "U/L"}, "41", "40", "     10 ～ 40", "          U/L", 288,
         "       41   H", "       40    "},
        {"the female limits flag, the male ones print", "2", {1, "10", "40", "8", "35", "U/L"}, "36", "7",
         "     10 ～ 40", "          U/L", 288, "       36   H", "        7   L"},
        {"a text compares as 0", "1", {1, "10", "40", "8", "35", "U/L"}, "abc", "", "     10 ～ 40", "          U/L",
         288, "      abc   L", "             "},
        {"no upper limit prints none and still flags", "1", {1, "10", "9999", "10", "9999", "μg/dL"}, "10000", "",
         "     10 ～ ", "       μg/dL", 284, "    10000   H", "             "},
        {"a blank limit counts as 0", "1", {1, "", "", "", "", ""}, "1", "", "        ～ ", "             ", 288,
         "        1   H", "             "},
    };
    for (const Case& c : cases) {
        Printed p({c.range}, [&](const Folder& f) {
            put_item(f, 2, 1, c.now);
            put_item(f, 1, 1, c.before);
        }, c.sex);
        EXPECT_EQ(p.at(1, 15, 190), "◆ 生化学検査") << c.what;
        EXPECT_EQ(p.at(1, 20, kFirstRowY), "A S T(GOT)") << c.what;
        EXPECT_EQ(p.at(1, 180, kFirstRowY), c.reference) << c.what;
        // The drawn text itself is needed here, not just its string, because its size and colour
        // are checked too.
        const qv::RecordedText* unit = p.near(1, c.unit_x, kFirstRowY);
        ASSERT_NE(unit, nullptr) << c.what;
        EXPECT_EQ(unit->text, c.unit) << c.what;
        EXPECT_EQ(unit->points, 8) << c.what;
        EXPECT_EQ(unit->colour, qv::rgb(128, 128, 128)) << c.what;
        EXPECT_EQ(p.at(1, 440, kFirstRowY), c.cell_now) << c.what;
        EXPECT_EQ(p.at(1, 640, kFirstRowY), c.cell_before) << c.what;
    }
}

// These rows take no range: the reference is a fixed (－) and the flag is * instead of H or L.
TEST(Rows, QualitativeRowsPrintTheGradeMarkFlaggedFromPlusMinus) {
    struct Case {
        const char* stored;
        const char* cell;
    };
    // The grade mark and the flag are decided separately. 0.5 is above 0, so (±) is already
    // flagged, while -1 prints (－) without a flag. 0 leaves the cell blank, and so does a text,
    // which a numeric row would print.
    const Case cases[] = {
        {"1", "     (＋)   *"}, {"0.5", "     (±)   *"}, {"-1", "     (－)    "}, {"5", "     (5+)   *"},
        {"6", "            *"},  // above 0: flagged, though it has no mark
        {"0", "             "},  {"abc", "             "},
    };
    for (const Case& c : cases) {
        Printed p({}, [&](const Folder& f) { put_item(f, 2, 101, c.stored); });
        EXPECT_EQ(p.at(1, 20, kFirstRowY), "乳  ビ") << c.stored;
        EXPECT_EQ(p.at(1, 180, kFirstRowY), "           (－)") << c.stored;
        EXPECT_EQ(p.at(1, 440, kFirstRowY), c.cell) << c.stored;
        EXPECT_EQ(p.at(1, 640, kFirstRowY), "             ") << c.stored;
        EXPECT_EQ(p.printer->text_near(1, 288, kFirstRowY, 3), nullptr) << "no unit";
    }
}

TEST(Rows, SexLinesTwoMarksAndTheAlwaysBlankRetestText) {
    Printed p({{19, "3.7", "7.0", "2.5", "9999", "mg/dL"}}, [](const Folder& f) {
        put_item(f, 2, 19, "6.0");  // U A, mark 19
        put_item(f, 2, 17, "1.5");  // A/G, no mark
        put_item(f, 2, 27, "90");   // G L, marks 21 and 53
        // A re-test record is 404 bytes, one per visit, and mark n starts at byte 2 * n. Mark 53
        // is set and mark 21 left blank, so the A expected on G L can only come from its second
        // mark.
        std::string record(404, ' ');
        record.replace(2 * 53, 1, "1");
        record.replace(2 * 17, 1, "1");
        // The 404 spaces in front stand for record 1, which puts the marks in record 2, the
        // current visit.
        f.write_bytes("SAIKEN_MK.DA", std::string(404, ' ') + record);
        f.setting({"SAIK_MK", qv::SettingsPlace::DataFolder, qv::DEFAULT_RECORD_LENGTH, {"OPTION", 0, 20}, "0"}, "1");
    }, "2");
    // The re-test text is drawn where the result cell ends, so it is found from the cell's x plus
    // its width. "(none)" keeps a text that was not drawn apart from one drawn as two spaces,
    // which is what a row without a mark gives.
    const auto after_cell = [&](double y) {
        const qv::RecordedText* cell = p.near(1, 440, y);
        const qv::RecordedText* mark = cell ? p.near(1, cell->x + cell->width, y) : nullptr;
        return mark ? mark->text : std::string("(none)");
    };
    // The rows come in the report's own order, not in the order the items were stored: A/G stands
    // above U A although item 19 was put first.
    const double ag = kFirstRowY, ua = kFirstRowY + 20, gl = kFirstRowY + 40;
    EXPECT_EQ(p.at(1, 20, ag), "A  /  G");
    EXPECT_EQ(after_cell(ag), "  ") << "mark 17 is not A/G's";
    EXPECT_EQ(p.at(1, 20, ua), "U     A");
    EXPECT_EQ(p.at(1, 180, ua - 5), "M  3.7 ～ 7.0");
    EXPECT_EQ(p.at(1, 180, ua + 5), "F  2.5 ～ ");
    EXPECT_EQ(p.at(1, 440, ua), "      6.0    ") << "a woman: the female limits";
    EXPECT_EQ(p.at(1, 20, gl), "G     L");
    EXPECT_EQ(after_cell(gl), " A") << "the second mark of G L";
}

// The range given for 132 must have no effect: 500 is far above its upper limit of 20 yet gets no
// H, and the unit printed is the row's own mg/dl at 10 points, not the range's g.
TEST(Rows, UrineCreatinineHasNoReferenceAndNoFlag) {
    Printed p({{132, "10", "20", "10", "20", "g"}}, [](const Folder& f) { put_item(f, 2, 132, "500"); });
    EXPECT_EQ(p.at(1, 20, kFirstRowY), "尿中Crea");
    EXPECT_EQ(p.at(1, 180, kFirstRowY), "");
    EXPECT_EQ(p.at(1, 288, kFirstRowY), "        mg/dl");
    EXPECT_EQ(p.near(1, 288, kFirstRowY)->points, 10);
    EXPECT_EQ(p.at(1, 440, kFirstRowY), "      500    ");
}

// Row r is drawn at y = 20 * r + 50, so the heading on row 7 is at 190 and row 52 at 1090. Rows 8
// to 52 take 45 items, and the 46th opens page 2 at 190, where page 1 has its heading.
TEST(Rows, Row52EndsThePageAndTheNextRowLandsOnRow7UnderANewHeader) {
    // The heading on row 7 and 46 rows: the 46th row after the heading starts page 2.
    const int items[] = {101, 102, 103, 1,  2,  3,  4,  5,  6,  7,  8,  9,  75, 10, 11, 77, 12, 13, 14, 76, 15, 16, 17,
                         18,  19,  20,  21, 22, 23, 24, 25, 26, 29, 27, 28, 78, 79, 84, 85, 86, 87, 105, 81, 82, 83, 80};
    Printed p({}, [&](const Folder& f) {
        for (int item : items) put_item(f, 2, item, item > 100 && item < 104 ? "1" : "5");
    });
    ASSERT_EQ(p.printer->document().pages.size(), 2u);
    EXPECT_EQ(p.at(1, 20, 20 * 52 + 50), "F - T 4") << "row 52 is the last of a page";
    EXPECT_EQ(p.at(2, 20, 190), "ｱﾝﾓﾆｱ") << "the next row on row 7 of the next page";
    EXPECT_EQ(p.at(2, 700, 5), "Page :  2");
    EXPECT_EQ(p.at(2, 40, 66), "検  査  結  果");
    EXPECT_EQ(p.at(2, 280, 71), "山田太郎");
}

// Value 60 is above range 74's limit of 50 but inside range 106's 20 to 70, so the flag shows
// which range each column used.
TEST(Rows, UrineNtxBandsSwitchAt45EachColumnFlaggedByItsOwnBand) {
    struct Case {
        const char* age_now;
        const char* age_before;
        const char* name;
        const char* male_line;
        const char* cell_now;
        const char* cell_before;
    };
    // Age 44 takes range 74 and age 45 takes range 106. The name and the reference follow the
    // current visit's age, while each cell follows the age at its own visit: with 45 and 44 only
    // the previous cell has H. 44.5 lies in neither band, so name and reference are empty and
    // nothing is flagged.
    const Case cases[] = {
        {"44", "43", "尿中NTx(40歳未満)", "M   10 ～ 50", "       60   H", "       60   H"},
        {"45", "44", "尿中NTx(40歳以上)", "M   20 ～ 70", "       60    ", "       60   H"},
        {"44.5", "50", "", "", "       60    ", "       60    "},
    };
    for (const Case& c : cases) {
        Printed p({{74, "10", "50", "10", "50", "nmol"}, {106, "20", "70", "20", "70", "nmolBCE/mmolCr"}}, [&](const Folder& f) {
            put_data(f, 2, qv::data_file::AGE, c.age_now);
            put_data(f, 1, qv::data_file::AGE, c.age_before);
            put_item(f, 2, 130, "60");
            put_item(f, 1, 130, "60");
        });
        EXPECT_EQ(p.at(1, 20, kFirstRowY), c.name) << c.age_now;
        EXPECT_EQ(p.at(1, 180, kFirstRowY - 5), c.male_line) << c.age_now;
        EXPECT_EQ(p.at(1, 278, kFirstRowY + 1), "molBCE/mmolCr") << "the last 13 bytes of range 106's unit";
        EXPECT_EQ(p.at(1, 440, kFirstRowY), c.cell_now) << c.age_now;
        EXPECT_EQ(p.at(1, 640, kFirstRowY), c.cell_before) << c.age_now;
    }
}

// Both places at y 190 are checked: x 15, where the heading would stand, and x 20, where a row's
// name would.
TEST(Rows, NothingPresentPrintsNoHeadingAndNoRow) {
    Printed p({}, [](const Folder&) {});
    EXPECT_EQ(p.at(1, 15, 190), "");
    EXPECT_EQ(p.at(1, 20, 190), "");
}

// The same marks are stored in both passes, so only the option can change the outcome. With it
// off, two spaces are still drawn after the cell.
TEST(Rows, RetestMarksOnlyWithTheOptionOn) {
    for (const bool on : {true, false}) {
        Printed p({}, [&](const Folder& f) {
            put_item(f, 2, 6, "30");  // γ-GTP, mark 1
            put_item(f, 2, 1, "20");  // AST, mark 3
            std::string record(404, ' ');
            record.replace(2, 1, "1");  // mark 1 set for visit 2 (record 2); visit 1 has none
            f.write_bytes("SAIKEN_MK.DA", std::string(404, ' ') + record);
            f.setting({"SAIK_MK", qv::SettingsPlace::DataFolder, qv::DEFAULT_RECORD_LENGTH, {"OPTION", 0, 20}, "0"},
                      on ? "1" : "0");
        });
        const auto after_cell = [&](double y) {
            const qv::RecordedText* cell = p.near(1, 440, y);
            const qv::RecordedText* mark = cell ? p.near(1, cell->x + cell->width, y) : nullptr;
            return mark ? mark->text : std::string("(none)");
        };
        EXPECT_EQ(after_cell(kFirstRowY), "  ") << "AST reads mark 3";
        EXPECT_EQ(after_cell(kFirstRowY + 20), on ? " A" : "  ") << "γ-GTP reads mark 1";
    }
}

// One value in both columns must be judged differently in each. 240 is within range 105 (130 to
// 250) at age 60, but above range 3's 222 at age 59.
TEST(Rows, LdhByAgeAndAlpStarredBeforeApril2021WithTheNote) {
    Printed p({{3, "124", "222", "124", "222", "U/L"}, {105, "130", "250", "130", "250", "U/L"},
               {4, "38", "113", "38", "113", "U/L"}},
              [](const Folder& f) {
                  put_data(f, 2, qv::data_file::AGE, "60");
                  put_data(f, 1, qv::data_file::AGE, "59");
                  put_item(f, 2, 3, "240");  // within the range from 60
                  put_item(f, 1, 3, "240");  // above the range below 60
                  put_item(f, 2, 4, "200");  // 2021/04/01: H
                  put_item(f, 1, 4, "200");  // 2021/03/31: starred
              });
    EXPECT_EQ(p.at(1, 20, kFirstRowY), "L  D  H");
    EXPECT_EQ(p.at(1, 180, kFirstRowY - 5), "60歳未満  124 ～ 222");
    EXPECT_EQ(p.at(1, 180, kFirstRowY + 5), "60歳以上  130 ～ 250");
    EXPECT_EQ(p.near(1, 180, kFirstRowY - 5)->points, 7);
    EXPECT_EQ(p.at(1, 440, kFirstRowY), "      240    ");
    EXPECT_EQ(p.at(1, 640, kFirstRowY), "      240   H");
    // 200 is above range 4's limit of 113 in both columns. For the earlier visit the star takes
    // the place of H, and 200 lies inside the 106 to 322 that the red note gives.
    EXPECT_EQ(p.at(1, 440, kFirstRowY + 20), "      200   H");
    EXPECT_EQ(p.at(1, 640, kFirstRowY + 20), "      200   *");
    const qv::RecordedText* note = p.near(1, 15, 5);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->colour, qv::rgb(255, 0, 0));
    EXPECT_NE(note->text.find("JSCC法基準値:106～322"), std::string::npos);
}

// The order is not that of the item numbers: 75 comes between 9 and 10, and 77 after 11. LDH
// prints two reference lines, 5 above and 5 below its y, yet still takes a single row of 20.
TEST(Rows, RowsFollowInTableOrderOneRowApart) {
    Printed p({}, [](const Folder& f) {
        for (int item : {1, 2, 3, 4, 5, 6, 7, 8, 9, 75, 10, 11, 77}) put_item(f, 2, item, "1");
    });
    ASSERT_EQ(p.printer->document().pages.size(), 1u);
    const char* names[] = {"A S T(GOT)", "A L T(GPT)", "L  D  H", "A  L  P", "C  P  K", "γ- GTP", "L  A  P",
                           "C  h  E", "A  M  Y", "T  T  T", "Z  T  T", "T - BIL", "D - BIL"};
    double y = kFirstRowY;
    for (const char* name : names) {
        EXPECT_EQ(p.at(1, 20, y), name);
        y += 20;
    }
}

}  // namespace
}  // namespace reportone_test
// clang-format on
