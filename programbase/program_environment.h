#pragma once
// Where a program runs: its program folder, which is the folder of its executable whatever folder it
// was started from, and the data-drive prefix of its DDRR, from which every data path is built.
#include "common/settings_files.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

class Form;

class ProgramEnvironment {
public:
    // The environment of the running executable (program_folder() of the platform).
    static ProgramEnvironment of_executable();
    explicit ProgramEnvironment(std::filesystem::path program_folder);

    const std::filesystem::path& program_folder() const { return program_folder_; }
    // A file of the program folder by its stored name.
    std::filesystem::path program_file(std::string_view name) const;

    // DATA_DRIVE: the prefix that read_data_drive() read from DDRR; "" before.
    const std::string& data_drive() const { return data_drive_; }
    // Reads DDRR of the program folder (a missing DDRR is created empty) and keeps its prefix.
    const std::string& read_data_drive();
    void set_data_drive(std::string prefix);

    // prefix + `relative` as data_path joins them. A relative prefix (an empty one too) names a folder
    // of the program folder, never of the current folder.
    std::filesystem::path data_file(std::string_view relative) const;
    // prefix + "LABFILES", and prefix + "LABFILES\" + name.
    std::filesystem::path data_folder() const;
    std::filesystem::path lab_file(std::string_view name) const;

    // The one-record settings files, in the program folder or the data folder as each lies.
    std::filesystem::path folder_of(const SettingsFile& file) const;
    std::string read_setting(const SettingsFile& file) const;
    void write_setting(const SettingsFile& file, std::string_view value) const;
    // The same on a person's action in `window`: a record another workstation holds is tried again, the window
    // paused while it waits (retry_in).
    void write_setting(Form& window, const SettingsFile& file, std::string_view value) const;

private:
    std::filesystem::path program_folder_;
    std::string data_drive_;
    // data_folder() of the current prefix, built once for each prefix: every file of the data folder is
    // named from it.
    std::filesystem::path data_folder_;
};

}  // namespace qv
