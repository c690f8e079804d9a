#include "runtime/platform.h"

#include <cctype>

namespace qv {

std::string normalise_program_name(const std::string& file_name) {
    auto blank = [](unsigned char c) { return c == ' ' || c == '\t'; };
    std::size_t a = 0, b = file_name.size();
    while (a < b && blank(file_name[a])) ++a;
    while (b > a && blank(file_name[b - 1])) --b;
    std::string name = file_name.substr(a, b - a);
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".exe") name.resize(name.size() - 4);
    }
    // Only a bare name of the program folder: no folders, no way out of it.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
        name.find('\0') != std::string::npos)
        return {};
    return name;
}

}  // namespace qv
