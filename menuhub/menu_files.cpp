#include "menuhub/menu_files.h"

#include "common/record_file.h"

namespace qv::menuhub {

std::size_t extend_with_blank_records(const std::filesystem::path& path, const Layout& layout, std::size_t records) {
    RecordFile file(path, layout);
    return append_blank_records(file, records, Record(layout).bytes());
}

}  // namespace qv::menuhub
