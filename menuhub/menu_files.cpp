#include "menuhub/menu_files.h"

#include "common/record_file.h"

namespace qv::menuhub {

void extend_with_blank_records(const std::filesystem::path& path, const Layout& layout, std::size_t records,
                               const std::function<void(std::size_t)>& before_write) {
    RecordFile file(path, layout);
    const Record blank(layout);
    for (std::size_t n = file.record_count() + 1; n <= records; ++n) {
        if (before_write) before_write(n);
        if (file.record_count() >= n) continue;
        file.write(n, blank);
    }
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
