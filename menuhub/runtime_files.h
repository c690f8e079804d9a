#pragma once
// The files our programs need at run time beyond their linked libraries: the two IPA font files and
// the Qt X11 platform plugin and print support library, where the distribution installs them. When
// one is missing, the menu and startgate hand over to the runtime installer.
#include <filesystem>
#include <vector>

namespace qv::menuhub {

std::vector<std::filesystem::path> default_runtime_files();

// How many of the files are missing (only a regular file counts as present).
int missing_runtime_files(const std::vector<std::filesystem::path>& files);

}  // namespace qv::menuhub
