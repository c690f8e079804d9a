/*
 * Builds the paths of the data folder and its files from the state's current DATA_DRIVE at each
 * call.
 */
#include "labedit/data_files.h"

#include "common/data_path.h"

namespace qv::labedit {

std::filesystem::path labfile(const LabeditState& state, std::string_view name) {
    return data_path(state.DATA_DRIVE, "LABFILES\\" + std::string(name));
}

std::filesystem::path data_folder(const LabeditState& state) { return data_path(state.DATA_DRIVE, "LABFILES"); }

}  // namespace qv::labedit
