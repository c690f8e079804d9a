#include "programbase/report_print_marks.h"

#include "common/numbers.h"
#include "common/sjis_text.h"

namespace qv {

namespace {
constexpr int kEcgTextBytes = 14;
const std::string kNoFinding(8, ' ');
}  // namespace

std::string qualitative_mark(double grade) {
    struct Mark {
        double grade;
        const char* text;
    };
    static constexpr Mark kMarks[] = {{-1, "(－)"}, {0.5, "(±)"}, {1, "(＋)"}, {2, "(2+)"},
                                      {3, "(3+)"},  {4, "(4+)"},  {5, "(5+)"}};
    for (const Mark& m : kMarks) {
        if (grade == m.grade) return m.text;
    }
    return "    ";
}

std::string ecg_text(const ReportState& state, double code) {
    if (code == 0) return kNoFinding;
    const std::string wanted = trimmed(str(code));
    const int count = std::min(state.ECG_COUNT, static_cast<int>(ReportState::ECG_ENTRIES));
    for (int k = 1; k <= count; ++k) {
        if (trimmed(state.ECG_CODES[static_cast<std::size_t>(k)]) == wanted)
            return sjis_left(trimmed(state.ECG_TEXTS[static_cast<std::size_t>(k)]), kEcgTextBytes);
    }
    return kNoFinding;
}

}  // namespace qv
