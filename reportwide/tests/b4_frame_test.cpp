// The start of every B4 sheet: the four panels' headings, labels and frames with their fixed texts, the
// re-test legends, and the patient block that each panel prints.
#include "b4_printed.h"
#include "common/settings_files.h"

#include <fstream>

namespace reportwide_test {
namespace {

// Prints sheets from small prepared folders and looks up the recorded texts, lines and boxes by
// position, ink and size. The first test needs no results at all, since headings, labels, rules
// and shading are drawn for any visit. The others add just the files their part depends on: range
// rows for the reference texts, re-test marks and their option for the legends, and lists, staff
// choices and patient fields for the block repeated on the four panels. Files must be in the
// folder before printing, so each test writes them inside the function it hands to B4Printed.
TEST(B4Frame, AVisitWithoutResultsGetsEveryPanelsHeadingLabelsAndFrame) {
    B4Printed s([](const Folder& f) { f.setting(qv::settings::SISETUMEI, "クリニック"); });
    struct Heading {
        double x;
        const char* title;
        double facility_x;
        qv::Rgb ink;
        double label_x;  // the left label column, printed
    };
    const Heading headings[] = {{99, "生化学検査報告書", 7, kBlueInk, 14},
                                {420, "血液・凝固・免疫検査報告書", 369, kRedInk, 376},
                                {780, "糖負荷試験・生理検査報告書", 723, kGreenInk, 730},
                                {1178, "一般検査報告書", 1081, kBlackInk, 1088}};
    for (const Heading& h : headings) {
        const qv::RecordedText* title = s.near(h.x, 5);
        // ASSERT ends the test on a missing text, because the lines below read through the
        // pointer. A plain EXPECT would go on and dereference null.
        ASSERT_NE(title, nullptr) << h.title;
        EXPECT_EQ(title->text, h.title);
        EXPECT_EQ(title->points, 12);
        EXPECT_EQ(title->colour, h.ink) << h.title;
        // Five characters of three UTF-8 bytes each make 15 bytes, so this compares the stored
        // name alone and leaves whatever follows it in the same text unchecked.
        EXPECT_EQ(s.at(h.facility_x, 965).substr(0, 15), "クリニック") << "the facility name as stored";
        EXPECT_EQ(s.at(h.label_x, 47), "氏    名");
        EXPECT_EQ(s.at(h.label_x, 63), "ＩＤ.No.");
        EXPECT_EQ(s.at(h.label_x, 143), "検査実施日");
        EXPECT_EQ(s.near(h.label_x, 47)->colour, h.ink);
        EXPECT_EQ(s.near(h.label_x, 47)->points, 8);
    }
    EXPECT_EQ(s.at(14, 159), "血清情報    乳ビ        黄疸        溶血");
    EXPECT_EQ(s.at(376, 159), "血清情報    乳ビ        黄疸        溶血");
    EXPECT_EQ(s.at(730, 159), "") << "panels 3 and 4 have no serum line";
    EXPECT_EQ(s.at(230 - kChem, 95), "担当医");
    EXPECT_EQ(s.at(1295 - kGeneral, 111), "検査者");

    struct Line {
        double x1, y1, x2, y2;
        qv::Rgb ink;
        const char* what;
    };
    // Rules are 16 units apart from 192: the 42nd is at 192 + 41 * 16 = 848. The next step would
    // give 864, but the last rule is at 865, which is why 864 is also checked to be empty further
    // down.
    const Line lines[] = {
        {4, 192, 334, 192, kBlueInk, "the biochemistry grid's first rule"},
        {4, 848, 334, 848, kBlueInk, "its 42nd rule"},
        {4, 865, 334, 865, kBlueInk, "its last rule, one unit below the grid"},
        {366, 624, 691, 624, kRedInk, "the blood panel's rule above 640"},
        {366, 656, 691, 656, kRedInk, "the blood panel's rule below 640"},
        {366, 672, 691, 672, kRedInk, "and below it"},
        {494, 496, 494, 591, kRedInk, "the blood panel's short column line"},
        {720, 800, 1045, 800, kGreenInk, "the GTT panel's last rule"},
        {1101, 930, 1399, 930, kBlackInk, "the general panel's egg rules"},
    };
    for (const Line& l : lines) {
        const qv::RecordedLine* found = line_at(s, l.x1, l.y1, l.x2, l.y2);
        ASSERT_NE(found, nullptr) << l.what;
        EXPECT_EQ(found->colour, l.ink) << l.what;
    }
    // The rule at 640 is not part of the frame. The lower block draws it when an added item takes
    // its second row; with no added items that height belongs to the heading over the coagulation
    // rows.
    EXPECT_EQ(line_at(s, 366, 640, 691, 640), nullptr) << "the blood panel has no rule at 640";
    EXPECT_EQ(line_at(s, 4, 864, 334, 864), nullptr);

    const qv::RecordedBox* blood = box_at(s, 366, 175, 691, 962);
    ASSERT_NE(blood, nullptr) << "the blood panel's outline starts at 175";
    EXPECT_EQ(blood->outline, kRedInk);
    struct Shade {
        double x1, y1, x2, y2;
        qv::Rgb fill;
    };
    const Shade shades[] = {{4, 176, 74, 962, qv::rgb(247, 250, 255)},
                            {549, 415, 691, 863, qv::rgb(254, 248, 249)},
                            {720, 624, 780, 962, qv::rgb(234, 254, 233)},
                            {1078, 866, 1158, 962, qv::rgb(231, 231, 233)}};
    for (const Shade& c : shades) {
        const qv::RecordedBox* cell = box_at(s, c.x1, c.y1, c.x2, c.y2);
        ASSERT_NE(cell, nullptr) << c.x1 << "," << c.y1;
        EXPECT_EQ(cell->fill, c.fill);
        EXPECT_EQ(cell->outline, c.fill) << "a shaded cell shows no border of its own";
    }

    struct Fixed {
        double x, y;
        const char* text;
        qv::Rgb ink;
        double points;
    };
    // An x written as a difference is a nominal position less its panel's offset, while a plain
    // number is already the printed position. Leading and trailing blanks belong to the texts and
    // are compared too.
    const Fixed fixed[] = {
        {23 - kChem, 179, "項 目 名", kBlueInk, 8},
        {21 - kChem, 905, "COMMENT", kBlueInk, 10},
        {469 - kBlood, 403, " 白    血    球    像", kRedInk, 8},
        {726, 498, "身   長", kGreenInk, 10},
        {1022, 499, " cm", kGreenInk, 8},
        {728, 451, "日内(10)", kGreenInk, 8},
        {729, 787, "判   定 ", kGreenInk, 8},
        {727, 872, "COMMENT", kGreenInk, 10},
        {1091, 210, "色    調", kBlackInk, 10},
        {1304, 323, "        ～ (＋)", kBlackInk, 8},
        {1108, 503, "  移行上皮", kBlackInk, 6},
        {1084, 943, "卵", kBlackInk, 8},
    };
    for (const Fixed& t : fixed) {
        const qv::RecordedText* found = s.near(t.x, t.y);
        ASSERT_NE(found, nullptr) << t.text;
        EXPECT_EQ(found->text, t.text);
        EXPECT_EQ(found->colour, t.ink) << t.text;
        EXPECT_EQ(found->points, t.points) << t.text;
    }
}

TEST(B4Frame, SpecificGravityAndPhShowTheMaleRangeOfTheMaster) {
    // Each row gives its limits as men's lower and upper, then the women's. The text must use the
    // first pair, 1.005 to 1.030, even though a second one is present. For pH the upper limit
    // 99999 counts as none, so the text ends after the wave sign.
    B4Printed s([](const Folder&) {}, {{47, "1.005", "1.030", "1.001", "1.040"}, {101, "5.0", "99999"}});
    EXPECT_EQ(s.at(1304, 243), "  1.005 ～ 1.030");
    EXPECT_EQ(s.at(1304, 259), "    5.0 ～ ") << "no upper limit from 9999";
}

TEST(B4Frame, LegendsFollowTheOptionAndThePanelsRetestMarks) {
    struct Case {
        const char* option;
        int mark;
        bool chemistry, blood;
    };
    // The option switches the legends on and the mark's number decides the panel. Mark 38 lies
    // between 31 and 60, which both belong to the blood panel, yet brings up neither legend, so
    // the blood panel's marks are not one unbroken range.
    const Case cases[] = {
        {"0", 1, false, false}, {"1", 1, true, false},   {"1", 31, false, true},
        {"1", 60, false, true}, {"1", 38, false, false},
    };
    for (const Case& c : cases) {
        B4Printed s([&](const Folder& f) {
            // Each mark takes two bytes, counted from mark 0, so mark 60 is written at byte 120 of
            // the 404. The rest must be blanks, or other marks would count as set.
            std::string marks(404, ' ');
            marks.replace(static_cast<std::size_t>(2 * c.mark), 1, "1");
            f.write_bytes("SAIKEN_MK.DA", marks);
            f.setting({"SAIK_MK", qv::SettingsPlace::DataFolder, qv::DEFAULT_RECORD_LENGTH, {"OPTION", 0, 20}, "0"},
                      c.option);
        });
        EXPECT_EQ(s.at(279, 965), c.chemistry ? "(A:再検済)" : "") << "mark " << c.mark << " option " << c.option;
        EXPECT_EQ(s.at(636, 965), c.blood ? "(A:再検済)" : "") << "mark " << c.mark << " option " << c.option;
        if (c.chemistry) {
            EXPECT_EQ(s.near(279, 965)->colour, kCyanInk);
        }
    }
}

TEST(B4Frame, EveryPanelPrintsThePatientBlock) {
    B4Printed s([](const Folder& f) {
        // The visit stores line numbers into this one list, but each number reads its own column:
        // requester 2 gives the second line's department, check-up 3 the third line's last entry.
        f.master("IRAI.DA", {irai_line("", "内科", ""), irai_line("", "外科", ""), irai_line("", "", "人間ドック")});
        f.write_bytes("TANTOUI_SYA", qv::to_cp932("1,佐藤\r\n2,鈴木\r\n"));
        f.write_bytes("KENSASYA", qv::to_cp932("1,田中\r\n"));
        // One record holds the doctor choices of the four panels, ten bytes apart in sheet order:
        // 2 for biochemistry, 1 for blood, 3 for GTT and a blank for the general panel. The names
        // come from the two-line list written above, so the last two panels print none.
        std::string doctors(qv::DEFAULT_RECORD_LENGTH, ' ');
        doctors.replace(0, 1, "2").replace(10, 1, "1").replace(20, 1, "3");  // 3: beyond the list
        // The choices go to the program folder, not the data folder. The temporary stream closes
        // at the end of the statement, so the bytes are on disk before the sheet is printed.
        std::ofstream(f.program() / "TANTOU_B", std::ios::binary) << doctors;
        std::string examiners(qv::DEFAULT_RECORD_LENGTH, ' ');
        // Byte 30 is the fourth ten-byte place, so the examiner appears on the general panel
        // alone.
        examiners.replace(30, 1, "1");
        std::ofstream(f.program() / "KENSAS_B", std::ios::binary) << examiners;
        put_data(f, 1, qv::data_file::SEX, "1");
        put_data(f, 1, qv::data_file::AGE, "45");
        put_data(f, 1, qv::data_file::BIRTH_DATE, "S54/04/01");
        put_data(f, 1, qv::data_file::REQUESTER_INDEX, "2");
        put_data(f, 1, qv::data_file::CHECKUP_INDEX, "3");
        // Item 102 is left unset between these two, so the middle serum mark has no grade. It
        // prints four blanks, as wide as "(＋)" with its two-byte sign.
        put_item(f, 1, 101, "1");
        put_item(f, 1, 103, "0.5");
    });
    struct Block {
        double x, staff_x;
        const char* doctor;
        const char* examiner;
    };
    const Block blocks[] = {{90 - kChem, 270 - kChem, "鈴木", ""},
                            {450 - kBlood, 627 - kBlood, "佐藤", ""},
                            {813 - kGtt, 982 - kGtt, "", ""},
                            {1168 - kGeneral, 1335 - kGeneral, "", "田中"}};
    for (const Block& b : blocks) {
        EXPECT_EQ(s.at(b.x, 45), "山田太郎");
        EXPECT_EQ(s.at(b.x, 61), "123");
        EXPECT_EQ(s.at(b.x, 77), "S54/04/01");
        EXPECT_EQ(s.at(b.x, 93), "男");
        EXPECT_EQ(s.at(b.x, 109), "45 歳");
        // The check-up name has no fixed x: it starts where the requester's text ends, so the
        // recorded width is needed to find it.
        const qv::RecordedText* requester = s.near(b.x, 125);
        ASSERT_NE(requester, nullptr);
        EXPECT_EQ(requester->text, "外科");
        EXPECT_EQ(s.at(b.x + requester->width, 125), "(人間ドック)") << "right after the requester";
        EXPECT_EQ(s.at(b.x, 141), "2024/05/01");
        EXPECT_EQ(s.at(b.staff_x, 93), b.doctor) << "a choice beyond the list names nobody";
        EXPECT_EQ(s.at(b.staff_x, 109), b.examiner);
        EXPECT_EQ(s.near(b.x, 45)->colour, kBlackInk);
    }
    EXPECT_EQ(s.at(110 - kChem, 157), "(＋)");
    EXPECT_EQ(s.at(172 - kChem, 157), "    ") << "a blank grade gives the blank mark";
    EXPECT_EQ(s.at(235 - kChem, 157), "(±)");
    EXPECT_EQ(s.at(470 - kBlood, 157), "(＋)");
    EXPECT_EQ(s.at(595 - kBlood, 157), "(±)");
}

TEST(B4Frame, ALongNameContinuesWithItsStoredTailAndAWomanIsShownAsSuch) {
    B4Printed s([](const Folder& f) {
        put_field(f, qv::data_file::LAYOUT, 1, qv::data_file::KANJI_NAME_1, "長谷川");
        put_field(f, qv::tuke_2021::LAYOUT, 1, qv::tuke_2021::KANJI_NAME_2, "子");
        put_data(f, 1, qv::data_file::SEX, "2");
    });
    // The first part of the name fills 20 bytes before the tail from the other record follows:
    // three characters take 6 bytes, which leaves 14 blanks.
    EXPECT_EQ(s.at(90 - kChem, 45), "長谷川" + std::string(14, ' ') + "子");
    EXPECT_EQ(s.at(90 - kChem, 93), "女");
}

}  // namespace
}  // namespace reportwide_test
