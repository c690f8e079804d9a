#pragma once
// The menu's own settings, kept in "menuhub.conf" in the program folder as key=value lines: the
// maintenance password and the start tokens that the maintenance programs expect on the clipboard.
// A missing file or key gives the defaults below; the started programs must agree on the tokens.
#include <filesystem>
#include <string>

namespace qv::menuhub {

inline constexpr const char* kConfigFile = "menuhub.conf";

struct MenuConfig {
    std::string maintenance_password = "75068";
    std::string maintenance_token = "QVMAINTAIN";     // 10 characters
    std::string exchange_token = "QVXCHNG";           // 7
    std::string storewipe_token = "QVSTORE-WIPE-GO";  // 15
    std::string tablecopy_token = "QVTABCOPY";        // 9
};

// Reads the settings file of the program folder. Unknown keys and lines without "=" are ignored;
// blanks around keys and values are removed.
MenuConfig load_menu_config(const std::filesystem::path& program_folder);

}  // namespace qv::menuhub
