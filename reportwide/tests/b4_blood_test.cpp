// The blood panel's blood count rows: red captions, ranges and units, the age bands of RBC, Hb and Ht,
// the flags, the re-test mark and the units' places.
#include "b4_printed.h"

namespace reportwide_test {
namespace {

constexpr double kValueX = 442 - kBlood;

std::string value_cell(const std::string& value, const std::string& flag) {
    return "  " + qv::right_align(value, 7) + "   " + flag;
}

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
        B4Printed s(
            [&](const Folder& f) {
                put_data(f, 1, qv::data_file::SEX, c.sex);
                put_data(f, 1, qv::data_file::AGE, c.age);
                put_item(f, 1, 30, c.value);
            },
            {{30, "4.1", "5.3", "4.0", "5.2", "10^6/μl"},
             {31, "4.2", "5.5", "4.0", "5.0"},
             {32, "4.3", "5.7", "3.8", "4.8"}});
        EXPECT_EQ(s.at(562 - kBlood, 208), c.male_line) << c.what;
        EXPECT_EQ(s.at(562 - kBlood, 216), c.female_line) << c.what;
        EXPECT_EQ(s.at(kValueX, 210), value_cell(c.value, c.flag)) << c.what;
        EXPECT_EQ(s.at(615 - kBlood, 211), qv::right_align("10^6/μl", 13)) << "the first band's unit";
    }
}

TEST(B4Blood, RowsPrintCaptionRangeAndUnitInRedWithTheirValues) {
    B4Printed s(
        [](const Folder& f) {
            f.setting({"SAIK_MK", qv::SettingsPlace::DataFolder, qv::DEFAULT_RECORD_LENGTH, {"OPTION", 0, 20}, "0"},
                      "1");
            std::string marks(404, ' ');
            marks.replace(2 * 56, 1, "1");
            f.write_bytes("SAIKEN_MK.DA", marks);
            put_data(f, 1, qv::data_file::SEX, "1");
            put_item(f, 1, 31, "95");
            put_item(f, 1, 37, "25.0");
        },
        {{33, "35", "90", "", "", "μl"}, {43, "13.0", "35.0", "", "", "10^4/μl"}});
    const qv::RecordedText* caption = s.near(380 - kBlood, 226);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "W  B  C");
    EXPECT_EQ(caption->colour, kRedInk);
    EXPECT_EQ(s.at(545 - kBlood, 227), "     35 ～ 90");
    EXPECT_EQ(s.near(545 - kBlood, 227)->colour, kRedInk);
    const qv::RecordedText* value = s.near(kValueX, 226);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, value_cell("95", "H"));
    EXPECT_EQ(value->colour, kBlackInk);
    EXPECT_EQ(s.at(kValueX + value->width, 226), " A");
    EXPECT_EQ(s.at(619 - kBlood, 227), qv::right_align("μl", 13)) << "a μ unit four units further right";
    EXPECT_EQ(s.at(641 - kBlood, 325), qv::right_align("10^4/μl", 13)) << "PLT's small unit";
    EXPECT_EQ(s.near(641 - kBlood, 325)->points, 6);
    EXPECT_EQ(s.at(380 - kBlood, 274), "M  C  V") << "a row without a value keeps its caption";
    EXPECT_EQ(s.at(kValueX, 274), "");
}

}  // namespace
}  // namespace reportwide_test
