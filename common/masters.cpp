/*
 * Reads the text masters into entries and writes the comment master back. Functions that take
 * lines work in memory only, while those that take a path or folder look the file up with
 * find_existing first, except read_master, which reads the path it is given. Comment entries are
 * numbered over non-blank lines, so an entry number must go through comment_line_index before it
 * is used on the file's lines.
 */
#include "common/masters.h"

#include "common/data_path.h"
#include "common/sjis_text.h"
#include "common/text_file.h"

namespace qv {

std::vector<EcgEntry> ecg_entries(const std::vector<MasterLine>& lines) {
    std::vector<EcgEntry> entries;
    for (const MasterLine& line : lines) {
        const std::string& code = line.empty() ? std::string() : line[0];
        // A blank code ends the table, even if filled lines follow; names_from_lines skips such a
        // line instead.
        if (trimmed(code).empty()) break;
        entries.push_back({code, line.size() > 1 ? line[1] : std::string()});
    }
    return entries;
}

std::vector<std::string> comment_entries(const std::vector<std::string>& lines) {
    std::vector<std::string> entries;
    for (const std::string& line : lines) {
        std::string comment = trimmed(line);
        if (!comment.empty()) entries.push_back(std::move(comment));
    }
    return entries;
}

std::optional<std::size_t> comment_line_index(const std::vector<std::string>& lines, std::size_t n) {
    if (n == 0) return std::nullopt;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!trimmed(lines[i]).empty() && --n == 0) return i;
    return std::nullopt;
}

std::vector<std::string> read_comment_file(const std::filesystem::path& path) {
    const auto found = find_existing(path);
    if (!found) return {};
    return read_lines(*found);
}

bool append_comment(const std::filesystem::path& path, std::string_view comment) {
    const auto found = find_existing(path);
    // Blank lines count towards the limit too, since the file's lines are counted and not its
    // entries.
    if (found && read_lines(*found).size() >= kome_da::MAX_LINES) return false;
    append_line(found ? *found : path, comment);
    return true;
}

void rewrite_comment(const std::filesystem::path& path, std::vector<std::string> lines, std::size_t n,
                     const std::optional<std::string>& text) {
    // If entry n does not exist the lines stay as they are, but the file is still written.
    if (const auto at = comment_line_index(lines, n)) {
        const auto i = static_cast<std::ptrdiff_t>(*at);
        if (text) lines[*at] = *text;
        else lines.erase(lines.begin() + i);
    }
    write_lines(find_existing(path).value_or(path), lines);
}

std::vector<std::string> names_from_lines(const std::vector<MasterLine>& lines) {
    std::vector<std::string> names;
    for (const MasterLine& line : lines) {
        if (line.empty() || trimmed(line[0]).empty()) continue;
        names.push_back(line.size() > 1 ? line[1] : std::string());
    }
    return names;
}

std::vector<std::string> names_list_lines(const std::vector<std::string>& names) {
    if (names.empty()) return {","};
    std::vector<std::string> lines;
    lines.reserve(names.size());
    // Numbers are given afresh from 1, so removing a name moves the later ones up.
    for (std::size_t k = 0; k < names.size(); ++k) lines.push_back(std::to_string(k + 1) + "," + trimmed(names[k]));
    return lines;
}

std::vector<MasterLine> read_master(const std::filesystem::path& path, const MasterFormat& format) {
    return read_text_master(path, format.value_count);
}

std::vector<MasterLine> master_lines(const std::filesystem::path& folder, const MasterFormat& format) {
    const auto path = find_existing(folder / format.name);
    if (!path) return {};
    std::vector<MasterLine> lines = read_master(*path, format);
    if (lines.size() > format.max_lines) lines.resize(format.max_lines);
    return lines;
}

}  // namespace qv
