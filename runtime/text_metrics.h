#pragma once
// Character positions in UTF-8 text, as carets and selections of edit boxes count them. (Widths
// count CP932 bytes: common/sjis_text.h.)
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qv {

// Number of characters (code points) of UTF-8 text.
int utf8_length(std::string_view text);
// Byte offset of character `index` (clamped to the end).
std::size_t utf8_offset(std::string_view text, int index);

// Whether two texts hold the same bytes: short texts compared eight bytes at a time, without a call into
// the library (a redraw checks each cell it would write against what the cell holds).
inline bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const std::size_t n = a.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) return false;
    }
    for (; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace qv
