/*
 * Lists the files needed at run time, with the library folder fixed at compile time by processor
 * type, and counts how many of a given list are absent.
 */
#include "menuhub/runtime_files.h"

namespace qv::menuhub {

std::vector<std::filesystem::path> default_runtime_files() {
#if defined(__x86_64__)
    const std::filesystem::path lib = "/usr/lib/x86_64-linux-gnu";
#elif defined(__aarch64__)
    const std::filesystem::path lib = "/usr/lib/aarch64-linux-gnu";
#else
    const std::filesystem::path lib = "/usr/lib";
#endif
    return {
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
        lib / "qt6/plugins/platforms/libqxcb.so",
        lib / "libQt6PrintSupport.so.6",
    };
}

int missing_runtime_files(const std::vector<std::filesystem::path>& files) {
    int missing = 0;
    for (const auto& file : files) {
        std::error_code ec;
        // The error_code overload reports a failed lookup as false instead of throwing, so a path
        // that cannot be examined counts as missing.
        if (!std::filesystem::is_regular_file(file, ec)) ++missing;
    }
    return missing;
}

}  // namespace qv::menuhub
