#pragma once
// Paths of labedit's files.
#include "labedit/labedit_state.h"

#include <filesystem>
#include <string_view>

namespace qv::labedit {

// The data folder, DATA_DRIVE + "LABFILES".
std::filesystem::path data_folder(const LabeditState& state);

// DATA_DRIVE + "LABFILES\" + name.
std::filesystem::path labfile(const LabeditState& state, std::string_view name);

}  // namespace qv::labedit
