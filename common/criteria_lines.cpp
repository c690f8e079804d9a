/*
 * Turns the six bounds of a criterion into the four text lines of its table row. Numeric and urine
 * rows take the same path: each bound becomes a short text, the a and b lines join those texts in
 * pairs, and an ordered chain of cases, chosen by which bounds are set, gives the c line. They
 * differ in what counts as next above a bound: a numeric row adds a step, a urine row moves one
 * place up a table of codes. Nothing is kept between calls.
 */
#include "common/criteria_lines.h"

#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"

#include <array>

namespace qv::grading {

namespace {

using B = Criterion::Bound;

constexpr std::string_view kALine = "                a ";
constexpr std::string_view kCLine = "                c";
constexpr std::string_view kTilde = "   ～";
constexpr std::string_view kSixBlanks = "      ";
// In CP932 bytes the c line ends in the same column as a full range line: 17 + 18 = 35 against 18
// + 6 + 5 + 6 = 35. Changing one width means changing the others.
constexpr int kCTextWidth = 18;

struct Pictures {
    double step;
    std::string_view picture, reformat;
};
Pictures pictures(CStep step) {
    switch (step) {
    case CStep::Tenth: return {0.1, "######.#", "####.#"};
    case CStep::Hundredth: return {0.01, "#####.##", "###.##"};
    case CStep::Whole: break;
    }
    return {1, "########", "######"};
}

// The c line: the letter, then the c text and its bound word right-aligned in 18 bytes.
std::string c_line(std::string_view text, std::string_view word) {
    return std::string(kCLine) + right_align(std::string(text) + std::string(word), kCTextWidth);
}

std::string range_line(std::string_view opening, std::string_view low, std::string_view high) {
    return std::string(opening) + std::string(low) + std::string(kTilde) + std::string(high);
}

}  // namespace

CriteriaRowLines numeric_criteria_lines(const Criterion& criterion, const CriteriaRowStyle& style) {
    // The bounds as the row prints them, open ends blanked.
    std::array<std::string, 6> shown;
    // Kept apart from the printed text because an open end prints as blanks. The parity test below
    // relies on Bound listing each low directly before its high, starting with a low.
    std::array<bool, 6> set{};
    for (int k = 0; k < 6; ++k) {
        const std::string t = trimmed(criterion.text(static_cast<B>(k)));
        const bool low = k % 2 == 0;
        // A low bound is tested as a number but a high bound as text, so a high of "0" stays a
        // real bound while a low of "0" is open.
        const bool open = t.empty() || (low ? val_unbounded(t) == 0 : t == hantei::OPEN_END);
        shown[static_cast<std::size_t>(k)] = open ? std::string(kSixBlanks) : right_align(t, 6);
        set[static_cast<std::size_t>(k)] = !open;
    }
    auto is = [&](B k) { return set[k]; };
    auto value = [&](B k) { return is(k) ? val_unbounded(shown[k]) : 0.0; };

    CriteriaRowLines lines;
    lines.a = range_line(kALine, shown[B::ALow], shown[B::AHigh]);
    lines.b = range_line(style.b_opening, shown[B::BLow], shown[B::BHigh]);
    // The flag shortens this line only; the c line below still uses the second b range's high
    // bound when it is set.
    lines.b2 = range_line(style.b_opening, shown[B::B2Low], style.second_b_without_high ? "" : shown[B::B2High]);

    const Pictures p = pictures(style.step);
    auto above = [&](B k) { return trimmed(format(value(k) + p.step, p.picture)); };
    auto as_is = [&](B k) { return trimmed(format(value(k), p.picture)); };
    // Used only where the c text is a single lower limit; the two-sided texts take the result of
    // above as it is.
    auto reformat = [&](const std::string& t) { return t.empty() ? t : trimmed(format(val_unbounded(t), p.reformat)); };

    std::string text, word;
    // The first matching case wins, so the order matters. With only a low a bound of 40 this gives
    // "40 未満"; the next condition holds too, and would build its text from the high a bound, which
    // is open.
    if (!is(B::AHigh) && is(B::ALow) && !is(B::BLow) && !is(B::BHigh) && !is(B::B2Low) && !is(B::B2High)) {
        // An a range open upwards and nothing else: what lies below its low bound is c.
        text = as_is(B::ALow), word = " 未満";
    } else if (!is(B::BLow) && !is(B::B2Low) && !is(B::B2High)) {
        text = reformat(above(B::AHigh)), word = " 以上";
    } else if (!is(B::ALow) && !is(B::BLow) && !is(B::BHigh) && is(B::B2High)) {
        text = reformat(above(B::B2High)), word = " 以上";
    } else if (is(B::ALow) && !is(B::BLow) && is(B::BHigh) && is(B::B2High)) {
        // The first b range is open downwards and so covers everything below a, leaving c only
        // above the second b range: b up to 39, a 40 to 99, b2 100 to 125 gives "126 以上".
        text = reformat(above(B::B2High)), word = " 以上";
    } else if (!is(B::BLow) && is(B::BHigh) && is(B::B2Low) && !is(B::B2High)) {
        // Open at both ends: no c range.
    } else if (is(B::ALow) && is(B::AHigh) && is(B::BLow) && is(B::BHigh) && is(B::B2Low) && is(B::B2High)) {
        // Here c lies on both sides, so both limits go into the text and the word stays empty: b
        // from 30 and b2 up to 125 gives "30未満126以上".
        text = trimmed(shown[B::BLow]) + "未満" + above(B::B2High) + "以上";
    } else if (is(B::ALow) && is(B::AHigh) && !is(B::BLow) && !is(B::BHigh) && is(B::B2Low) && is(B::B2High)) {
        text = trimmed(shown[B::ALow]) + "未満" + above(B::B2High) + "以上";
    } else if (!is(B::AHigh) && is(B::BLow)) {
        text = as_is(B::BLow), word = " 未満";
    } else if (!is(B::AHigh) && !is(B::BLow)) {
        text = as_is(B::ALow), word = " 未満";
    }
    // A combination that no case matches, such as a closed a range with a low b bound but no
    // second b range, leaves both parts empty and prints the letter followed by blanks.
    lines.c = c_line(text, word);
    return lines;
}

namespace {

// The grade codes a urine criterion holds, lowest first; the mark of a code and of the grade above it.
constexpr std::array<float, 8> kUrineCodes = {-1.0f, 0.5f, 1, 2, 3, 4, 5, 6};

// Returns a position in the table, not a code: code -1 is position 0, while a result of -1 means
// the code is not listed, as with 0. The exact comparison works because each listed code is
// exactly representable as a float.
int urine_grade(double code) {
    for (std::size_t i = 0; i < kUrineCodes.size(); ++i) {
        if (static_cast<float>(code) == kUrineCodes[i]) return static_cast<int>(i);
    }
    return -1;
}

std::string urine_mark_at(int i) {
    if (i < 0 || i >= static_cast<int>(kUrineCodes.size())) return std::string(kSixBlanks);
    const double code = kUrineCodes[static_cast<std::size_t>(i)];
    return "  " + (code == 6 ? std::string("(6+)") : std::string(qualitative_text(code)));
}

std::string urine_mark(double code) { return urine_mark_at(urine_grade(code)); }
// An unlisted code must keep its -1; adding 1 would turn it into position 0 and print the lowest
// grade. Code 1 is at position 2, so its next mark is that of code 2; above code 6 there is none,
// which gives blanks.
std::string urine_next_mark(double code) {
    const int i = urine_grade(code);
    return urine_mark_at(i < 0 ? i : i + 1);
}

// Two blank marks are equal as well, but they must still print as an open range with its "～",
// hence the test for empty.
std::string urine_range_line(std::string_view opening, const std::string& low, const std::string& high) {
    const std::string l = trimmed(low), h = trimmed(high);
    if (!l.empty() && l == h) return std::string(opening) + low;
    return range_line(opening, low, high);
}

}  // namespace

CriteriaRowLines urine_criteria_lines(const Criterion& criterion) {
    std::array<std::string, 6> mark;
    for (int k = 0; k < 6; ++k) mark[static_cast<std::size_t>(k)] = urine_mark(criterion.value(static_cast<B>(k)));
    auto is = [&](B k) { return !criterion.blank(k); };
    auto v = [&](B k) { return criterion.value(k); };
    auto next = [&](B k) { return trimmed(urine_next_mark(v(k))); };
    auto own = [&](B k) { return trimmed(mark[k]); };

    CriteriaRowLines lines;
    lines.a = urine_range_line(kALine, mark[B::ALow], mark[B::AHigh]);
    lines.b = urine_range_line(kPlainBOpening, mark[B::BLow], mark[B::BHigh]);
    lines.b2 = urine_range_line(kPlainBOpening, mark[B::B2Low], mark[B::B2High]);

    // Code -1 is the lowest grade, so nothing can lie below an a range that starts there; the
    // cases that put c below the low a bound need this to be true.
    const bool low_above_0 = v(B::ALow) > 0;
    std::string text, word;
    if (!is(B::BLow) && !is(B::B2Low) && !is(B::B2High)) {
        text = next(B::AHigh), word = " 以上";
    } else if ((v(B::ALow) == -1 || !is(B::ALow)) && !is(B::BLow) && !is(B::BHigh) && is(B::B2High)) {
        text = next(B::B2High), word = " 以上";
    } else if (is(B::ALow) && !is(B::BLow) && is(B::BHigh) && is(B::B2High)) {
        text = next(B::B2High), word = " 以上";
    } else if (!is(B::BLow) && is(B::BHigh) && is(B::B2Low) && !is(B::B2High)) {
        // Open at both ends: no c range.
    } else if (low_above_0 && is(B::ALow) && is(B::AHigh) && is(B::BLow) && is(B::BHigh) && is(B::B2Low) &&
               is(B::B2High)) {
        // With b from code 1 and b2 up to code 3, this joins the mark of 1, "未満", the mark of 4
        // and "以上".
        text = own(B::BLow) + "未満" + next(B::B2High) + "以上";
    } else if (low_above_0 && is(B::ALow) && is(B::AHigh) && !is(B::BLow) && !is(B::BHigh) && is(B::B2Low) &&
               is(B::B2High)) {
        text = own(B::ALow) + "未満" + next(B::B2High) + "以上";
    } else if (!is(B::AHigh) && is(B::BLow)) {
        text = own(B::BLow), word = " 未満";
    } else if (low_above_0 && is(B::ALow) && !is(B::AHigh) && !is(B::BLow)) {
        text = own(B::ALow), word = " 未満";
    }
    lines.c = c_line(text, word);
    return lines;
}

}  // namespace qv::grading
