#pragma once
// Where a program runs: its program folder, which is the folder of its executable whatever folder it
// was started from, and the data-drive prefix of its DDRR, from which every data path is built.
#include "common/settings_files.h"

#include <filesystem>
#include <initializer_list>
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
    // The only writes of a setting a program makes, each on a person's action in `window` (action_write.h): a
    // record another workstation holds is tried again, the window paused while it waits; still held, ＢＵＳＹ names
    // its file and it is not written. True when stored: the caller takes the value only then. (Start-up, the
    // demonstration folder and the tests write a setting through qv::write_setting.)
    [[nodiscard]] bool write_setting(Form& window, const SettingsFile& file, std::string_view value) const;
    // Several settings in one action, in order, on the one deadline; the first still held stops it.
    struct SettingValue {
        const SettingsFile& file;
        std::string_view value;
    };
    [[nodiscard]] bool write_settings(Form& window, std::initializer_list<SettingValue> values) const;
    // The write of a setting on a road that ends the program whatever it answers (a log-off): the same retry, a
    // record still held, or any other failure of the write, told to no one.
    void write_setting_on_the_way_out(Form& window, const SettingsFile& file, std::string_view value) const;

private:
    std::filesystem::path program_folder_;
    std::string data_drive_;
    // data_folder() of the current prefix, built once for each prefix: every file of the data folder is
    // named from it.
    std::filesystem::path data_folder_;
};

}  // namespace qv
