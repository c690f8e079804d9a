#include "common/data_drive.h"

#include "common/record_file.h"

namespace qv {

namespace {
const std::filesystem::path ddrr_name = "DDRR";
}

std::string read_data_drive(const std::filesystem::path& program_folder) {
    RecordFile file(program_folder / ddrr_name, ddrr_layout);
    if (file.size() == 0) return {};
    // Only the prefix carries meaning: a file shorter than a record (written by another tool) still
    // gives its prefix.
    if (file.size() < ddrr_layout.record_length) {
        RecordFile whole(file.path(), static_cast<std::size_t>(file.size()), OpenMode::read_only);
        return Record(ddrr_layout, whole.read_bytes(1)).get(ddrr_fields[0]);
    }
    return file.read(1, ddrr_layout).get(ddrr_fields[0]);
}

void write_data_drive(const std::filesystem::path& program_folder, std::string_view prefix) {
    RecordFile file(program_folder / ddrr_name, ddrr_layout);
    Record record(ddrr_layout);
    record.set(ddrr_fields[0], prefix);
    file.write(1, record);
}

}  // namespace qv
