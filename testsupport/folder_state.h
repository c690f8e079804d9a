#pragma once
// A data folder's files as a test compares two runs of it: what a run left, and which files another run left
// otherwise.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv::testsupport {

using FolderFiles = std::map<std::string, std::string>;

// Every file below `folder`, by its path from the folder, byte for byte; the folder's own path in them written as
// "<folder>", so that two folders compare.
FolderFiles folder_files(const std::filesystem::path& folder);

// The files that differ between two states of a folder, by name (one missing from either counts).
std::vector<std::string> differing(const FolderFiles& a, const FolderFiles& b);

// The files of `after` that are new or changed since `before`, with what they hold now.
FolderFiles changes(const FolderFiles& before, const FolderFiles& after);

}  // namespace qv::testsupport
