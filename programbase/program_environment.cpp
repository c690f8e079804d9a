#include "programbase/program_environment.h"

#include "common/data_drive.h"
#include "common/data_path.h"
#include "runtime/system_platform.h"

namespace qv {

ProgramEnvironment ProgramEnvironment::of_executable() { return ProgramEnvironment(qv::program_folder()); }

ProgramEnvironment::ProgramEnvironment(std::filesystem::path program_folder)
    : program_folder_(std::move(program_folder)) {}

std::filesystem::path ProgramEnvironment::program_file(std::string_view name) const {
    return program_folder_ / data_path("", name);
}

const std::string& ProgramEnvironment::read_data_drive() {
    data_drive_ = qv::read_data_drive(program_folder_);
    return data_drive_;
}

std::filesystem::path ProgramEnvironment::data_file(std::string_view relative) const {
    const std::filesystem::path path = data_path(data_drive_, relative);
    return path.is_absolute() ? path : program_folder_ / path;
}

std::filesystem::path ProgramEnvironment::data_folder() const { return data_file("LABFILES"); }

std::filesystem::path ProgramEnvironment::lab_file(std::string_view name) const {
    return data_file("LABFILES\\" + std::string(name));
}

std::filesystem::path ProgramEnvironment::folder_of(const SettingsFile& file) const {
    return file.place == SettingsPlace::ProgramFolder ? program_folder_ : data_folder();
}

std::string ProgramEnvironment::read_setting(const SettingsFile& file) const {
    return qv::read_setting(folder_of(file), file);
}

void ProgramEnvironment::write_setting(const SettingsFile& file, std::string_view value) const {
    qv::write_setting(folder_of(file), file, value);
}

}  // namespace qv
