#include "testsupport/program_folder.h"

#include "common/data_drive.h"

namespace qv::testsupport {

ProgramFolder::ProgramFolder() {
    std::filesystem::create_directories(labfiles());
    write_data_drive(program(), prefix());
}

void ProgramFolder::setting(const SettingsFile& file, std::string_view value) const {
    write_setting(file.place == SettingsPlace::ProgramFolder ? program() : labfiles(), file, value);
}

void ProgramFolder::write_bytes(std::string_view name, std::string_view bytes) const { put_bytes(file(name), bytes); }

std::string ProgramFolder::bytes(std::string_view name) const { return get_bytes(file(name)); }

}  // namespace qv::testsupport
