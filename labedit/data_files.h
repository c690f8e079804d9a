#pragma once
// Paths of labedit's files and the reading of one-record files (settings, lock, mode).
#include "common/layout.h"
#include "labedit/labedit_state.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace qv::labedit {

// The data folder, DATA_DRIVE + "LABFILES".
std::filesystem::path data_folder(const LabeditState& state);

// DATA_DRIVE + "LABFILES\" + name.
std::filesystem::path labfile(const LabeditState& state, std::string_view name);

// Record 1 of a file opened in the creating mode (a missing file is created empty); nothing when the
// file is empty. A file shorter than one record (written by another tool) gives its bytes, blank-padded.
std::optional<Record> read_first_record(const std::filesystem::path& path, const Layout& layout);

// Writes record 1, creating a missing file.
void write_first_record(const std::filesystem::path& path, const Record& record);

}  // namespace qv::labedit
