#pragma once
// A fresh folder for one test under the system's temporary folder, removed when the test is done, and
// the raw bytes of files in it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv::testsupport {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view tag = "qv");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
    std::string str() const { return path.string(); }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }
};

// The file holding exactly `bytes` (created or replaced), and a file's bytes ("" when missing).
void put_bytes(const std::filesystem::path& file, std::string_view bytes);
std::string get_bytes(const std::filesystem::path& file);

// The file cut to `size` bytes (or grown with zero bytes), followed by `part` bytes of a record that another
// program is appending: not a blank record's start, so no append of blank records completes it.
void end_in_part_record(const std::filesystem::path& file, std::uintmax_t size, std::size_t part);

}  // namespace qv::testsupport
