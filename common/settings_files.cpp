#include "common/settings_files.h"

#include "common/file_stamp.h"
#include "common/record_file.h"

#include <cerrno>
#include <mutex>
#include <unordered_map>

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

namespace {

// A setting is read afresh at every step that uses it, since another workstation may have changed it, but
// a window that is opened again and again mostly finds it as it was: record 1 is kept beside the stamp of
// its file, and read again only when the stamp has moved. A missing file is kept beside its folder's
// stamp, which creating the file (under any case of its name) moves. Only settled stamps are kept
// (file_stamp.h); a file found under another case of its name is read each time.
class SettingRecords {
public:
    std::optional<std::string> read(const std::filesystem::path& path, std::size_t record_length) {
        const std::string key = path.string();
        const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
        const std::optional<Kept> kept = find(key, record_length);
        // A file missing before is looked for by its folder's stamp alone.
        if (kept && kept->missing && FileStamp::of_path(folder.c_str()) == kept->stamp) return std::nullopt;
        std::optional<FileStamp> stamp = FileStamp::of_path(path.c_str());
        const bool missing = !stamp && errno == ENOENT;
        if (missing) stamp = FileStamp::of_path(folder.c_str());
        if (!stamp) return read_record_one(path, record_length);  // the read names the failure
        if (kept && kept->missing == missing && kept->stamp == *stamp) return kept->record;
        std::optional<std::string> record = read_record_one(path, record_length);
        // A file that another case of the name found is not what the folder's stamp speaks for.
        if (stamp->settled() && !(missing && record)) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (kept_.size() >= kMaxFiles) kept_.clear();
            kept_.insert_or_assign(key, Kept{*stamp, missing, record_length, record});
        }
        return record;
    }

private:
    static constexpr std::size_t kMaxFiles = 64;
    struct Kept {
        FileStamp stamp;  // the file's, or the folder's for a missing file
        bool missing;
        std::size_t record_length;
        std::optional<std::string> record;
    };
    std::optional<Kept> find(const std::string& key, std::size_t record_length) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = kept_.find(key);
        if (it == kept_.end() || it->second.record_length != record_length) return std::nullopt;
        return it->second;
    }
    std::mutex mutex_;
    std::unordered_map<std::string, Kept> kept_;
};

SettingRecords& setting_records() {
    static SettingRecords records;
    return records;
}

}  // namespace

std::string read_setting(const std::filesystem::path& folder, const SettingsFile& file) {
    // Reading never creates the file: a missing one (a read-only share, a fresh folder) is the default.
    const std::optional<std::string> record = setting_records().read(folder / file.name, file.record_length);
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
