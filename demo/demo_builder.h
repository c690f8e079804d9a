#pragma once
// Lays out a program folder for the suite: the data-drive prefix file, the sound files and, unless
// only the program folder's own files are asked for, a demonstration data folder LABFILES with the
// masters of a small clinic and its examinees' visits. The same seed gives the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/dates.h"

namespace qv::demo {

struct Options {
    std::uint64_t seed = 20240401;
    // Examinees of the demonstration data, each with one to six visits.
    long examinees = 300;
    // When above 0: exactly this many visits (four a examinee), for large folders.
    long visits = 0;
    // The data-drive prefix written to DDRR.
    std::string prefix;
    // False: only the program folder's own files (DDRR, sounds), no LABFILES.
    bool data_folder = true;
    // Keep a data folder that already holds visits (what the user entered survives a restart).
    bool keep_existing_data = false;
    // The examination dates lie in this span.
    Date first_exam{2019, 4, 1};
    Date last_exam{2024, 3, 29};
};

struct Summary {
    long examinees = 0;
    long visits = 0;
    long deleted_visits = 0;
    bool kept_existing_data = false;
};

Summary build_demo(const std::filesystem::path& folder, const Options& options = {});

// For a data-drive prefix folder without a data folder: lays out an empty LABFILES with its
// sub-folders, as the start-up makes them, so that the programs find their data folder and the menu's
// first start copies its first-run masters into it. False, changing nothing, when the folder has a
// data folder (whatever the case of its name).
bool lay_out_empty_data_folder(const std::filesystem::path& prefix_folder);

// The sound files of the program folder: CP.WAV (a refused entry) and DP.wav.
inline constexpr const char* CP_WAV = "CP.WAV";
inline constexpr const char* DP_WAV = "DP.wav";
void write_sounds(const std::filesystem::path& program_folder);

}  // namespace qv::demo
