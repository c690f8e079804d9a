// Whole sheets of two examinees read from a data folder: each sheet shows only its own examinee.
#include "runtime/recording_printer.h"
#include "sheet_fixture.h"
#include "sheetspec/personal_run.h"

#include <gtest/gtest.h>

namespace qv::sheetspec {
namespace {

using test::SheetFolder;

struct TwoExaminees : ::testing::Test {
    SheetFolder f;
    RecordingPrinter printer;
    PersonalSheet sheet;
    RunProblems problems;

    TwoExaminees() {
        test::write_two_examinees(f);
        printer.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000});
    }

    void print(long printed) {
        VisitReader reader(f.dir.path);
        sheet.begin_run(reader, problems);
        sheet.load(reader, printed, problems);
        sheet.draw(printer);
        printer.end_page();
    }
    std::string text_at(int page, double x, double y) const {
        const RecordedText* found = nullptr;
        for (const RecordedText* t : printer.texts(page)) {
            if (t->x == x && t->y == y) found = t;
        }
        return found ? found->text : "<none>";
    }
    bool shows(int page, std::string_view text) const {
        for (const RecordedText* t : printer.texts(page)) {
            if (t->text == text) return true;
        }
        return false;
    }
};

TEST_F(TwoExaminees, EachSheetShowsItsOwnExamineeOnly) {
    print(2);
    print(3);
    printer.end_document();

    // The first sheet: its visits, grades, the star of 2011's HbA1c with its note, the judgement.
    EXPECT_EQ(text_at(1, 1100, 1600), "山田太郎    様");
    EXPECT_EQ(text_at(1, 2000, 3410), "令和6年05月10日");
    EXPECT_EQ(text_at(1, 3790, 3410), "平成23年05月10日");
    EXPECT_EQ(text_at(1, 1745, 4120), "空腹時");
    EXPECT_EQ(text_at(1, 2100, 5475), "  22.5");
    EXPECT_EQ(text_at(1, 3220, 5475), "a");
    EXPECT_EQ(text_at(1, 2035, 6275), "    200");
    EXPECT_EQ(text_at(1, 3220, 6275), "b");
    EXPECT_EQ(text_at(1, 2035, 8075), "    5.5 ");
    EXPECT_EQ(text_at(1, 3805, 8075), "    6.2*");
    EXPECT_EQ(text_at(1, 4965, 8075), "c");
    EXPECT_EQ(text_at(1, 180, 9780), "  のため基準値が異なります。(JDS法基準値4.3～5.8)");
    EXPECT_EQ(text_at(1, 8245, 1710), "該  当");
    EXPECT_EQ(text_at(1, 8265, 1910), "腹囲");
    EXPECT_EQ(text_at(1, 8735, 1910), "血圧");
    EXPECT_EQ(text_at(1, 9205, 1910), "脂質");
    EXPECT_EQ(text_at(1, 8715, 2190), "(危険度レベル: 3/4)");
    EXPECT_EQ(text_at(1, 10400, 4465), "  【 支援区分：積極的支援 】");
    EXPECT_EQ(text_at(1, 7400, 4295), "メタボリックシンドローム判定に該当します。");
    EXPECT_TRUE(shows(1, "●睡眠")) << "the first examinee cannot sleep well";
    EXPECT_TRUE(text_at(1, 7300, 9700).starts_with("* 判定のみかた ／"));

    // The second sheet: no questionnaire, missing results with the guidance skip switch on.
    EXPECT_EQ(text_at(2, 1100, 1600), "佐藤花子    様");
    EXPECT_EQ(text_at(2, 422, 2350), "<none>");
    EXPECT_EQ(text_at(2, 3790, 3410), "<none>") << "no earlier visit";
    EXPECT_FALSE(shows(2, "●睡眠")) << "never the previous examinee's answers";
    EXPECT_FALSE(shows(2, "山田太郎    様"));
    EXPECT_EQ(text_at(2, 8245, 1710), "判定不能");
    EXPECT_EQ(text_at(2, 7400, 4295), "全ての検査項目を受診していないためメタボリックシンドローム判定不能です。");
    EXPECT_FALSE(shows(2, "メタボリックシンドローム判定")) << "the heading never overprints the message";
    EXPECT_EQ(text_at(2, 12530, 4280), "危険度レベル");
    EXPECT_FALSE(shows(2,
                       "※ヘモグロビンA1c検査の結果値はNGSP法による検査結果値が記載されていますが、* "
                       "が併記されているものは、JDS法による検査結果値"));
}

}  // namespace
}  // namespace qv::sheetspec
