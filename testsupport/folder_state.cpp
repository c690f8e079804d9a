/*
 * Reads a folder into a map from relative path to contents, then compares two such maps in memory
 * without going back to the disk.
 */
#include "testsupport/folder_state.h"

#include "testsupport/scratch_folder.h"

namespace qv::testsupport {

FolderFiles folder_files(const std::filesystem::path& folder) {
    FolderFiles files;
    const std::string name = folder.string();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Directories are skipped, so an empty one leaves no trace in the map.
        if (!entry.is_regular_file()) continue;
        std::string bytes = get_bytes(entry.path());
        for (std::size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at))
            bytes.replace(at, name.size(), "<folder>");
        files[std::filesystem::relative(entry.path(), folder).string()] = std::move(bytes);
    }
    return files;
}

std::vector<std::string> differing(const FolderFiles& a, const FolderFiles& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes) names.push_back(name);
    // Adds only names that `a` lacks, so a file with changed bytes is listed once: {x:1, y:2}
    // against {x:3, z:4} gives x, y, z.
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) names.push_back(name);
    return names;
}

FolderFiles changes(const FolderFiles& before, const FolderFiles& after) {
    FolderFiles changed;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != bytes) changed[name] = bytes;
    }
    return changed;
}

}  // namespace qv::testsupport
