#pragma once
// Sequential text files: CP932 on disk, one entry per line ending in CR LF, UTF-8 in memory.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Every line of the file, decoded, without its line end (CR LF, LF or CR); blank lines included. The
// path is found case-insensitively. A missing file raises RuntimeError (53).
std::vector<std::string> read_lines(const std::filesystem::path& path);

// Rewrites the file whole with these lines, each ending in CR LF (rewrite_file).
void write_lines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Appends one line ending in CR LF with one O_APPEND write, serialised with the file's other appends
// (append_whole); a missing file is created. On a failure (a full disk) the part of the line written is
// cut off again.
void append_line(const std::filesystem::path& path, std::string_view line);

// Replaces the file's content: writes a temporary file in the same folder, flushes it to disk and renames
// it over the old one, so that a failure at any point leaves the old file whole. The new file keeps the
// old one's mode, and its owner and group where permitted. The temporary file is "." + name + "." + six
// letters, locked while the rewrite runs; one that a killed rewrite left is removed by the next rewrite.
// The folder is opened beneath the data folder and the file is created and renamed relative to it, so
// that no symbolic link leads the rewrite outside (70).
void rewrite_file(const std::filesystem::path& path, std::string_view bytes);

// CP932 form of `utf8`; RuntimeError (5) when a character has none (callers check typed text first).
std::string encode_cp932(std::string_view utf8);

}  // namespace qv
