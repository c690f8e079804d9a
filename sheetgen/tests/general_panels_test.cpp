// The comprehensive sheet's panels as a reader sees them on the recording printer: the texts, where they
// stand, their colours and the boxes that the answers and the print mode switch.
#include "common/masters_criteria.h"
#include "runtime/recording_printer.h"
#include "sheetgen/general_sheet.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qv::sheetgen {
namespace {

// Draws once, while it is being constructed, on a page with the sheet's own document settings.
// Changing the sheet or options later has no effect on it, so the tests build a new Page for each
// variation.
struct Page : testsupport::SheetPage {
    explicit Page(const std::function<void(Printer&)>& draw) : SheetPage(general_sheet_document()) { draw(printer); }
};

// Several texts carry the trailing blanks of fixed-width fields, so the expected texts also prove
// the trimming. The tests start from this examinee and change the fields they are about.
GeneralSheet examinee() {
    GeneralSheet s;
    s.current.title_first = "2024           ";
    s.current.checkup_name = "人間ドック";
    s.current.name = "山田　太郎                    ";
    s.current.patient_id = "12345     ";
    s.current.birth_text = "S45.04.01      ";
    s.current.age = "54   ";
    s.current.sex = "1    ";
    s.current.area_code = "2";
    s.current.personal_number = "P-001";
    s.columns[1].has_visit = true;
    s.columns[1].date_text = "令和6年05月10日";
    s.current_date8 = 20240510;
    return s;
}

SheetOptions options_with_areas() {
    SheetOptions o;
    // Area codes count from 1, so place 0 is only a filler and code 2 finds the second area. The
    // highest code with a name is 2.
    o.area_names = {"", "北区", "南区"};
    o.institution = "北町クリニック";
    return o;
}

TEST(GeneralPanels, HeadTitleHeaderAndTelephone) {
    const GeneralSheet whole = examinee();
    const Page page([&](Printer& pr) { draw_head(pr, whole, options_with_areas()); });
    // Each entry pairs a place, x then y, with the exact text there. The name loses its padding
    // before two blanks and the suffix are added, and the sex code is turned into its word.
    const std::pair<std::pair<double, double>, const char*> texts[] = {
        {{2493, 100}, "2024 人間ドック結果個人票"},
        {{2407, 411}, "令和6年05月10日"},
        {{2347, 411}, "南区"},
        {{2347, 984}, "12345"},
        {{2347, 1444}, "P-001"},
        {{2293, 411}, "山田　太郎  様"},
        {{2227, 984}, "54 歳"},
        {{2227, 1444}, "男"},
        {{2343, 1232}, "個人番号"},
    };
    for (const auto& [at, text] : texts) EXPECT_EQ(page.text_at(at.first, at.second), text);
    EXPECT_EQ(page.find("氏      名")->colour, kWhite);
    EXPECT_TRUE(page.find("山田　太郎  様")->bold);
    EXPECT_EQ(page.find("山田　太郎  様")->points, 16);

    // Of these only the full number is printed. A lone 0, a lone dash and a number that opens with
    // a bracket leave the line out, brackets and label included.
    const struct {
        const char* phone;
        const char* printed;  // "" for nothing
    } phones[] = {{"03-1234-5678", "( ℡： 03-1234-5678 )"}, {"", ""}, {"0", ""}, {"-", ""}, {"(03)1234", ""}};
    for (const auto& p : phones) {
        GeneralSheet s = examinee();
        s.current.phone = p.phone;
        const Page phone([&](Printer& pr) { draw_head(pr, s, options_with_areas()); });
        EXPECT_EQ(phone.text_at(2275, 1299), *p.printed ? p.printed : "<none>") << p.phone;
    }
    // Zero, blank and two codes past the end of the list. 3 is the nearest miss, as the list has
    // three places counting the filler.
    for (const char* code : {"0", "", "301", "3"}) {
        GeneralSheet s = examinee();
        s.current.area_code = code;
        const Page area([&](Printer& pr) { draw_head(pr, s, options_with_areas()); });
        EXPECT_EQ(area.text_at(2347, 411), "<none>") << "area code '" << code << "'";
    }
    GeneralSheet s = examinee();
    // With both parts of the title empty, the blank between them and the fixed words remains.
    s.current.title_first = "";
    s.current.checkup_name = "";
    s.current.sex = "2";
    const Page bare([&](Printer& pr) { draw_head(pr, s, options_with_areas()); });
    EXPECT_EQ(bare.text_at(2493, 100), " 結果個人票");
    EXPECT_EQ(bare.text_at(2227, 1444), "女");
}

TEST(GeneralPanels, SymptomsTakeTheWordingAndPlacesOfTheExaminationDate) {
    // The wording changes with examinations from July 1, 2020; the day before, and a sheet without
    // a date, take the older one. The places of two items move along with it, and the bracket for
    // the free text stands 80 beyond the item for other symptoms.
    const struct {
        long date8;
        const char* item12;
        double sleep_x, sleep_y, other_x, other_y, bracket_y;
    } cases[] = {
        {20200701, "｢せき｣が１ｶ月以上続く", 1915, 1395, 1875, 195, 275},
        {20200630, "セキ・痰が１ｶ月続く", 1875, 195, 1875, 595, 675},
        {0, "セキ・痰が１ｶ月続く", 1875, 195, 1875, 595, 675},
    };
    for (const auto& c : cases) {
        GeneralSheet s = examinee();
        s.current_date8 = c.date8;
        // Flags are read as numbers, not compared with "1": a leading blank and a negative value
        // both count as present, while a letter counts as absent.
        s.current.symptom_flags[1] = " 1";
        s.current.symptom_flags[29] = "-1";
        s.current.symptom_flags[2] = "A";
        // The free text is set without the flag of its item, to show that the words do not depend
        // on it.
        s.current.kens_items[14] = "肩こり";
        const Page page([&](Printer& pr) { draw_symptoms(pr, s); });
        EXPECT_EQ(page.text_at(2075, 1395), c.item12) << c.date8;
        EXPECT_EQ(page.text_at(c.sleep_x, c.sleep_y), "よく眠れない") << c.date8;
        EXPECT_EQ(page.text_at(c.other_x, c.other_y), "その他") << c.date8;
        EXPECT_EQ(page.text_at(1874, c.bracket_y + 50), "肩こり") << c.date8;
        EXPECT_EQ(page.find("よく眠れない")->colour, kRed) << "a flag of -1 is present";
        EXPECT_EQ(page.find("物がつかえる")->colour, kBlack) << "a flag of A is absent";
        EXPECT_EQ(page.find("その他")->colour, kBlack) << "the other item absent, its words all the same";
    }
    GeneralSheet s = examinee();
    s.current.symptom_flags[1] = "1";
    const Page page([&](Printer& pr) { draw_symptoms(pr, s); });
    const RecordedText* label = page.find("食欲がない");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, 2155);
    EXPECT_EQ(label->y, 195);
    EXPECT_EQ(label->colour, kRed);
    const RecordedText* tick = page.find("ゝ");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->direction, 2);
    // The tick stands 5 further in x and 10 less in y than its label.
    EXPECT_EQ(tick->x, 2160);
    EXPECT_EQ(tick->y, 185);
    EXPECT_EQ(page.printer.texts(1).size(), 4u + 29 + 1 + 1) << "the title, the labels, the bracket and one tick";
    bool red_box = false;
    // Boxes can only be told apart by their corners. The flag is assigned anew on every match, so
    // the last box drawn there decides, and a plain one drawn over the red one would fail the
    // test.
    for (const RecordedBox* b : page.printer.boxes(1)) {
        if (b->x1 == 2125 && b->y1 == 150 && b->x2 == 2155 && b->y2 == 180)
            red_box = b->outline == kRed && b->width == 2;
    }
    EXPECT_TRUE(red_box);
}

TEST(GeneralPanels, PastAndFamilyHistoryInTableOrder) {
    CurrentVisit c;
    // Answers of two records feed one list. An answer of 1 is printed as under treatment; 2.5 and
    // 0.4 are there because a stored state need not be a whole number, and such an entry still
    // gets its line.
    c.kaigo_answers[28] = "1";
    c.toku_flags[22] = "3";
    c.toku_flags[2] = "2.5";
    c.toku_flags[3] = "0.4";
    c.kaigo_answers[37] = "5";
    c.toku_flags[25] = "7";
    c.kaigo_answers[66] = "1";
    c.kaigo_answers[42] = "1";
    const Page page([&](Printer& pr) { draw_history(pr, c); });
    // The lines lie 34 apart in x, so the sixth falls on 1822 - 5 * 34 = 1652, the place checked
    // below for the state without words.
    EXPECT_EQ(page.text_at(1822, 125), "高血圧 治療中");
    EXPECT_EQ(page.text_at(1788, 125), "精神疾患 ");
    EXPECT_EQ(page.text_at(1754, 125), "その他の心疾患 治療済");
    EXPECT_EQ(page.text_at(1720, 125), "脳血管障害 ");
    EXPECT_EQ(page.text_at(1686, 125), "貧血 治療済");
    EXPECT_EQ(page.text_at(1652, 125), "<none>") << "a state beyond the words keeps its place with an empty line";
    EXPECT_EQ(page.text_at(1815, 965), "祖父がん");
    EXPECT_EQ(page.text_at(1777, 965), "兄弟姉妹糖尿病");

    // More entries than either list has room for. The past history runs in two blocks of six
    // lines, at y 125 and then y 500, so its twelfth and last line is at 1652 in the second block.
    CurrentVisit many;
    for (int i = 1; i <= 25; ++i) many.toku_flags[static_cast<std::size_t>(i)] = "1";
    for (int i = 42; i <= 66; ++i) many.kaigo_answers[static_cast<std::size_t>(i)] = "1";
    const Page full([&](Printer& pr) { draw_history(pr, many); });
    EXPECT_EQ(full.text_at(1822, 125), "心不全 治療中");
    EXPECT_EQ(full.text_at(1652, 500), "痛風 治療中") << "the twelfth line; the rest are not printed";
    EXPECT_FALSE(full.has("肝障害 治療中"));
    EXPECT_EQ(full.text_at(1663, 1490), "兄弟姉妹脳卒中");
    EXPECT_FALSE(full.has("祖父高脂血症"));
}

TEST(GeneralPanels, BodyMarksUnitsAndWholeValues) {
    // Waist and BMI share one mark. It is b as soon as one of them is off a, so a waist of c also
    // prints b, and a waist of a with a BMI of 27 does too. If one is missing the other decides;
    // with neither the mark is blank.
    const struct {
        const char *grade, *bmi, *mark;
    } cases[] = {
        {"a", "27", "   b     "}, {"c", "", "   b     "},   {"", "22", "   a     "},
        {"", "", "         "},    {"a", "22", "   a     "}, {"a", "", "   a     "},
    };
    grading::Criteria criteria;
    // The a range is 18.5 to 24.9, the first b range below it is for the thin and the second, 25
    // to 29.9, for the slightly overweight.
    criteria.hantei.at(40) = testsupport::criterion({"18.5", "24.9", "0.1", "18.4", "25", "29.9"});
    for (const auto& c : cases) {
        GeneralSheet s = examinee();
        s.columns[1].waist_grade = c.grade;
        s.current.bmi[1] = c.bmi;
        s.current.height[1] = "158.5";
        // Set in the second column, whose values stand 440 further in y than those of the first.
        s.current.weight[2] = "12345.678";
        s.columns[1].grip_right = "32";
        const Page page([&](Printer& pr) { draw_body_measures(pr, s, criteria); });
        EXPECT_EQ(page.text_at(1099, 526), c.mark) << c.grade << "/" << c.bmi;
        EXPECT_EQ(page.text_at(1279, 526), " 158.5");
        EXPECT_EQ(page.text_at(1243, 966), "12345.678") << "a longer value is printed whole";
        EXPECT_EQ(page.text_at(1037, 421), "    32");
        EXPECT_EQ(page.text_at(1135, 1626), " cm ");
    }
    const struct {
        // 18.4 and 27 fall in the first and the second b range. 31 is in no range and is therefore
        // classed as obese; a blank BMI gives eight blanks.
        const char *bmi, *klass;
    } classes[] = {
        {"22.0", "正常体重"}, {"18.4", "や    せ"}, {"27", "太りぎみ"}, {"31", "肥    満"}, {" ", "        "}};
    for (const auto& c : classes) EXPECT_EQ(bmi_class(c.bmi, criteria), c.klass) << c.bmi;
    // This alters the criteria for good, so it has to follow the table above. 18.4 then lies in no
    // range and drops to the last class, although it is a low value.
    criteria.hantei.at(40).set(grading::Criterion::BLow, "");
    EXPECT_EQ(bmi_class("18.4", criteria), "肥    満") << "no thin range without its low bound";
}

TEST(GeneralPanels, LifestyleCodesAsTheirTexts) {
    CurrentVisit c;
    // Codes are matched as text, not as numbers. That is why 15 and 31 find their wording and 01
    // finds none, leaving nine blanks.
    c.kens_items[1] = "15";
    c.kens_items[2] = "01";
    c.kens_items[3] = "31";
    c.kens_items[4] = "1";
    c.kens_items[5] = "1";
    c.kens_items[8] = "8";
    c.kens_items[9] = "240";
    c.kens_items[10] = "1.2";
    c.kens_items[11] = "0.7";
    c.smoking_period = "12";
    c.quit_intention = "1";
    c.colour_vision = "2";
    const Page page([&](Printer& pr) { draw_lifestyle(pr, c); });
    EXPECT_EQ(page.text_at(1588, 240), "毎日３合以上");
    EXPECT_EQ(page.text_at(1527, 240), "         ") << "a code written with a leading zero has no text";
    EXPECT_EQ(page.text_at(1464, 240), "食後45分");
    EXPECT_EQ(page.text_at(1400, 350), "  (－)");
    EXPECT_EQ(page.text_at(1602, 890), "吸っている      ");
    EXPECT_EQ(page.text_at(1567, 890), "12");
    EXPECT_EQ(page.text_at(1527, 890), "8");
    EXPECT_EQ(page.text_at(1487, 890), "240");
    EXPECT_EQ(page.text_at(1445, 890), "ある");
    EXPECT_EQ(page.text_at(1395, 800), "所見あり");
    // The two values are set to the right in four places, while the smoking figures above are
    // printed as stored.
    EXPECT_EQ(page.text_at(1608, 1395), " 1.2");
    EXPECT_EQ(page.text_at(1608, 1565), " 0.7");
    EXPECT_EQ(page.text_at(1522, 1455), "右4000Hz");
}

// The metabolic panel of one column by the TOKUTEI_H fields of each case.
TEST(GeneralPanels, MetabolicJudgementEdgeCases) {
    // One column's values and the TOKUTEI_H switches; a case gives only what it changes.
    struct Inputs {
        // Left as they are, these give three factors: waist 90 reaches 85, systolic 140 reaches
        // 130, and fasting glucose 120 reaches 110. Triglycerides of 100 and HDL of 50 are on the
        // good side of their limits.
        const char *waist = "90", *bmi = "", *sbp = "140", *dbp = "80", *tg = "100", *hdl = "50", *glucose = "120",
                   *hba1c = "", *meal = "1";
        long date8 = 20240510;
        // A limit of "*" switches its factor off. The treatment field decides whether a state of
        // being treated counts as a factor, and skip whether a missing value prints nothing in
        // place of the word for no judgement possible.
        const char *hypertension = "", *bp_limit = "130", *hba1c_limit = "5.6", *treatment = "", *skip = "";
    };
    // The factors are listed in the order printed; the level counts them, waist or BMI included,
    // and an empty word means that nothing is printed.
    struct Case {
        const char* what;
        Inputs in;
        std::vector<std::string> factors;
        const char* word;
        int level;
    };
    // Waist and two more factors make the syndrome, but on BMI alone three are not enough. With
    // neither over, pressure and glucose are not even listed. A fasting glucose decides alone, so
    // an HbA1c of 7.0 beside 100 changes nothing. For the 2012 visit 5.6* counts although the
    // limit given is 6.5, because the fixed limit applies, unless "*" switches it off. Without a
    // waist nothing is printed, however bad the other values.
    const Case cases[] = {
        {"waist and two factors", {}, {"腹囲", "血圧", "糖"}, "該  当", 3},
        {"BMI needs four", {.waist = "80", .bmi = "26"}, {"ＢＭＩ", "血圧", "糖"}, "予備群", 3},
        {"neither", {.waist = "80", .bmi = "24"}, {}, "非該当", 0},
        {"HDL missing", {.hdl = ""}, {}, "判定不能", 0},
        {"HDL missing, skipped", {.hdl = "", .skip = "1"}, {}, "", 0},
        {"not fasting without HbA1c", {.meal = "2"}, {}, "判定不能", 0},
        {"fasting glucose below", {.sbp = "120", .glucose = "100", .hba1c = "7.0"}, {"腹囲"}, "非該当", 1},
        {"old HbA1c fixed limit",
         {.sbp = "120", .glucose = "", .hba1c = "5.6*", .meal = "2", .date8 = 20120331, .hba1c_limit = "6.5"},
         {"腹囲", "糖"},
         "予備群",
         2},
        {"old HbA1c, limit off",
         {.sbp = "120", .glucose = "", .hba1c = "5.6*", .meal = "2", .date8 = 20120331, .hba1c_limit = "*"},
         {"腹囲"},
         "非該当",
         1},
        {"treatment counts",
         {.sbp = "120", .glucose = "100", .hypertension = "1", .treatment = "1"},
         {"腹囲", "血圧"},
         "予備群",
         2},
        {"treatment switch off", {.sbp = "120", .glucose = "100", .hypertension = "1"}, {"腹囲"}, "非該当", 1},
        {"pressure off", {.sbp = "200", .dbp = "120", .glucose = "100", .bp_limit = "*"}, {"腹囲"}, "非該当", 1},
        {"no waist",
         {.waist = "", .bmi = "30", .sbp = "200", .dbp = "120", .tg = "300", .hdl = "20", .glucose = "200"},
         {},
         "",
         0},
    };
    for (const Case& c : cases) {
        const Inputs& in = c.in;
        GeneralSheet s = examinee();
        VisitColumn& col = s.columns[1];
        // The column is filled by hand, past grading and finishing, so a case can pair values
        // freely. What the panel reads is therefore the finished text, the star of an old HbA1c
        // included.
        col.waist = in.waist;
        // Male, so that the waist and BMI limits for men set below are the ones used.
        col.sex = 1;
        s.current.bmi[1] = in.bmi;
        col.systolic = in.sbp;
        col.diastolic = in.dbp;
        // Cells 23 to 25 are triglycerides, HDL and glucose.
        col.cells[23].value = in.tg;
        col.cells[24].value = in.hdl;
        col.cells[25].value = in.glucose;
        col.cells[HBA1C].value = in.hba1c;
        col.meal_timing = in.meal;
        col.date8 = in.date8;
        col.hypertension_state = in.hypertension;
        SheetOptions o;
        using namespace tokutei_h;
        o.metabolic[JUDGE_WAIST_M] = "85";
        o.metabolic[JUDGE_GLUCOSE] = "110";
        o.metabolic[JUDGE_HBA1C] = in.hba1c_limit;
        o.metabolic[JUDGE_TG] = "150";
        o.metabolic[JUDGE_HDL] = "40";
        o.metabolic[JUDGE_SYSTOLIC] = in.bp_limit;
        o.metabolic[JUDGE_DIASTOLIC] = "85";
        o.metabolic[JUDGE_MEDICATION] = in.treatment;
        o.metabolic[JUDGE_BMI_M] = "25";
        o.metabolic[JUDGE_SKIP_MISSING] = in.skip;
        const Page page([&](Printer& pr) { draw_metabolic(pr, s, o); });
        EXPECT_EQ(page.text_at(968, 405), *c.word ? c.word : "<none>") << c.what;
        // All four places are checked, at y 405, 525, 645 and 765, so a factor too many fails as
        // surely as a missing one.
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string want = k < c.factors.size() ? c.factors[k] : "<none>";
            EXPECT_EQ(page.text_at(898, 405 + 120 * static_cast<double>(k)), want) << c.what << " factor " << k;
        }
        // A level of 0 prints no line at all, not a line with 0.
        const std::string level = c.level ? "(危険度レベル:" + std::to_string(c.level) + "/4)" : "<none>";
        EXPECT_EQ(page.text_at(828, 495), level) << c.what;
        EXPECT_EQ(page.text_at(968, 845), "<none>") << "a column without a visit stays empty";
    }
}

TEST(GeneralPanels, GuidanceAndJudgementByPrintMode) {
    // The flags say which parts of the panel must appear. They are compared for equality below, so
    // a part printed where it shouldn't be fails just like one left out.
    struct Case {
        PrintMode mode;
        const char* option;
        int opinion;
        bool choices, notices, opinion_form, entry_box, instructions;
    };
    // The final report takes no notice of the entry option. In judgement entry, option 1 brings
    // the list of choices, and with it the entry box unless the opinion choice is 3; choice 1 adds
    // the opinion form. Choice 3 brings notices and instructions as in the final report, with
    // either option.
    const Case cases[] = {
        {PrintMode::FinalReport, "1", 0, false, true, false, false, true},
        {PrintMode::JudgementEntry, "1", 1, true, false, true, true, false},
        {PrintMode::JudgementEntry, "1", 0, true, false, false, true, false},
        {PrintMode::JudgementEntry, "1", 3, true, true, false, false, true},
        {PrintMode::JudgementEntry, "0", 0, false, false, false, false, false},
        {PrintMode::JudgementEntry, "0", 3, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        GeneralSheet s = examinee();
        s.current.guidance_chosen[1] = "減量";
        s.current.guidance_chosen[2] = "禁煙";
        // Five lines, split at the line breaks and printed 41 apart in x: the first at 572, the
        // fifth at 572 - 4 * 41 = 408.
        s.current.instruction = "一\r\n二\r\n三\r\n四\r\n五";
        s.current.overall_judgement = "1";
        // Columns 2 and 3 are the previous visit and the one before it. Code 2 prints as a letter,
        // but 5 as the words for continued treatment.
        s.columns[2].overall_judgement = "2";
        s.columns[3].overall_judgement = "5";
        SheetOptions o;
        o.mode = c.mode;
        o.entry_fields_option = c.option;
        o.opinion_choice = c.opinion;
        // A choice is fitted to six full-width characters after its number: the short text is
        // filled up with blanks, and the seven letters of number 13 lose the last.
        o.guidance_texts[1] = "食事";
        o.guidance_texts[13] = "ＡＢＣＤＥＦＧ";
        const Page page([&](Printer& pr) { draw_guidance_and_judgement(pr, s, o); });
        const std::string what =
            std::to_string(static_cast<int>(c.mode)) + "/" + c.option + "/" + std::to_string(c.opinion);
        EXPECT_EQ(page.text_at(760, 290) == "1.食事        ", c.choices) << what;
        EXPECT_EQ(page.text_at(680, 850) == "13.ＡＢＣＤＥＦ", c.choices) << what;
        EXPECT_EQ(page.text_at(750, 386) == "減量      ", !c.choices) << what << ": empty items keep their blanks";
        EXPECT_EQ(page.has("* 現在治療中の疾患については、今後とも医師の指示にしたがって治療を続けて下さい"), c.notices)
            << what;
        EXPECT_EQ(page.has("産業医の意見： "), c.opinion_form) << what;
        EXPECT_EQ(page.has("  A , B , C , D(判定保留) "), c.entry_box) << what;
        // The earlier judgements are expected in every mode, unlike the current one.
        EXPECT_EQ(page.text_at(612, 557), "( 前回の総合判定：Ｂ 、前々回の総合判定：治療継続 )") << what;
        EXPECT_EQ(page.text_at(572, 377) == "一", c.instructions) << what;
        if (c.instructions) {
            // The weight changes between the third and the fourth line, and the judgement drawn
            // afterwards keeps it.
            EXPECT_FALSE(page.find("三")->bold);
            EXPECT_TRUE(page.find("四")->bold);
            EXPECT_EQ(page.text_at(408, 377), "五");
            EXPECT_EQ(page.text_at(614, 279), "Ａ :");
            EXPECT_TRUE(page.find("Ａ :")->bold) << "in the weight the fifth line left";
        }
    }
    // With no judgement stored, the line of earlier ones is left out together with its brackets
    // and labels.
    GeneralSheet s = examinee();
    const Page page([&](Printer& pr) { draw_guidance_and_judgement(pr, s, SheetOptions{}); });
    EXPECT_EQ(page.text_at(612, 557), "<none>") << "no earlier judgement";
    EXPECT_EQ(page.text_at(614, 279), "<none>");
}

}  // namespace
}  // namespace qv::sheetgen
