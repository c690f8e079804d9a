/*
 * Works out where the program's own files, its data files and its settings lie, and reads and
 * writes the settings there. Paths start from the program folder and a data drive prefix; the
 * LABFILES folder is derived from both and kept. A change of prefix therefore has to go through
 * set_data_drive, or lab_file and the settings kept in that folder would still use the old one.
 */
#include "programbase/program_environment.h"

#include "common/data_drive.h"
#include "common/data_path.h"
#include "programbase/action_write.h"
#include "runtime/system_platform.h"

namespace qv {

ProgramEnvironment ProgramEnvironment::of_executable() { return ProgramEnvironment(qv::program_folder()); }

// The initializer of data_folder_ calls data_file, which reads data_drive_ and program_folder_, so
// both members must be declared ahead of data_folder_.
ProgramEnvironment::ProgramEnvironment(std::filesystem::path program_folder)
    : program_folder_(std::move(program_folder)), data_folder_(data_file("LABFILES")) {}

std::filesystem::path ProgramEnvironment::program_file(std::string_view name) const {
    return program_folder_ / data_path("", name);
}

// The reference returned is to the member itself: a later set_data_drive changes what its holder
// sees.
const std::string& ProgramEnvironment::read_data_drive() {
    set_data_drive(qv::read_data_drive(program_folder_));
    return data_drive_;
}

void ProgramEnvironment::set_data_drive(std::string prefix) {
    data_drive_ = std::move(prefix);
    data_folder_ = data_file("LABFILES");
}

// A relative result is taken from the program folder, not from the process's working directory.
std::filesystem::path ProgramEnvironment::data_file(std::string_view relative) const {
    const std::filesystem::path path = data_path(data_drive_, relative);
    return path.is_absolute() ? path : program_folder_ / path;
}

std::filesystem::path ProgramEnvironment::data_folder() const { return data_folder_; }

std::filesystem::path ProgramEnvironment::lab_file(std::string_view name) const {
    // The same path as data_file("LABFILES\\" + name): the folder, a separator, the name with its
    // backslashes turned into slashes.
    std::string path = data_folder_.native();
    path.reserve(path.size() + 1 + name.size());
    path += '/';
    // With the name A\B the path ends in /A/B.
    for (char c : name) path += c == '\\' ? '/' : c;
    return std::filesystem::path(std::move(path));
}

std::filesystem::path ProgramEnvironment::folder_of(const SettingsFile& file) const {
    return file.place == SettingsPlace::ProgramFolder ? program_folder_ : data_folder();
}

std::string ProgramEnvironment::read_setting(const SettingsFile& file) const {
    return qv::read_setting(folder_of(file), file);
}

bool ProgramEnvironment::write_setting(Form& window, const SettingsFile& file, std::string_view value) const {
    return write_settings(window, {{file, value}});
}

// All values go through one FileWrites, so a single result covers the whole group.
bool ProgramEnvironment::write_settings(Form& window, std::initializer_list<SettingValue> values) const {
    return files_written_or_told({&window}, [&](FileWrites& writes) {
        for (const SettingValue& v : values)
            writes.write(v.file.name, [&] { qv::write_setting(folder_of(v.file), v.file, v.value); });
    });
}

void ProgramEnvironment::write_setting_on_the_way_out(Form& window, const SettingsFile& file,
                                                      std::string_view value) const {
    written_on_the_way_out({&window}, file.name, [&] { qv::write_setting(folder_of(file), file, value); });
}

}  // namespace qv
