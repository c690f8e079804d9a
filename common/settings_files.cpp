#include "common/settings_files.h"

#include "common/record_file.h"

namespace qv {

namespace {

// The writers fill a fresh record buffer: fields first, zero bytes after them.
std::string zero_record(std::size_t length) { return std::string(length, '\0'); }

void put(std::string& record, const Field& f, std::string_view value, std::size_t i = 1) {
    record.replace(f.offset_of(i), f.width, fit_cp932(value, f.width));
}

}  // namespace

std::string settings_record(const SettingsFile& file, std::string_view value) {
    std::string record = zero_record(file.record_length);
    put(record, file.field, value);
    return record;
}

std::optional<std::string> read_record_one(const std::filesystem::path& path, std::size_t record_length,
                                           OpenMode mode) {
    std::optional<RecordFile> opened;
    if (mode == OpenMode::read_only) opened = open_existing(path, record_length);
    else opened.emplace(path, record_length, mode);
    if (!opened) return std::nullopt;
    RecordFile& file = *opened;
    const std::uint64_t size = file.size();
    if (size == 0) return std::nullopt;
    if (size >= record_length) return file.read_bytes(1);
    RecordFile whole(file.path(), static_cast<std::size_t>(size), OpenMode::read_only);
    std::string bytes = whole.read_bytes(1);
    bytes.resize(record_length, ' ');
    return bytes;
}

std::optional<Record> read_first_record(const std::filesystem::path& path, const Layout& layout) {
    std::optional<std::string> bytes = read_record_one(path, layout.record_length);
    if (!bytes) return std::nullopt;
    return Record(layout, *bytes);
}

void write_first_record(const std::filesystem::path& path, const Record& record) {
    RecordFile file(path, record.layout());
    file.write(1, record);
}

std::string read_setting(const std::filesystem::path& folder, const SettingsFile& file) {
    // Reading never creates the file: a missing one (a read-only share, a fresh folder) is the default.
    const std::optional<std::string> record = read_record_one(folder / file.name, file.record_length);
    if (!record) return std::string(file.default_value);
    return field_bytes::get(*record, file.field);
}

void write_setting(const std::filesystem::path& folder, const SettingsFile& file, std::string_view value) {
    RecordFile f(folder / file.name, file.record_length, OpenMode::create);
    f.write_bytes(1, settings_record(file, value));
}

namespace vorer_mokuhyo {

std::string record(std::string_view men, std::string_view women) {
    std::string r = zero_record(LAYOUT.record_length);
    for (std::size_t i = 1; i <= TARGET.count; ++i) put(r, TARGET, i == 1 ? men : i == 2 ? women : "", i);
    return r;
}

}  // namespace vorer_mokuhyo

}  // namespace qv
