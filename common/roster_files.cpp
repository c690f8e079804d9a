/*
 * Reads kana roster files into list rows and picks the roster file for a name. read_rows takes its
 * lines from read_lines, formats each with list_row and stores the trimmed ID beside the text.
 * row_file works apart from them, from the first character of a kana name.
 */
#include "common/roster_files.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/numbers.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"

namespace qv::roster {

std::vector<MasterLine> read_lines(const std::filesystem::path& path) {
    std::vector<MasterLine> lines = read_text_master(path, VALUE_COUNT);
    std::size_t keep = 0;
    while (keep < lines.size() && keep < MAX_LINES && !trimmed(lines[keep][ROSTER_ID - 1]).empty()) ++keep;
    // Everything from the first blank ID on is dropped, even filled lines that follow it.
    lines.resize(keep);
    return lines;
}

std::string list_row(const MasterLine& line, std::span<const std::string> area_names) {
    // Value counts from 1 and the line's elements from 0, hence k - 1.
    auto v = [&](Value k) -> const std::string& { return line.at(k - 1); };
    const long area = stored_integer(v(ROSTER_AREA_CODE));
    // Area codes count from 1: code 3 takes area_names[2]. The range is tested before the cast, so
    // 0 or a negative code does not become a huge index.
    const std::string area_name =
        area >= 1 && area <= static_cast<long>(area_names.size()) ? area_names[static_cast<std::size_t>(area - 1)] : "";
    return sjis_left(v(ROSTER_KANA_NAME), KANA_COLUMN) + sjis_left(v(ROSTER_ID), ID_COLUMN) +
           sjis_left(v(ROSTER_KANJI_NAME), 20) + " " + (male_by_number(v(ROSTER_SEX)) ? "男" : "女") +
           std::string(6, ' ') + sjis_left(v(ROSTER_BIRTH_DATE), 13) + "  " + sjis_left(area_name, 12) +
           std::string(17, ' ');
}

std::vector<Row> read_rows(const std::filesystem::path& path, std::span<const std::string> area_names) {
    std::vector<Row> rows;
    for (const MasterLine& line : read_lines(path))
        rows.push_back({list_row(line, area_names), trimmed(line[ROSTER_ID - 1])});
    return rows;
}

bool built(const std::filesystem::path& folder) { return find_existing(folder / Z_ZENT).has_value(); }

std::string_view row_file(std::string_view kana_name) {
    if (kana_name.empty()) return {};
    std::size_t pos = 0;
    // A voiced half-width kana is the plain kana followed by a separate mark, so the first
    // character alone settles the row: ｶﾞ files under ｶ.
    const char32_t c = next_utf8(kana_name, pos);
    // Half-width katakana by row; the small kana belong to the row of their plain kana.
    struct Range {
        char32_t first, last;
        std::size_t row;
    };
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
        // ｷ, for example, is U+FF77, which lies in 0xFF76 to 0xFF7A, so row 1 gives "Z_BKGY".
        if (c >= r.first && c <= r.last) return ROW_FILES[r.row];
    }
    // The long-vowel mark U+FF70, full-width kana and Latin letters lie in no range and end here.
    return {};
}

}  // namespace qv::roster
