#include "common/roster_files.h"

#include "common/cp932.h"

namespace qv::roster {

std::string_view row_file(std::string_view kana_name) {
    if (kana_name.empty()) return {};
    std::size_t pos = 0;
    const char32_t c = next_utf8(kana_name, pos);
    // Half-width katakana by row; the small kana belong to the row of their plain kana.
    struct Range { char32_t first, last; std::size_t row; };
    static constexpr Range rows[] = {
        {0xFF67, 0xFF6B, 0}, {0xFF71, 0xFF75, 0},  // ｧ-ｫ, ｱ-ｵ
        {0xFF76, 0xFF7A, 1},                       // ｶ-ｺ
        {0xFF7B, 0xFF7F, 2},                       // ｻ-ｿ
        {0xFF6F, 0xFF6F, 3}, {0xFF80, 0xFF84, 3},  // ｯ, ﾀ-ﾄ
        {0xFF85, 0xFF89, 4},                       // ﾅ-ﾉ
        {0xFF8A, 0xFF8E, 5},                       // ﾊ-ﾎ
        {0xFF8F, 0xFF93, 6},                       // ﾏ-ﾓ
        {0xFF6C, 0xFF6E, 7}, {0xFF94, 0xFF96, 7},  // ｬ-ｮ, ﾔ-ﾖ
        {0xFF97, 0xFF9B, 8},                       // ﾗ-ﾛ
        {0xFF66, 0xFF66, 9}, {0xFF9C, 0xFF9D, 9},  // ｦ, ﾜ, ﾝ
    };
    for (const Range& r : rows) {
        if (c >= r.first && c <= r.last) return ROW_FILES[r.row];
    }
    return {};
}

}  // namespace qv::roster
