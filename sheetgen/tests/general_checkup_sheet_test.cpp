// The comprehensive sheet read from a data folder and printed: the columns of the selected visit's chain,
// the course file of its check-up, the visit printed's own records, and the mark by print mode.
#include "sheetgen/general_checkup_sheet.h"

#include "common/layouts_visit.h"
#include "common/masters.h"
#include "common/masters_criteria.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "common/text_master.h"
#include "runtime/recording_printer.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/stored_dates.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace qv::sheetgen {
namespace {

using testsupport::Put;

// A data folder made afresh for one test. Its records build up through repeated puts: visit writes
// the basic fields, then chain and the tests add more to the same record number, so a put has to
// leave the fields it doesn't name as they were.
struct Folder {
    testsupport::ScratchFolder dir{"sheetgen"};
    void put(const Layout& layout, long n, std::initializer_list<Put> fields) {
        testsupport::put_fields(dir.path, layout, n, fields);
    }
    // Check-up 1 is 人間ドック, whose course file grades every item; check-up 2 names no plain file.
    Folder() {
        std::vector<MasterLine> irai(2, MasterLine(irai_da::FORMAT.value_count));
        irai[0][irai_da::CHECKUP_NAME - 1] = "人間ドック";
        irai[1][irai_da::CHECKUP_NAME - 1] = "../HANTEI";
        write_text_master(dir / "IRAI.DA", irai);
        RecordFile file(dir / "人間ドック", checkup_course::LAYOUT);
        Record r(checkup_course::LAYOUT);
        // Occurrences run from 1 to ITEMS inclusive; an item whose flag were left unset would
        // print blank, whatever its result.
        for (std::size_t i = 1; i <= checkup_course::ITEMS; ++i) r.set(checkup_course::ITEM_FLAG, "1", i);
        file.write(1, r);
        put(sind2::LAYOUT, 9, {});
    }
    // A visit of check-up `checkup` on `date` with its AST result and its KENS name.
    void visit(long n, const char* date, const char* checkup, const char* ast, const char* kana = "ﾔﾏﾀﾞ") {
        put(data_file::LAYOUT, n,
            {{&data_file::EXAM_DATE, 1, date},
             {&data_file::CHECKUP_INDEX, 1, checkup},
             {&data_file::KANA_NAME_1, 1, kana},
             {&data_file::SEX, 1, "1"},
             {&data_file::ITEM_VALUE, 1, ast}});
        put(kens::LAYOUT, n, {{&kens::KENS_NOTE30, 1, std::string("受診者") + std::to_string(n)}});
        // Flag 43 is the visit number modulo 7, so that a fundus code read back tells which visit
        // it came from: visit 1 gives 1, visit 2 gives 2.
        put(toku::LAYOUT, n, {{&toku::TOKU_FLAG, 43, std::to_string(n % 7)}});
    }
    // Links are stored from occurrence 1 on the record of the visit to be printed. The tests list
    // that visit among its own links, oldest first, whereas the sheet's columns start with the
    // newest.
    void chain(long head, const std::vector<long>& links) {
        for (std::size_t j = 0; j < links.size(); ++j) {
            put(data_file::LAYOUT, head, {{&data_file::VISIT_LINK, j + 1, std::to_string(links[j])}});
        }
    }
};

struct Printed {
    RecordingPrinter printer;
    std::vector<MarkWrite> marks;
};

// Takes the sheet through a run in order: begin_run, the document opened on the printer, then load
// and draw for one record after another. One sheet object serves them all, so a value that load
// failed to clear would show on the next page.
Printed print(GeneralCheckupSheet& sheet, const Folder& f, std::initializer_list<long> records) {
    Printed out;
    RunProblems problems;
    VisitReader reader(f.dir.path);
    sheet.begin_run(reader, problems);
    out.printer.begin_document(sheet.document());
    for (long record : records) {
        sheet.load(reader, record, problems);
        // Replaced on each turn, so the marks returned are those of the last record alone.
        out.marks = sheet.draw(out.printer);
    }
    return out;
}

// Of the chain 1 to 4, visit 4 takes column 1 and visit 1 takes column 2: visit 2 is passed for
// its kana name "del" and visit 3 for its check-up. Column 3 then has nothing left to show.
TEST(GeneralCheckupSheet, ColumnsFromTheChainOfTheSelectedVisitAndTheMarkByPrintMode) {
    Folder f;
    f.visit(1, "2022/05/10", "1", "20");
    f.visit(2, "2023/05/10", "1", "21", "del");  // deleted: neither a column nor a fundus code
    f.visit(3, "2023/06/01", "2", "22");         // another check-up
    f.visit(4, "2024/05/10", "1", "23");
    f.chain(4, {1, 2, 3, 4});
    for (const PrintMode mode : {PrintMode::FinalReport, PrintMode::JudgementEntry}) {
        GeneralCheckupSheet sheet;
        SheetOptions o;
        o.mode = mode;
        sheet.set_options(o);
        const Printed p = print(sheet, f, {4});
        const GeneralSheet& s = sheet.sheet();
        EXPECT_EQ(s.columns[1].date_text, "令和6年05月10日");
        EXPECT_EQ(s.columns[2].date_text, "令和4年05月10日") << "the deleted visit and the other check-up are passed";
        EXPECT_FALSE(s.columns[3].has_visit);
        // Item 12 takes the AST stored as data item 1, set to the right in seven places: five
        // blanks and 23.
        EXPECT_EQ(s.columns[1].cells[12].value, "     23");
        // Visit 1 gives 1 modulo 7; a code taken by chain position from the deleted visit would be
        // 2.
        EXPECT_EQ(s.findings.fundus_codes[2], "1") << "the fundus code of the second column's own visit";
        EXPECT_EQ(p.printer.text_at(1, 2293, 411), "受診者4  様");
        ASSERT_EQ(p.marks.size(), 1u);
        EXPECT_EQ(p.marks[0].file, &sind2::LAYOUT);
        // The print mode chooses only the field of the mark; file, index, value and record are the
        // same for both modes.
        EXPECT_EQ(p.marks[0].field, mode == PrintMode::FinalReport ? &sind2::NOTE_B : &sind2::MEMO_LINE);
        EXPECT_EQ(p.marks[0].index, 7u);
        EXPECT_EQ(p.marks[0].value, "1");
        EXPECT_EQ(p.marks[0].record, 4);
    }
}

TEST(GeneralCheckupSheet, AnExamineeWithoutAVisitShowsNothingOfTheOneBeforeAndIsNotMarked) {
    Folder f;
    f.visit(1, "2024/05/10", "1", "23");
    f.chain(1, {1});
    f.visit(5, "2024/05/11", "1", "30", "del");
    f.chain(5, {5});
    GeneralCheckupSheet sheet;
    const Printed p = print(sheet, f, {1, 5});
    EXPECT_TRUE(p.marks.empty());
    // The deleted visit still gets its page, with the name left out and only the suffix printed.
    EXPECT_EQ(p.printer.document().pages.size(), 2u);
    EXPECT_EQ(sheet.sheet().current.name, "");
    EXPECT_FALSE(sheet.sheet().columns[1].has_visit);
    EXPECT_EQ(p.printer.text_at(2, 2293, 411), "  様");
    // The leading blank is the separator after the title's first part, which is empty here; the
    // check-up name is read although the visit is deleted.
    EXPECT_EQ(p.printer.text_at(2, 2493, 100), " 人間ドック結果個人票") << "the title names the visit's check-up";
}

// No line of IRAI.DA can answer to -1, so there is no course to find; the column must still count
// as having a visit.
TEST(GeneralCheckupSheet, AVisitOfANegativeCheckupNumberFillsItsColumn) {
    Folder f;
    f.visit(1, "2024/05/10", "-1", "23");
    f.chain(1, {1});
    GeneralCheckupSheet sheet;
    print(sheet, f, {1});
    EXPECT_TRUE(sheet.sheet().columns[1].has_visit);
}

TEST(GeneralCheckupSheet, ACourseNameThatIsNoPlainFileGradesNothing) {
    Folder f;
    f.visit(1, "2024/05/10", "2", "23");
    f.chain(1, {1});
    GeneralCheckupSheet sheet;
    print(sheet, f, {1});
    // Seven blanks: without a course file no item is switched on, so the stored 23 is neither
    // printed nor graded.
    EXPECT_EQ(sheet.sheet().columns[1].cells[12].value, "       ");
    // A step to the parent folder, a leading dot, a separator and the empty or blank name are each
    // refused before a path is made. Blanks around a good name are only trimmed, as the last check
    // shows.
    for (const char* name : {"../HANTEI", ".hidden", "a/b", "", "  "}) {
        EXPECT_FALSE(course_file(f.dir.path, name).has_value()) << name;
    }
    EXPECT_EQ(course_file(f.dir.path, " 人間ドック ").value(), f.dir / "人間ドック");
}

TEST(GeneralCheckupSheet, AreaNamesRunFromTheFirstLineToTheFirstLineWithoutOne) {
    Folder f;
    std::vector<MasterLine> kijun(3, MasterLine(kijun_da::FORMAT.value_count));
    kijun[0][kijun_da::AREA_NAME - 1] = "北区";
    kijun[2][kijun_da::AREA_NAME - 1] = "南区";
    write_text_master(f.dir / "KIJUN.DA", kijun);
    for (long n : {1, 2}) {
        f.visit(n, "2024/05/10", "1", "23");
        f.chain(n, {n});
        f.put(kens::LAYOUT, n, {{&kens::KENS_AREA_CODE, 1, n == 1 ? "1" : "3"}});
    }
    GeneralCheckupSheet sheet;
    const Printed p = print(sheet, f, {1, 2});
    EXPECT_EQ(p.printer.text_at(1, 2347, 411), "北区");
    EXPECT_EQ(p.printer.text_at(2, 2347, 411), "") << "line 3 lies past the gap of line 2";
}

TEST(GeneralCheckupSheet, AVisitWithoutAnExaminationDateIsJudgedForTheMetabolicSyndrome) {
    // Waist, blood pressure and lipids over the limits, the glucose below: the same judgement whether the
    // stored date is one or no date (printed blank).
    for (const testsupport::StoredDate& date : testsupport::kStoredDates) {
        // Keeps the stored values that are no date, and of the real dates just this one, since one
        // is enough to compare with.
        if (date.date8 != 0 && std::string_view(date.date) != "2019/05/01") continue;
        SCOPED_TRACE(std::string("stored date '") + date.date + "'");
        Folder f;
        f.visit(1, date.date, "1", "20");
        f.chain(1, {1});
        // Against the limits below: pressure 140 and 90 reach 130 and 85, triglycerides of 200
        // reach 150, HDL 50 is not under 40, and glucose 100 stays under 110.
        f.put(data_file::LAYOUT, 1,
              {{&data_file::ITEM_VALUE, 59, "140"},
               {&data_file::ITEM_VALUE, 60, "90"},
               {&data_file::ITEM_VALUE, 14, "200"},
               {&data_file::ITEM_VALUE, 13, "50"},
               {&data_file::ITEM_VALUE, 27, "100"}});
        // The waist of 90 lies in the companion file and reaches the limit of 85. With the meal
        // timing of 1 the sample is a fasting one, so glucose decides and the missing HbA1c does
        // no harm.
        f.put(tuketa_2::LAYOUT, 1, {{&companion::SLOT, 30, "90"}});
        f.put(kens::LAYOUT, 1, {{&kens::MEAL_TIMING, 1, "1"}});
        using namespace tokutei_h;
        f.put(tokutei_h::LAYOUT, 1,
              {{&CRITERION_FIELD, JUDGE_WAIST_M, "85"},
               {&CRITERION_FIELD, JUDGE_GLUCOSE, "110"},
               {&CRITERION_FIELD, JUDGE_HBA1C, "5.6"},
               {&CRITERION_FIELD, JUDGE_TG, "150"},
               {&CRITERION_FIELD, JUDGE_HDL, "40"},
               {&CRITERION_FIELD, JUDGE_SYSTOLIC, "130"},
               {&CRITERION_FIELD, JUDGE_DIASTOLIC, "85"}});
        GeneralCheckupSheet sheet;
        const Printed p = print(sheet, f, {1});
        EXPECT_EQ(trimmed(p.printer.text_at(1, 2407, 411)), date.digits_form);
        EXPECT_EQ(p.printer.text_at(1, 968, 405), "該  当");
        const char* factors[] = {"腹囲", "血圧", "脂質", ""};
        for (std::size_t k = 0; k < std::size(factors); ++k)
            EXPECT_EQ(p.printer.text_at(1, 898, 405 + 120 * static_cast<double>(k)), factors[k]) << "factor " << k;
        // The waist counts towards the level too: waist, pressure and lipids make 3 of 4.
        EXPECT_EQ(p.printer.text_at(1, 828, 495), "(危険度レベル:3/4)");
        EXPECT_EQ(p.printer.text_at(1, 968, 845), "") << "the column without a visit stays empty";
    }
}

}  // namespace
}  // namespace qv::sheetgen
