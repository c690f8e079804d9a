/*
 * Turns a numeric code into its text from the state's table, cut to 14 bytes; code 0 or a code not
 * found there gives eight blanks.
 */
#include "programbase/report_print_marks.h"

#include "common/numbers.h"
#include "common/sjis_text.h"

namespace qv {

namespace {
constexpr int kEcgTextBytes = 14;
const std::string kNoFinding(8, ' ');
}  // namespace

std::string ecg_text(const ReportState& state, double code) {
    if (code == 0) return kNoFinding;
    const std::size_t k = find_code(state.ECG_CODES.data(), state.ECG_CODES.size(), state.ECG_COUNT, code_text(code));
    return k == 0 ? kNoFinding : sjis_left(trimmed(state.ECG_TEXTS[k]), kEcgTextBytes);
}

}  // namespace qv
