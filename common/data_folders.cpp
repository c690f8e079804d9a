/*
 * Makes missing data folders one level at a time, looking each up on disk first.
 */
#include "common/data_folders.h"

#include "common/data_path.h"
#include "common/runtime_error.h"

#include <cerrno>
#include <system_error>

namespace qv {

void ensure_folder(const std::filesystem::path& path) {
    const std::filesystem::path on_disk = resolve_path(path);
    std::error_code ec;
    if (std::filesystem::is_directory(on_disk, ec)) return;
    if (std::filesystem::exists(on_disk, ec)) throw_errno(EEXIST, "cannot make folder " + path.string());
    // If another program makes the folder after the checks above, create_directory returns false
    // with ec clear, and that counts as success.
    if (!std::filesystem::create_directory(on_disk, ec) && ec)
        throw_errno(ec.value(), "cannot make folder " + path.string());
}

void ensure_data_folders(const std::filesystem::path& program_folder) {
    for (std::string_view name : data_folder_names) ensure_folder(program_folder / data_path("", name));
}

}  // namespace qv
