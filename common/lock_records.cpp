/*
 * Builds, tests and takes the lock kept in record 1 of a lock file. take() reads the record, asks
 * is_free() and writes what record() builds, all inside one hold on that record.
 */
#include "common/lock_records.h"

#include "common/record_file.h"
#include "common/runtime_error.h"

#include <unistd.h>
#include <cerrno>

namespace qv::lock_record {

std::string record(bool held, std::string_view held_text) {
    std::string r(RECORD_LENGTH, '\0');
    r.replace(LOCK_FIELD.offset, LOCK_FIELD.width, fit_cp932(held ? held_text : "", LOCK_FIELD.width));
    return r;
}

bool is_free(std::string_view file_bytes) { return trim_cp932(file_bytes.substr(0, LOCK_FIELD.width)).empty(); }

TakeResult take(const std::filesystem::path& path, std::string_view held_text) {
    RecordFile file(path, RECORD_LENGTH, OpenMode::read_write);
    TakeResult result;
    file.hold_record(1, [&] {
        // The file may be empty or shorter than a record: what it holds of record 1 is the lock.
        std::string bytes(RECORD_LENGTH, '\0');
        const ssize_t got = ::pread(file.fd(), bytes.data(), bytes.size(), 0);
        if (got < 0) throw_errno(errno, "read " + file.path().string());
        // Only the bytes really read are judged, not the buffer's zero filling; an empty file
        // leaves none and is free.
        bytes.resize(static_cast<std::size_t>(got));
        if (!is_free(bytes)) {
            // Padded back to a full record so that the lock field can be read from a short file.
            bytes.resize(RECORD_LENGTH, '\0');
            result.found = field_bytes::get(bytes, LOCK_FIELD);
            return;
        }
        file.write_bytes(1, record(true, held_text));
        result.taken = true;
    });
    return result;
}

}  // namespace qv::lock_record
