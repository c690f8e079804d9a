#include "common/data_drive.h"

#include "common/record_file.h"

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
    return field_bytes::get(whole.read_bytes(1), ddrr.field);
}

void write_data_drive(const std::filesystem::path& program_folder, std::string_view prefix) {
    write_setting(program_folder, settings::DDRR, prefix);
}

}  // namespace qv
