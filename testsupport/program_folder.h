#pragma once
// A program folder as the suite lays it out for a test: DDRR naming the folder's own LABFILES by an
// absolute prefix, and the settings and raw files a test writes there.
#include "common/settings_files.h"
#include "testsupport/scratch_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv::testsupport {

// The run-time files that the menu's start looks for, made (empty) under `system`, so that it starts as installed.
void install_runtime_support(const std::filesystem::path& system);

class ProgramFolder {
public:
    ProgramFolder();

    std::filesystem::path program() const { return tmp_.path; }
    std::filesystem::path labfiles() const { return tmp_.path / "LABFILES"; }
    std::filesystem::path file(std::string_view name) const { return labfiles() / name; }
    // What DDRR holds: the folder's path and a slash.
    std::string prefix() const { return tmp_.path.string() + "/"; }

    // A one-record settings file, in the program folder or LABFILES as the file lies.
    void setting(const SettingsFile& file, std::string_view value) const;
    // A file of LABFILES holding exactly `bytes`, and a file's bytes.
    void write_bytes(std::string_view name, std::string_view bytes) const;
    std::string bytes(std::string_view name) const;

private:
    ScratchFolder tmp_{"qv-program"};
};

}  // namespace qv::testsupport
