/*
 * Converts between the lines of a text master and lists of string values. Reading parses leniently
 * and then, on request, brings each line to a fixed number of values. Writing formats the complete
 * set before the file is replaced, so a value that cannot be quoted leaves the old file as it was.
 */
#include "common/text_master.h"

#include "common/runtime_error.h"
#include "common/text_file.h"

namespace qv {

MasterLine parse_master_line(std::string_view line) {
    MasterLine values;
    std::size_t p = 0;
    for (;;) {
        while (p < line.size() && line[p] == ' ') ++p;
        if (p < line.size() && line[p] == '"') {
            const std::size_t close = line.find('"', p + 1);
            // An unclosed quote takes the rest of the line, separators and trailing blanks
            // included.
            if (close == std::string_view::npos) {
                values.emplace_back(line.substr(p + 1));
                p = line.size();
            } else {
                values.emplace_back(line.substr(p + 1, close - p - 1));
                p = line.find_first_of(",:", close + 1);
            }
        } else {
            std::size_t end = line.find_first_of(",:", p);
            if (end == std::string_view::npos) end = line.size();
            std::size_t last = end;
            while (last > p && line[last - 1] == ' ') --last;
            values.emplace_back(line.substr(p, last - p));
            p = end;
        }
        if (p >= line.size()) break;
        ++p;  // past the separator: a value follows, if only an empty one
    }
    return values;
}

std::string format_master_line(const MasterLine& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& v = values[i];
        // Reading knows no escape for a quote, so such a value would come back cut at it; a CR or
        // LF would split the line.
        if (v.find_first_of("\"\r\n") != std::string::npos) {
            throw RuntimeError(err::illegal_call, "value cannot be written to a master file: " + v);
        }
        if (i > 0) line += ',';
        line.append("\"").append(v).append("\"");
    }
    return line;
}

std::vector<MasterLine> read_text_master(const std::filesystem::path& path, std::size_t values_per_line) {
    std::vector<MasterLine> out;
    for (const std::string& line : read_lines(path)) {
        out.push_back(parse_master_line(line));
        if (values_per_line > 0) out.back().resize(values_per_line);
    }
    return out;
}

void write_text_master(const std::filesystem::path& path, const std::vector<MasterLine>& lines) {
    std::vector<std::string> text;
    text.reserve(lines.size());
    for (const MasterLine& values : lines) text.push_back(format_master_line(values));
    write_lines(path, text);
}

}  // namespace qv
