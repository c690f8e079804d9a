/*
 * Builds the paths at which each support file may lie and tests them on disk. count_missing asks
 * present about each table entry, and present takes its search order from candidates. Every path
 * hangs below the root passed in, so another directory tree can be checked the same way as the
 * running system.
 */
#include "common/runtime_support.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace qv::runtime_support {

namespace {

// Debian's places first (fonts-ipafont-*, multiarch Qt 6), then the usual others.
constexpr std::array<std::string_view, 3> font_folders = {"usr/share/fonts/opentype", "usr/share/fonts/truetype",
                                                          "usr/local/share/fonts"};
// Written without a leading slash, like the font folders, because joining an absolute path with /
// would discard the root.
constexpr std::array<std::string_view, 5> library_folders = {"usr/lib/x86_64-linux-gnu", "usr/lib/aarch64-linux-gnu",
                                                             "usr/lib64", "usr/lib", "usr/local/lib"};

constexpr std::array<SupportFile, 4> support_files = {{
    {"ipag.ttf", Place::Fonts, "ipafont-gothic"},
    {"ipam.ttf", Place::Fonts, "ipafont-mincho"},
    {"libqxcb.so", Place::Libraries, "qt6/plugins/platforms"},
    {"libQt6PrintSupport.so.6", Place::Libraries, ""},
}};

}  // namespace

std::span<const SupportFile> files() { return support_files; }

// With root "/", the first of the five paths for libqxcb.so is
// /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so.
std::vector<std::filesystem::path> candidates(const SupportFile& file, const std::filesystem::path& root) {
    std::vector<std::filesystem::path> out;
    auto add_under = [&](auto const& folders) {
        for (std::string_view folder : folders) {
            std::filesystem::path p = root / folder;
            if (!file.subfolder.empty()) p /= file.subfolder;
            out.push_back(p / file.name);
        }
    };
    if (file.place == Place::Fonts) add_under(font_folders);
    else add_under(library_folders);
    return out;
}

bool present(const SupportFile& file, const std::filesystem::path& root) {
    const auto paths = candidates(file, root);
    return std::any_of(paths.begin(), paths.end(), [](const std::filesystem::path& p) {
        // With an error_code the test returns false instead of throwing, so a folder that cannot
        // be read does not end the search.
        std::error_code ec;
        return std::filesystem::is_regular_file(p, ec);
    });
}

int count_missing(const std::filesystem::path& root) {
    return static_cast<int>(std::count_if(support_files.begin(), support_files.end(),
                                          [&](const SupportFile& f) { return !present(f, root); }));
}

}  // namespace qv::runtime_support
