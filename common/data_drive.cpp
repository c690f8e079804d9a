#include "common/data_drive.h"

namespace qv {

std::string read_data_drive(const std::filesystem::path& program_folder) {
    return read_setting(program_folder, settings::DDRR);
}

void write_data_drive(const std::filesystem::path& program_folder, std::string_view prefix) {
    write_setting(program_folder, settings::DDRR, prefix);
}

}  // namespace qv
