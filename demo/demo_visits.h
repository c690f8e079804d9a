#pragma once
// The visit record files, their companions, the index files and the roster files of a plan.
#include <filesystem>

#include "demo/demo_people.h"

namespace qv::demo {

// Writes DATA, TUKETA, TUKETA_2, TUKE_2021, KENS, KAIGO_DAT, SIND2, SIND, TOKU, TOKU_2, INSATU_KAIGO and
// WBCC\WBCC_n, then IDNO, RECO and the roster files. Returns the number of deleted visits.
long write_visit_files(const std::filesystem::path& labfiles, const Plan& plan, Random& random);

}  // namespace qv::demo
