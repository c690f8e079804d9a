#pragma once
// Finding an examinee's visits by examinee number over the index files of a data folder: the highest
// issued number (IDNO), which the menu's counter shows and every lookup bounds its numbers by, the
// head record of each number (RECO) and the visit chain of the head record in DATA.
#include "common/visit_reader.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace qv {

// A record of the index files or DATA that another workstation holds is read again by `retry`, that record
// alone; one still held after it is HeldInScan naming its file (at once with an empty retry).

// The highest issued examinee number of the data folder: IDNO read from its first record up to its
// first blank one. 0 for an empty or missing IDNO, which is not created.
long read_highest_issued_id(const std::filesystem::path& data_folder, const BusyRetry& retry);

// The DATA records of examinee `number`'s visits, in chain order (oldest first); empty when the head
// record lies beyond DATA. Nothing when the number names no examinee: below 1, above the highest issued
// number, or without a head record in RECO. Missing index files read as empty and are not created.
std::optional<std::vector<long>> visits_of_examinee(const std::filesystem::path& data_folder, long number,
                                                    const BusyRetry& retry);

}  // namespace qv
