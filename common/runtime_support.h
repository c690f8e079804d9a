#pragma once
// The files the suite's programs need at run time beyond their linked libraries: the two Japanese
// fonts the forms and reports name, the Qt X11 platform plugin and the Qt print support library.
// The start-up program and the menu check them at every start and hand over to the runtime
// installer runtimesetup when one is missing.
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace qv::runtime_support {

// The installer and the token left on the clipboard for it (9 characters); the start-up program and
// the menu put the same one.
inline constexpr std::string_view INSTALLER_PROGRAM = "runtimesetup";
inline constexpr std::string_view INSTALLER_TOKEN = "QVRUNTIME";
static_assert(INSTALLER_TOKEN.size() == 9);

enum class Place { Fonts, Libraries };

struct SupportFile {
    std::string_view name;       // file name, "ipag.ttf"
    Place place;                 // which search list its folder is under
    std::string_view subfolder;  // below each folder of that list; "" for the folder itself
};

// The four files, in the order they are reported.
std::span<const SupportFile> files();

// Where `file` is looked for, in order, under `root` ("/" on a running system).
std::vector<std::filesystem::path> candidates(const SupportFile& file, const std::filesystem::path& root);

// True when one of the candidates is a file (a folder of that name does not count).
bool present(const SupportFile& file, const std::filesystem::path& root);

// How many of the four files are missing under `root`.
int count_missing(const std::filesystem::path& root = "/");

}  // namespace qv::runtime_support
