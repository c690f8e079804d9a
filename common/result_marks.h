#pragma once
// How a stored result is judged and named wherever it is shown: the low/high mark against a reference
// range, the mark of a qualitative grade, and the search of an ECG finding code in its master.
#include "common/derived_results.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Numeric value of a stored result or limit, as val, except that a number beyond the range of a double
// ("1E+400") reads as an infinity of its sign instead of failing: a result never stops its display.
double val_unbounded(std::string_view text);

// A text is blank when nothing is left once half-width and full-width blanks are removed at both ends.
bool is_blank(std::string_view text);

enum class RangeMark { None, Low, High };

// The mark of a result against one reference range: no mark for a blank result; the male limits for a
// man, the female limits otherwise; the lower limit tested first, both strictly; a blank limit reads as 0.
struct LimitTexts {
    std::string_view low_m, high_m, low_f, high_f;
};
RangeMark range_mark_for(std::string_view value, bool male, const LimitTexts& limits);
// The grid's reading: a man when the sex code reads as the number 1 (`male_by_number`).
RangeMark range_mark(std::string_view value, std::string_view sex, const LimitTexts& limits);
inline RangeMark range_mark(std::string_view value, std::string_view sex, const RangeLimits& limits) {
    return range_mark(value, sex, LimitTexts{limits.low_m, limits.high_m, limits.low_f, limits.high_f});
}

// The same test on numbers already read: below `low`, above `high`, or neither.
inline RangeMark range_mark(double value, double low, double high) {
    if (value < low) return RangeMark::Low;
    if (value > high) return RangeMark::High;
    return RangeMark::None;
}

// A reference limit as the master holds it, with its number and blankness read when it is set: a
// limit is tested against every result shown, its text read once.
class ReferenceLimit {
public:
    ReferenceLimit() = default;
    ReferenceLimit& operator=(std::string text);
    const std::string& text() const { return text_; }
    operator const std::string&() const { return text_; }
    double number() const { return number_; }  // val_unbounded of the text: 0 for a blank limit
    bool blank() const { return blank_; }      // is_blank of the text
    friend bool operator==(const ReferenceLimit& a, std::string_view b) { return a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const ReferenceLimit& limit);

private:
    std::string text_;
    double number_ = 0;
    bool blank_ = true;
};

// The highest grade that a mark names: the grid and the reports' result rows stop at "(5+)", the B4
// sheet's crystals at "(6+)", the sheets at "(9+)".
inline constexpr int kHighestGrade = 5;
inline constexpr int kCrystalHighestGrade = 6;
inline constexpr int kSheetHighestGrade = 9;

// How a program writes the marks of qualitative grades.
enum class QualitativeMarks {
    Padded,     // the grid and the reports: "(－)" for -1 exactly; four blanks for an unknown grade
    Sheet,      // the sheets: "(－)" for any grade below 0; nothing for an unknown grade
    HalfWidth,  // the comprehensive sheet: as Sheet, with the half-width "(-)" and "(+)"
};

// The mark of a qualitative grade: "(－)", "(±)", "(＋)", "(2+)" .. "(n+)" for -1, 0.5, 1, 2 .. the highest
// grade n exactly, as `marks` writes them. Every padded mark is four bytes wide.
std::string qualitative_mark(double grade, int highest);
std::string_view qualitative_text(double grade, int highest,
                                  QualitativeMarks marks = QualitativeMarks::Padded);  // without a copy

// The code that a grade typed as a shorthand or a mark stands for ("-", "+", "+-", "(－)", "(＋)",
// "(2+)" .. "(5+)", "(±)"), compared whole; any other text, a typed code included, is returned as typed.
std::string grade_code(std::string_view typed);

// A result as the grid stores it: right-aligned in 10 bytes, a longer text keeping its last 10.
std::string value10(std::string_view text);
// How a grid row shows a number (two blanks and value10) and a grade's mark (eight blanks and the mark).
std::string numeric_display(std::string_view text);
std::string qualitative_display(std::string_view mark);

// The first of the entries 1 .. last of a code table whose code, without its blanks, equals `code`;
// 0 when none does. `codes` is indexed from 1 (entry 0 unused); `last` is bounded by the table.
std::size_t find_code(const std::string* codes, std::size_t entries, long last, std::string_view code);

// The entry of a code table (entries 0 .. entries - 1) that a stored code names: the whole number
// nearest the code's numeric value, halves away from zero (2.5 names entry 3); none for a code outside
// the table or one too large to read. A blank code names entry 0.
std::optional<std::size_t> code_entry(std::string_view code, std::size_t entries);

// A code number written as the masters hold it: decimal, no blanks ("12", "-3", ".5").
std::string code_text(double code);

// What a result grid shows for an ECG code that its master does not hold: the code written as text, or
// the eight blanks of no finding.
enum class UnknownEcgCode { ShowsCode, ShowsBlank };

// The finding text of an ECG code as the result grid shows it: eight blanks for code 0; the text of the
// first of entries 1 .. max(count, 1) whose code matches, padded or cut to 14 bytes (a character the cut
// would split becomes a blank); for a code that no entry holds, as `unknown` says.
std::string ecg_finding_text(const std::string* codes, const std::string* texts, std::size_t entries, long count,
                             double code, UnknownEcgCode unknown = UnknownEcgCode::ShowsCode);

// The same for a screen that shows the findings again and again: the padded text of each entry is kept,
// and padded again only when the entry's text has changed.
class EcgFindingTexts {
public:
    std::string_view text(const std::string* codes, const std::string* texts, std::size_t entries, long count,
                          double code, UnknownEcgCode unknown = UnknownEcgCode::ShowsCode);

private:
    struct Padded {
        std::string entry, padded;
    };
    std::vector<Padded> padded_;
    std::string other_;  // the text of a code without an entry
};

}  // namespace qv
