// The specific check-up sheet as a reader finds it on the page: texts, places and looks.
#include "sheetspec/personal_print.h"
#include "testsupport/frame_crossings.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheetspec {
namespace {

// Stands for a place where no text was printed, which differs from an empty expected string. In
// the doctor cases below, an empty name means that the label is printed with nothing after it.
constexpr const char* kNothing = testsupport::kNothingPrinted;
constexpr Rgb kGrey = rgb(128, 128, 128);

// The base has the same name in another namespace and must be written with its qualifier. It
// supplies the recording printer and the lookups by position that the checks use.
struct SheetPage : ::testing::Test, testsupport::SheetPage {
    // GoogleTest builds a new fixture for each test, so each begins with an empty page 1, the page
    // that the helpers read.
    SheetPage() { printer.new_page(); }
    // Reveals overprinting, which a lookup returning a single text cannot show. Coordinates are
    // compared exactly, so the expected numbers must be the very ones passed to the printer.
    int count_at(double x, double y) const {
        int n = 0;
        for (const RecordedText* t : printer.texts(1)) n += t->x == x && t->y == y;
        return n;
    }
    // The text printed on line y right after (continuing) a text that starts at x.
    std::string continued_after(double x, double y) const {
        // Takes the first match in recording order, not the nearest one to the right. This is
        // enough while at most one text follows the starting text on its line.
        for (const RecordedText* t : printer.texts(1)) {
            if (t->y == y && t->x > x) return t->text;
        }
        return kNothing;
    }
};

TEST_F(SheetPage, TheFrameCarriesTheTitleCaptionsAndTheSharedResultTable) {
    print_frame(printer);
    const RecordedText* title = at(1950, 150);
    // A fatal assertion, because the next lines dereference the pointer and a missing title would
    // otherwise crash the run.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "特定健康診査結果個人票");
    EXPECT_EQ(title->points, 20);
    EXPECT_EQ(title->colour, kGrey);
    const struct {
        double x, y;
        const char* text;
        double points;
    } captions[] = {
        {400, 1020, "住    所", 9},       {400, 1270, "所    属", 9},           {3900, 645, "特定健康診査", 8},
        {3900, 755, "受診券番号  ", 8},   {3900, 900, "個 人 番 号", 9},        {3900, 1380, "生 年 月 日", 9},
        {5700, 1380, "年齢       歳", 9}, {490, 8075, "ﾍﾓｸﾞﾛﾋﾞﾝA1c   (％)", 9}, {235, 2485, "既", 9},
    };
    // A missing caption ends the test at that point, while a wrong text, size or face is reported
    // and the remaining captions are still checked.
    for (const auto& c : captions) {
        const RecordedText* t = at(c.x, c.y);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->points, c.points) << c.text;
        EXPECT_EQ(t->face, "ＭＳ ゴシック") << c.text;
    }
    // Both probes lie at the same height. The black one at x 2000 proves that a ruling runs there,
    // so the white one at x 3200 shows a real gap in it and not a probe that missed the line.
    EXPECT_EQ(printer.ink_at(1, 3200, 6020), kWhite) << "the two pressure rows share one judgement cell";
    EXPECT_EQ(printer.ink_at(1, 2000, 6020), kBlack);
}

TEST_F(SheetPage, TheExamineeBlockPrintsTrimmedValuesAndItsFallbacks) {
    HeaderValues v;
    v.group_name = "　　";  // full-width blanks only: empty
    v.address = "  東京都  ";
    v.ticket_number = "12345678901";
    v.patient_id = "0042";
    v.sex = "2";
    v.name = "  山田花子";
    v.age = "52";
    // Just the group name needs its default, since the address has a value of its own. The blanks
    // around the default are there to show that it is trimmed as well.
    const DefaultTexts defaults{"  既定団体 ", "院長", "鈴木一郎", "クリニック"};
    print_header(printer, v, defaults);
    // Sex code "2" is expected as the word for female. The name loses its leading blanks before
    // four blanks and the honorific are added.
    expect_texts({
        {1100, 700, "既定団体"},
        {1100, 1020, "東京都"},
        {4800, 700, "12345678901"},
        {4800, 1060, "0042"},
        {4800, 1220, "女"},
        {1100, 1600, "山田花子    様"},
    });
    EXPECT_EQ(at(1100, 1600)->points, 14);
    EXPECT_EQ(at(1100, 1600)->colour, kBlack);
    expect_texts({
        {6100, 1380, "52"},
        {4900, 1880, "クリニック"},
        {4900, 2040, "  院長 鈴木一郎"},
    });
}

TEST_F(SheetPage, PastHistoryAndSymptomsComeFromAReadQuestionnaireAndKeepTheSleepAnswer) {
    AnswerRecords a;
    a.read = true;
    // One answer is set in each of the four tables and four lines are expected: two in the history
    // block at x 422, 130 apart, and one in each of two symptom columns.
    a.kaigo[37] = "1";
    a.toku[51] = "2";
    a.kens[12] = "1";
    a.note_b[4] = "1";
    a.date8 = 20200630;
    // The return value carries the sleep answer out of the questionnaire, so the caller need not
    // look it up again.
    EXPECT_EQ(print_questionnaire(printer, a), "1");
    expect_texts({
        {422, 2350, "うつ治療中"},
        {422, 2480, "大動脈瘤経過観察中"},
        {3703, 2350, "せきやたんが続く　"},
        {5088, 2350, "よく眠れない      "},
    });

    // The copy differs in one flag alone, so an empty page can be due to nothing else. A second
    // printer is needed because the first page already holds the four lines.
    AnswerRecords missing = a;
    missing.read = false;
    RecordingPrinter other;
    other.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000});
    other.new_page();
    EXPECT_EQ(print_questionnaire(other, missing), "") << "no sleep complaint without the questionnaire";
    EXPECT_TRUE(other.texts(1).empty());
}

TEST_F(SheetPage, TheEcgAndFundusTableShowsFindingsTheFirstVisitsMarksAndTheFundusClasses) {
    SheetValues s;
    s.columns[1].has_visit = true;
    s.columns[1].ecg_codes[1] = "1";
    s.columns[1].ecg_codes[2] = "2";
    // Index 0 is a filler, so the three marks sit at 1 to 3. The third is the pair of blanks that
    // judgement_mark gives for a blank code.
    s.columns[1].ecg_grades = {"", "ｃ", "ａ", "  "};
    s.columns[1].fundus_kw = "IIa";
    s.columns[1].fundus_s = "n";
    s.columns[1].fundus_grade = "ｂ";
    s.columns[1].fundus_lines[2] = "  網膜出血";
    s.columns[2].ecg_grades = {"", "ｂ", "ｂ", "ｂ"};  // an earlier visit's marks are never printed
    // The finding codes are looked up in this list by their code text. Codes "1" and "2" yield two
    // names, which are expected on one line with two blanks between them.
    const std::vector<EcgEntry> ecg = {{"1", "正常範囲"}, {"2", "洞性徐脈"}};
    print_exam_table(printer, s, ecg);
    // Columns are 1810 apart: the class line moves from 8245 to 10055. The mark at 11615 is
    // likewise 9805 + 1810, yet it is ａ, the first visit's second mark, and not the ｂ of column 2.
    // The unset H class shows as two blanks inside its brackets.
    expect_texts({
        {7320, 670, "心   電 　図"},
        {7320, 1250, "眼        底"},
        {8245, 470, "正常範囲  洞性徐脈"},
        {9805, 650, "ｃ"},
        {11615, 650, "ａ"},
        {8245, 1090, "K-W(IIa)H(  )S(n)"},
        {10055, 1090, "K-W(  )H(  )S(  )", "a column without a visit prints its blank classes"},
        {9805, 1240, "ｂ"},
        {8245, 1390, "  網膜出血"},
    });
    EXPECT_EQ(at(8245, 1390)->points, 6);
}

TEST_F(SheetPage, TheOverallJudgementFollowsItsOptionsAndTheCodesOfThreeVisits) {
    struct Case {
        const char* what;
        const char *overall, *doctor;
        std::array<const char*, 3> codes;
        const char* doctor_no;
        const char *current, *previous, *heading_3210, *doctor_name;
    };
    // The codes run from the current visit back to the one before the previous. In the third case
    // the current code is blank, so only the bracket with "4" and "5" appears. In the last case
    // the previous code is "0", and the "2" behind it is therefore left out too.
    const Case cases[] = {
        {"option off", "0", "0", {"1", "3", ""}, "", kNothing, kNothing, "医師の判断", kNothing},
        {"current and previous", "1", "0", {"1", "3", ""}, "", "Ａ ：", "( 前回：Ｃ )", " 及  び ", kNothing},
        {"previous and the one before",
         "1",
         "1",
         {"", "4", "5"},
         "2",
         kNothing,
         "( 前回：Ｄ 判定保留、前々回：治療継続 )",
         " 及  び ",
         " 鈴木一郎"},
        {"the one before alone is not shown", "1", "1", {"5", "0", "2"}, "9", "治療継続：", kNothing, " 及  び ", ""},
    };
    // The doctor's number is an index into this list: "2" reaches the third entry, which is
    // printed trimmed after one blank. Number "9" lies beyond the end and leaves the label without
    // a name.
    const std::vector<std::string> doctors = {"", "田中", "  鈴木一郎 "};
    for (const Case& c : cases) {
        // A separate printer for each case keeps the texts of one case from satisfying or spoiling
        // the checks of the next.
        RecordingPrinter p;
        p.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000});
        p.new_page();
        SheetValues s;
        // The case lists its codes from 0, while the sheet's columns count from 1, so code k - 1
        // goes to column k.
        for (std::size_t k = 1; k <= 3; ++k) s.columns[k].overall = c.codes[k - 1];
        s.columns[1].judging_doctor_no = c.doctor_no;
        s.columns[1].remark_lines[2] = "要再検査";
        print_overall_judgement(p, s, {c.overall, c.doctor}, doctors);
        // The lookups read the fixture's printer, so the finished page has to be exchanged into it
        // before the first check and after the last print call.
        std::swap(printer, p);
        EXPECT_EQ(text_at(8945, 2490), c.current) << c.what;
        EXPECT_EQ(text_at(9855, 2490), c.previous) << c.what;
        // The heading's place depends on its wording: it starts at x 7660 when the overall
        // judgement is printed with the doctor's, and at 7600 when the doctor's judgement stands
        // alone.
        EXPECT_EQ(text_at(c.heading_3210 == std::string(" 及  び ") ? 7660 : 7600, 3210), c.heading_3210) << c.what;
        EXPECT_EQ(text_at(9105, 2800), "要再検査") << c.what;
        if (std::string(c.doctor_name) == kNothing) {
            EXPECT_EQ(text_at(11605, 4000), kNothing) << c.what;
        } else {
            EXPECT_EQ(text_at(11605, 4000), "医師氏名：") << c.what;
            // An expected empty name is translated to kNothing, because continued_after reports a
            // label with no text to its right in that way.
            EXPECT_EQ(continued_after(11605, 4000), std::string(c.doctor_name).empty() ? kNothing : c.doctor_name)
                << c.what;
        }
        // The bold check dereferences the text found, so it is made only where a current judgement
        // is expected.
        if (std::string(c.current) != kNothing) {
            EXPECT_TRUE(at(8945, 2490)->bold) << c.what;
        }
    }
}

TEST_F(SheetPage, TheGuidanceBlockNamesTheJudgementTheSupportLevelAndTheCountedFactors) {
    using metabolic::Factor;
    using metabolic::Route;
    using metabolic::SupportLevel;
    using metabolic::Verdict;
    struct Case {
        const char* what;
        metabolic::Judgement j;
        SupportLevel level;
        const char *message, *support, *level_text;
        std::array<const char*, 4> boxes;  // y 5025, 4850, 4675, 4500
    };
    // Factors are expected in the order of the judgement, without gaps, from the lowest box
    // upward. With waist, pressure and glucose, glucose takes the third box and the fourth stays
    // empty. The information case has one factor, yet neither a box nor a danger level is printed
    // for it.
    const Case cases[] = {
        {"applicable, active",
         {Verdict::Applicable, Route::Waist, {Factor::Waist, Factor::Pressure, Factor::Glucose}, 3},
         SupportLevel::Active,
         "メタボリックシンドローム判定に該当します。",
         "  【 支援区分：積極的支援 】",
         "危険度レベル  3",
         {"腹  囲", "血  圧", "　糖  ", kNothing}},
        {"applicable, every risk factor",
         {Verdict::Applicable, Route::Waist, {Factor::Waist, Factor::Pressure, Factor::Lipid, Factor::Glucose}, 4},
         SupportLevel::Active,
         "メタボリックシンドローム判定に該当します。",
         "  【 支援区分：積極的支援 】",
         "危険度レベル  4",
         {"腹  囲", "血  圧", "脂  質", "　糖  "}},
        {"reserve, motivational by the BMI",
         {Verdict::Reserve, Route::Bmi, {Factor::Bmi, Factor::Lipid}, 2},
         SupportLevel::Motivational,
         "メタボリックシンドローム判定の「予備群」に該当します。",
         "【 支援区分：動機づけ支援 】",
         "危険度レベル  2",
         {"ＢＭＩ", "脂  質", kNothing, kNothing}},
        {"not applicable, information",
         {Verdict::NotApplicable, Route::Waist, {Factor::Waist}, 1},
         SupportLevel::Information,
         "メタボリックシンドロームではありません。",
         "    【 支援区分：情報提供 】",
         kNothing,
         {kNothing, kNothing, kNothing, kNothing}},
        {"not judged",
         {},
         SupportLevel::None,
         "メタボリックシンドローム判定",
         kNothing,
         kNothing,
         {kNothing, kNothing, kNothing, kNothing}},
        {"impossible, not stratified: the message stands alone",
         {Verdict::Impossible, Route::None, {}, 0},
         SupportLevel::None,
         "全ての検査項目を受診していないためメタボリックシンドローム判定不能です。",
         kNothing,
         kNothing,
         {kNothing, kNothing, kNothing, kNothing}},
    };
    for (const Case& c : cases) {
        RecordingPrinter p;
        p.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000});
        p.new_page();
        print_guidance(p, c.j, c.level);
        std::swap(printer, p);
        EXPECT_EQ(text_at(7400, 4295), c.message) << c.what;
        // The message must be recorded once at its place; a second text there would overprint it
        // even if text_at still returned the expected words.
        EXPECT_EQ(count_at(7400, 4295), 1) << c.what << ": nothing printed over the message";
        EXPECT_EQ(text_at(10400, 4465), c.support) << c.what;
        EXPECT_EQ(text_at(12460, 4280), c.level_text) << c.what;
        // Without a level, the bare label is expected 70 further right, at 12530; with one, that
        // place must be empty. The two forms thus exclude each other.
        EXPECT_EQ(text_at(12530, 4280), std::string(c.level_text) == kNothing ? "危険度レベル" : kNothing) << c.what;
        // The boxes rise by 175 from the lowest: index 2 is at 5025 - 2 * 175 = 4675.
        const double box_y[] = {5025, 4850, 4675, 4500};
        for (std::size_t b = 0; b < 4; ++b) EXPECT_EQ(text_at(12750, box_y[b]), c.boxes[b]) << c.what << " box " << b;
        // This advice line does not depend on the judgement and is expected in each case, even
        // where the judgement was impossible.
        EXPECT_EQ(text_at(7400, 5010), "食事や運動など生活習慣を見直し、改善に向けて積極的に取り組みましょう。");
        EXPECT_TRUE(testsupport::no_frame_line_crosses_a_text(printer.document()))
            << c.what << ": names in their boxes";
    }
}

TEST_F(SheetPage, TheVisceralFatFigureRoundsBy0501AndIsFullWidthUpToNine) {
    // Adding 0.501 and dropping the fraction takes 9.4 to 9.901 and so to 9, but 9.5 to 10.001 and
    // so to 10. An excess of 0 would give 0, yet the smallest figure is 1. That figure has no
    // blank before it, 5 and 9 have a full-width one, and two-digit figures use half-width
    // characters.
    const std::pair<double, const char*> cases[] = {
        {0, "１"}, {0.99, "１"}, {5, "　５"}, {9.4, "　９"}, {9.5, " 10"}, {12.2, " 12"},
    };
    for (const auto& [excess, text] : cases) EXPECT_EQ(visceral_fat_text(excess), text) << excess;
}

// Only the address of the answers is stored, so the array must outlive the returned inputs; a
// temporary array would leave the pointer dangling. The BMI and the woman's limits stay unset,
// which leaves the waist limit of 85 to decide.
LifestyleInputs man_with_waist(const std::array<std::string, 101>& answers, const char* waist) {
    LifestyleInputs in;
    in.sex = 1;
    in.waist = waist;
    in.judge_waist_m = "85";
    in.guide_bmi_m = "25";
    in.answers = &answers;
    in.name = "山田太郎";
    return in;
}

TEST_F(SheetPage, LifestylePointsRunRowByRowWithTheFigureOfTheWaist) {
    const std::array<std::string, 101> answers{};
    // The result tells whether any point was printed, and print_one_point_advice later needs it to
    // choose its place and size.
    EXPECT_TRUE(print_lifestyle(printer, man_with_waist(answers, "90")));
    // Title centred by 80 a byte: 28 bytes of fixed text and 8 of the name.
    EXPECT_EQ(text_at(7200 + (6500 - 80 * 36) / 2.0, 5430), "<< 山田太郎さんの生活改善ポイント >>");
    // Row k has its heading at 5480 + 160 * k and its text 20 lower, so exercise at 5960 is row 3.
    // A waist of 90 against the limit of 85 leaves 5, which is printed as a full-width figure. The
    // last entry shows that no further category starts at row 5.
    expect_texts({
        {7300, 5640, "●体重管理"},
        {8400, 5660, "・腹囲は体重と共に健康管理の重要なバロメーターです。目標を決め、定期的に"},
        {8400, 5820, "　腹囲・体重を測定しながら減量を心がけましょう。"},
        {7300, 5960, "●運動"},
        {8400, 5980, "・腹囲測定の結果から、　５kgの内臓脂肪を減らす必要があります。日常生活のな"},
        {8400, 6140, "　かで今より　１０００歩増やすことから始めましょう。"},
        {7300, 6280, kNothing},
    });
}

TEST_F(SheetPage, EveryCategoryRunsTheRowsToNineteenAndTheAdviceFollowsAtRowTwenty) {
    std::array<std::string, 101> answers{};
    // Some questions call for advice when answered "2" and others when answered "1", hence two
    // loops. Smoking and drinking are set separately below because they are not part of the
    // answers array.
    for (int i : {27, 28, 36}) answers[static_cast<std::size_t>(i)] = "2";
    for (int i : {29, 30, 32, 33, 35}) answers[static_cast<std::size_t>(i)] = "1";
    LifestyleInputs in = man_with_waist(answers, "85");  // at the limit: over, the figure "１"
    in.smoking = "1";
    in.drinking = "7";
    const bool printed = print_lifestyle(printer, in);
    // The advice has to follow the lifestyle points, since its layout depends on their result.
    // Here the last text line is at 5500 + 160 * 19 = 8540, and the advice title stands below it
    // at 8880.
    print_one_point_advice(printer, printed);
    EXPECT_EQ(text_at(7300, 5480 + 160 * 18), "●アルコール");
    EXPECT_EQ(text_at(8400, 5500 + 160 * 19), "　きもあります。飲酒量を減らし、週に２日位の休肝日をつくりましょう。");
    // A waist equal to its limit has an excess of 0 but still counts as over, so the exercise text
    // in row 3 names the smallest figure, 1 kg.
    EXPECT_NE(text_at(8400, 5500 + 160 * 3).find("、１kg"), std::string::npos);
    EXPECT_EQ(text_at(8650, 8880), "<< 健康づくりのためのワンポイントアドバイス >>");
    EXPECT_EQ(at(8650, 8880)->points, 11);
    EXPECT_EQ(text_at(7470, 9410),
              "さなことでも継続することで大きな結果につながります。焦らず一つずつ取組みましょう。");
}

TEST_F(SheetPage, WithoutLifestylePointsTheAdviceFillsTheFrameInTheLargerSize) {
    const std::array<std::string, 101> answers{};
    LifestyleInputs in = man_with_waist(answers, "80");
    in.drinking = "12";  // 毎日１合未満: no alcohol advice
    in.sex = 2;          // a woman below her waist limit, whose BMI limit is blank
    in.judge_waist_f = "90";
    // A BMI of 30 would exceed the man's limit of 25, which the helper has set. No points may
    // appear, so the man's limit must not be applied to a woman whose own limit is blank.
    in.bmi = "30";
    const bool printed = print_lifestyle(printer, in);
    EXPECT_FALSE(printed);
    print_one_point_advice(printer, printed);
    // With no points above it, the title moves up from 8880 to 5530 and grows from 11 to 12
    // points.
    EXPECT_EQ(text_at(8500, 5530), "<< 健康づくりのためのワンポイントアドバイス >>");
    EXPECT_EQ(at(8500, 5530)->points, 12);
    EXPECT_EQ(text_at(7470, 6400), "ず一つずつ取組みましょう。");
    EXPECT_EQ(printer.bitmaps(1).size(), 1u) << "the frame is drawn on every sheet";
}

}  // namespace
}  // namespace qv::sheetspec
