// The grading of the comprehensive sheet's visit columns: which criterion each item takes, the marks, the
// texts the sheet prints and the finishing of the columns.
#include "sheetgen/general_columns.h"

#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace qv::sheetgen {
namespace {

// Every course item on.
GradingSettings all_items() {
    // Tests that need an item outside the course overwrite its flag afterwards.
    GradingSettings s;
    s.course.fill("1");
    return s;
}

// The defaults are a man of 40, which puts a case on the adult criteria unless it gives another
// sex or age.
StoredVisit visit_on(const char* date, const char* sex = "1", const char* age = "40") {
    StoredVisit v;
    v.exam_date = date;
    v.sex = sex;
    v.age = age;
    return v;
}

// Starts from a new column on each call, so a blank expected by a test is one that grade_visit
// left or wrote, never a remainder of an earlier grading.
VisitColumn graded(const StoredVisit& v, const GradingSettings& s) {
    VisitColumn c;
    grade_visit(c, v, s);
    return c;
}

// The column's date is the sheets' era date in its two halves; a visit without one, or with a stored date
// that is no date number, keeps the column's blanks.
TEST(GeneralColumns, TheColumnDateIsTheEraDateAndNoDateLeavesItsBlanks) {
    const VisitColumn dated = graded(visit_on("2019/05/01"), all_items());
    EXPECT_EQ(dated.date_text, "令和1年05月01日");
    EXPECT_EQ(dated.era_year, "令和1年");
    EXPECT_EQ(dated.month_day, "05月01日");
    EXPECT_EQ(dated.date8, 20190501);
    // A blank, two numbers far too large for a date, and a text with slashes whose parts are not
    // plain digits. The three texts stay at one blank each and date8 at 0, which later steps read
    // as no date.
    for (const char* date : {"  ", "9E+99", "1E+400", "2024/1E/+9"}) {
        const VisitColumn c = graded(visit_on(date), all_items());
        EXPECT_EQ(c.date_text + "|" + c.era_year + "|" + c.month_day, " | | ") << date;
        EXPECT_EQ(c.date8, 0) << date;
    }
}

// Each case names the one criterion that must grade the item: only that criterion holds an a range.
TEST(GeneralColumns, AgeSexAndBandsChooseTheCriterion) {
    // Item 6 shows the bands: a man takes criterion 8 from 16 years, 49 from 13 to 15, and 48 up
    // to 12 or with a blank age, while a woman takes 9 at 10 as at 40. A blank or unknown sex is
    // treated as male. Item 11 changes criterion at 50 and item 15 at 60, where a blank age falls
    // in the lower band.
    const struct {
        int item, data_item;
        const char *sex, *age;
        int criterion;
    } cases[] = {
        {6, 30, "2", "40", 9},   {6, 30, "2", "10", 9},   {6, 30, "1", "16", 8},   {6, 30, "1", "15", 49},
        {6, 30, "1", "13", 49},  {6, 30, "1", "12", 48},  {6, 30, "1", "", 48},    {6, 30, "", "40", 8},
        {7, 32, "1", "20", 10},  {7, 32, "1", "14", 51},  {7, 32, "2", "14", 11},  {8, 33, "1", "10", 52},
        {8, 33, "9", "30", 12},  {11, 89, "1", "49", 15}, {11, 89, "1", "50", 16}, {11, 89, "2", "60", 16},
        {11, 89, "1", "", 15},   {15, 3, "1", "59", 20},  {15, 3, "1", "60", 21},  {15, 3, "1", " ", 20},
        {4, 51, "2", "40", 6},   {4, 51, "1", "40", 5},   {28, 20, "2", "40", 36}, {28, 20, "0", "40", 35},
        {29, 19, "2", "40", 38}, {40, 0, "1", "40", 42},  {27, 18, "1", "40", 34}, {21, 17, "1", "40", 27},
    };
    for (const auto& c : cases) {
        GradingSettings s = all_items();
        // The value 5 lies inside 1 to 9. Were another criterion taken, it would hold no a range
        // and the grade could not be "a".
        s.criteria.hantei.at(c.criterion) = testsupport::criterion({"1", "9"});
        StoredVisit v = visit_on("2024/05/10", c.sex, c.age);
        // A data item of 0 in the table marks the row whose value is not kept among the visit's
        // items.
        if (c.data_item == 0) {
            v.tuketa2[49] = "5";  // eGFR is a TUKETA_2 slot
        } else {
            v.items[static_cast<std::size_t>(c.data_item)] = "5";
        }
        EXPECT_EQ(graded(v, s).cells[static_cast<std::size_t>(c.item)].grade, "a")
            << "item " << c.item << " sex '" << c.sex << "' age '" << c.age << "' wants criterion " << c.criterion;
    }
}

TEST(GeneralColumns, GradesBoundsBlanksAndTheCourse) {
    GradingSettings s = all_items();
    // The bounds go in pairs: the a range, then two b ranges, low before high. The first b range
    // has no low bound and is passed over as a whole. If its blank were read as 0, an AST of 0
    // would fall in it and be graded b, where c is expected.
    s.criteria.hantei.at(17) =
        testsupport::criterion({"10", "30", "", "50", "31", "60"});  // AST: first b range skipped
    s.criteria.hantei.at(15) =
        testsupport::criterion({"0", "4", "4.1", "10", "", ""});  // PSA: its first b range unused
    // Both ends of a range belong to it: 10 and 30 are a, 31 and 60 are b, and 61 is c. A stored 0
    // is a result and is graded, while 0.0, 00 and texts without a number leave value and grade
    // blank.
    const struct {
        const char* ast;
        const char* value;
        const char* grade;
    } cases[] = {
        {"30", "30", "a"},       {"10", "10", "a"},     {"31", "31", "   b"}, {"60", "60", "   b"},
        {"61", "61", "      c"}, {"0", "0", "      c"}, {"0.0", " ", " "},    {"00", " ", " "},
        {"E", " ", " "},         {"ｲ", " ", " "},       {"", " ", " "},
    };
    for (const auto& c : cases) {
        StoredVisit v = visit_on("2024/05/10");
        v.items[1] = c.ast;
        const SheetCell cell = graded(v, s).cells[12];
        EXPECT_EQ(cell.value, c.value) << c.ast;
        EXPECT_EQ(cell.grade, c.grade) << c.ast;
    }
    StoredVisit v = visit_on("2024/05/10");
    // At 40 years PSA takes criterion 15. The value 6 is above the a range's 4 and inside 4.1 to
    // 10, yet the grade is c, because for this item that range is not consulted.
    v.items[89] = "6";
    EXPECT_EQ(graded(v, s).cells[11].grade, "      c") << "PSA inside only its first b range";
    v.items[1] = "20";
    // The AST of 20 is inside the a range, so only the course flag can make the cell blank.
    s.course[12] = "0";
    EXPECT_EQ(graded(v, s).cells[12].value, " ") << "an item outside the course is blank";
    // Cell number and course number differ here: cell 40 is switched by flag 38, so clearing flag
    // 40 would not test it.
    s.course[38] = " ";
    v.tuketa2[49] = "60";
    EXPECT_EQ(graded(v, s).cells[40].grade, " ") << "eGFR follows course item 38";
}

TEST(GeneralColumns, QualitativeMarksAndTheBloodPressurePair) {
    // Every negative code in the table gives the same mark, 0.5 gives the doubtful one, and whole
    // numbers from 2 to 9 are written into the mark. Zero, 2.5 and 10 have no mark and give an
    // empty text, not a blank.
    const struct {
        double code;
        const char* mark;
    } marks[] = {{-1, "(-)"}, {-0.5, "(-)"}, {-3, "(-)"}, {0.5, "(±)"}, {1, "(+)"},
                 {2, "(2+)"}, {9, "(9+)"},   {0, ""},     {2.5, ""},    {10, ""}};
    for (const auto& m : marks) EXPECT_EQ(qualitative_sheet_mark(m.code), m.mark) << m.code;

    // Criterion 1 is for the systolic and 2 for the diastolic pressure; the cell takes the worse
    // of the two grades. 120 with 86 is a and b, hence b; 150 lies outside both systolic ranges,
    // so c outweighs the b of 86.
    GradingSettings s = all_items();
    s.criteria.hantei.at(1) = testsupport::criterion({"90", "129", "130", "139"});
    s.criteria.hantei.at(2) = testsupport::criterion({"50", "84", "85", "89"});
    StoredVisit v = visit_on("2024/05/10");
    v.items[59] = "120";
    v.items[60] = "80";
    EXPECT_EQ(graded(v, s).cells[PRESSURE].value, "120～80");
    EXPECT_EQ(graded(v, s).cells[PRESSURE].grade, "a");
    v.items[60] = "86";
    EXPECT_EQ(graded(v, s).cells[PRESSURE].grade, "   b");
    v.items[59] = "150";
    EXPECT_EQ(graded(v, s).cells[PRESSURE].grade, "      c");
    // One missing half empties the printed pair, but not the copy of the other half kept for the
    // metabolic judgement.
    v.items[60] = " ";
    VisitColumn c = graded(v, s);
    EXPECT_EQ(c.cells[PRESSURE].value, " ");
    EXPECT_EQ(c.systolic, "150") << "the metabolic judgement still reads the pressure as stored";
    s.course[1] = "0";
    c = graded(v, s);
    EXPECT_EQ(c.systolic, "") << "without the pressure item nothing is copied";
}

TEST(GeneralColumns, HepatitisBAntigenAgainstTheCarrierList) {
    // Only a code outside the a range, -1 to -0.5, leads to the carrier list. A name found there
    // with another date gives b; a name found with this visit's own date, or not found, gives c.
    const struct {
        const char *option, *name, *code;
        const char *value, *grade;
    } cases[] = {
        {"1", "山田　太郎", "-1", "(-)", "a"},        // inside the a range: no search
        {"1", "山田　太郎", "1", "(+)", "   b"},      // listed first with another date
        {"1", "佐藤　花子", "1", "(+)", "      c"},   // listed with this visit's date
        {"1", "鈴木　一郎", "2", "(2+)", "      c"},  // not listed
        {"0", "山田　太郎", "1", "(+)", "      c"},   // without the list
        {"-1", "山田　太郎", "1", " ", " "},          // not handled
        {"1", "山田　太郎", "0", "", "      c"},      // no mark, graded all the same
    };
    for (const auto& c : cases) {
        GradingSettings s = all_items();
        s.criteria.hantei.at(39) = testsupport::criterion({"-1", "-0.5"});
        s.hbs_check_option = c.option;
        // The order matters. The first name stands again at the end with this visit's date; the
        // search must stop at its first entry, dated 2023, or the second case would turn from b to
        // c.
        s.carriers = {{"山田　太郎", "2023/04/01"}, {"佐藤　花子", "2024/05/10"}, {"山田　太郎", "2024/05/10"}};
        StoredVisit v = visit_on("2024/05/10");
        // The stored name carries trailing blanks that the list lacks, so the comparison has to
        // ignore them.
        v.kanji_name = std::string(c.name) + "  ";
        v.items[41] = c.code;
        // The same code goes to the antibody, whose grade is checked for each case, even for 2,
        // which is far outside the antigen's a range.
        v.items[90] = c.code;
        const VisitColumn col = graded(v, s);
        EXPECT_EQ(col.cells[HBS_ANTIGEN].value, c.value) << c.option << " " << c.name << " " << c.code;
        EXPECT_EQ(col.cells[HBS_ANTIGEN].grade, c.grade) << c.option << " " << c.name << " " << c.code;
        EXPECT_EQ(col.cells[HBS_ANTIBODY].grade, "a") << "the antibody is never b or c";
    }
}

TEST(GeneralColumns, HepatitisCJudgementGroundsAndTheAntibody) {
    // The result texts are twelve characters wide, and so is the blank that stands for no result.
    const std::string blank12(12, ' ');
    const std::string no = "現在｢Ｃ型肝炎ウィルスに感染していない可能性が極めて高い｣";
    const std::string yes = "現在｢Ｃ型肝炎ウィルスに感染している可能性が極めて高い｣";
    // A stored judgement of 1 or 2 decides and brings its ground as a circled number. Where it is
    // empty or 0, the antibody decides: -1 gives no infection with ⑤, 0.5 gives infection. A
    // judgement of 7 is printed as stored, and the antibody is not asked. With the course item
    // off, judgement and grounds are passed over, so the antibody result of -1 gives ⑤ in place of
    // the stored ground's ③.
    const struct {
        const char *course, *judgement, *grounds, *antibody;
        std::string value, mark, text;
    } cases[] = {
        {"1", "1", "3", "", "NO INFECTION", "③", no},   {"1", "2", "0", "", " INFECTION *", "  ", yes},
        {"1", "1", "", "", "NO INFECTION", " ", no},    {"1", "", "", "-1", "NO INFECTION", "⑤", no},
        {"1", "0", "", "-1", "NO INFECTION", "⑤", no},  {"1", "", "", "0.5", " INFECTION *", "  ", yes},
        {"1", "", "4", "0", blank12, "  ", blank12},    {"1", "0", "4", "0", blank12, "④", blank12},
        {"1", "0", "", "", blank12, " ", blank12},      {"1", "7", "2", "-1", "7", "②", " "},
        {"0", "1", "3", "-1", "NO INFECTION", "⑤", no}, {"0", "1", "3", "1", " INFECTION *", "  ", yes},
    };
    for (const auto& c : cases) {
        GradingSettings s = all_items();
        // For this item the cell index serves as the course number too.
        s.course[HCV] = c.course;
        StoredVisit v = visit_on("2024/05/10");
        v.tuketa2[21] = c.judgement;
        v.tuketa2[22] = c.grounds;
        v.items[91] = c.antibody;
        const VisitColumn col = graded(v, s);
        const std::string what = std::string(c.course) + "/" + c.judgement + "/" + c.grounds + "/" + c.antibody;
        EXPECT_EQ(col.cells[HCV].value, c.value) << what;
        EXPECT_EQ(col.cells[HCV].grade, c.mark) << what;
        EXPECT_EQ(col.hcv_text, c.text) << what;
    }
}

TEST(GeneralColumns, OccultBloodOverThreeDaysAndSaltAgainstTheTargetBySex) {
    // The highest of the three days sets the grade, but just two marks are printed: with -1, -1
    // and 2 the cell shows two negatives and is still graded c for the third day. A day without a
    // result leaves no gap.
    const struct {
        const char *day1, *day2, *day3;
        const char *value, *grade;
    } days[] = {
        {"-1", "1", "", "(-)(+)", "   b"},       // level 1
        {"-1", "-1", "2", "(-)(-)", "      c"},  // level 2
        {"-1", "", "", "(-)", "a"},              // level -1
        {"", "", "", "", " "},
    };
    for (const auto& d : days) {
        GradingSettings s = all_items();
        // The a range is -1 alone and the b range 1 alone, so a level of 2 falls outside both.
        s.criteria.hantei.at(44) = testsupport::criterion({"-1", "-1", "1", "1"});
        StoredVisit v = visit_on("2024/05/10");
        // The first day is one of the visit's items; the second and third come from TUKETA.
        v.items[100] = d.day1;
        v.tuketa[68] = d.day2;
        v.tuketa[69] = d.day3;
        const SheetCell cell = graded(v, s).cells[OCCULT_BLOOD];
        EXPECT_EQ(cell.value, d.value) << d.day1 << "," << d.day2 << "," << d.day3;
        EXPECT_EQ(cell.grade, d.grade) << d.day1 << "," << d.day2 << "," << d.day3;
    }

    // The limit itself already counts as too much: 7.5 for men, 6.5 for women. Without a sex the
    // women's limit holds, since 7.0 would still pass as adequate under the men's. An unreadable
    // intake leaves the value blank and a judgement of five blanks.
    const struct {
        const char *sex, *intake, *value, *judgement;
    } salts[] = {
        {"1", "7.5", "7.5", " 多い"}, {"1", "7.4", "7.4", " 適量"}, {"2", "6.5", "6.5", " 多い"},
        {"2", "6.4", "6.4", " 適量"}, {"", "7.0", "7.0", " 多い"},  {"1", "E", " ", "     "},
    };
    for (const auto& c : salts) {
        GradingSettings s = all_items();
        StoredVisit v = visit_on("2024/05/10", c.sex);
        v.tuketa2[92] = c.intake;
        v.tuketa2[93] = "3.2";
        const VisitColumn col = graded(v, s);
        EXPECT_EQ(col.cells[SALT].value, c.value) << c.sex << " " << c.intake;
        EXPECT_EQ(col.cells[SALT].grade, c.judgement) << c.sex << " " << c.intake;
        // The ratio is copied for print and takes no grade.
        EXPECT_EQ(col.cells[NA_K_RATIO].value, "3.2");
        EXPECT_EQ(col.cells[NA_K_RATIO].grade, " ");
    }
}

TEST(GeneralColumns, HbA1cBeforeApril2012TakesTheFixedLimitsAndItsNote) {
    // 5.6 shows the change: a on the last day of March under the fixed limits, but c a day later,
    // when criterion 33 applies and ends at 5.5. Under the fixed limits 4.2, 5.9 and 6.0 are b,
    // and 6.1 is c.
    const struct {
        const char *date, *value, *grade;
    } cases[] = {
        {"2012/03/31", "5.6", "a"},    {"2012/03/31", "4.2", "   b"},    {"2012/03/31", "5.9", "   b"},
        {"2012/03/31", "6.0", "   b"}, {"2012/03/31", "6.1", "      c"}, {"2012/04/01", "5.6", "      c"},
    };
    for (const auto& c : cases) {
        GradingSettings s = all_items();
        s.criteria.hantei.at(33) = testsupport::criterion({"4.6", "5.5"});
        StoredVisit v = visit_on(c.date);
        v.items[28] = c.value;
        VisitColumns columns;
        grade_visit(columns[1], v, s);
        EXPECT_EQ(columns[1].cells[HBA1C].grade, c.grade) << c.date << " " << c.value;
        finish_columns(columns, s.criteria);
        // Comparing the dates as text works because year, month and day are written with leading
        // zeros.
        const bool fixed = std::string(c.date) < "2012/04/01";
        // The finished value is seven characters wide with its last place kept for the star, so
        // starred and plain values line up.
        EXPECT_EQ(columns[1].cells[HBA1C].value, std::string("   ") + c.value + (fixed ? "*" : " "));
        EXPECT_EQ(any_old_hba1c(columns), fixed);
    }

    // The note follows any column graded by the fixed limits, not only the last one graded (the oldest
    // shown): a value printed with its star needs the note beside it, whichever column holds it.
    const struct {
        const char* what;
        const char* dates[3];   // the visit printed, then the earlier ones; none: no visit
        const char* values[3];  // their HbA1c
        std::size_t starred;    // the column that prints the star
    } sheets[] = {
        {"only the oldest starred", {"2024/05/10", "2023/05/10", "2011/06/01"}, {"5.6", "5.6", "5.6"}, 3},
        // The older visits, graded last, have no HbA1c: the star of the visit printed still gets its note.
        {"printed visit starred, older ones blank", {"2011/06/01", "2010/06/01", "2009/06/01"}, {"5.6", "", ""}, 1},
        {"printed visit starred, one older visit", {"2011/06/01", "2010/06/01", nullptr}, {"5.6", "", ""}, 1},
    };
    for (const auto& sheet : sheets) {
        GradingSettings s = all_items();
        VisitColumns columns;
        for (std::size_t k = 0; k < 3; ++k) {
            // A column without a visit is not graded at all and goes to finish_columns as
            // constructed.
            if (!sheet.dates[k]) continue;
            StoredVisit v = visit_on(sheet.dates[k]);
            v.items[28] = sheet.values[k];
            grade_visit(columns[k + 1], v, s);
        }
        // Finishing takes the columns together, so it follows the grading of the last one.
        finish_columns(columns, s.criteria);
        EXPECT_EQ(columns[sheet.starred].cells[HBA1C].value, "   5.6*") << sheet.what;
        EXPECT_TRUE(any_old_hba1c(columns)) << sheet.what;
    }
}

TEST(GeneralColumns, FinishingKeepsLongValuesWholeAndShapesTheWaist) {
    GradingSettings s = all_items();
    // Criterion 46 grades the waist of men and 47 that of women: 85 is b for a man, but a for a
    // woman, whose range runs to 89.9.
    s.criteria.hantei.at(46) = testsupport::criterion({"0", "84.9", "85", "89.9"});
    s.criteria.hantei.at(47) = testsupport::criterion({"0", "89.9"});
    // The waist is set in six places with at least one decimal, so 85 becomes 85.0, .5 gains its
    // leading zero and 85.25 keeps both decimals. A zero in either spelling counts as not
    // measured: six blanks and an empty grade, although 0 lies inside the a range.
    const struct {
        const char *sex, *stored, *waist, *grade;
    } waists[] = {
        {"1", "85", "  85.0", "b"}, {"1", "85.25", " 85.25", "b"}, {"1", ".5", "   0.5", "a"},
        {"1", "0", "      ", ""},   {"1", "0.0", "      ", ""},    {"1", "", "      ", ""},
        {"2", "85", "  85.0", "a"}, {"1", "95", "  95.0", "c"},
    };
    for (const auto& w : waists) {
        VisitColumns columns;
        StoredVisit v = visit_on("2024/05/10", w.sex);
        v.tuketa2[30] = w.stored;
        v.items[1] = "12345.678";
        v.items[59] = "120";
        v.items[60] = "80";
        grade_visit(columns[1], v, s);
        finish_columns(columns, s.criteria);
        EXPECT_EQ(columns[1].waist, w.waist) << w.stored;
        EXPECT_EQ(columns[1].waist_grade, w.grade) << w.stored;
        EXPECT_EQ(columns[1].cells[12].value, "12345.678") << "a longer value is never cut to its last bytes";
        EXPECT_EQ(columns[1].cells[PRESSURE].value, " 120～80") << "seven bytes in eight";
        EXPECT_EQ(columns[2].cells[12].value, "       ") << "a column without a visit";
        EXPECT_EQ(columns[2].cells[PRESSURE].value, "        ");
        EXPECT_EQ(columns[2].waist, "      ");
    }
}

}  // namespace
}  // namespace qv::sheetgen
