// The metabolic-syndrome box, the judgement and opinion boxes and the legend of the workplace sheet.
#include "sheetwork/workplace_judgement.h"

#include "sheetwork/workplace_frame.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheetwork {
namespace {

// The tests draw on the fixture's one printer and look texts up by their exact place; at, text_at
// and expect_texts come from SheetPage.
struct WorkplaceJudgement : ::testing::Test, testsupport::SheetPage {};

TEST_F(WorkplaceJudgement, EachColumnShowsItsVerdictFactorsAndRiskLevel) {
    metabolic::CriteriaFields f;
    f[tokutei_h::JUDGE_WAIST_M] = "85";
    f[tokutei_h::JUDGE_SYSTOLIC] = "130";
    f[tokutei_h::JUDGE_DIASTOLIC] = "85";
    f[tokutei_h::JUDGE_TG] = "150";
    std::array<metabolic::VisitMeasures, 4> columns;
    auto& c1 = columns[1];
    // Waist 90 against the limit of 85, systolic 140 against 130 and triglycerides 200 against
    // 150: the verdict is 該当, with these three factors named below it.
    c1 = {true, 20240401, "90", "", "140", "80", "200", "50", "90", "5.2", "1"};
    auto& c2 = columns[2];
    c2 = {true, 20230401, "80", "", "120", "80", "100", "50", "90", "5.2", "1"};
    // The waist is over the limit, diastolic and triglycerides are under theirs, and the systolic
    // value is empty. One more factor can be neither found nor ruled out, hence 判定不能.
    columns[3] = {true, 20220401, "90", "", "", "80", "100", "50", "90", "5.2", "1"};
    print_metabolic_box(printer, columns, 1, metabolic::judgement_set(f));
    expect_texts({
        {8245, 1510, "該  当"},
        {8265, 1710, "腹囲"},
        {8735, 1710, "血圧"},
        {9205, 1710, "脂質"},
        {8715, 1990, "(危険度レベル 3/4)"},
        {10067, 1510, "非該当"},
    });
    // Column 2's place for the level: 8715 + 1822 = 10537, the same step that leads from 該当 at
    // 8245 to 非該当 at 10067.
    EXPECT_EQ(at(10537, 1990), nullptr) << "no level without a route";
    EXPECT_EQ(text_at(11876, 1510), "判定不能");
}

TEST_F(WorkplaceJudgement, TheJudgementBoxFollowsItsOptionsAndTheDoctorsNumbers) {
    JudgementValues v;
    // Index 0 is left empty. Index 1 is the printed visit (4 gives Ｄ 判定保留), index 2 the one before
    // (2 gives Ｂ), index 3 the one before that (5 gives 治療継続).
    v.overall_codes = {"", "4", "2", "5"};
    v.judge_lines[1] = "経過観察を要します。";
    v.opinion_lines[8] = "就業制限なし";
    v.judge_doctor_no = "2";
    v.opinion_doctor_no = "1";
    const std::vector<std::string> doctors = {"", "長谷川 一二三四五六七八九十", "佐藤 一郎"};
    print_judgement_boxes(printer, v, {"1", "1", "1"}, doctors);
    EXPECT_EQ(text_at(7660, 2650), "総合判定");
    EXPECT_EQ(text_at(8955, 2290), "Ｄ 判定保留 ：");
    EXPECT_TRUE(at(8955, 2290)->bold);
    expect_texts({
        {9855, 2290, "( 前回：Ｂ、前々回：治療継続 )"},
        {9355, 2420, "経過観察を要します。"},
        {8955, 4680, "就業制限なし"},
    });
    const auto texts = printer.texts(1);
    // The names are gathered in recording order. In the second one, three characters take 6 bytes,
    // the blank 1 and seven more characters 14, together 21; an eighth would end at 23, so a blank
    // fills byte 22.
    std::vector<std::string> doctor_lines;
    for (const RecordedText* t : texts) {
        if (t->y == 3390 || t->y == 5000) doctor_lines.push_back(t->text);
    }
    // The opinion doctor's name is cut to 22 bytes on a character boundary.
    EXPECT_EQ(doctor_lines,
              (std::vector<std::string>{"医師氏名：", "佐藤 一郎", "医師氏名：", "長谷川 一二三四五六七 "}));

    RecordingPrinter off;
    off.begin_document(DocumentSetup{});
    // An empty doctor number still prints its cell, as 22 blanks. With the first and third options
    // at 0, the overall judgement at 2290 and one of the two doctor lines must be gone.
    v.judge_doctor_no = "";
    print_judgement_boxes(off, v, {"0", "1", "0"}, doctors);
    std::vector<std::string> seen;
    for (const RecordedText* t : off.texts(1)) {
        if (t->y == 2830 || t->y == 2290 || t->y == 3390 || t->y == 5000) seen.push_back(t->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"医師の判断", "医師氏名：", std::string(22, ' ')}));
}

TEST_F(WorkplaceJudgement, TheLegendStandsAtTheFootOfTheRightHalf) {
    print_legend(printer);
    EXPECT_EQ(text_at(7300, 9700).substr(0, 2), "* ");
}

}  // namespace
}  // namespace qv::sheetwork
