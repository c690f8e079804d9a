/*
 * Turns stored result texts into numbers, low/high marks, qualitative marks and fixed-width
 * display texts. Range tests and code_entry get their numbers through val_unbounded, so a number
 * too large to hold becomes an infinity that still compares. An ECG code takes another path: it is
 * written as text, find_code searches the master for it, and the finding at the same index is
 * padded for display. ReferenceLimit and EcgFindingTexts keep derived values between calls; the
 * free functions hold no state.
 */
#include "common/result_marks.h"
#include "common/result_rules.h"

#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace qv {

double val_unbounded(std::string_view text) {
    try {
        return val(text);
    } catch (const RuntimeError&) {
        // The failed reading leaves just the sign to go by: "-1E+400" gives minus infinity,
        // "1E+400" plus infinity. The text is trimmed because blanks may stand before the sign.
        const std::string t = trimmed(text);
        const double inf = std::numeric_limits<double>::infinity();
        return !t.empty() && t.front() == '-' ? -inf : inf;
    }
}

std::optional<std::size_t> code_entry(std::string_view code, std::size_t entries) {
    const double n = std::round(val_unbounded(code));
    // The negated test refuses a NaN too, and it comes before the cast, which is undefined for a
    // value out of range. With 5 entries, "4.4" names entry 4, while "4.5" rounds to 5 and names
    // none.
    if (!(n >= 0 && n < static_cast<double>(entries))) return std::nullopt;
    return static_cast<std::size_t>(n);
}

bool is_blank(std::string_view text) {
    constexpr std::string_view kWideBlank = "　";
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.substr(i, kWideBlank.size()) == kWideBlank) {
            i += kWideBlank.size();
        } else {
            return false;
        }
    }
    return true;
}

RangeMark range_mark(std::string_view value, std::string_view sex, const LimitTexts& limits) {
    return range_mark_for(value, male_by_number(sex), limits);
}

RangeMark range_mark_for(std::string_view value, bool male, const LimitTexts& limits) {
    // A blank would read as 0 and be marked Low against a lower limit above 0, so it leaves first.
    if (is_blank(value)) return RangeMark::None;
    const double v = val_unbounded(value);
    if (v < val_unbounded(male ? limits.low_m : limits.low_f)) return RangeMark::Low;
    if (v > val_unbounded(male ? limits.high_m : limits.high_f)) return RangeMark::High;
    return RangeMark::None;
}

ReferenceLimit& ReferenceLimit::operator=(std::string text) {
    text_ = std::move(text);
    number_ = val_unbounded(text_);
    blank_ = is_blank(text_);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const ReferenceLimit& limit) { return out << limit.text(); }

std::string qualitative_mark(double grade, int highest) { return std::string(qualitative_text(grade, highest)); }

std::string_view qualitative_text(double grade, int highest, QualitativeMarks marks) {
    struct Mark {
        double grade;
        std::string_view text;
        std::string_view half_width;
    };
    // clang-format off
    static constexpr Mark kMarks[] = {
        {-1, "(－)", "(-)"}, {0.5, "(±)", "(±)"}, {1, "(＋)", "(+)"}, {2, "(2+)", "(2+)"}, {3, "(3+)", "(3+)"},
        {4, "(4+)", "(4+)"}, {5, "(5+)", "(5+)"}, {6, "(6+)", "(6+)"}, {7, "(7+)", "(7+)"}, {8, "(8+)", "(8+)"},
        {9, "(9+)", "(9+)"},
    };
    // clang-format on
    if (marks != QualitativeMarks::Padded && grade < 0) grade = -1;
    // The entry of the grade, straight from it: -1, 0.5, then the whole grades 1 to 9.
    std::size_t k = std::size(kMarks);
    // The first two entries are -1 and 0.5, so a whole grade g sits at g + 1: grade 3 picks entry
    // 4, "(3+)". Grades such as 0 or 2.5 leave k past the table.
    if (grade == -1) k = 0;
    else if (grade == 0.5) k = 1;
    else if (grade >= 1 && grade <= 9 && grade == std::floor(grade)) k = static_cast<std::size_t>(grade) + 1;
    // The table stops at the highest grade the row shows.
    if (k < std::size(kMarks) && kMarks[k].grade <= highest)
        return marks == QualitativeMarks::HalfWidth ? kMarks[k].half_width : kMarks[k].text;
    return marks == QualitativeMarks::Padded ? "    " : "";
}

std::string grade_code(std::string_view typed) {
    struct Shorthand {
        std::string_view typed, code;
    };
    // clang-format off
    static constexpr Shorthand kShorthands[] = {
        {"-", "-1"}, {"+", "1"}, {"+-", "0.5"}, {"(－)", "-1"}, {"(＋)", "1"},
        {"(2+)", "2"}, {"(3+)", "3"}, {"(4+)", "4"}, {"(5+)", "5"}, {"(±)", "0.5"},
    };
    // clang-format on
    for (const Shorthand& s : kShorthands) {
        if (typed == s.typed) return std::string(s.code);
    }
    return std::string(typed);
}

std::string value10(std::string_view text) {
    constexpr int kValueBytes = 10;
    return right_align(text, kValueBytes);
}

std::string numeric_display(std::string_view text) { return "  " + value10(text); }

// Eight blanks and a four-byte padded mark fill the same 12 bytes as numeric_display's two blanks
// and ten bytes, so both kinds of result end in one column.
std::string qualitative_display(std::string_view mark) { return "        " + std::string(mark); }

std::size_t find_code(const std::string* codes, std::size_t entries, long last, std::string_view code) {
    // The cast to long comes before the subtraction, so an empty table gives a bound of -1 and no
    // loop, where unsigned arithmetic would wrap to a huge value.
    const long bound = std::min(last, static_cast<long>(entries) - 1);
    // A code without blanks at its ends is matched by an entry of its length only as it stands, and never
    // by a shorter one; a longer entry is compared without its blanks.
    const bool bare = trimmed_view(code).size() == code.size();
    // The lowest entry wins when a code is held twice. A `code` with blanks at its own ends
    // matches nothing, since it is compared with trimmed entries.
    for (long k = 1; k <= bound; ++k) {
        const std::string& entry = codes[k];
        if (bare && entry.size() <= code.size()) {
            if (std::string_view(entry) == code) return static_cast<std::size_t>(k);
        } else if (trimmed_view(entry) == code) {
            return static_cast<std::size_t>(k);
        }
    }
    return 0;
}

std::string code_text(double code) { return trimmed(str(code)); }

namespace {

constexpr int kEcgTextBytes = 14;
constexpr std::string_view kNoFinding = "        ";

// What an ECG code is looked up by: a whole code below a million as its digits, written without a copy,
// any other as code_text writes it.
struct CodeKey {
    std::array<char, 24> digits;
    std::string other;
    std::string_view text;
    // `text` views this object's own `digits` or `other`, so a copied key would still point into
    // the first one. Keep it a local and copy the text out before it ends.
    explicit CodeKey(double code) {
        // The size limit also keeps the cast to long in range. 12 is written here; 2.5 and 1000000
        // go through code_text.
        if (code == std::trunc(code) && std::fabs(code) < 1e6) {
            const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<long>(code)).ptr;
            text = std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
        } else {
            other = code_text(code);
            text = other;
        }
    }
};

}  // namespace

std::string ecg_finding_text(const std::string* codes, const std::string* texts, std::size_t entries, long count,
                             double code, UnknownEcgCode unknown) {
    if (code == 0) return std::string(kNoFinding);
    const CodeKey wanted(code);
    const std::size_t k = find_code(codes, entries, std::max(count, 1L), wanted.text);
    if (k != 0) return sjis_pad(texts[k], kEcgTextBytes);
    return std::string(unknown == UnknownEcgCode::ShowsCode ? wanted.text : kNoFinding);
}

// The returned view may point into this object: a later call can overwrite other_ or reallocate
// padded_, so use or copy it before calling again.
std::string_view EcgFindingTexts::text(const std::string* codes, const std::string* texts, std::size_t entries,
                                       long count, double code, UnknownEcgCode unknown) {
    if (code == 0) return kNoFinding;
    const CodeKey wanted(code);
    const std::size_t k = find_code(codes, entries, std::max(count, 1L), wanted.text);
    if (k == 0) {
        other_ = unknown == UnknownEcgCode::ShowsCode ? wanted.text : kNoFinding;
        return other_;
    }
    if (padded_.size() < entries) padded_.resize(entries);
    Padded& p = padded_[k];
    // A fresh slot has an empty `entry`, which would equal an empty finding text; testing `padded`
    // as well makes that first use pad it.
    if (p.entry != texts[k] || p.padded.empty()) {
        p.entry = texts[k];
        p.padded = sjis_pad(texts[k], kEcgTextBytes);
    }
    return p.padded;
}

}  // namespace qv
