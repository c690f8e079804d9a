#include "runtime/platform.h"

#include "common/sjis_text.h"
#include "runtime/names.h"

namespace qv {

std::string normalise_program_name(const std::string& file_name) {
    std::string name = trimmed(file_name);
    if (name.size() > 4) {
        if (same_name(std::string_view(name).substr(name.size() - 4), ".exe")) name.resize(name.size() - 4);
    }
    // Only a bare name of the program folder: no folders, no way out of it.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
        name.find('\0') != std::string::npos)
        return {};
    return name;
}

}  // namespace qv
