#include "menuhub/menu_config.h"

#include "common/sjis_text.h"

#include <fstream>
#include <map>

namespace qv::menuhub {

MenuConfig load_menu_config(const std::filesystem::path& program_folder) {
    MenuConfig config;
    const std::map<std::string, std::string MenuConfig::*> keys = {
        {"MAINTENANCE_PASSWORD", &MenuConfig::maintenance_password},
        {"MAINTENANCE_TOKEN", &MenuConfig::maintenance_token},
        {"EXCHANGE_TOKEN", &MenuConfig::exchange_token},
        {"STOREWIPE_TOKEN", &MenuConfig::storewipe_token},
        {"TABLECOPY_TOKEN", &MenuConfig::tablecopy_token},
    };
    std::ifstream in(program_folder / kConfigFile);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (eq == std::string::npos || line.starts_with('#')) continue;
        const auto key = keys.find(trimmed(line.substr(0, eq)));
        if (key != keys.end()) config.*(key->second) = trimmed(line.substr(eq + 1));
    }
    return config;
}

}  // namespace qv::menuhub
