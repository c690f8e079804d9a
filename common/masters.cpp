#include "common/masters.h"

#include "common/sjis_text.h"

namespace qv {

std::vector<EcgEntry> ecg_entries(const std::vector<MasterLine>& lines) {
    std::vector<EcgEntry> entries;
    for (const MasterLine& line : lines) {
        const std::string& code = line.empty() ? std::string() : line[0];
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
    for (std::size_t k = 0; k < names.size(); ++k) lines.push_back(std::to_string(k + 1) + "," + trimmed(names[k]));
    return lines;
}

std::vector<MasterLine> read_master(const std::filesystem::path& path, const MasterFormat& format) {
    return read_text_master(path, format.value_count);
}

}  // namespace qv
