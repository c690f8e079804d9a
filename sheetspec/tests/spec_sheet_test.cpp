// Whole sheets of two examinees read from a data folder: each sheet shows only its own examinee.
#include "common/layouts_visit.h"
#include "common/masters_criteria.h"
#include "common/roster_files.h"
#include "runtime/recording_printer.h"
#include "sheetspec/spec_checkup_sheet.h"
#include "spec_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::sheetspec {
namespace {

using test::Put;
using test::SpecFolder;

// Builds the whole folder in its constructor, so each test starts with both examinees, the
// criteria and an open document. A test then calls print once per sheet and looks at the recorded
// pages with text_at and shows. Sheet and printer are shared by all calls of print: the pages
// collect in one document, numbered from 1 in the order printed, and anything the sheet kept from
// one examinee would turn up on the next page.
struct TwoExaminees : ::testing::Test {
    SpecFolder f;
    RecordingPrinter printer;
    SpecCheckupSheet sheet;
    RunProblems problems;

    // Gives record n to DATA and to each companion file, blank in the latter. A later put reads
    // the record back before it sets its fields, so tests can add values in any order.
    void visit(long n, std::initializer_list<Put> data) {
        f.put(data_file::LAYOUT, n, data);
        for (const Layout* l : {&tuketa::LAYOUT, &tuketa_2::LAYOUT, &kens::LAYOUT, &sind::LAYOUT, &toku::LAYOUT,
                                &sind2::LAYOUT, &kaigo_dat::LAYOUT}) {
            f.put(*l, n, {});
        }
    }

    TwoExaminees() {
        using namespace data_file;
        // Examinee 1: a visit of 2011 (record 1) and the printed visit (record 2).
        f.choose_all();
        // Examinee 2 has its head at record 3, because records 1 and 2 are both visits of examinee
        // 1.
        f.index({{1, 1}, {2, 3}});
        // This visit has neither ID nor name, so the name on the first sheet can only come from
        // record 2.
        visit(1, {{&SEX, 1, "1"}, {&EXAM_DATE, 1, "2011/05/10"}, {&ITEM_VALUE, 28, "6.2"}});
        visit(2, {{&SEX, 1, "1"},
                  {&PATIENT_ID, 1, "1"},
                  {&EXAM_DATE, 1, "2024/05/10"},
                  {&KANJI_NAME_1, 1, "山田太郎"},
                  {&HEIGHT, 1, "170"},
                  {&WEIGHT, 1, "65"},
                  {&AGE, 1, "50"},
                  {&ITEM_VALUE, 59, "140"},
                  {&ITEM_VALUE, 60, "90"},
                  {&ITEM_VALUE, 14, "200"},
                  {&ITEM_VALUE, 13, "50"},
                  {&ITEM_VALUE, 27, "95"},
                  {&ITEM_VALUE, 28, "5.5"}});
        // Slot 30 holds the waist: 90 here is over the limit of 85 for men, 70 for examinee 2 is
        // under the 90 for women.
        f.put(tuketa_2::LAYOUT, 2, {{&companion::SLOT, 30, "90"}});
        f.put(kens::LAYOUT, 2, {{&kens::KENS_TEXT, 3, "1"}, {&kens::KENS_NOTE30, 1, "山田太郎"}});
        f.put(sind2::LAYOUT, 2, {{&sind2::NOTE_B, 4, "1"}});
        f.put(kaigo_dat::LAYOUT, 2, {{&kaigo_dat::ANSWER, 28, "1"}});
        // Examinee 2 (record 3): no questionnaire record, no triglycerides.
        visit(3, {{&SEX, 1, "2"},
                  {&PATIENT_ID, 1, "2"},
                  {&EXAM_DATE, 1, "2024/05/11"},
                  {&ITEM_VALUE, 59, "120"},
                  {&ITEM_VALUE, 60, "70"}});
        f.put(tuketa_2::LAYOUT, 3, {{&companion::SLOT, 30, "70"}});
        f.put(kens::LAYOUT, 3, {{&kens::KENS_NOTE30, 1, "佐藤花子"}});
        // Cuts off the blank third record that visit(3) has just written, so it must come after
        // that call; records 1 and 2 stay whole.
        std::filesystem::resize_file(f.dir / kaigo_dat::LAYOUT.name, 2 * kaigo_dat::RECORD_LENGTH);
        // Runs after the visits are written and adds the links to the head record, whose other
        // fields put keeps.
        f.chain({1, 2});
        f.chain({3});

        // Turns the six bounds of a criterion into fields. They are three pairs of lower and upper
        // limit; element counts positions from 1, the array from 0.
        const auto bounds = [](std::size_t criterion, std::array<const char*, 6> b) {
            std::vector<Put> puts;
            for (std::size_t k = 1; k <= 6; ++k)
                puts.push_back({&hantei::CRITERION, hantei::element(criterion, k), b[k - 1]});
            return puts;
        };
        // The triglycerides of 200 miss the first pair, 0 to 149, and fall into the second, 150 to
        // 299, which gives the "b" expected below.
        put_all(hantei::LAYOUT, bounds(30, {"0", "149", "150", "299", "", ""}));
        // The pair for "a" comes first although its numbers are not the lowest: a BMI of 22.5 lies
        // in 18.5 to 24.9.
        put_all(hantei::LAYOUT, bounds(40, {"18.5", "24.9", "0", "18.4", "25", "29.9"}));
        using namespace tokutei_h;
        std::vector<Put> limits;
        // Only the first entry names std::pair and the rest take their type from it, so every
        // value must be a string literal. Examinee 1 reaches three limits: waist 90 against 85,
        // pressure 140/90 against 130/85, triglycerides 200 against 150. That makes the level 3/4
        // on the first sheet.
        for (auto [field, value] : {std::pair{JUDGE_WAIST_M, "85"},
                                    {JUDGE_WAIST_F, "90"},
                                    {JUDGE_GLUCOSE, "110"},
                                    {JUDGE_HBA1C, "6.0"},
                                    {JUDGE_TG, "150"},
                                    {JUDGE_HDL, "40"},
                                    {JUDGE_SYSTOLIC, "130"},
                                    {JUDGE_DIASTOLIC, "85"},
                                    {GUIDE_WAIST_M, "85"},
                                    {GUIDE_WAIST_F, "90"},
                                    {GUIDE_TG, "150"},
                                    {GUIDE_SYSTOLIC, "130"},
                                    {GUIDE_DIASTOLIC, "85"},
                                    {GUIDE_SKIP_MISSING, "1"}}) {
            limits.push_back({&CRITERION_FIELD, field, value});
        }
        put_all(tokutei_h::LAYOUT, limits);
        // Must precede the first draw, and is done once so that both sheets land in the same
        // document.
        printer.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000});
    }

    // put takes an initializer_list, which a vector cannot become, so the fields go one by one
    // into record 1. Each put keeps the earlier ones, so criterion 40 does not wipe out criterion
    // 30.
    void put_all(const Layout& layout, const std::vector<Put>& puts) {
        for (const Put& p : puts) f.put(layout, 1, {p});
    }
    // The argument is a DATA record, so print(3) prints examinee 2. The reader is new each time,
    // the sheet is not.
    void print(long printed) {
        VisitReader reader(f.dir.path);
        sheet.begin_run(reader, problems);
        sheet.load(reader, printed, problems);
        sheet.draw(printer);
        printer.end_page();
    }
    // Coordinates must match exactly, in thousandths of an inch. With several texts at one place
    // the last in the list wins, as the loop does not stop at a match.
    std::string text_at(int page, double x, double y) const {
        const RecordedText* found = nullptr;
        for (const RecordedText* t : printer.texts(page)) {
            if (t->x == x && t->y == y) found = t;
        }
        return found ? found->text : "<none>";
    }
    // Compares whole texts, so a phrase inside a longer text does not count.
    bool shows(int page, std::string_view text) const {
        for (const RecordedText* t : printer.texts(page)) {
            if (t->text == text) return true;
        }
        return false;
    }
};

TEST_F(TwoExaminees, EachSheetShowsItsOwnExamineeOnly) {
    // The examinee with full data goes first, so leftovers would be visible on the sparse second
    // sheet.
    print(2);
    print(3);
    printer.end_document();

    // The first sheet: its visits, grades, the star of 2011's HbA1c with its note, the judgement.
    EXPECT_EQ(text_at(1, 1100, 1600), "山田太郎    様");
    // The printed visit takes the first column and the earlier one the next, so the newer date
    // stands on the left.
    EXPECT_EQ(text_at(1, 2000, 3410), "令和6年05月10日");
    EXPECT_EQ(text_at(1, 3790, 3410), "平成23年05月10日");
    EXPECT_EQ(text_at(1, 1745, 4120), "空腹時");
    // 65 kg at 1.70 m: 65 / 2.89 = 22.49, rounded to one decimal.
    EXPECT_EQ(text_at(1, 2100, 5475), "  22.5");
    EXPECT_EQ(text_at(1, 3220, 5475), "a");
    EXPECT_EQ(text_at(1, 2035, 6275), "    200");
    EXPECT_EQ(text_at(1, 3220, 6275), "b");
    // The blank at the end fills the place of the star, so starred and plain values keep the same
    // width.
    EXPECT_EQ(text_at(1, 2035, 8075), "    5.5 ");
    EXPECT_EQ(text_at(1, 3805, 8075), "    6.2*");
    // 6.2 is above the 5.8 that ends the JDS range, and HANTEI holds no criterion for it in this
    // folder.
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
    // The message checked above contains this phrase; only a separate text with exactly these
    // words would fail here.
    EXPECT_FALSE(shows(2, "メタボリックシンドローム判定")) << "the heading never overprints the message";
    EXPECT_EQ(text_at(2, 12530, 4280), "危険度レベル");
    // Examinee 2 has a single visit, of 2024 and without an HbA1c value, so no star needs the
    // note.
    EXPECT_FALSE(shows(2,
                       "※ヘモグロビンA1c検査の結果値はNGSP法による検査結果値が記載されていますが、* "
                       "が併記されているものは、JDS法による検査結果値"));
}

}  // namespace
}  // namespace qv::sheetspec
