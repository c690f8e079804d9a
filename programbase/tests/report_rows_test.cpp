// The row rules of the report sheets give printer-free cells; each sheet's placement puts the same
// cells at its own columns, sizes and μ-unit shift.
#include "programbase/report_row_placement.h"
#include "runtime/recording_printer.h"

#include <gtest/gtest.h>

namespace {

// One item at index 5 with two examinations, chosen so that each limit decides something: 60 is
// over the male upper limit of 50, and 15 is inside the male range but under the female lower
// limit of 20. Changing a number here moves the flags expected below.
struct Rows {
    qv::ReportState st;
    std::array<std::string, 8> names, lows, highs;
    std::string sex = "1";
    qv::ReportColumn now, before;

    Rows() {
        st.REF_LOW_M[5] = "10";
        st.REF_HIGH_M[5] = "50";
        st.REF_LOW_F[5] = "20";
        st.REF_HIGH_F[5] = "9999";
        st.REF_UNIT[5] = "μg/dL";
        now.DATA_VALUES[5] = "60";
        before.DATA_VALUES[5] = "15";
        // One day apart, on either side of the change of date that a DateStarred row looks at.
        now.COLUMN_EXAM_DATE = "2021/04/01";
        before.COLUMN_EXAM_DATE = "2021/03/31";
    }
    // The rules are built anew on each call, so a test can change sex between calls and the next
    // cells follow it.
    qv::RowCells cells(const qv::ResultRow& row) const {
        return qv::ResultRowRules(st, {names, lows, highs}, sex, now, before).cells(row, qv::ValuePad::Full);
    }
    // Name and reference are found under column 0, the values under 1 (now) and 2 (before). A
    // missing cell gives "(none)", so the comparison fails with a readable text.
    static std::string text(const qv::RowCells& cells, qv::CellSlot slot, int column = 0) {
        for (const qv::RowCell& c : cells.cells) {
            if (c.slot == slot && c.column == column) return c.text;
        }
        return "(none)";
    }
};

TEST(ReportRows, ReferenceValueAndFlagAreCellsOfTheRowWithoutAPrinter) {
    Rows r;
    const qv::ResultRow row{"C  P  K", 5, 5, 5};
    qv::RowCells cells = r.cells(row);
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Name), "C  P  K");
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Reference), "     10 ～ 50") << "the male range, whatever the sex";
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Value, 1), "       60   H");
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Value, 2), "       15    ");
    EXPECT_FALSE(cells.alp_starred);

    r.sex = " 2";  // a woman by the reports' reading: her limits, an upper limit of 9999 flags nothing here
    cells = r.cells(row);
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Value, 1), "       60    ");
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Value, 2), "       15   L");

    // The sex is still " 2", so 15 would carry an L on a plain row; here the star stands in that
    // place.
    const qv::ResultRow alp{"A  L  P", 5, 5, 5, qv::RowKind::DateStarred};
    cells = r.cells(alp);
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Value, 1), "       60    ") << "examined on the day of the change";
    EXPECT_EQ(Rows::text(cells, qv::CellSlot::Value, 2), "       15   *") << "examined the day before";
    EXPECT_TRUE(cells.alp_starred);
}

TEST(ReportRows, TwoPlacementsPutTheSameCellsWhereEachSheetWantsThemAndShiftAMicroUnitTheirOwnWay) {
    Rows r;
    const qv::RowCells cells = r.cells({"C  P  K", 5, 5, 5});
    // One sheet moves a "μ" unit left of its place, another right.
    const qv::RowPlacement left{
        .unit = {.x = 300, .points = 8}, .micro_shift = -16, .plain_shift = -12, .value = {.x = 440, .x2 = 640}};
    const qv::RowPlacement right{
        .unit = {.x = 260, .dy = 1, .points = 8}, .micro_shift = 4, .plain_shift = 0, .value = {.x = 90, .x2 = 300}};
    // Each placement gets its own printer, and only numbers leave the lambda because the recorded
    // texts belong to that printer. EXPECT_TRUE does not stop the test, hence the null checks and
    // the -1.
    const auto unit_x = [&](const qv::RowPlacement& placement, double y) {
        qv::RecordingPrinter printer;
        printer.begin_document({});
        qv::place_row(printer, cells, placement, y);
        printer.end_document();
        const qv::RecordedText* unit = nullptr;
        const qv::RecordedText* value = nullptr;
        for (const qv::RecordedText* t : printer.texts(1)) {
            if (t->text.find("μg/dL") != std::string::npos) unit = t;
            if (t->text == "       60   H") value = t;
        }
        EXPECT_TRUE(unit && value);
        EXPECT_EQ(unit ? unit->points : 0, 8);
        return std::pair{unit ? unit->x : -1, value ? value->x : -1};
    };
    // 300 - 16 = 284 and 260 + 4 = 264; the plain shifts would give 288 and 260. The values stay
    // at their x.
    EXPECT_EQ(unit_x(left, 100), (std::pair{284.0, 440.0}));
    EXPECT_EQ(unit_x(right, 100), (std::pair{264.0, 90.0}));
}

}  // namespace
