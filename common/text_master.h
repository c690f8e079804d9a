#pragma once
// Text master files: one entry per line, comma-separated values in the quoted form of the original
// runtime's sequential write and read statements.
//
// Reading a line: blanks before a value are skipped; a value in double quotes runs to the next double
// quote and may hold commas and colons (anything after the closing quote up to the next separator is
// ignored); a value without quotes ends at a comma, a colon or the end of the line and loses its trailing
// blanks. A blank line is a line of empty values.
// Writing a line: every value in double quotes, separated by commas, the line ended by CR LF.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using MasterLine = std::vector<std::string>;

// The values of one line (at least one: an empty line gives one empty value).
MasterLine parse_master_line(std::string_view line);

// The line for these values, without its line end. A value holding a double quote, CR or LF cannot be
// written in this form and raises RuntimeError (5).
std::string format_master_line(const MasterLine& values);

// Line k of the file is entry k - 1. With values_per_line > 0 every line is given exactly that many
// values (missing ones empty, extra ones dropped). A missing file raises RuntimeError (53): callers that
// skip a missing master test find_existing first.
std::vector<MasterLine> read_text_master(const std::filesystem::path& path, std::size_t values_per_line = 0);

// Rewrites the file whole (rewrite_file) with these lines.
void write_text_master(const std::filesystem::path& path, const std::vector<MasterLine>& lines);

}  // namespace qv
