/*
 * Turns a stored result into its flag by looking up the row's item and range number, comparing the
 * value with the limits for the visit's sex, and then letting the ALP date rule override that
 * outcome.
 */
#include "labedit/grid_page0.h"

#include "common/numbers.h"
#include "common/sjis_text.h"

#include <array>

namespace qv::labedit {

namespace {

constexpr int kLdhRow = 3;
constexpr int kLdhRangeFrom60 = 105;
constexpr int kAlpRow = 4;
// ALP measured before this day used the former method: its values are marked, not flagged.
constexpr double kAlpMethodChange = 20210401;

constexpr std::array<Page0Row, 25> PAGE0_ROWS = {{
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},   {9, 9},
    {75, 48}, {10, 10}, {11, 11}, {77, 50}, {12, 12}, {13, 13}, {14, 14}, {76, 49}, {15, 15},
    {16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {22, 22},
}};

}  // namespace

// Row 0 wraps to a huge index, so at() throws for it as for rows above 25.
const Page0Row& page0_row(int row) { return PAGE0_ROWS.at(static_cast<std::size_t>(row - 1)); }

std::string page0_flag(const ReferenceMaster& ref, EntryState& st, int c, int row) {
    const auto col = static_cast<std::size_t>(c);
    const Page0Row& r = page0_row(row);
    const std::string& value = st.RESULTS[col][static_cast<std::size_t>(r.item)];
    std::string flag = "   ";
    if (!trimmed(value).empty()) {
        std::size_t n = static_cast<std::size_t>(r.range);
        // Age 59 keeps range 3; age 60 takes 105.
        if (row == kLdhRow && !(val(st.VISIT_AGE[col]) < 60)) n = kLdhRangeFrom60;
        const bool male = val(st.VISIT_SEX[col]) == 1;
        // Any sex code other than 1 gets the female limits. A value equal to a limit stays
        // unflagged.
        const double low = val(male ? ref.REF_LOW_M[n] : ref.REF_LOW_F[n]);
        const double high = val(male ? ref.REF_HIGH_M[n] : ref.REF_HIGH_F[n]);
        const double v = val(value);
        if (v < low) {
            flag = "  L";
        } else if (v > high) {
            flag = "  H";
        }
    }
    if (row == kAlpRow) {
        std::string date = trimmed(st.VISIT_EXAM_DATE[col]);
        // Skips the separators at positions 5 and 8: 2021/03/31 gives 20210331, which is below
        // 20210401.
        const std::string key = sjis_mid(date, 1, 4) + sjis_mid(date, 6, 2) + sjis_mid(date, 9, 2);
        if (val(value) > 0 && val(key) < kAlpMethodChange) {
            flag = "  *";
            // Only ever set here, never cleared.
            st.ALP_NOTE_FLAG = "1";
        }
    }
    return flag;
}

}  // namespace qv::labedit
