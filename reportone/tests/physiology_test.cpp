// The back half of the A4 report: GTT rows, the daily glucose profile, body measures, blood pressure,
// grip strength and ECG rows, the urine, stool, parasite and bacteriology rows, their headings and
// their comment lines.
#include "a4_printed.h"

namespace reportone_test {
namespace {

// IRAI.DA lines whose stain list (value 5), other sediment findings (7), Gram stain materials (8) and
// stool condition and colour (10, 11) hold these entries.
void irai(const Folder& f, const std::vector<std::vector<std::string>>& entries) {
    // Four lines of eleven values, all blank at first. An entry gives value, line and text, both
    // numbers counted from 1: 5, 3 and a text set value 5 of the third line, the third entry of
    // the stain list.
    std::vector<qv::MasterLine> lines(4, qv::MasterLine(11));
    for (const auto& e : entries) {
        const auto value = static_cast<std::size_t>(std::stoi(e[0]));
        const auto line = static_cast<std::size_t>(std::stoi(e[1]));
        lines[line - 1][value - 1] = e[2];
    }
    f.master("IRAI.DA", lines);
}

void text(const Folder& f, const qv::Layout& layout, long record, int k, const std::string& value) {
    put_field(f, layout, record, qv::companion::text_field(k), value);
}

void comment_b(const Folder& f, long record, int line, const std::string& value) {
    put_field(f, qv::tuketa_2::LAYOUT, record, qv::companion::COMMENT_LINE, value, static_cast<std::size_t>(line));
}

// Record 2 is the current visit, printed at 440, and record 1 the previous one, at 640; the
// reference text is at 180. A range has two pairs of limits. The printed text takes the first, 10
// to 50, but this examinee is judged by the second, 12 to 40: 45 is marked H and 11 is marked L,
// though both lie within the printed limits.
TEST(Physiology, GttRows) {
    Printed p(
        {{135, "70", "140", "70", "140", "mg/dL"}, {139, "10", "50", "12", "40", "μU/mL"}},
        [](const Folder& f) {
            put_item(f, 2, 254, "150");
            // Urine sugar is a graded code: 0.5 prints as (±) and -1 as (－). The reference is (－),
            // so the first is marked and the second is not.
            put_item(f, 2, 45, "0.5");
            put_item(f, 1, 45, "-1");
            put_item(f, 2, 259, "45");
            put_item(f, 1, 259, "11");
        },
        "2");
    const CellCase cases[] = {
        {"ＧＴＴ血糖 30分", 180, "     70 ～ 140"},    {"ＧＴＴ血糖 30分", 440, "      150   H"},
        {"ＧＴＴ尿糖 空腹時", 180, "           (－)"}, {"ＧＴＴ尿糖 空腹時", 440, "     (±)   *"},
        {"ＧＴＴ尿糖 空腹時", 640, "     (－)    "},   {"ＧＴＴｲﾝｽﾘﾝ 120分", 180, "     10 ～ 50"},
        {"ＧＴＴｲﾝｽﾘﾝ 120分", 440, "       45   H"},  // a woman: her limits flag
        {"ＧＴＴｲﾝｽﾘﾝ 120分", 640, "       11   L"},
    };
    expect_cells(p, cases);
    EXPECT_EQ(p.cell("ＧＴＴｲﾝｽﾘﾝ 120分", 284), "       μU/mL");
    EXPECT_EQ(p.row_y("ＧＴＴ血糖 空腹時"), -1) << "a row without values takes no line";
    // One line is 20 units. The two rows are neighbours because the rows between them have no
    // values.
    EXPECT_EQ(p.row_y("ＧＴＴ尿糖 空腹時") - p.row_y("ＧＴＴ血糖 30分"), 20);
}

TEST(Physiology, DailyProfilesNumberTheirPrintedRowsWithEachColumnsTimeText) {
    // Range n has the upper limit n.
    std::vector<std::string> highs;
    // The strings are complete before the first pointer to them is taken, since a growing vector
    // may move its strings and leave earlier pointers dangling.
    for (int n = 76; n <= 85; ++n) highs.push_back(std::to_string(n));
    std::vector<Range> ranges;
    for (int n = 76; n <= 85; ++n)
        ranges.push_back({n, "", highs[static_cast<std::size_t>(n - 76)].c_str(), "", "", ""});
    Printed p(ranges, [](const Folder& f) {
        put_item(f, 2, 183, "7:00");  // time point 1: a time text and a urine sugar, no glucose
        put_item(f, 2, 185, "1");
        // For these points the glucose item follows its time text, and the urine sugar comes two
        // after it: 186 is the time, 187 the glucose and 188 the sugar.
        const int times[] = {186, 189, 192, 195};  // time points 2 to 5
        const char* texts[] = {"8:00", "10:00", "12:00", "14:00"};
        for (int k = 0; k < 4; ++k) {
            put_item(f, 2, times[k], texts[k]);
            put_item(f, 2, times[k] + 1, "100");
        }
        put_item(f, 1, 189, "9:30");  // the previous visit's time text, without its value
        put_item(f, 2, 188, "0.5");
        put_item(f, 2, 205, "90");  // time point 7, the second half's first printed row
    });
    // Rows are numbered as they print, not by time point. Point 1 has no glucose, so point 2
    // becomes GL(1); points 3 to 5 follow as (2) to (4). The second half starts again at 6, so
    // point 7 is GL(6). The range goes with the printed number, 76 for (1) and 81 for (6). Urine
    // sugar is numbered separately, so its (1) is point 1.
    const CellCase cases[] = {
        {"日内変動 GL(1)", 180, "        ～ 76"},
        {"日内変動 GL(1)", 375, "(8:00)"},
        {"日内変動 GL(1)", 585, ""},
        {"日内変動 GL(1)", 440, "      100   H"},
        {"日内変動 GL(2)", 375, "(10:00)"},
        {"日内変動 GL(2)", 585, "(9:30)"},
        {"日内変動 GL(4)", 180, "        ～ 79"},
        {"日内変動 GL(6)", 180, "        ～ 81"},
        {"日内変動 GL(6)", 440, "       90   H"},
        {"日内変動 尿糖(1)", 375, "(7:00)"},
        {"日内変動 尿糖(1)", 440, "     (＋)   *"},
        {"日内変動 尿糖(1)", 180, "           (－)"},
        {"日内変動 尿糖(2)", 375, "(8:00)"},
        {"日内変動 尿糖(2)", 440, "     (±)   *"},
    };
    expect_cells(p, cases);
    // The first half has four values, so number 5 is not used and takes no line.
    EXPECT_EQ(p.row_y("日内変動 GL(5)"), -1);
    EXPECT_EQ(p.row_y("日内変動 尿糖(1)") - p.row_y("日内変動 GL(6)"), 20);
}

TEST(Physiology, BodyMeasuresBloodPressureAndGripStrength) {
    Printed p({{102, "18.5", "25", "18.5", "25", "kg/m2"},
               {113, "", "85", "", "90", "μm"},
               {66, "90", "139", "90", "139", "mmHg"}},
              [](const Folder& f) {
                  // The height is stored for the previous visit alone: the row still prints, with
                  // blanks in the current column.
                  put_data(f, 1, qv::data_file::HEIGHT, "170.5");
                  put_data(f, 2, qv::data_file::WEIGHT, "E");  // a marker: no value
                  put_data(f, 2, qv::data_file::BMI, "30");
                  // The waist of 88 is above the first upper limit of 85 but below the second of
                  // 90, so the H shows that the first pair applies to this examinee.
                  put_item(f, 2, 230, "88");
                  put_item(f, 2, 235, "25");
                  put_item(f, 2, 59, "85");
                  put_item(f, 2, 283, "45.5");
              });
    const CellCase cases[] = {
        {"身  長", 180, ""},
        {"身  長", 288, "           cm"},
        {"身  長", 440, "             "},
        {"身  長", 640, "    170.5    "},
        {"ＢＭＩ", 180, "   18.5 ～ 25"},
        {"ＢＭＩ", 440, "       30   H"},
        {"腹  囲", 288, "           cm"},
        {"腹  囲", 440, "       88   H"},
        {"体脂肪率", 288, "           ％"},
        {"血圧(収縮期)", 440, "       85   L"},
        {"握力(右)", 180, ""},
        {"握力(右)", 288, "          kgw"},
        {"握力(右)", 440, "     45.5    "},
    };
    expect_cells(p, cases);
    // The marker E counts as no value, and the other visit has none either, so the row is left
    // out.
    EXPECT_EQ(p.row_y("体  重"), -1);
    const double bmi = p.row_y("ＢＭＩ");
    EXPECT_EQ(p.printer->text_near(1, 288, bmi, 5), nullptr) << "BMI prints no unit";
    EXPECT_EQ(p.printer->text_near(1, 284, p.row_y("腹  囲"), 1.5), nullptr)
        << "a fixed unit at 288, whatever the range's unit";
    EXPECT_EQ(p.printer->text_near(1, 288, p.row_y("握力(右)"))->points, 8);
}

TEST(Physiology, EcgFindingsAndJudgement) {
    Printed p({}, [](const Folder& f) {
        // The key is stored with blanks around it and still matches the code 12. The name is cut
        // to 14 bytes, seven full-width characters.
        f.master("EKG_LONG", {{" 12 ", "心房細動の疑いがあります"}, {"3", "洞性頻脈"}});
        put_item(f, 2, 53, "12");
        put_item(f, 1, 53, "0");
        // A code without a master entry prints no name, but the row stays because the previous
        // visit's code 3 has one.
        put_item(f, 2, 182, "99");  // not in the master
        put_item(f, 1, 182, "3");
        put_data(f, 2, qv::data_file::ECG_GRADE, "1");
        // Grade 1 prints a letter, while grade 5 prints blanks.
        put_data(f, 1, qv::data_file::ECG_GRADE, "5");
    });
    const CellCase cases[] = {
        {"心電図 症例(1)", 370, "  心房細動の疑い"},
        {"心電図 症例(1)", 580, "  "},
        {"心電図 症例(1)", 440, ""},
        {"心電図 症例(10)", 370, "  "},
        {"心電図 症例(10)", 580, "  洞性頻脈"},
        {"心電図判定", 440, "       Ａ    "},
        {"心電図判定", 640, "             "},
    };
    expect_cells(p, cases);
    EXPECT_EQ(p.row_y("心電図判定") - p.row_y("心電図 症例(10)"), 20);
}

TEST(Physiology, GttCommentsLeaveOutGripStrengthLines) {
    Printed p({}, [](const Folder& f) {
        comment_b(f, 2, 3, "握力(左)：30kg");
        comment_b(f, 1, 3, "握力(左)：28kg");
        comment_b(f, 2, 4, "握力(右)：40kg");
        comment_b(f, 1, 4, "前回の所見");
        comment_b(f, 2, 10, "負荷後の血糖は正常範囲です。経過観察を続");  // the whole 40 bytes
    });
    EXPECT_EQ(p.row_y("GTT･生理／COMMENT(3)"), -1);
    const double y = p.row_y("GTT･生理／COMMENT(4)");
    EXPECT_EQ(y, 192) << "the first line on row 7, two units lower";
    EXPECT_EQ(p.at(1, 365, y), "  ");
    EXPECT_EQ(p.at(1, 575, y), "  前回の所見");
    EXPECT_EQ(p.at(1, 365, y + 20), "  負荷後の血糖は正常範囲です。経過観察を続") << "printed whole";
}

TEST(Physiology, HeadingsOfTheUrineAndBacteriologySections) {
    // One TB result, and that of the previous visit, is enough for both headings: they take the
    // lines at 190 and 210, and the row comes at 230.
    Printed tb({}, [](const Folder& f) { put_item(f, 1, 216, "1"); });
    EXPECT_EQ(tb.at(1, 15, 190), "◆ 尿・一般検査");
    EXPECT_EQ(tb.at(1, 15, 210), "◆ 細菌検査");
    EXPECT_EQ(tb.near(1, 15, 210)->colour, kNavyText);
    EXPECT_EQ(tb.row_y("ＴＢ染色"), 230);

    Printed material({}, [](const Folder& f) { put_item(f, 2, 159, "0"); });
    EXPECT_EQ(material.at(1, 15, 210), "◆ 細菌検査") << "a material code of 0 is present";
    EXPECT_EQ(material.row_y("グラム染色・材料"), -1) << "but names nothing";

    // Specific gravity is stored in DATA and not among the numbered items, yet it calls for the
    // urine heading as they do; the bacteriology heading stays away.
    Printed gravity({}, [](const Folder& f) { put_data(f, 2, qv::data_file::URINE_SG, "1.020"); });
    EXPECT_EQ(gravity.at(1, 15, 190), "◆ 尿・一般検査");
    EXPECT_EQ(gravity.row_y("◆ 細菌検査"), -1);

    Printed none({}, [](const Folder&) {});
    EXPECT_EQ(none.row_y("◆ 尿・一般検査"), -1);
}

TEST(Physiology, UrineRows) {
    // The pH value is item 48 but is judged by range 101. The entry for range 48 is there to show
    // up if the item's own number were used: it would print 1 to 2.
    Printed p({{47, "1.005", "1.030", "1.005", "1.030", "-"},
               {101, "5.0", "7.5", "5.0", "7.5", "pH"},
               {48, "1", "2", "1", "2", "x"}},
              [](const Folder& f) {
                  irai(f, {{"5", "3", "ｸﾞﾗﾑ陽性"}});
                  // Ten characters are stored and the colour column keeps the last eight, C to J.
                  put_item(f, 2, 137, "ABCDEFGHIJ");
                  put_data(f, 2, qv::data_file::URINE_SG, "1.035");
                  put_item(f, 2, 48, "8.5");
                  // The reference here reaches up to (＋), so 1 is unmarked, and (－) is the result
                  // that gets the mark.
                  put_item(f, 2, 52, "-1");
                  put_item(f, 1, 52, "1");
                  // A stored 0 keeps its row but prints no grade, unlike a missing value, which
                  // takes no line.
                  put_item(f, 2, 61, "0");
                  put_item(f, 2, 63, "5-9");
                  // The unit of a sediment count is an item of its own and prints behind the
                  // count, here 5-9 with /HPF.
                  put_item(f, 2, 272, "/HPF");
                  put_item(f, 2, 141, "1-4");
                  put_item(f, 2, 281, "/WF");
                  put_item(f, 2, 143, "2");
                  // Crystals and salts take their names from free text in two different files,
                  // TUKETA and TUKETA_2, and their grade from an item. The previous visit has a
                  // name without a grade, so just the name prints.
                  text(f, qv::tuketa::LAYOUT, 2, 1, "ｼｭｳ酸ｶﾙｼｳﾑ");
                  text(f, qv::tuketa::LAYOUT, 1, 1, "尿酸");
                  put_item(f, 2, 153, "2");
                  text(f, qv::tuketa_2::LAYOUT, 2, 1, "尿酸塩");
                  put_item(f, 2, 149, "2");
                  put_item(f, 2, 148, "2.5");  // a half goes away from zero: entry 3, as on the grid
                  put_item(f, 1, 149, "1");
                  put_item(f, 1, 148, "301");  // beyond the stain list
              });
    const CellCase cases[] = {
        {"尿 色調", 180, "             正"},
        {"尿 色調", 440, " CDEFGHIJ    "},
        {"尿比重", 180, "  1.005 ～ 1.030"},
        {"尿比重", 440, "    1.035   H"},
        {"尿ｐＨ", 180, "    5.0 ～ 7.5"},
        {"尿ｐＨ", 440, "      8.5   H"},
        {"ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", 180, "        ～ (＋)"},
        {"ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", 440, "     (－)   *"},
        {"ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", 640, "     (＋)    "},
        {"ケトン体", 440, "             "},
        {"尿沈渣 赤血球", 370, "  5-9    /HPF       "},
        {"尿沈渣 赤血球", 180, ""},
        {"尿沈渣 他の移行上皮", 370, "  1-4       /WF        "},
        {"尿沈渣 結晶(1)", 370, "  ｼｭｳ酸ｶﾙｼｳﾑ (2+)    "},
        {"尿沈渣 結晶(1)", 580, "  尿酸     "},
        {"尿沈渣 塩類(1)", 370, "  尿酸塩 (2+)"},
        {"尿沈渣 単染色(1)", 180, "           (－)"},
        {"尿沈渣 単染色(1)", 370, "  ｸﾞﾗﾑ陽性 (2+)   *"},
        {"尿沈渣 単染色(1)", 580, ""},  // a code beyond the list prints nothing
    };
    expect_cells(p, cases);
    EXPECT_EQ(p.printer->text_near(1, 288, p.row_y("尿比重"), 5), nullptr) << "no unit";
}

TEST(Physiology, StoolParasiteAndBacteriologyRows) {
    Printed p({}, [](const Folder& f) {
        // Entry 2 of the findings list is blank, but code 3 still finds entry 3: the code is a
        // position in the list, not a count of the filled entries.
        irai(f, {{"7", "1", "ﾏｸﾛﾌｧｰｼﾞ"}, {"7", "3", "ｼｭｳ酸"}, {"10", "2", "普通便だ"}, {"8", "2", "喀痰"}});
        put_item(f, 2, 158, "3");
        put_item(f, 1, 158, "400");  // beyond the list
        // Code 0 prints blanks for the current visit, and code 2 of the previous one keeps the
        // row. For item 167 both codes are 0, so that row is left out.
        put_item(f, 2, 166, "0");
        put_item(f, 1, 166, "2");
        put_item(f, 2, 167, "0");
        put_item(f, 1, 167, "0");
        put_item(f, 2, 100, "7");
        // A parasite row pairs a finding with the grade in the next item, 170 with 171 and 172
        // with 173. The finding decides whether the row prints, so the grade stored alone at 175
        // gives none.
        put_item(f, 2, 170, "ｶｲﾁｭｳ");
        put_item(f, 2, 171, "2");
        put_item(f, 1, 170, "1");
        put_item(f, 2, 172, "1");
        put_item(f, 2, 173, "1");
        put_item(f, 2, 175, "1");  // a grade without a finding
        put_item(f, 2, 178, "2");
        put_item(f, 2, 99, "1");
        put_item(f, 2, 159, "2");
        put_item(f, 2, 161, "1");
        // The stain result is this text together with the grade at 161. The previous visit has a
        // text but no grade, so its column shows no mark.
        text(f, qv::tuketa_2::LAYOUT, 2, 3, "G(+)球菌");
        text(f, qv::tuketa_2::LAYOUT, 1, 3, "G(-)桿菌");
    });
    const CellCase cases[] = {
        {"尿沈渣 その他", 370, "  ｼｭｳ酸 "},
        {"尿沈渣 その他", 580, ""},
        {"便の状態", 440, "             "},
        {"便の状態", 640, "   通便だ    "},  // its last 7 bytes would split a character
        {"便潜血(1)", 440, "            *"},
        {"虫卵 直接法(1)", 370, "  ｶｲﾁｭｳ (2+)    "},
        {"虫卵 直接法(1)", 580, "  1    *"},
        {"虫卵 直接法(2)", 370, "  1 (＋)    "},
        {"セロファンテープ法", 180, ""},
        {"セロファンテープ法", 440, "     (2+)    "},
        {"ＭＲＳＡ", 440, "     (＋)   *"},
        {"グラム染色・材料", 370, "  喀痰"},
        {"グラム染色 1", 180, "           (－)"},
        {"グラム染色 1", 370, "  G(+)球菌 (＋)   *"},
        {"グラム染色 1", 580, "  G(-)桿菌     "},
    };
    expect_cells(p, cases);
    EXPECT_EQ(p.row_y("便の色調"), -1) << "code 0 in both columns";
    EXPECT_EQ(p.row_y("虫卵 集卵法(1)"), -1) << "no finding in either column";
    // The heading takes the line directly above the first bacteriology row.
    EXPECT_EQ(p.row_y("◆ 細菌検査") + 20, p.row_y("ＭＲＳＡ"));
}

TEST(Physiology, GeneralCommentsAndTheirFilters) {
    Printed p({}, [](const Folder& f) {
        irai(f, {{"7", "1", "ﾏｸﾛ"}, {"7", "3", "ｼｭｳ酸"}});  // entry 2 blank: entry 3 is never compared
        // This gives a printed row above the comments, from which their distance is measured
        // below.
        put_item(f, 2, 99, "1");
        comment_b(f, 2, 11, "白癬菌を認めます");
        comment_b(f, 2, 12, "白癬菌あり");
        comment_b(f, 1, 12, "前回は異常なし");
        comment_b(f, 2, 13, "ｼｭｳ酸の結晶を認めます");
        comment_b(f, 2, 14, "ﾏｸﾛ所見あり");
        comment_b(f, 2, 15, "Trichomonas");  // the filter compares the case
        comment_b(f, 2, 16, "trichomonas");
    });
    EXPECT_EQ(p.row_y("一般検査／COMMENT(1)"), -1);
    EXPECT_EQ(p.cell("一般検査／COMMENT(2)", 365), "  ");
    EXPECT_EQ(p.cell("一般検査／COMMENT(2)", 575), "  前回は異常なし");
    EXPECT_EQ(p.cell("一般検査／COMMENT(3)", 365), "  ｼｭｳ酸の結晶を認めます");
    EXPECT_EQ(p.row_y("一般検査／COMMENT(4)"), -1);
    EXPECT_EQ(p.cell("一般検査／COMMENT(5)", 365), "  Trichomonas");
    EXPECT_EQ(p.row_y("一般検査／COMMENT(6)"), -1);
    // The first comment stands one line of 20 units below the last row and 2 units lower still;
    // the dropped COMMENT(1) leaves no gap.
    EXPECT_EQ(p.row_y("一般検査／COMMENT(2)") - p.row_y("ＭＲＳＡ"), 22);
}

TEST(Physiology, AUrineRowAfterRow52StartsTheNextPageUnderItsHeader) {
    // The urine heading on row 7 and 45 rows fill page 1; the 46th row lands on row 7 of page 2.
    const int items[] = {137, 138, 48,  49,  50,  51,  52,  61,  62,  139, 140, 63,  64,  65,  66,  67,
                         141, 68,  69,  70,  71,  142, 143, 144, 145, 146, 147, 153, 155, 149, 151, 72,
                         73,  74,  156, 157, 158, 166, 167, 100, 168, 169, 170, 172, 174, 176, 178};
    Printed p({}, [&](const Folder& f) {
        // Code 1 of items 158, 166 and 167 is looked up in these three lists, so each needs a
        // first entry to have a name to print.
        irai(f, {{"7", "1", "a"}, {"10", "1", "b"}, {"11", "1", "c"}});
        for (int item : items) put_item(f, 2, item, "1");
    });
    ASSERT_EQ(p.pages(), 2);
    EXPECT_EQ(p.at(1, 15, 190), "◆ 尿・一般検査");
    // Row n lies at 50 + 20n units, so row 7 is at 190 and row 52 at 1090. The heading takes row 7
    // and the first 45 items rows 8 to 52, the last of them item 174; item 176 opens the next
    // page.
    EXPECT_EQ(p.at(1, 20, 1090), "虫卵 集卵法(1)");
    EXPECT_EQ(p.at(2, 20, 190), "虫卵 集卵法(2)");
    EXPECT_EQ(p.at(2, 700, 5), "Page :  2");
    EXPECT_EQ(p.at(2, 15, 170), "") << "no heading repeated";
}

}  // namespace
}  // namespace reportone_test
