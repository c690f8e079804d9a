#pragma once
// The data-drive prefix file DDRR of the program folder (settings::DDRR): record 1 holds the prefix that
// every data path is built from. The file is opened without a record length, so its records are 256
// bytes: the 50-byte prefix field, then zero bytes.
#include "common/settings_files.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// The prefix, trimmed of half-width and full-width blanks; "" when the file holds no record. A missing
// DDRR is created empty. A prefix holding a NUL or another control character is refused with the path
// error (63), whose message sends the user to the data-drive setting.
std::string read_data_drive(const std::filesystem::path& program_folder);

// Writes record 1 with the prefix (blank-padded; "" writes a blank field).
void write_data_drive(const std::filesystem::path& program_folder, std::string_view prefix);

}  // namespace qv
