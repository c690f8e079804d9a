#pragma once
// Character positions in UTF-8 text, as carets and selections of edit boxes count them. (Widths
// count CP932 bytes: common/sjis_text.h.)
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Number of characters (code points) of UTF-8 text.
int utf8_length(std::string_view text);
// Byte offset of character `index` (clamped to the end).
std::size_t utf8_offset(std::string_view text, int index);

}  // namespace qv
