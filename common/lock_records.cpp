#include "common/lock_records.h"

namespace qv::lock_record {

std::string record(bool held) {
    std::string r(RECORD_LENGTH, '\0');
    r.replace(LOCK_FIELD.offset, LOCK_FIELD.width, fit_cp932(held ? HELD_MARK : "", LOCK_FIELD.width));
    return r;
}

bool is_free(std::string_view file_bytes) {
    return trim_cp932(file_bytes.substr(0, LOCK_FIELD.width)).empty();
}

}  // namespace qv::lock_record
