#pragma once
// Finding examinees by number over the index files of a data folder: the highest issued number (IDNO),
// which the menu's counter shows and every ID lookup bounds its numbers by.
#include <filesystem>

namespace qv {

// The highest issued examinee number of the data folder: IDNO read from its first record up to its
// first blank one. 0 for an empty IDNO; a missing IDNO is created empty, as its readers' open does.
long read_highest_issued_id(const std::filesystem::path& data_folder);

}  // namespace qv
