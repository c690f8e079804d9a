#include "common/data_drive.h"

#include "common/runtime_error.h"

#include <algorithm>

namespace qv {

std::string read_data_drive(const std::filesystem::path& program_folder) {
    // DDRR is the one settings file that reading creates: the programs that follow expect it there.
    const SettingsFile& ddrr = settings::DDRR;
    const std::optional<std::string> record =
        read_record_one(program_folder / ddrr.name, ddrr.record_length, OpenMode::create);
    if (!record) return std::string(ddrr.default_value);
    std::string prefix = field_bytes::get(*record, ddrr.field);
    // A control character (a NUL cuts every path short) is no prefix: the data-drive message.
    if (std::any_of(prefix.begin(), prefix.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        throw RuntimeError(err::path_not_found, "the data-drive prefix in DDRR holds a control character");
    return prefix;
}

void write_data_drive(const std::filesystem::path& program_folder, std::string_view prefix) {
    write_setting(program_folder, settings::DDRR, prefix);
}

}  // namespace qv
