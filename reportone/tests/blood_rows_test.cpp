// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The haematology and coagulation / immunology sections of the A4 report: a table of cases per row
// kind, the added items, the headings, the sections' comment block and the page break.
#include "a4_printed.h"
#include "common/settings_files.h"
#include "programbase/report_module.h"

namespace reportone_test {
namespace {

// Each test writes a small data folder, prints the A4 report from it and compares the texts kept
// by the recording printer. Rows are found by their printed name, and x then picks the part of the
// row: 180 for the reference range, around 284 for the unit, 440 for the visit being printed and
// 640 for its previous visit. Record 2 feeds the first of these value columns and record 1 the
// second, so a mixed-up visit shows as a text in the wrong column. Where a sex is passed to
// Printed, "2" makes the female limits decide the flags.
const qv::SettingsFile kZeroIns = qv::report_option_file("ZERO_INS", qv::SettingsPlace::ProgramFolder);

// The text printed at x on the row named `name`, and its size and colour.
struct Seen {
    std::string text;
    double points = 0;
    qv::Rgb colour{};
};
// A row that is not found has a negative y, so the printer is not asked for a text near it. A
// missing row and a missing text both come back as "(nothing)" with size 0, so an expectation
// fails with a readable message and no null pointer is followed.
Seen seen(Printed& p, const std::string& name, double x, double dy = 0) {
    const Printed::Place place = p.find(name);
    const qv::RecordedText* t = place.y < 0 ? nullptr : p.printer->text_near(place.page, x, place.y + dy);
    return t ? Seen{t->text, t->points, t->colour} : Seen{"(nothing)"};
}

TEST(BloodRows, BloodCountRangesByTheVisitsAgeFlagsByEachColumnsAgeForABoyAndTheAdultRangeForAGirl) {
    // RBC: range 30 under 13, 31 under 16, 32 from 16; the unit is range 30's in every band.
    const std::vector<Range> ranges = {{30, "400", "500", "390", "480", "μ/L"}, {31, "420", "540", "400", "500", "x"},
                                       {32, "430", "570", "380", "500", "y"}};
    struct Case {
        const char* what;
        const char* sex;
        const char* age_now;
        const char* age_before;
        const char* value;
        const char* male_line;
        const char* female_line;
        const char* cell_now;
        const char* cell_before;
    };
    // At 13 the boy's band is 420 to 540, so 410 gets L; at 12 it was 400 to 500, so the same 410
    // has no flag in the previous column. 560 fits 430 to 570 at 16 but is above 540 at 15. The
    // girl's 490 is above the 480 printed for her age and still has no flag, because the adult
    // limit of 500 decides; 501 passes it and gets H.
    const Case cases[] = {
        {"a boy of 13 and 12: each column by its own band", "1", "13", "12", "410",
         "M  420 ～ 540", "F  400 ～ 500", "      410   L", "      410    "},
        {"a man of 16 uses the adult band", "1", "16", "15", "560",
         "M  430 ～ 570", "F  380 ～ 500", "      560    ", "      560   H"},
        {"a girl of 10: the child range printed, the adult female range flags", "2", "10", "9", "490",
         "M  400 ～ 500", "F  390 ～ 480", "      490    ", "      490    "},
        {"a girl of 10 above the adult female range", "2", "10", "9", "501",
         "M  400 ～ 500", "F  390 ～ 480", "      501   H", "      501   H"},
        {"a blank age is the child band", "1", "", "", "399",
         "M  400 ～ 500", "F  390 ～ 480", "      399   L", "      399   L"},
    };
    for (const Case& c : cases) {
        Printed p(ranges, [&](const Folder& f) {
            put_data(f, 2, qv::data_file::AGE, c.age_now);
            put_data(f, 1, qv::data_file::AGE, c.age_before);
            // This 30 is the item number of the red cell count, not the range number. Both visits
            // get the same value, so a difference between the columns can come from the ages
            // alone.
            put_item(f, 2, 30, c.value);
            put_item(f, 1, 30, c.value);
        }, c.sex);
        // Both limit lines belong to one row, the male one 5 above its y and the female one 5
        // below, so dy chooses between them.
        EXPECT_EQ(p.cell("R  B  C", 180, -5), c.male_line) << c.what;
        EXPECT_EQ(p.cell("R  B  C", 180, 5), c.female_line) << c.what;
        EXPECT_EQ(seen(p, "R  B  C", 180, -5).points, 7) << c.what;
        const Seen unit = seen(p, "R  B  C", 284);
        EXPECT_EQ(unit.text, "         μ/L") << c.what << ": range 30's unit, placed by its μ";
        EXPECT_EQ(unit.points, 8) << c.what;
        // A numeric cell is the value right-aligned to nine places, three blanks, and then L, H or
        // a blank. For 410 that makes six blanks before the digits.
        EXPECT_EQ(p.cell("R  B  C", 440), c.cell_now) << c.what;
        EXPECT_EQ(p.cell("R  B  C", 640), c.cell_before) << c.what;
    }
}

TEST(BloodRows, RetestTextsOnTheBloodCountAndRatiosButNotOnThePictureOrCoagulationRows) {
    Printed p({}, [](const Folder& f) {
        put_item(f, 2, 31, "5");    // W B C, mark 56
        put_item(f, 1, 223, "30");  // ﾘﾝﾊﾟ球比率, mark 63, the printed visit without a value
        put_item(f, 2, 239, "1");   // 網状赤血球: no mark
        put_item(f, 2, 106, "1");   // BASO: no mark
        put_item(f, 2, 93, "1");    // R F 定量, mark 32
        put_item(f, 2, 94, "1");    // ASO 定量, mark 31
        put_item(f, 2, 119, "1");   // 出血時間: no mark
        // Mark 32 is left out on purpose while its neighbour 31 is set, so the two antibody rows
        // would show it if they read each other's mark. The second list is empty, and the previous
        // visit's column stays blank.
        set_marks(f, {56, 63, 31}, {}, true);
    });
    EXPECT_EQ(p.after_cell("W  B  C", 440), " A");
    EXPECT_EQ(p.after_cell("W  B  C", 640), "  ");
    EXPECT_EQ(p.cell("ﾘﾝﾊﾟ球比率", 440), "            ") << "an empty value leaves six blanks";
    EXPECT_EQ(p.after_cell("ﾘﾝﾊﾟ球比率", 440), " A") << "also beside an empty value";
    // "(none)" differs from two blanks: a row that has a mark prints two blanks while the mark is
    // not set, but these rows print no retest text at all.
    for (const char* unmarked : {"網状赤血球", "白血球像 BASO", "出血時間"}) {
        EXPECT_EQ(p.after_cell(unmarked, 440), "(none)") << unmarked;
    }
    EXPECT_EQ(p.after_cell("R F 定量", 440), "  ") << "mark 31 is ASO's";
    EXPECT_EQ(p.after_cell("ASO 定量", 440), " A");
}

TEST(BloodRows, WhiteCellPictureLeavesUncountedValuesOutOnlyWithTheOption) {
    struct Case {
        const char* zero_ins;
        const char* value;
        bool printed;
    };
    // The cases follow the text of the value, not its number. The three left out begin with "0.0",
    // which takes 0.05 along, while 0, .0 and 00.0 are zero too and are printed. A setting of 0, 2
    // or nothing leaves the option off.
    const Case cases[] = {
        {"1", "0.0", false}, {"1", "0.00", false}, {"1", "0.05", false},
        {"1", "0", true},    {"1", "0.1", true},   {"1", ".0", true},   {"1", "00.0", true},
        {"0", "0.0", true},  {"2", "0.0", true},   {"", "0.0", true},
    };
    for (const Case& c : cases) {
        // The limits 0 to 2 hold all values of the table, so no flag arises. That matters because
        // a flagged value is printed even when it begins with "0.0".
        Printed p({{86, "0", "2", "0", "2", "%"}}, [&](const Folder& f) {
            f.setting(kZeroIns, c.zero_ins);
            put_item(f, 2, 106, c.value);
            put_item(f, 1, 106, c.value);
        });
        const std::string what = std::string("ZERO_INS ") + c.zero_ins + ", " + c.value;
        EXPECT_EQ(p.cell("白血球像 BASO", 180), "      0 ～ 2") << what << ": the row prints its range";
        // An empty string from cell means that no text was found at that place, so the comparison
        // tells whether the value was printed at all.
        EXPECT_EQ(p.cell("白血球像 BASO", 440) != "", c.printed) << what;
        EXPECT_EQ(p.cell("白血球像 BASO", 640) != "", c.printed) << what;
    }
}

TEST(BloodRows, WhiteCellPictureFlagsBeforeItBlanksAndEachColumnOnItsOwn) {
    // Male and female limits are equal in each of these ranges, so the sex passed below does not
    // decide a flag here.
    Printed p({{87, "0.5", "5", "0.5", "5", "%"}, {140, "40", "70", "40", "70", "%"}, {92, "0", "10", "0", "10", "%"}},
              [](const Folder& f) {
        // With the option on, the flag has to be worked out before the value is blanked. In the
        // other order the 0.0 of EOSI, which is below 0.5, would vanish together with its L.
        f.setting(kZeroIns, "1");
        put_item(f, 2, 107, "0.0");  // EOSI below its lower limit: flagged, so printed
        put_item(f, 1, 107, "1.5");
        put_item(f, 2, 260, "0.0");  // Seg+Stab below 40: printed with L
        put_item(f, 2, 118, "5");    // MONO: only the previous visit blank
        put_item(f, 1, 118, "0.0");
        put_item(f, 2, 110, "0.0");  // Seg2: no flag, so left out
        put_item(f, 1, 110, "99");
        put_item(f, 2, 116, "0.5");  // 異形Lymp: H above 0
        // None of the ranges given above has the limits 0.0 and 0.0 that this row prints. They
        // flag upwards alone: 0.5 gets H, but -1 gets no L.
        put_item(f, 1, 116, "-1");
        put_item(f, 2, 239, "0.0");  // 網状赤血球 and the ratios are no picture rows
        put_item(f, 2, 223, "0.0");
    }, "2");
    // A case is the row's name, x, the expected text, a note and, where needed, the distance from
    // the row's y. An empty expected text means nothing is printed there.
    const CellCase cells[] = {
        {"白血球像 EOSI", 440, "      0.0   L"},
        {"白血球像 EOSI", 640, "      1.5    "},
        {"白血球像 Seg+Stab", 440, "      0.0   L"},
        {"白血球像 MONO", 440, "        5    "},
        {"白血球像 MONO", 640, ""},
        {"白血球像 Seg2", 180, "", "no range"},
        {"白血球像 Seg2", 440, ""},
        {"白血球像 Seg2", 640, "       99    ", "never flagged"},
        {"白血球像 異形Lymp", 180, "    0.0 ～ 0.0"},
        {"白血球像 異形Lymp", 288, "           ％"},
        {"白血球像 異形Lymp", 440, "      0.5   H"},
        {"白血球像 異形Lymp", 640, "       -1    "},
        {"網状赤血球", 440, "      0.0    "},
        {"ﾘﾝﾊﾟ球比率", 440, "      0.0    "},
    };
    expect_cells(p, cells);
    // The unit does not depend on a range: this row has none and still prints its percent sign, in
    // small grey type.
    const Seen unit = seen(p, "白血球像 Seg2", 288);
    EXPECT_EQ(unit.text, "           ％");
    EXPECT_EQ(unit.points, 8);
    EXPECT_EQ(unit.colour, kGreyText);
}

// The clinic's added items, with the values of the visit printed (record 2) and of its previous visit.
void added_items(const Folder& f, const std::vector<std::string>& names, const std::vector<std::string>& limits,
                 const std::vector<std::string>& now, const std::vector<std::string>& before) {
    qv::testsupport::write_added_items(f, names, limits, {{2, now}, {1, before}});
}

TEST(BloodRows, AddedItemsByTheirNamesLimitsAndCleanedValues) {
    Printed p({}, [](const Folder& f) {
        f.setting(kZeroIns, "1");
        // Names and values have one entry an item, the limits two, lower before upper. Item 4
        // therefore takes the seventh and eighth limit, 0.5 and 5. Letters and percent signs
        // stored with a value are dropped and the flag is worked out afresh: 3.1H has no limits
        // and prints without H, while 0.4L loses its L and gets one again for being below 0.5.
        added_items(f,
                    {"ABCDEFGHIJKLMNOP", "OTHER 2", "OTHER 2", "AＡＢＣＤＥＦＧＨ", "", "下限のみ", "限界なし"},
                    {"1.0", "9999", "1", "2", "", "", "0.5", "5", "", "", "0.2", "", "", ""},
                    {"12.5%", "5", "3.1H", "0.4L", "7", "0.1", "0.05"},
                    {"10000", "", "0.0", "0.0", "", "0.1", "%LH"});
    }, "2");
    // Row 1: the first 14 bytes of its name, the range with no upper limit, cleaned and flagged values.
    EXPECT_EQ(p.cell("白血球像 ABCDEFGHIJKLMN", 180), "    1.0 ～ ");
    EXPECT_EQ(seen(p, "白血球像 ABCDEFGHIJKLMN", 288).text, "           ％");
    EXPECT_EQ(p.cell("白血球像 ABCDEFGHIJKLMN", 440), "     12.5    ");
    EXPECT_EQ(p.cell("白血球像 ABCDEFGHIJKLMN", 640), "    10000   H") << "an upper limit of 9999 still flags";
    // Row 2 is skipped for its placeholder; row 3, named like it, prints.
    int named_other_2 = 0;
    // find gives a single place and could not tell one row of this name from two, so the texts are
    // counted. Items 2 and 3 have the same name, but it is skipped in the second position alone.
    for (const qv::RecordedText* t : p.printer->texts(1)) named_other_2 += t->text == "白血球像 OTHER 2";
    EXPECT_EQ(named_other_2, 1);
    // In the name of row 4 the A takes one byte and each wide letter two. Six wide letters make 13
    // bytes and a seventh would make 15, so the cut at 14 ends after Ｆ.
    const CellCase cells[] = {
        {"白血球像 OTHER 2", 440, "      3.1    "},
        {"白血球像 OTHER 2", 640, "", "0.0 without limits is left out"},
        // Row 4: the cut at 14 bytes keeps whole characters; flagged values are printed, 0.0 too.
        {"白血球像 AＡＢＣＤＥＦ", 440, "      0.4   L"},
        {"白血球像 AＡＢＣＤＥＦ", 640, "      0.0   L"},
        // Row 6: only a lower limit: no range, flagged below it, never above.
        {"白血球像 下限のみ", 180, ""},
        {"白血球像 下限のみ", 440, "      0.1   L"},
        {"白血球像 下限のみ", 640, "      0.1   L"},
        // Row 7: no limits: no range, no flag; 0.05 left out, a value of only flags is none.
        {"白血球像 限界なし", 180, ""},
        {"白血球像 限界なし", 440, ""},
        {"白血球像 限界なし", 640, ""},
    };
    expect_cells(p, cells);
    // The bare prefix is what a nameless row would print. Item 5 does have a value, 7, so it is
    // the missing name that keeps the row off the page.
    EXPECT_EQ(p.find("白血球像 ").y, -1) << "row 5 has no name";
}

TEST(BloodRows, AddedItemsWithoutNamesPrintNothingAndOpenNoSection) {
    // All seven items have a value but no name. Such values must not count as content either, or a
    // section heading would stand above nothing.
    Printed p({}, [](const Folder& f) { added_items(f, {}, {}, {"1", "2", "3", "4", "5", "6", "7"}, {}); });
    for (const qv::RecordedText* t : p.printer->texts(1)) {
        EXPECT_EQ(t->text.find("白血球像"), std::string::npos) << t->text;
        EXPECT_EQ(t->text.find("◆"), std::string::npos) << t->text;
    }
}

TEST(BloodRows, QualitativeHepatitisAndSerologyRows) {
    struct Case {
        const char* name;
        int item;
        const char* stored;
        const char* cell;
        const char* reference;  // nullptr: nothing at x 180
    };
    // Signs are chosen by number, so 0.5 and 0.50 both give (±). The star also follows a code
    // without a sign, such as 6, but not -1 or 0, and the Rh row has no star even for (＋). For the
    // blood group, blanks around it are dropped and narrow, wide, small and capital letters
    // accepted, but mixed case as in Ab, or anything added as in A型, prints no cell.
    const Case cases[] = {
        {"HBs抗原", 41, "0.5", "     (±)   *", "           (－)"},
        {"HBs抗体", 90, "-1", "     (－)    ", "           (－)"},
        {"HCV抗体", 91, "6", "           *", "           (－)"},
        {"CRP 定性", 38, "1.0", "     (＋)   *", "           (－)"},
        {"ﾄﾛﾎﾟﾆﾝT", 234, "0", "            ", "           (－)"},
        {"SARS-CoV-2定性", 295, "0.50", "     (±)   *", "           (－)"},
        {"R h 式", 98, "1", "     (＋)    ", nullptr},
        {"R h 式", 98, "-1", "     (－)    ", nullptr},
        {"ABO血液型", 97, "ａｂ", "   ＡＢ 型    ", nullptr},
        {"ABO血液型", 97, " B ", "     Ｂ 型    ", nullptr},
        {"ABO血液型", 97, "o", "     Ｏ 型    ", nullptr},
        {"ABO血液型", 97, "Ab", "", nullptr},
        {"ABO血液型", 97, "A型", "", nullptr},
        {"ABO血液型", 97, "0", "", nullptr},
    };
    for (const Case& c : cases) {
        Printed p({}, [&](const Folder& f) { put_item(f, 2, c.item, c.stored); });
        const std::string what = std::string(c.name) + " " + c.stored;
        EXPECT_EQ(p.cell(c.name, 440), c.cell) << what;
        EXPECT_EQ(p.cell(c.name, 180), c.reference ? c.reference : "") << what;
        // The previous visit has no value here. The blood group row then prints no text at all,
        // whereas the other rows print a cell of twelve blanks.
        EXPECT_EQ(p.cell(c.name, 640), c.item == 97 ? "" : "            ") << what << ": a blank column";
    }
}

TEST(BloodRows, HcvRnaAndTheCodedJudgementAndGrounds) {
    struct Case {
        int item;
        const char* now;
        const char* before;
        const char* text_now;
        const char* text_before;
    };
    // The code is read as a number, so 2.0 picks the second judgement, and the star belongs to the
    // text picked. A code without a text, such as 3 for the judgement or 6 for the grounds, still
    // prints two blanks.
    const Case cases[] = {
        {221, "1", "2.0", "現在、感染していない可能性が高い ", "現在、感染している可能性が高い *"},
        {221, "3", "abc", "  ", "  "},
        {222, "1", "2", "① 高力価 *", "② ＲＮＡ陽性 *"},
        {222, "3", "4", "③ ＲＮＡ陰性 ", "④ 低力価 "},
        {222, "5", "6", "⑤ 陰 性 ", "  "},
        {222, "", "1", "  ", "① 高力価 *"},
        {221, "9E+99", "-1", "  ", "  "},  // a code far outside the list names nothing
    };
    for (const Case& c : cases) {
        Printed p({}, [&](const Folder& f) {
            put_item(f, 2, c.item, c.now);
            put_item(f, 1, c.item, c.before);
        });
        const char* name = c.item == 221 ? "HCV-判定" : "HCV-根拠";
        // These two rows print long texts, so their columns start further left, at 375 and 585
        // instead of 440 and 640, and lie 1 below the row's y.
        const Seen now = seen(p, name, 375, 1);
        EXPECT_EQ(now.text, c.text_now) << name << " " << c.now;
        EXPECT_EQ(now.points, 8);
        EXPECT_EQ(seen(p, name, 585, 1).text, c.text_before) << name << " " << c.before;
        EXPECT_EQ(p.cell(name, 180), "");
    }
    Printed rna({}, [](const Folder& f) {
        put_item(f, 2, 220, " 検出せず ");
        put_item(f, 1, 220, "<1.2+");
    });
    // This row takes text as its value. The blank stored before 検出せず is kept and no star follows,
    // while <1.2+ keeps its sign and gets one. The negative distances look above the row's y,
    // where the reference and the values are printed.
    const CellCase cells[] = {
        {"HCV-RNA定量", 180, "     検出せず", "", -2},
        {"HCV-RNA定量", 288, "      L.IU/mL"},
        {"HCV-RNA定量", 440, " 検出せず   ", "", -1},
        {"HCV-RNA定量", 640, "    <1.2+   *", "", -1},
    };
    expect_cells(rna, cells);
}

TEST(BloodRows, NumericImmunologyRowsOwnRangesUnitsAndNameSizes) {
    // Male and female limits differ where it matters. The 20 of MMP-3 is within the male 60 but
    // above the female 18, so it gets H. The previous rubella value of 10 is above the printed
    // male 8 but below the female 16, so it gets L.
    Printed p({{126, "0", "60", "0", "18", "μg/L"}, {143, "0", "40", "0", "40", "倍"}, {154, "8", "9999", "16", "9999", "倍"},
               {118, "0.85", "1.15", "0.85", "1.15", ""}},
              [](const Folder& f) {
        put_item(f, 2, 245, "20");      // MMP-3: the female limits flag
        put_item(f, 2, 267, "320");     // mycoplasma antibody
        put_item(f, 2, 291, "10000");   // rubella: no upper limit printed, still flagged
        put_item(f, 1, 291, "10");
        put_item(f, 1, 236, "1.050");   // PT-INR only before: printed as stored
        put_item(f, 2, 119, "ＡＢＣＤ");  // 出血時間: 8 bytes keep their last 7, no character split
    }, "2");
    const CellCase cells[] = {
        {"MMP-3", 180, "M    0 ～ 60", "", -5},
        {"MMP-3", 180, "F    0 ～ 18", "", 5},
        {"MMP-3", 278, "        μg/L", "the unit at 278 whatever its first character"},
        {"MMP-3", 440, "       20   H"},
        {"ﾏｲｺﾌﾟﾗｽﾞﾏ抗体判定量(PA法)", 440, "      320   H"},
        {"風疹(HI)ｸｰﾎﾟﾝ", 180, "      8 ～ ", "the male limits print"},
        {"風疹(HI)ｸｰﾎﾟﾝ", 440, "    10000   H"},
        {"風疹(HI)ｸｰﾎﾟﾝ", 640, "       10   L", "the female limits flag"},
        {"P T-INR", 440, "            "},
        {"P T-INR", 640, "    1.050    "},
        {"出血時間", 440, "   ＢＣＤ    "},
    };
    expect_cells(p, cells);
    // A long name is printed at 8 points. The size has to go back to 10 before the range of the
    // same row, or what follows would shrink too.
    EXPECT_EQ(seen(p, "ﾏｲｺﾌﾟﾗｽﾞﾏ抗体判定量(PA法)", 20).points, 8);
    EXPECT_EQ(seen(p, "ﾏｲｺﾌﾟﾗｽﾞﾏ抗体判定量(PA法)", 180).points, 10);
    EXPECT_EQ(seen(p, "風疹(HI)ｸｰﾎﾟﾝ", 20).points, 10) << "the next caption is back at 10 points";
}

TEST(BloodRows, CoagulationImmunologyHeadingByItsPresenceList) {
    struct Case {
        const char* what;
        int item;
        bool heading;
    };
    const Case cases[] = {
        {"MMP-3 at the previous visit", 245, true},
        {"SARS-CoV-2", 295, true},
        {"a haematology item only", 31, false},
    };
    for (const Case& c : cases) {
        // The value is stored for the previous visit alone, which shows that the printed visit
        // need not have one for the heading to appear.
        Printed p({}, [&](const Folder& f) { put_item(f, 1, c.item, "1"); });
        const Printed::Place heading = p.find("◆ 凝固･免疫学検査");
        EXPECT_EQ(heading.y >= 0, c.heading) << c.what;
        if (heading.y < 0) continue;
        EXPECT_EQ(seen(p, "◆ 凝固･免疫学検査", 15).colour, kNavyText);
    }
}

TEST(BloodRows, SectionCommentBlockFiltersAndLabelsByLine) {
    // The line number goes last into put_field, as the index within the repeated comment field,
    // while the record chooses the visit.
    const auto put_comment = [](const Folder& f, long record, std::size_t line, const std::string& text) {
        put_field(f, qv::tuketa::LAYOUT, record, qv::companion::COMMENT_LINE, text, line);
    };
    Printed p({}, [&](const Folder& f) {
        put_comment(f, 2, 15, "今回のコメント");                // COMMENT(5), printed visit only
        put_comment(f, 1, 8, "前回のコメント");                 // COMMENT(2), previous visit only
        put_comment(f, 2, 9, "HCV-根拠: ① 高力価 *");            // COMMENT(3): column 1 left out
        put_comment(f, 1, 9, "自由記載");
        put_comment(f, 2, 7, "HCV-判定:感染していない可能性が高い");  // COMMENT(1): both left out
        put_comment(f, 1, 7, "末梢血液像 参照");
        put_comment(f, 2, 20, "HCV-根拠:① 空白なし");            // COMMENT(10): no blank, printed
        put_comment(f, 2, 12, "生化学の行");                     // not this block's line
    });
    EXPECT_EQ(p.find("血液･凝固･免疫／COMMENT(1)").y, -1);
    const CellCase cells[] = {
        {"血液･凝固･免疫／COMMENT(2)", 365, "  "},
        {"血液･凝固･免疫／COMMENT(2)", 575, "  前回のコメント"},
        {"血液･凝固･免疫／COMMENT(3)", 365, "  "},
        {"血液･凝固･免疫／COMMENT(3)", 575, "  自由記載"},
        {"血液･凝固･免疫／COMMENT(5)", 365, "  今回のコメント"},
        {"血液･凝固･免疫／COMMENT(10)", 365, "  HCV-根拠:① 空白なし"},
    };
    expect_cells(p, cells);
    const Seen label = seen(p, "血液･凝固･免疫／COMMENT(5)", 15);
    EXPECT_EQ(label.points, 8);
    EXPECT_EQ(label.colour, kGreyText);
    EXPECT_EQ(seen(p, "血液･凝固･免疫／COMMENT(5)", 365).colour, kBlackText);
    // The label and both texts lie 2 below the row; lines 2, 3, 5 and 10 take one row each, in the block's order and without a heading.
    const double y2 = p.row_y("血液･凝固･免疫／COMMENT(2)");
    // Row r lies at 20 * r + 50, so a text 2 below it is at 20 * r + 52, and taking 52 away must
    // leave a multiple of 20.
    EXPECT_EQ(static_cast<int>(y2 - 52) % 20, 0) << "two below the y of a row";
    EXPECT_EQ(p.row_y("血液･凝固･免疫／COMMENT(3)"), y2 + 20);
    EXPECT_EQ(p.row_y("血液･凝固･免疫／COMMENT(5)"), y2 + 40);
    EXPECT_EQ(p.row_y("血液･凝固･免疫／COMMENT(10)"), y2 + 60);
    for (const qv::RecordedText* t : p.printer->texts(1)) EXPECT_EQ(t->text.find("生化学の行"), std::string::npos);
}

TEST(BloodRows, GttHeadingFollowsWhenItsSectionHasAValue) {
    struct Case {
        const char* what;
        std::function<void(const Folder&)> prepare;
        bool heading;
    };
    // Weight is kept in the visit's data file and grip strength among the item values, so the
    // check for the heading has to look at both stores and at both visits. A comment line by
    // itself does not open the section.
    const Case cases[] = {
        {"the previous visit's weight alone", [](const Folder& f) { put_data(f, 1, qv::data_file::WEIGHT, "60.5"); }, true},
        {"grip strength", [](const Folder& f) { put_item(f, 2, 284, "30"); }, true},
        {"a GTT comment line alone",
         [](const Folder& f) { put_field(f, qv::tuketa_2::LAYOUT, 2, qv::companion::COMMENT_LINE, "GTT", 1); }, false},
        {"a haematology value alone", [](const Folder& f) { put_item(f, 2, 30, "400"); }, false},
    };
    for (const Case& c : cases) {
        Printed p({}, c.prepare);
        EXPECT_EQ(p.find("◆ GTT･生理学検査").y >= 0, c.heading) << c.what;
    }
}

TEST(BloodRows, ARowDueOnRow52StartsTheNextPageOnRow7UnderItsHeader) {
    // Every haematology and coagulation / immunology row but the added items: more than a page.
    const int items[] = {30, 31, 32, 33, 34, 35, 36, 37, 223, 224, 225, 239, 106, 107, 108, 109, 110, 111, 112, 113,
                         114, 260, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 236, 233, 104, 218, 92, 93,
                         94, 41, 90, 91, 219, 262, 220, 221, 222, 38, 39, 40, 95, 96, 97, 98, 234};
    Printed p({}, [&](const Folder& f) {
        // Item 97 is the blood group and needs a letter; the other rows take a number or a code,
        // for which 1 will do.
        for (const int item : items) put_item(f, 2, item, item == 97 ? "A" : "1");
    });
    // The checks below read page 2, so the test stops here if it was not printed.
    ASSERT_EQ(p.pages(), 2);
    double last_y = 0;
    for (const qv::RecordedText* t : p.printer->texts(1)) {
        // Row names start at x 20 and headings at x 15, so the greatest y among them is the last
        // row used on the page. The expected 20 * 52 + 50 is 1090.
        if (t->x == 20 || t->x == 15) last_y = std::max(last_y, t->y);
    }
    EXPECT_EQ(last_y, 20 * 52 + 50) << "page 1 is full to row 52";
    const Printed::Place next = p.find("ﾄﾛﾎﾟﾆﾝT");
    EXPECT_EQ(next.page, 2);
    EXPECT_EQ(p.printer->text_at(2, 700, 5), "Page :  2");
    double first_y = 2000;
    for (const qv::RecordedText* t : p.printer->texts(2)) {
        // Texts at 180 or above it on the page are passed over, which leaves the header out. Row 7
        // is due at 20 * 7 + 50 = 190.
        if (t->x == 20 && t->y > 180) first_y = std::min(first_y, t->y);
    }
    EXPECT_EQ(first_y, 190) << "the first row of page 2 is row 7";
}

}  // namespace
}  // namespace reportone_test
// clang-format on
