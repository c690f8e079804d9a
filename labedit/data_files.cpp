#include "labedit/data_files.h"

#include "common/data_path.h"
#include "common/record_file.h"

namespace qv::labedit {

std::filesystem::path labfile(const LabeditState& state, std::string_view name) {
    return data_path(state.DATA_DRIVE, "LABFILES\\" + std::string(name));
}

std::filesystem::path data_folder(const LabeditState& state) { return data_path(state.DATA_DRIVE, "LABFILES"); }

std::optional<Record> read_first_record(const std::filesystem::path& path, const Layout& layout) {
    RecordFile file(path, layout);
    const std::uint64_t size = file.size();
    if (size == 0) return std::nullopt;
    if (size < layout.record_length) {
        RecordFile whole(file.path(), static_cast<std::size_t>(size), OpenMode::read_only);
        return Record(layout, whole.read_bytes(1));
    }
    return file.read(1, layout);
}

void write_first_record(const std::filesystem::path& path, const Record& record) {
    RecordFile file(path, record.layout());
    file.write(1, record);
}

}  // namespace qv::labedit
