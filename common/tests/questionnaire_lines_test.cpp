/*
 * Checks how marked questionnaire answers become printed lines of past history and symptoms. The
 * fixture holds four blank answer tables; a test marks entries by their code, bundles them with a
 * visit date through answers() and compares the lines. The tables keep their marks within a test,
 * so later checks build on earlier ones.
 */
#include "common/questionnaire_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qv::questionnaire {
namespace {

// The answer codes index these arrays directly, so each has one element more than its highest
// code.
struct QuestionnaireLines : ::testing::Test {
    std::array<std::string, 71> kaigo;
    std::array<std::string, 101> toku;
    std::array<std::string, 26> kens;
    std::array<std::string, 8> note_b;
    Answers answers(long date8 = 20240401) const { return {kaigo, toku, kens, note_b, date8}; }
};

TEST_F(QuestionnaireLines, PastHistoryNamesEachMarkedDiseaseWithItsState) {
    EXPECT_TRUE(past_history_lines(answers(), "精神疾患").empty());

    kaigo[28] = "2";
    // Entry 37 takes its disease name from the caller's second argument, and the leading blank in
    // " 1" does not matter.
    kaigo[37] = " 1";
    kaigo[29] = "5";  // marked without a state word: a blank line
    kaigo[30] = "-1";
    kaigo[31] = "abc";
    toku[51] = "4";
    toku[26] = "1";  // flags 26 to 50 name no disease
    const auto lines = past_history_lines(answers(), "うつ");
    const std::vector<std::string> expected = {"高血圧経過観察中", "   ", "うつ治療中", "大動脈瘤放置・中断"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(past_history_lines(answers(), "精神疾患")[2], "精神疾患治療中");

    kaigo[68] = "1";
    EXPECT_TRUE(past_history_lines(answers(), "うつ").empty()) << "answer 68 suppresses the past history";
}

TEST_F(QuestionnaireLines, AtMostFourteenLinesInTheOrderOfTheList) {
    // Sixteen marks for fourteen lines: the list is cut at its end, so the last two are dropped.
    for (int i = 1; i <= 16; ++i) toku[i] = "3";
    const auto lines = past_history_lines(answers(), "うつ");
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines.front(), "心不全治癒");
    EXPECT_EQ(lines.back(), "脂肪肝治癒");
}

TEST_F(QuestionnaireLines, SymptomsTakeTheirWordingByDateAndFillRowsTwoByTwo) {
    kens[12] = "1";
    kens[23] = "1";  // no symptom for code 23
    note_b[2] = "3";
    // The newer wording starts on 2020/07/01 itself; the day before still gives the older one.
    SymptomLines lines = symptom_lines(answers(20200701));
    EXPECT_EQ(lines.texts, (std::vector<std::string>{"｢せき｣が1ｶ月以上続く　", "めまいがする　"}));
    lines = symptom_lines(answers(20200630));
    EXPECT_EQ(lines.texts, (std::vector<std::string>{"せきやたんが続く　", "排尿時に痛みがある　"}));
    EXPECT_EQ(symptom_lines(answers(0)).texts[0], "せきやたんが続く　") << "a blank date takes the older wording";
    EXPECT_TRUE(lines.complete);

    toku[26] = "1";
    EXPECT_TRUE(symptom_lines(answers()).texts.empty()) << "the no-symptoms mark";
}

TEST_F(QuestionnaireLines, TheOtherSymptomsLineFollowsTheLastRow) {
    struct Case {
        int marked, row;
    };
    // Two symptoms share a row, so three marks end in row 2. The row stops at 6 even when thirteen
    // marks would need a seventh.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {12, 6}, {13, 6}, {16, 6}};
    for (const Case& c : cases) {
        // Clears the marks of the case before.
        kens = {};
        for (int i = 1; i <= c.marked; ++i) kens[static_cast<std::size_t>(i < 23 ? i : i + 1)] = "1";
        const SymptomLines lines = symptom_lines(answers());
        EXPECT_EQ(other_symptoms_row(lines), c.row) << c.marked << " marked";
        EXPECT_EQ(lines.texts.size(), std::min<std::size_t>(static_cast<std::size_t>(c.marked), kMaxLines));
        EXPECT_EQ(lines.complete, c.marked <= 14);
    }
}

}  // namespace
}  // namespace qv::questionnaire
