// Whole sheets of two examinees read from a data folder: each sheet shows only its own examinee.
#include "common/layouts_index.h"
#include "sheet_fixture.h"
#include "sheetspec/personal_run.h"
#include "testsupport/frame_crossings.h"

#include <gtest/gtest.h>

namespace qv::sheetspec {
namespace {

using test::SheetFolder;

struct TwoExaminees : ::testing::Test, testsupport::SheetPage {
    SheetFolder f;
    PersonalSheet sheet;
    RunProblems problems;

    TwoExaminees() { test::write_two_examinees(f); }

    void print(long printed) {
        VisitReader reader(f.dir.path);
        sheet.set_checkup_choices(testsupport::names_on_lines(3));
        sheet.begin_run(reader, problems);
        sheet.load(reader, printed, problems);
        sheet.draw(printer);
        printer.end_page();
    }
};

TEST_F(TwoExaminees, EachSheetShowsItsOwnExamineeOnly) {
    print(2);
    print(3);
    printer.end_document();

    // The first sheet: its visits, grades, the star of 2011's HbA1c with its note, the judgement.
    expect_texts({
        {1100, 1600, "山田太郎    様"},
        {2000, 3410, "令和6年05月10日"},
        {3790, 3410, "平成23年05月10日"},
        {1745, 4120, "空腹時"},
        {2100, 5475, "  22.5"},
        {3220, 5475, "a"},
        {2035, 6275, "    200"},
        {3220, 6275, "b"},
        {2035, 8075, "    5.5 "},
        {3805, 8075, "    6.2*"},
        {4965, 8075, "c"},
        {180, 9780, "  のため基準値が異なります。(JDS法基準値4.3～5.8)"},
        {8245, 1710, "該  当"},
        {8265, 1910, "腹囲"},
        {8735, 1910, "血圧"},
        {9205, 1910, "脂質"},
        {8715, 2190, "(危険度レベル: 3/4)"},
        {10400, 4465, "  【 支援区分：積極的支援 】"},
        {7400, 4295, "メタボリックシンドローム判定に該当します。"},
    });
    EXPECT_TRUE(has("●睡眠", 1)) << "the first examinee cannot sleep well";
    EXPECT_TRUE(text_at(7300, 9700, 1).starts_with("* 判定のみかた ／"));
    EXPECT_TRUE(testsupport::no_frame_line_crosses_a_text(printer.document())) << "the note and the legend too";

    // The second sheet: no questionnaire, missing results with the guidance skip switch on.
    expect_texts(
        {
            {1100, 1600, "佐藤花子    様"},
            {422, 2350, "<none>"},
            {3790, 3410, "<none>", "no earlier visit"},
        },
        2);
    EXPECT_FALSE(has("●睡眠", 2)) << "never the previous examinee's answers";
    EXPECT_FALSE(has("山田太郎    様", 2));
    EXPECT_EQ(text_at(8245, 1710, 2), "判定不能");
    EXPECT_EQ(text_at(7400, 4295, 2), "全ての検査項目を受診していないためメタボリックシンドローム判定不能です。");
    EXPECT_FALSE(has("メタボリックシンドローム判定", 2)) << "the heading never overprints the message";
    EXPECT_EQ(text_at(12530, 4280, 2), "危険度レベル");
    EXPECT_FALSE(
        has("※ヘモグロビンA1c検査の結果値はNGSP法による検査結果値が記載されていますが、* "
            "が併記されているものは、JDS法による検査結果値",
            2));
}

// Without a visit accepted (a head record without links, then no RECO) the lifestyle title still names
// the examinee, from the visit printed.
TEST_F(TwoExaminees, WithoutAnAcceptedVisitTheLifestyleTitleNamesTheVisitPrinted) {
    f.put(data_file::LAYOUT, 1, {{&data_file::VISIT_LINK, 1, ""}, {&data_file::VISIT_LINK, 2, ""}});
    print(2);
    std::filesystem::remove(f.dir / reco::LAYOUT.name);
    print(2);
    printer.end_document();
    for (int page : {1, 2}) {
        EXPECT_EQ(text_at(2000, 3410, page), testsupport::kNothingPrinted) << "no visit column, page " << page;
        EXPECT_EQ(text_at(9010, 5430, page), "<< 山田太郎さんの生活改善ポイント >>") << "page " << page;
    }
}

}  // namespace
}  // namespace qv::sheetspec
