#include "common/id_lookup.h"

#include "common/layouts_index.h"
#include "common/record_file.h"

namespace qv {

long read_highest_issued_id(const std::filesystem::path& data_folder) {
    const RecordFile idno_file(data_folder / idno::FILE_NAME, idno::RECORD_LENGTH);
    return highest_issued_id(idno_file);
}

}  // namespace qv
