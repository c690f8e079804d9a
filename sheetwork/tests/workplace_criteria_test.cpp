// The criteria table of the workplace sheet as printed: rows in three columns, the fasting or casual form
// of two rows by the printed visit's meal timing.
#include "sheetwork/workplace_criteria.h"

#include "runtime/recording_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qv::sheetwork {
namespace {

grading::Criterion make(std::array<const char*, 6> bounds) {
    grading::Criterion c;
    for (int k = 0; k < 6; ++k) c.set(static_cast<grading::Criterion::Bound>(k), bounds[static_cast<std::size_t>(k)]);
    return c;
}

struct WorkplaceCriteria : ::testing::Test {
    grading::Criteria criteria;
    RecordingPrinter printer;
    WorkplaceCriteria() {
        printer.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000});
        criteria.hantei.at(1) = make({"0", "129", "", "", "130", "139"});
        criteria.hantei.at(30) = make({"30", "149", "", "", "150", "299"});
        criteria.hantei.at(54) = make({"30", "174", "", "", "", ""});
        criteria.hantei.at(32) = make({"0", "99", "", "", "100", "125"});
        criteria.hantei_2.at(1) = make({"0", "139", "", "", "", ""});
        criteria.hantei.at(31) = make({"40", "20000", "35", "39", "30", "34"});
        criteria.hantei.at(3) = make({"-1", "-1", "", "", "0.5", "1"});
    }
    std::string text_at(double x, double y) const { return text_on(printer, x, y); }
    static std::string text_on(const RecordingPrinter& p, double x, double y) {
        for (const RecordedText* t : p.texts(1)) {
            if (t->x == x && t->y == y) return t->text;
        }
        return "<none>";
    }
};

TEST_F(WorkplaceCriteria, RowsStandInTheirColumnsWithTheirLinesAndLabels) {
    print_criteria_table(printer, criteria, true);
    EXPECT_EQ(text_at(9700, 5390), "判   定   基   準");
    EXPECT_EQ(text_at(7300, 5645), "                a          ～   129");
    EXPECT_EQ(text_at(7300, 5745), "　　　　　　    b          ～      ");
    EXPECT_EQ(text_at(7300, 5795), "最高血圧");
    EXPECT_EQ(text_at(7300, 5945), "                c          140 以上");
    // HDL: the second b line stops after its tilde.
    EXPECT_EQ(text_at(9426, 9405), "            　  b     30   ～");
    // Urine sugar in marks.
    EXPECT_EQ(text_at(11572, 8315), "                a   (－)");
    EXPECT_EQ(text_at(11572, 8615), "                c         (2+) 以上");
    EXPECT_EQ(text_at(11572, 9355), "FIB-4index");
}

TEST_F(WorkplaceCriteria, TheMealTimingChoosesOneFormOfTheTriglycerideAndGlucoseRows) {
    print_criteria_table(printer, criteria, true);
    EXPECT_EQ(text_at(9671, 9030), "(空腹時)");
    EXPECT_EQ(text_at(11817, 5915), "(空腹時)");
    EXPECT_EQ(text_at(9426, 9060), "                c     30未満300以上");
    EXPECT_EQ(text_at(11572, 5945), "                c          126 以上");

    RecordingPrinter casual;
    casual.begin_document(DocumentSetup{});
    print_criteria_table(casual, criteria, false);
    int triglyceride_rows = 0;
    for (const RecordedText* t : casual.texts(1)) triglyceride_rows += t->text == "中性脂肪";
    EXPECT_EQ(triglyceride_rows, 1);
    EXPECT_EQ(text_on(casual, 9426, 9060), "                c          175 以上");
    EXPECT_EQ(text_on(casual, 11817, 5915), "(随  時)");
    EXPECT_EQ(text_on(casual, 11572, 5945), "                c          140 以上") << "HANTEI_2's criterion 1";
}

}  // namespace
}  // namespace qv::sheetwork
