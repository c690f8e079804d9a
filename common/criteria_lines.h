#pragma once
// The printed table of judgement criteria: the lines that show one criterion's a range, two b ranges and
// the c range that lies outside them. Text only; the sheet places the lines.
#include "common/sheet_grading.h"

#include <string>
#include <string_view>

namespace qv::grading {

// The amount the c line adds to an upper bound to give the lowest value above it, with the pictures it
// formats by: 1 ("########", "######"), 0.1 ("######.#", "####.#") or 0.01 ("#####.##", "###.##").
enum class CStep { Whole, Tenth, Hundredth };

// The opening of the b lines: "                b " or one of the forms with full-width blanks (18 bytes).
inline constexpr std::string_view kPlainBOpening = "                b ";

// How one criteria row is printed.
struct CriteriaRowStyle {
    CStep step = CStep::Whole;
    std::string_view b_opening = kPlainBOpening;
    bool second_b_without_high = false;  // the second b line stops after its "～"
};

// The four lines of a criteria row: a, first b, second b, c.
struct CriteriaRowLines {
    std::string a, b, b2, c;
};

// A numeric row: each bound trimmed and right-justified in 6 bytes; a low bound that is blank or 0, and a
// high bound that is blank or "20000", printed as six blanks (open ends). The c line is worked out from
// the bounds as printed, its text right-aligned in the 18 bytes after the letter c.
CriteriaRowLines numeric_criteria_lines(const Criterion& criterion, const CriteriaRowStyle& style);

// A urine row: the bounds are grade codes printed as marks ("  (－)" ... "  (6+)"), a single grade as one
// mark, and the c line is worked out in marks.
CriteriaRowLines urine_criteria_lines(const Criterion& criterion);

}  // namespace qv::grading
