#include "demo/demo_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "common/data_drive.h"
#include "common/data_folders.h"
#include "common/data_path.h"
#include "common/layouts_sheet.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "demo/demo_masters.h"
#include "demo/demo_people.h"
#include "demo/demo_visits.h"

namespace qv::demo {

namespace {

inline constexpr std::string_view kFacility = "みどり台内科クリニック";

// A short tone as 16-bit mono PCM, faded in and out so that it does not click.
void write_wav(const std::filesystem::path& path, std::initializer_list<std::pair<double, double>> notes) {
    constexpr int rate = 22050;
    std::vector<std::int16_t> samples;
    for (const auto& [frequency, seconds] : notes) {
        const int n = static_cast<int>(seconds * rate);
        const int fade = rate / 200;
        for (int i = 0; i < n; ++i) {
            const double envelope = std::min({1.0, double(i) / fade, double(n - 1 - i) / fade});
            const double x = std::sin(2 * std::numbers::pi * frequency * i / rate) * envelope * 0.5;
            samples.push_back(static_cast<std::int16_t>(std::lround(x * 32767)));
        }
    }
    std::string bytes;
    auto u32 = [&](std::uint32_t v) {
        for (int b = 0; b < 4; ++b) bytes += static_cast<char>((v >> (8 * b)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        for (int b = 0; b < 2; ++b) bytes += static_cast<char>((v >> (8 * b)) & 0xFF);
    };
    const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    u32(36 + data_size);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);  // bytes a second
    u16(2);         // bytes a frame
    u16(16);        // bits a sample
    bytes += "data";
    u32(data_size);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw RuntimeError(err::path_not_found, "cannot write " + path.string());
}

void write_settings(const std::filesystem::path& program_folder, const std::filesystem::path& labfiles) {
    write_setting(program_folder, settings::SISETUMEI, kFacility);
    write_setting(labfiles, settings::IN_DATA, "1");
    write_setting(labfiles, settings::INSATU_MAIN, "2");
    write_setting(labfiles, settings::KENSIN_MIKA, "1");
    write_setting(labfiles, settings::LABEDIT_KENSUU, "100");
    RecordFile salt(labfiles / vorer_mokuhyo::FILE_NAME, vorer_mokuhyo::LAYOUT, OpenMode::create);
    salt.write_bytes(1, vorer_mokuhyo::record("7.5", "6.5"));
    // sheetwork lists the workplace check-ups: 事業所健診 and 雇入時健診 (list positions 2 and 5), prints
    // every row of its sheet and signs it with the clinic's defaults.
    Record chosen(checkup_choice::KENSIN_JIG);
    chosen.set(checkup_choice::CHECKUP_CHOICE, "2", 1);
    chosen.set(checkup_choice::CHECKUP_CHOICE, "5", 2);
    for (std::size_t n = 3; n <= checkup_choice::CHOICES; ++n) chosen.set(checkup_choice::CHECKUP_CHOICE, "0", n);
    write_first_record(labfiles / checkup_choice::KENSIN_JIG.name, chosen);
    Record switches(toku_ck_2::LAYOUT);
    for (std::size_t i = 1; i <= toku_ck_2::SWITCHES; ++i) switches.set(toku_ck_2::ROW_SWITCH, "1", i);
    write_first_record(labfiles / toku_ck_2::FILE_NAME, switches);
    Record defaults(dantaimei_5::LAYOUT);
    defaults.set(dantaimei_5::DEFAULT_TITLE, "院長");
    defaults.set(dantaimei_5::DEFAULT_DOCTOR_NAME, "山本 健一");
    defaults.set(dantaimei_5::DEFAULT_INSTITUTION, kFacility);
    write_first_record(labfiles / dantaimei_5::FILE_NAME, defaults);
    // sheetspec lists the specific check-up 特定健診 (list position 1), prints every item and signs its
    // sheets with the same defaults.
    Record specific(checkup_choice::KENSIN_TOK);
    specific.set(checkup_choice::CHECKUP_CHOICE, "1", 1);
    for (std::size_t n = 2; n <= checkup_choice::CHOICES; ++n) specific.set(checkup_choice::CHECKUP_CHOICE, "0", n);
    write_first_record(labfiles / checkup_choice::KENSIN_TOK.name, specific);
    write_first_record(labfiles / toku_ck_2::TOKU_CK.name, Record(toku_ck_2::TOKU_CK, switches.bytes()));
    write_first_record(labfiles / dantaimei_4::FILE_NAME, Record(dantaimei_4::LAYOUT, defaults.bytes()));
    // sheetgen lists its 100 newest check-up visits, prints the clinic's name on its sheets and keeps the
    // metabolic-syndrome criteria of the Japanese guideline.
    write_setting(labfiles, settings::KENSUU_KEN, "100");
    RecordFile(labfiles / kikanmei_1::FILE_NAME, kikanmei_1::RECORD_LENGTH, OpenMode::create)
        .write_bytes(1, fit_cp932(kFacility, 300) + std::string(700, ' '));
    Record limits(metabo_h::LAYOUT);
    const char* const kLimits[metabo_h::LIMITS] = {"85", "90", "25", "110", "6.0", "150", "40", "130", "85"};
    for (std::size_t k = 1; k <= metabo_h::LIMITS; ++k) limits.set(metabo_h::LIMIT, kLimits[k - 1], k);
    write_first_record(labfiles / metabo_h::FILE_NAME, limits);
    // Empty lock files: free, and from now on the programs that run for one user at a time use them.
    for (std::string_view lock :
         {lock_files::LABEDIT, lock_files::SHEETGEN, lock_files::SHEETSPEC, lock_files::SHEETWORK}) {
        std::ofstream(labfiles / lock, std::ios::binary | std::ios::trunc);
    }
}

}  // namespace

bool lay_out_empty_data_folder(const std::filesystem::path& prefix_folder) {
    if (std::filesystem::is_directory(resolve_path(prefix_folder / data_folder_names.front()))) return false;
    ensure_data_folders(prefix_folder);
    return true;
}

void write_sounds(const std::filesystem::path& program_folder) {
    write_wav(program_folder / CP_WAV, {{988.0, 0.09}, {659.0, 0.14}});
    write_wav(program_folder / DP_WAV, {{880.0, 0.12}});
}

Summary build_demo(const std::filesystem::path& folder, const Options& options) {
    // DDRR holds 50 bytes: a longer prefix would be cut and name another folder.
    if (sjis_width(options.prefix) > static_cast<int>(settings::DDRR.field.width)) {
        throw RuntimeError(err::illegal_call, "the data-drive prefix is longer than 50 bytes: " + options.prefix);
    }
    std::filesystem::create_directories(folder);
    write_data_drive(folder, options.prefix);
    write_sounds(folder);
    write_first_run_masters(folder / "KOTAIHENDOU");
    Summary summary;
    if (!options.data_folder) return summary;

    const std::filesystem::path labfiles = folder / "LABFILES";
    if (options.keep_existing_data && std::filesystem::exists(labfiles / "DATA")) {
        summary.kept_existing_data = true;
        return summary;
    }
    ensure_data_folders(folder);
    write_masters(labfiles);
    write_settings(folder, labfiles);

    Random random(options.seed);
    const Plan plan = make_plan(options, random);
    summary.examinees = static_cast<long>(plan.examinees.size());
    summary.visits = static_cast<long>(plan.visits.size());
    summary.deleted_visits = write_visit_files(labfiles, plan, random);
    return summary;
}

}  // namespace qv::demo
