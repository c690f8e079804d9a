// What the sheet takes from the visits the engine read: the header, the questionnaire, and each visit
// column with its grades, codes and copies for the judgement.
#include "common/layouts_visit.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "runtime/recording_printer.h"
#include "sheet_fixture.h"
#include "sheetspec/personal_run.h"

#include <gtest/gtest.h>

namespace qv::sheetspec {
namespace {

using test::SheetFolder;

// The same code reads differently on each scale: "6" is "n" on ScheieS but "IV" on ScheieH and
// KeithWagener, while "7" is "n" on those two and blank on ScheieS. A code without a class, "0" or
// empty, gives two blanks rather than an empty text.
TEST(SheetCodes, FundusClassesOfTheThreeScales) {
    struct Fundus {
        FundusScale scale;
        const char *code, *text;
    };
    const Fundus fundus[] = {
        {FundusScale::ScheieS, "6", "n"},       {FundusScale::ScheieH, "6", "IV"},
        {FundusScale::KeithWagener, "6", "IV"}, {FundusScale::KeithWagener, "7", "n"},
        {FundusScale::ScheieH, "7", "n"},       {FundusScale::ScheieS, "7", "  "},
        {FundusScale::KeithWagener, "0", "  "}, {FundusScale::KeithWagener, "", "  "},
        {FundusScale::ScheieH, "4", "IIIa"},    {FundusScale::KeithWagener, "4", "IIb"},
    };
    for (const Fundus& f : fundus) EXPECT_EQ(fundus_class(f.scale, f.code), f.text) << f.code;
}

// Loads one visit from a folder each test fills itself. The sheet is a member because load hands
// out a reference taken from it, and because a test can load twice into the same sheet, which is
// how values left from the previous visit would show.
struct SheetVisitValues : ::testing::Test {
    SheetFolder f;
    PersonalSheet sheet;
    RunProblems problems;
    // The argument is a record number in DATA, not an examinee ID. Each call opens a new reader on
    // the folder, so a file changed between two calls is read as it then stands; the choices and
    // begin_run come before load.
    const SheetValues& load(long record) {
        VisitReader reader(f.dir.path);
        sheet.set_checkup_choices(testsupport::names_on_lines(3));
        sheet.begin_run(reader, problems);
        sheet.load(reader, record, problems);
        return sheet.sheet();
    }
};

TEST_F(SheetVisitValues, AColumnTakesItsGradesCodesAndCopiesFromTheVisitsRecords) {
    using namespace data_file;
    f.choose_all();
    // Examinee 7 has its head at DATA record 3, so ID and record number differ on purpose; the
    // chain then holds that one record, and only column 1 is filled.
    f.index({{7, 3}});
    f.chain({3});
    // The numbers of ITEM_VALUE are not those of the cells: value 28 (5.8) is expected in cell 26,
    // and value 14 ("E") in measures.tg.
    f.put(data_file::LAYOUT, 3,
          {{&PATIENT_ID, 1, "7"},
           {&SEX, 1, "2"},
           {&EXAM_DATE, 1, "2011/06/01"},
           {&HEIGHT, 1, "158"},
           {&WEIGHT, 1, "52.5"},
           {&AGE, 1, "66"},
           {&KANJI_NAME_1, 1, "佐藤花子"},
           {&ITEM_VALUE, 59, "128"},
           {&ITEM_VALUE, 60, "84"},
           {&ITEM_VALUE, 28, "5.8"},
           {&ITEM_VALUE, 49, "0.5"},
           {&ITEM_VALUE, 14, "E"},
           {&ITEM_VALUE, 53, "12"}});
    f.put(tuketa::LAYOUT, 3, {{&companion::SLOT, 79, "31"}});
    f.put(tuketa_2::LAYOUT, 3, {{&companion::SLOT, 30, "abc"}, {&companion::SLOT, 90, "1.25"}});
    f.put(kens::LAYOUT, 3,
          {{&kens::KENS_TEXT, 1, "9"},
           {&kens::KENS_TEXT, 3, "1"},
           {&kens::KENS_TEXT, 5, "1"},
           {&kens::KENS_TEXT, 6, "20"},
           {&kens::KENS_TEXT, 7, "45"},
           {&kens::KENS_TEXT, 8, "20"},
           {&kens::OVERALL_JUDGEMENT, 1, "2"}});
    f.put(sind::LAYOUT, 3, {{&sind::STATUS_CODE, 1, "3"}, {&sind::SIND_CODE_1, 1, "1"}});
    // The "6" in TOKU_TEXT20 4 has to come out as "n", its class on the ScheieS scale; on the
    // other two scales it would be "IV".
    f.put(toku::LAYOUT, 3,
          {{&toku::TOKU_FLAG, 43, "2"},
           {&toku::TOKU_FLAG, 44, " 2 "},
           {&toku::TOKU_TEXT20, 6, "0"},
           {&toku::TOKU_TEXT20, 4, "6"},
           {&toku::TOKU_TEXT60, 1, "  網膜出血　"},
           {&toku::TOKU_TEXT60, 7, "経過観察"}});
    f.put(kaigo_dat::LAYOUT, 3, {{&kaigo_dat::ANSWER, 28, "1"}});

    const SheetValues& s = load(3);
    // Stops here when the visit was not accepted, as every check of the column below would then
    // fail for that one reason.
    ASSERT_TRUE(s.columns[1].has_visit);
    EXPECT_FALSE(s.columns[2].has_visit);
    const VisitColumn& c = s.columns[1];
    EXPECT_EQ(s.grading_sex, 2);
    EXPECT_EQ(s.kanji_name, "佐藤花子");
    // 2011 is the 23rd year of Heisei (2011 - 1988).
    EXPECT_EQ(c.profile.era_date, "平成23年06月01日");
    EXPECT_EQ(c.profile.period, "25");
    // The value holds the star in front, while the printed sheet sets it behind the number, as in
    // "6.2*".
    EXPECT_EQ(c.cells[26].value, "*5.8") << "before April 2012: the fixed limits and the star";
    EXPECT_TRUE(c.cells[26].old_hba1c);
    // This folder gets no HANTEI file, so the grade comes from the fixed limits; 5.8 is the upper
    // end of the JDS range 4.3 to 5.8 and still counts as A.
    EXPECT_EQ(c.cells[26].grade, grading::Grade::A);
    EXPECT_EQ(c.cells[2].value, "(±)");
    EXPECT_EQ(c.cells[23].grade, grading::Grade::None) << "E is not graded";
    EXPECT_EQ(c.cells[41].value, "1.25") << "FIB-4 from TUKETA_2";
    EXPECT_EQ(c.pressure.systolic, "128");
    EXPECT_EQ(c.ecg_codes[1], "12");
    EXPECT_EQ(c.ecg_codes[7], "31");
    // Grades of the column are full-width letters, and a missing one is two blanks, not an empty
    // text.
    EXPECT_EQ(c.ecg_grades[1], "ｃ");
    EXPECT_EQ(c.ecg_grades[2], "ａ");
    EXPECT_EQ(c.ecg_grades[3], "  ");
    EXPECT_EQ(c.fundus_kw, "  ");
    EXPECT_EQ(c.fundus_s, "n");
    EXPECT_EQ(c.fundus_grade, "ｂ");
    // The trailing blank written above is a full-width one, the two leading blanks are ASCII.
    EXPECT_EQ(c.fundus_lines[1], "  網膜出血") << "trailing blanks go, leading ones stay";
    EXPECT_EQ(c.remark_lines[1], "経過観察");
    EXPECT_EQ(c.judging_doctor_no, "2");
    EXPECT_EQ(c.overall, "2");
    // The waist is passed on as written, even when it is no number.
    EXPECT_EQ(c.waist, "abc");
    EXPECT_EQ(c.measures.tg, "E");
    EXPECT_EQ(c.measures.pressure_medicine, "1");
    // The date as one number: 2011 * 10000 + 6 * 100 + 1.
    EXPECT_EQ(c.measures.date8, 20110601);
}

TEST_F(SheetVisitValues, AQuestionnaireFileShortOfTheRecordAnswersNothingItselfAndOneWithoutRecordsStopsTheReading) {
    f.choose_all();
    f.index({{1, 1}, {2, 2}});
    for (long n : {1, 2}) {
        f.chain({n});
        f.put(data_file::LAYOUT, n,
              {{&data_file::EXAM_DATE, 1, "2020/07/01"}, {&data_file::PATIENT_ID, 1, std::to_string(n)}});
        f.put(kens::LAYOUT, n, {{&kens::KENS_CODE, 12, "1"}});
        f.put(toku::LAYOUT, n, {{&toku::TOKU_FLAG, 36, " 2 "}});
        f.put(sind2::LAYOUT, n, {{&sind2::NOTE_B, 4, "1"}});
    }
    f.put(kaigo_dat::LAYOUT, 1, {{&kaigo_dat::ANSWER, 37, "1"}});  // no record 2
    // A copy, since the next load goes into the same sheet.
    const AnswerRecords a = load(1).answers;
    EXPECT_TRUE(a.read);
    EXPECT_EQ(trimmed(a.kaigo[37]), "1");
    // Written as " 2 ", so the TOKU answers arrive already trimmed; those of the other three files
    // are trimmed by the test.
    EXPECT_EQ(a.toku[36], "2");
    EXPECT_EQ(a.date8, 20200701);
    const AnswerRecords b = load(2).answers;
    EXPECT_TRUE(b.read);
    EXPECT_EQ(trimmed(b.kaigo[37]), "") << "never the previous examinee's answers";
    EXPECT_EQ(b.toku[36], "2") << "the other files still answer";
    EXPECT_EQ(trimmed(b.kens[12]), "1");
    EXPECT_EQ(trimmed(b.note_b[4]), "1");

    // Unlike the short file above, which lost only its own answers, a file of length 0 ends the
    // whole reading: TOKU still holds its " 2 ", yet toku[36] comes back empty.
    std::filesystem::resize_file(f.dir / kaigo_dat::LAYOUT.name, 0);
    const AnswerRecords c = load(1).answers;
    EXPECT_FALSE(c.read) << "a file without any record stops the reading";
    EXPECT_EQ(c.toku[36], "");
}

TEST_F(SheetVisitValues, ThePrintedVisitIsMarkedInTokuAndSind2) {
    f.choose_all();
    f.index({{1, 1}});
    f.chain({1});
    f.put(data_file::LAYOUT, 1, {{&data_file::PATIENT_ID, 1, "1"}});
    f.put(toku::LAYOUT, 1, {{&toku::TOKU_FLAG, 45, "1"}});
    // Without fields this still writes a blank record 1, so SIND2 has a record for the visit.
    f.put(sind2::LAYOUT, 1, {});
    load(1);
    RecordingPrinter printer;
    printer.begin_document(sheet.document());
    // The marks are checked as draw returns them; the files themselves are not read back here.
    const std::vector<MarkWrite> marks = sheet.draw(printer);
    // The checks below index marks[0] and marks[1], so any other count has to end the test first.
    ASSERT_EQ(marks.size(), 2u);
    // The order is part of the check, TOKU before SIND2, and the file is compared by the address
    // of its layout object.
    EXPECT_EQ(marks[0].file, &toku::LAYOUT);
    EXPECT_EQ(marks[0].index, 46u);
    EXPECT_EQ(marks[0].value, "1");
    EXPECT_EQ(marks[1].file, &sind2::LAYOUT);
    EXPECT_EQ(marks[1].index, 7u);
    EXPECT_EQ(marks[1].value, "3");
    EXPECT_EQ(marks[1].record, 1);
    // The printer took paper, orientation and name from sheet.document(), so these lines check
    // what the sheet asks for.
    EXPECT_EQ(printer.document().setup.paper, Paper::B4);
    EXPECT_EQ(printer.document().setup.orientation, Orientation::Landscape);
    EXPECT_EQ(printer.document().setup.name, "特定健康診査結果個人票");  // the PDF's title and the job's name
}

}  // namespace
}  // namespace qv::sheetspec
