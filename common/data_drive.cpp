#include "common/data_drive.h"

#include "common/record_file.h"
#include "common/runtime_error.h"

#include <algorithm>

namespace qv {

std::string read_data_drive(const std::filesystem::path& program_folder) {
    const SettingsFile& ddrr = settings::DDRR;
    RecordFile file(program_folder / ddrr.name, ddrr.record_length);
    const std::uint64_t size = file.size();
    if (size == 0) return std::string(ddrr.default_value);
    // Only the prefix carries meaning: a file shorter than a record (written by another tool) still
    // gives its prefix.
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(size, ddrr.record_length));
    RecordFile whole(file.path(), length, OpenMode::read_only);
    std::string prefix = field_bytes::get(whole.read_bytes(1), ddrr.field);
    // A control character (a NUL cuts every path short) is no prefix: the data-drive message.
    if (std::any_of(prefix.begin(), prefix.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        throw RuntimeError(err::path_not_found, "the data-drive prefix in DDRR holds a control character");
    }
    return prefix;
}

void write_data_drive(const std::filesystem::path& program_folder, std::string_view prefix) {
    write_setting(program_folder, settings::DDRR, prefix);
}

}  // namespace qv
