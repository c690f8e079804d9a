#include "menuhub/menu_files.h"

#include "common/record_file.h"

namespace qv::menuhub {

std::optional<std::string> read_first_record_field(const std::filesystem::path& path, std::size_t record_length,
                                                   const Field& field) {
    RecordFile file(path, record_length);
    if (file.record_count() == 0) return std::nullopt;
    return field_bytes::get(file.read_bytes(1), field);
}

void write_first_record(const std::filesystem::path& path, std::size_t record_length, std::size_t width,
                        std::string_view value) {
    RecordFile file(path, record_length);
    file.write_bytes(1, fit_cp932(value, width));
}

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
    static constexpr std::string_view full_blank = "　";
    for (;;) {
        if (text.ends_with(' ')) text.remove_suffix(1);
        else if (text.ends_with(full_blank)) text.remove_suffix(full_blank.size());
        else return std::string(text);
    }
}

}  // namespace qv::menuhub
