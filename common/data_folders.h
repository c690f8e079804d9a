#pragma once
// The data folders that the start-up, the menu and the report programs make at their start: LABFILES
// and its sub-folders, always relative to the program folder, whatever the data-drive prefix says.
#include <array>
#include <filesystem>
#include <string_view>

namespace qv {

// In the order they are made (each needs the one before).
inline constexpr std::array<std::string_view, 4> data_folder_names = {"LABFILES", "LABFILES\\GAZO", "LABFILES\\WBCC",
                                                                      "LABFILES\\JOUHOU"};

// Makes `path` unless a folder of that name exists there, found without regard to case as the data
// files are (a LabFiles copied from Windows is the data folder, not a reason for a second one). A
// plain file of that name is no folder: the call fails then. RuntimeError with the mapped code on
// failure.
void ensure_folder(const std::filesystem::path& path);

// Makes each of data_folder_names under `program_folder` that is missing, in order.
void ensure_data_folders(const std::filesystem::path& program_folder);

}  // namespace qv
