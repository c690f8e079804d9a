#pragma once
// Character counts and cell widths of UTF-8 text, as the form runtime measures them: positions in
// characters for carets, widths in half-width cells (a full-width character is two cells).
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Number of characters (code points) of UTF-8 text.
int utf8_length(std::string_view text);
// Byte offset of character `index` (clamped to the end).
std::size_t utf8_offset(std::string_view text, int index);
// Half-width cells: ASCII and half-width katakana take one, everything else two.
int cell_width(std::string_view text);

}  // namespace qv
