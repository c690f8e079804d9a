/*
 * Creates a uniquely named temporary folder, deletes it with its owner even after permissions were
 * taken away, and reads and writes whole files as raw bytes.
 */
#include "testsupport/scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qv::testsupport {

ScratchFolder::ScratchFolder(std::string_view tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder under " + pattern);
    path = pattern;
}

// Removed whatever the test left: a test that failed before it gave a folder back its permissions
// (a read-only share, a folder that may not be listed) leaves no folder behind.
ScratchFolder::~ScratchFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // remove_all reports failure as the largest uintmax_t; only then are permissions repaired.
    if (fs::remove_all(path, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
    // The top folder comes first, since the iterator must be able to open it.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Granted before increment() descends into the folder, so its contents can be listed.
        if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        // One entry's error must not end the loop, which tests `ec`.
        ec.clear();
    }
    fs::remove_all(path, ec);
}

void put_bytes(const std::filesystem::path& file, std::string_view bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are handed over before
    // the return.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string get_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void end_in_part_record(const std::filesystem::path& file, std::uintmax_t size, std::size_t part) {
    std::filesystem::resize_file(file, size);
    std::ofstream(file, std::ios::binary | std::ios::app) << std::string(part, 'p');
}

}  // namespace qv::testsupport
