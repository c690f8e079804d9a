/*
 * Lays out a scratch program folder for a test and moves settings and raw bytes in and out of it.
 * LABFILES is made during construction, before a test can write there.
 */
#include "testsupport/program_folder.h"

#include "common/data_drive.h"
#include "common/runtime_support.h"

namespace qv::testsupport {

void install_runtime_support(const std::filesystem::path& system) {
    for (const auto& support : runtime_support::files()) {
        // Only the first candidate path is made; the list must hold at least one, as front() needs
        // an element.
        const std::filesystem::path file = runtime_support::candidates(support, system).front();
        std::filesystem::create_directories(file.parent_path());
        put_bytes(file, "");
    }
}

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
