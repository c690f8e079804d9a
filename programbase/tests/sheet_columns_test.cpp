// The visit columns that the workplace and the specific sheet print alike, as a reader finds them.
#include "programbase/sheet_columns.h"

#include "runtime/recording_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheet {
namespace {

// Prints the visit columns into a recording printer and looks up what was printed at exact
// positions. Each test fills its visits from index 1, leaves element 0 at its defaults, prints
// once and compares whole texts, padding included. This value stands for a position where no text
// was recorded.
constexpr const char* kNothing = "<none>";  // nothing visible printed there

struct SheetColumns : ::testing::Test {
    RecordingPrinter printer;
    SheetColumns() { printer.begin_document(DocumentSetup{"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000}); }
    std::string text_at(double x, double y) const {
        // The expected positions are whole numbers, which a double holds exactly, so plain
        // equality can find them. The first text recorded at a position wins.
        for (const RecordedText* t : printer.texts(1)) {
            if (t->x == x && t->y == y) return t->text;
        }
        return kNothing;
    }
};

TEST_F(SheetColumns, ProfileRowsTurnTheCodesIntoTheirTexts) {
    std::array<ProfileColumn, 4> c;
    c[1] = {"平成30年05月12日", "9", "1", "20", "-5", "4", "2"};
    // The blank before the 3 does no harm: the code still gives 吸わない. Code 6 has no text, so
    // (3525, 4360) stays empty.
    c[2] = {"令和1年05月01日", "12", " 3", "1000", "", "2", "6"};
    c[3] = {"", "16", "0", "", "", "32", "1"};
    print_profile_rows(printer, c);
    const struct {
        double x, y;
        const char* text;
    } cases[] = {
        {2000, 3410, "平成30年05月12日"},
        {3790, 3410, "令和1年05月01日"},
        {5420, 3410, kNothing},
        {1745, 3640, "時々1～2合未満"},
        {3525, 3640, "毎日１合未満"},
        {5270, 3640, kNothing},  // 16: no text
        {1745, 3880, "吸っている"},
        {3525, 3880, "吸わない"},
        {5270, 3880, kNothing},
        {2835, 3880, " 20"},
        {3175, 3880, " -5"},
        {4585, 3880, "1000"},  // longer than its three bytes: printed whole
        {1745, 4120, "食後１hr"},
        {3525, 4120, "随  時"},
        {5270, 4120, kNothing},
        {1745, 4360, "(±)"},
        {3525, 4360, kNothing},
        {5270, 4360, "(－)"},
    };
    for (const auto& k : cases) EXPECT_EQ(text_at(k.x, k.y), k.text) << k.x << "," << k.y;
    EXPECT_EQ(drinking_text("1.5"), "");
    EXPECT_EQ(drinking_text("ab"), "");
    EXPECT_EQ(smoking_text("2"), "やめた");
}

TEST_F(SheetColumns, BodyRowsAndTheBloodPressurePairStandInTheirColumns) {
    grading::Criteria criteria;
    std::array<grading::BodyMeasures, 4> m;
    m[1] = grading::body_measures("170", "65", "86", criteria, 1);
    std::array<grading::PressureCell, 4> p;
    p[1] = {"128", "84", grading::Grade::B};
    // Visit 2 gets pressures but no body measures, so its pressure rows print while its height
    // place at (3870, 4875) stays empty.
    p[2] = {"1234567", "70", grading::Grade::A};
    print_body_rows(printer, m, p);
    EXPECT_EQ(text_at(2100, 4875), " 170.0");
    EXPECT_EQ(text_at(2100, 5075), "  65.0");
    EXPECT_EQ(text_at(2100, 5275), "  63.6");
    // 65 / (1.70 × 1.70) = 22.49, rounded to one decimal and padded to six characters.
    EXPECT_EQ(text_at(2100, 5475), "  22.5");
    EXPECT_EQ(text_at(3220, 5475), "c");  // a blank criterion 40 grades every BMI c
    EXPECT_EQ(text_at(2100, 5675), "  86.0");
    EXPECT_EQ(text_at(3220, 5675), " ");
    EXPECT_EQ(text_at(2100, 5875), "   128");
    EXPECT_EQ(text_at(2100, 6075), "    84");
    EXPECT_EQ(text_at(3220, 5935), "b");
    // Seven characters do not fit the six of the padded values and are printed whole, not cut.
    EXPECT_EQ(text_at(3870, 5875), "1234567");
    EXPECT_EQ(text_at(4965, 5935), "a");
    EXPECT_EQ(text_at(3870, 4875), kNothing);  // no visit: blanks
}

}  // namespace
}  // namespace qv::sheet
