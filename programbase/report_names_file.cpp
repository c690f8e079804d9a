/*
 * Turns a names file into trimmed names and back. Reading also counts the lines, which the limit
 * on changes needs; writing numbers the entries afresh, so blank-number lines do not survive it.
 */
#include "programbase/report_names_file.h"

#include "common/data_path.h"
#include "common/masters.h"
#include "common/sjis_text.h"
#include "common/text_file.h"

namespace qv {

std::optional<NamesFile> read_names_file(const std::filesystem::path& path) {
    const auto found = find_existing(path);
    if (!found) return std::nullopt;
    std::vector<std::string> lines = read_lines(*found);
    if (!lines.empty() && !lines.back().empty() && lines.back().back() == '\x1a') {
        lines.back().pop_back();
        // A last line that held only this byte goes entirely and is not counted.
        if (lines.back().empty()) lines.pop_back();
    }
    std::vector<MasterLine> parsed;
    parsed.reserve(lines.size());
    for (const std::string& line : lines) parsed.push_back(parse_master_line(line));
    NamesFile file;
    file.lines = lines.size();
    for (std::string& name : names_from_lines(parsed)) {
        if (file.names.size() == kNamesCapacity) break;
        file.names.push_back(trimmed(name));
    }
    return file;
}

void write_names_file(const std::filesystem::path& path, const std::vector<std::string>& names) {
    write_lines(resolve_path(path), names_list_lines(names));
}

std::string clean_name(std::string_view typed) {
    std::string name = trimmed(typed);
    // None of the three replaced characters can be the second byte of a Shift_JIS character, so
    // going byte by byte splits none.
    for (char& c : name) {
        if (c == ',') c = '.';
        else if (c == '"') c = '\'';
        else if (c == ';') c = '=';
    }
    return name;
}

}  // namespace qv
