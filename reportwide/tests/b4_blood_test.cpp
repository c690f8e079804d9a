// The blood panel's upper part: red captions, ranges and units, the age bands of RBC, Hb and Ht, the
// flags, the re-test mark and the units' places; the ratios, reticulocytes and the white-cell picture
// with its narrow cells, totals and the ZERO_INS option.
#include "b4_printed.h"

namespace reportwide_test {
namespace {

// The nominal x of the value cells less the panel's shift, which gives the printed x. Where a
// check below has a bare number for x, such as 541, it is already the printed one.
constexpr double kValueX = 442 - kBlood;

// A white-cell value beside its sub-row's caption or below a total's.
std::string narrow_cell(const std::string& value, const std::string& flag) {
    // Seven places for the number, a space and the flag, nine characters with a one-letter flag. A
    // blank value is not written this way: its cases expect exactly eight spaces.
    return qv::right_align(value, 7) + " " + flag;
}

// The printed range lines and the flag are chosen separately. The girl of 10 gets the lines of
// range 30, whose female lower limit 4.0 would flag her 3.9 as L, but range 32 starts at 3.8 and
// she has no flag. Without an age both come from range 30: 5.4 is above 5.3 and gets H, though
// range 32 would allow up to 5.7.
TEST(B4Blood, BloodCountsByAgeBandAndSex) {
    struct Case {
        const char* what;
        const char* sex;
        const char* age;
        const char* value;
        const char* male_line;
        const char* female_line;
        const char* flag;
    };
    const Case cases[] = {
        {"a girl: her band's lines, the adult flag", "2", "10", "3.9", "M  4.1 ～ 5.3", "F  4.0 ～ 5.2", " "},
        {"a boy of 14 by the second band", "1", "14", "4.0", "M  4.2 ～ 5.5", "F  4.0 ～ 5.0", "L"},
        {"a man by the third band", "1", "40", "5.8", "M  4.3 ～ 5.7", "F  3.8 ～ 4.8", "H"},
        {"no age: the first band", "1", "", "5.4", "M  4.1 ～ 5.3", "F  4.0 ～ 5.2", "H"},
    };
    for (const Case& c : cases) {
        // Only range 30 is given a unit, so the unit check below shows that the unit does not
        // follow the age band.
        B4Printed s({c.sex, c.age, 30, c.value}, {{30, "4.1", "5.3", "4.0", "5.2", "10^6/μl"},
                                                  {31, "4.2", "5.5", "4.0", "5.0"},
                                                  {32, "4.3", "5.7", "3.8", "4.8"}});
        // Both sexes' lines are expected for every case, two units above and six below the row's y
        // of 210.
        EXPECT_EQ(s.at(562 - kBlood, 208), c.male_line) << c.what;
        EXPECT_EQ(s.at(562 - kBlood, 216), c.female_line) << c.what;
        EXPECT_EQ(s.at(kValueX, 210), value_cell(c.value, c.flag)) << c.what;
        EXPECT_EQ(s.at(615 - kBlood, 211), qv::right_align("10^6/μl", 13)) << "the first band's unit";
    }
}

TEST(B4Blood, RowsPrintCaptionRangeAndUnitInRedWithTheirValues) {
    B4Printed s(
        [](const Folder& f) {
            // Mark 56 is the one expected beside the WBC value, as the " A" below.
            write_retest_marks(f, {{56}}, true);
            put_data(f, 1, qv::data_file::SEX, "1");
            put_item(f, 1, 31, "95");
            put_item(f, 1, 37, "25.0");
        },
        {{33, "35", "90", "", "", "μl"}, {43, "13.0", "35.0", "", "", "10^4/μl"}});
    const qv::RecordedText* caption = s.near(380 - kBlood, 226);
    // Stops the test here if nothing was printed, since the next lines read through the pointer.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "W  B  C");
    EXPECT_EQ(caption->colour, kRedInk);
    const qv::RecordedText* value = s.near(kValueX, 226);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->colour, kBlackInk);
    // The mark has no fixed x: it starts where the value's text ends, so its place is worked out
    // from the recorded width. The value 95 is flagged H because the upper limit is 90.
    expect_printed(s, {
                          {545 - kBlood, 227, "     35 ～ 90", "WBC's range"},
                          {kValueX, 226, value_cell("95", "H"), "its value"},
                          {kValueX + value->width, 226, " A", "its re-test mark"},
                          {619 - kBlood, 227, qv::right_align("μl", 13), "a μ unit four units further right"},
                          {641 - kBlood, 325, qv::right_align("10^4/μl", 13), "PLT's small unit"},
                          {380 - kBlood, 274, "M  C  V", "a row without a value keeps its caption"},
                          {kValueX, 274, "", "and prints no cell"},
                      });
    EXPECT_EQ(s.near(545 - kBlood, 227)->colour, kRedInk);
    EXPECT_EQ(s.near(641 - kBlood, 325)->points, 6);
}

// Each case prints a sheet with one item and checks one cell. An empty expected text means that no
// cell was printed, which differs from the eight spaces of a blank white-cell value. With ZERO_INS
// at 1 a zero BASO or atypical count leaves no cell, while a zero Seg 3 still prints.
TEST(B4Blood, WhiteCellPictureValuesTheirFlagsAndTheZeroOption) {
    struct Case {
        const char* what;
        const char* sex;
        const char* zero_ins;
        int item;
        const char* value;
        double x, y;
        std::string printed;
    };
    // The picture has two narrow columns: sub-rows print beside their captions, totals further
    // right.
    const double narrow_x = 428 - kBlood, total_x = 485 - kBlood;
    const Case cases[] = {
        {"BASO 0 left blank by the option", "1", "1", 106, "0", kValueX, 434, ""},
        {"BASO 0.0 too", "1", "1", 106, "0.0", kValueX, 434, ""},
        {"BASO 0 printed without it", "1", "0", 106, "0", kValueX, 434, value_cell("0", " ")},
        {"a woman's BASO by the female limits", "2", "0", 106, "1.5", kValueX, 434, value_cell("1.5", "H")},
        {"a man's by the male limits", "1", "0", 106, "1.5", kValueX, 434, value_cell("1.5", " ")},
        {"Seg 3 0 printed whatever the option", "1", "1", 111, "0", narrow_x, 514, narrow_cell("0", " ")},
        {"a blank Seg 2 prints blanks", "1", "0", 110, "", narrow_x, 498, std::string(8, ' ')},
        {"the neutrophil total below its label", "1", "0", 114, "75.0", total_x, 522, narrow_cell("75.0", "H")},
        {"Lympo by range 91", "2", "0", 115, "22", narrow_x, 562, narrow_cell("22", "L")},
        {"atypical lymphocytes above 0 flagged", "1", "0", 116, "1", narrow_x, 578, narrow_cell("1", "H")},
        {"atypical lymphocytes 0 not", "1", "0", 116, "0", narrow_x, 578, narrow_cell("0", " ")},
        {"and left blank by the option", "1", "1", 116, "0", narrow_x, 578, ""},
        {"blank atypical lymphocytes print blanks", "1", "0", 116, "", narrow_x, 578, std::string(8, ' ')},
        {"the lymphocyte total", "1", "0", 117, "50", total_x, 578, narrow_cell("50", "H")},
        {"MONO", "1", "0", 118, "12", kValueX, 593, value_cell("12", "H")},
        {"STAB+SEG", "1", "0", 260, "80", kValueX, 609, value_cell("80", "H")},
        {"reticulocytes above a 9999 limit", "1", "0", 239, "10000", kValueX, 386, value_cell("10000", "H")},
    };
    // BASO's limits differ by sex, so 1.5 is H for a woman (above 1.0) and plain for a man (below
    // 2.0). Range 91 serves both Lympo and the lymphocyte total. Atypical lymphocytes have no
    // range here, so their H for 1 comes from being above 0. The 9999 of range 121 still counts as
    // a limit: 10000 gets H.
    const std::vector<Range> ranges = {{86, "0.0", "2.0", "0.0", "1.0", "%"}, {90, "40", "70", "40", "70", "%"},
                                       {91, "25", "45", "25", "45", "%"},     {92, "2", "10", "2", "10", "%"},
                                       {140, "45", "75", "45", "75", "%"},    {121, "0.5", "9999", "0.5", "9999"}};
    for (const Case& c : cases) {
        B4Printed s({c.sex, nullptr, c.item, c.value}, ranges, [&](const Folder& f) {
            f.setting(qv::report_option_file("ZERO_INS", qv::SettingsPlace::ProgramFolder), c.zero_ins);
        });
        EXPECT_EQ(s.at(c.x, c.y), c.printed) << c.what;
    }
}

// Only one item has a value, so the labels, ranges and captions checked here print without values.
// The total's range at y 571 falls between the lymphocyte sub-rows at 562 and 578.
TEST(B4Blood, PictureRangesAndUnitsWhereTheirRowsPutThem) {
    B4Printed s(
        [](const Folder& f) {
            write_retest_marks(f, {{63}}, true);
            put_item(f, 1, 223, "30.0");
        },
        {{90, "40", "70", "", "", "%"},
         {91, "25", "45", "", "", "%"},
         {107, "20.0", "40.0", "", "", "%"},
         {121, "0.5", "9999", "", "", "‰"}});
    // Needed for its width: the mark of the ratio is looked for right behind the value.
    const qv::RecordedText* ratio = s.near(kValueX, 338);
    ASSERT_NE(ratio, nullptr);
    expect_printed(s, {
                          {498, 498, "total:", "the neutrophil total's label right of Seg 2"},
                          {541, 523, "     40 ～ 70", "its range below it"},
                          {498, 562, "total:", "the lymphocyte total's label right of Lympo"},
                          {541, 571, "     25 ～ 45", "its range between the two sub-rows"},
                          {541, 562, "", "Lympo has no range of its own"},
                          {541, 387, "    0.5 ～ ", "reticulocytes with no upper limit"},
                          {373, 339, "ﾘﾝﾊﾟ球比率", "a ratio's caption, a unit lower"},
                          {373, 611, "", "STAB+SEG's caption sits on its row"},
                          {373, 609, "STAB+SEG"},
                          {kValueX + ratio->width, 338, " A", "a marked ratio"},
                      });
    EXPECT_EQ(s.near(498, 498)->points, 8);
}

}  // namespace
}  // namespace reportwide_test
