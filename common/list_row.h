#pragma once
// The pieces of an examinee list row as labedit and the report programs build it in CP932 bytes: the
// column separator, left- and right-aligned columns that never split a character, and the print-plan
// column.
#include <string>
#include <string_view>

namespace qv::list_row {

inline constexpr std::string_view kSeparator = " | ";

// CP932 bytes left-aligned in `width`: blank-padded, or cut where a whole character ends (a blank in
// place of a double-byte character that the cut would split).
void put_left(std::string& row, std::string_view s, std::size_t width);
// CP932 bytes right-aligned in `width`; of a longer text its last characters that fit.
void put_right(std::string& row, std::string_view s, std::size_t width);
// The print-plan column of a visit's print status: "  READY  " (1), " no need " (2), blanks otherwise.
std::string_view print_plan(std::string_view status);

}  // namespace qv::list_row
