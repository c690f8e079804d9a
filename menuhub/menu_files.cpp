#include "menuhub/menu_files.h"

#include "common/record_file.h"

namespace qv::menuhub {

std::size_t extend_with_blank_records(const std::filesystem::path& path, const Layout& layout, std::size_t records) {
    RecordFile file(path, layout);
    return append_blank_records(file, records, Record(layout).bytes());
}

std::string trim_right(std::string_view text) {
    static constexpr std::string_view kFullBlank = "　";
    for (;;) {
        if (text.ends_with(' ')) text.remove_suffix(1);
        else if (text.ends_with(kFullBlank)) text.remove_suffix(kFullBlank.size());
        else return std::string(text);
    }
}

}  // namespace qv::menuhub
