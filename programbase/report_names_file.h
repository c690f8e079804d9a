#pragma once
// The report programs' name lists (doctors TANTOUI_SYA, examiners KENSASYA) in their database folder,
// read and written in one place, so that the choice lists, the names window and the print run give
// the same person for entry k: entry k is the k-th line whose number is not blank.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::size_t kNamesCapacity = 5000;    // entries a list holds
inline constexpr std::size_t kNamesChangeLines = 900;  // lines of a file that a change rewrites

struct NamesFile {
    std::vector<std::string> names;  // the entries' names, trimmed, in order
    std::size_t lines = 0;           // lines of the file, blank-number lines included
};

// The list in `path`, nothing when the file is missing. An end-of-file byte 0x1A that another editor
// left at the end is no line. Entries past kNamesCapacity are not read.
std::optional<NamesFile> read_names_file(const std::filesystem::path& path);

// Rewrites the file whole and atomically: "1,name", "2,name", ... each ending in CR LF; the single
// line "," for an empty list. Never ends with 0x1A.
void write_names_file(const std::filesystem::path& path, const std::vector<std::string>& names);

// A typed name made safe for the comma-separated line: trimmed, "," to ".", '"' to "'", ";" to "=".
std::string clean_name(std::string_view typed);

}  // namespace qv
