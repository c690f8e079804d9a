#pragma once
// The one-record settings and pointer files of the program folder and of the data folder. Each uses
// record 1 only; its fields are text, left-aligned and blank-padded, and the bytes after the fields
// are zero bytes as the writers leave them (a file opened without a record length has 256-byte
// records). A file without a record means the reader's default.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/layout.h"
#include "common/record_file.h"

#include <optional>

namespace qv {

// Where a settings file lies: the program folder (the current folder of every program, one file per
// workstation) or the data folder LABFILES under the data-drive prefix (shared).
enum class SettingsPlace { ProgramFolder, DataFolder };

// The record length of a file opened without one.
inline constexpr std::size_t DEFAULT_RECORD_LENGTH = 256;

// A settings file whose record 1 holds one text field at offset 0.
struct SettingsFile {
    std::string_view name;  // the file name as stored
    SettingsPlace place;
    std::size_t record_length;
    Field field;
    std::string_view default_value;  // what a file without a record stands for
};

namespace settings {
using enum SettingsPlace;
inline constexpr std::size_t POINTER_WIDTH = 200;

// Program folder.
// The data-drive prefix that every data path is built from (data_path(prefix, "LABFILES\\...")).
inline constexpr SettingsFile DDRR{"DDRR", ProgramFolder, DEFAULT_RECORD_LENGTH, {"DATA_DRIVE_PREFIX", 0, 50}, ""};
inline constexpr SettingsFile SISETUMEI{
    "SISETUMEI", ProgramFolder, DEFAULT_RECORD_LENGTH, {"FACILITY_FIELD", 0, 100}, ""};
inline constexpr SettingsFile DATA_P{
    "DATA_P", ProgramFolder, DEFAULT_RECORD_LENGTH, {"DB_FOLDER", 0, POINTER_WIDTH}, ""};
inline constexpr SettingsFile DATA_B{
    "DATA_B", ProgramFolder, DEFAULT_RECORD_LENGTH, {"WBC_FOLDER", 0, POINTER_WIDTH}, ""};
inline constexpr SettingsFile DATA_C{
    "DATA_C", ProgramFolder, DEFAULT_RECORD_LENGTH, {"SEDIMENT_FOLDER", 0, POINTER_WIDTH}, ""};
inline constexpr SettingsFile DATA_T{
    "DATA_T", ProgramFolder, DEFAULT_RECORD_LENGTH, {"ROUTINE_DESTINATION", 0, POINTER_WIDTH}, ""};
inline constexpr SettingsFile DATA_K{
    "DATA_K", ProgramFolder, DEFAULT_RECORD_LENGTH, {"MASTER_FOLDER", 0, POINTER_WIDTH}, ""};
// The report programs' list count (labedit's file of the same name lies in the data folder).
inline constexpr SettingsFile REPORT_KENSUU{
    "KENSUU", ProgramFolder, DEFAULT_RECORD_LENGTH, {"ROW_LIMIT", 0, 200}, "100"};
inline constexpr SettingsFile KENSUU_EN{"KENSUU_EN", ProgramFolder, DEFAULT_RECORD_LENGTH, {"ROW_LIMIT", 0, 200}, "50"};

// Data folder.
inline constexpr SettingsFile LABEDIT_KENSUU{"KENSUU", DataFolder, DEFAULT_RECORD_LENGTH, {"ROW_LIMIT", 0, 200}, "100"};
inline constexpr SettingsFile KENSUU_JIG{
    "KENSUU_JIG", DataFolder, DEFAULT_RECORD_LENGTH, {"LIST_COUNT_FIELD", 0, 200}, "50"};
inline constexpr SettingsFile KENSUU_KEN{"KENSUU_KEN", DataFolder, DEFAULT_RECORD_LENGTH, {"ROW_LIMIT", 0, 200}, "100"};
// "1" online, "2" manual data entry.
inline constexpr SettingsFile IN_DATA{"IN_DATA", DataFolder, 2000, {"ENTRY_MODE", 0, 10}, "1"};
// "1" the B4 sheet, "2" the A4 sheet is the main report paper.
inline constexpr SettingsFile INSATU_MAIN{
    "INSATU_MAIN", DataFolder, DEFAULT_RECORD_LENGTH, {"PAPER_CHOICE", 0, 10}, "1"};
// "1" the check-up result guide prints the facility name, "0" it does not.
inline constexpr SettingsFile KENSIN_MIKA{"KENSIN_MIKA", DataFolder, 500, {"GUIDE_FACILITY_OPTION", 0, 10}, ""};

inline constexpr SettingsFile ALL[] = {
    DDRR,      SISETUMEI,      DATA_P,     DATA_B,     DATA_C,  DATA_T,      DATA_K,      REPORT_KENSUU,
    KENSUU_EN, LABEDIT_KENSUU, KENSUU_JIG, KENSUU_KEN, IN_DATA, INSATU_MAIN, KENSIN_MIKA,
};
}  // namespace settings

// Record 1 of a one-record file: its bytes, `record_length` long; nothing when the file is empty or
// missing. A file shorter than one record (written by another tool) reads as its bytes padded with
// blanks. Read-only (the default) never creates the file; the creating mode creates a missing one empty.
std::optional<std::string> read_record_one(const std::filesystem::path& path, std::size_t record_length,
                                           OpenMode mode = OpenMode::read_only);
// The same as a record of `layout`.
std::optional<Record> read_first_record(const std::filesystem::path& path, const Layout& layout);
// Writes record 1, creating a missing file.
void write_first_record(const std::filesystem::path& path, const Record& record);

// Record 1 of a settings file holding `value` in its field, zero bytes after the field.
std::string settings_record(const SettingsFile& file, std::string_view value);

// The field of record 1, trimmed, from the file in `folder` (the program folder or the data folder, as
// the file's place says); the file's default when it holds no record or is missing (reading never creates
// it, so that a read-only share reads as usual). A field of blanks gives "", not the default; a short file
// reads as padded with blanks (read_record_one).
std::string read_setting(const std::filesystem::path& folder, const SettingsFile& file);
// Writes record 1 with `value` in the field (a missing file is created).
void write_setting(const std::filesystem::path& folder, const SettingsFile& file, std::string_view value);

// The report programs' saved section choices (program folder): four 10-byte fields of record 1, the list
// positions chosen for the sections 生化学検査, 血液･免疫, 生理検査 and 一般検査 as decimal text (0: none).
namespace section_choice {
inline constexpr std::size_t SECTIONS = 4;
inline constexpr Field SECTION_CHOICE{"SECTION_CHOICE", 0, 10, SECTIONS, 10};
inline constexpr Field FIELDS[] = {SECTION_CHOICE};
// The attending doctors'.
inline constexpr Layout TANTOU_B{"TANTOU_B", DEFAULT_RECORD_LENGTH, FIELDS};
static_assert(TANTOU_B.valid());
// The examiners'.
inline constexpr Layout KENSAS_B{"KENSAS_B", DEFAULT_RECORD_LENGTH, FIELDS};
}  // namespace section_choice

// Salt-intake targets: ten 10-byte fields, the first two for men and women.
namespace vorer_mokuhyo {
inline constexpr std::string_view FILE_NAME = "VORER_MOKUHYO";
inline constexpr Field TARGET{"TARGET", 0, 10, 10, 10};
inline constexpr Field SALT_TARGET_1{"SALT_TARGET_1", 0, 10};
inline constexpr Field SALT_TARGET_2{"SALT_TARGET_2", 10, 10};
inline constexpr Field FIELDS[] = {TARGET, SALT_TARGET_1, SALT_TARGET_2};
inline constexpr Layout LAYOUT{FILE_NAME, DEFAULT_RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
// What the screens show for an empty target.
inline constexpr std::string_view MEN_DEFAULT = "7.5";
inline constexpr std::string_view WOMEN_DEFAULT = "6.5";
// Record 1 as the menu writes it: the two targets, fields 3 to 10 blank, zero bytes after them.
std::string record(std::string_view men, std::string_view women);
}  // namespace vorer_mokuhyo

// The seven user-named added items: their names, and their limits (the same for both sexes).
namespace zou_tuketa {
inline constexpr std::string_view FILE_NAME = "ZOU_TUKETA";
inline constexpr std::size_t RECORD_LENGTH = 1500;
inline constexpr std::size_t ITEM_COUNT = 7;
inline constexpr Field EXTRA_NAME{"EXTRA_NAME", 0, 200, ITEM_COUNT, 200};
inline constexpr Field FIELDS[] = {EXTRA_NAME};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace zou_tuketa

namespace zou_tuke_kijun {
inline constexpr std::string_view FILE_NAME = "ZOU_TUKE_KIJUN";
inline constexpr std::size_t RECORD_LENGTH = 1500;
inline constexpr Field EXTRA_LOW{"EXTRA_LOW", 0, 100, zou_tuketa::ITEM_COUNT, 200};
inline constexpr Field EXTRA_HIGH{"EXTRA_HIGH", 100, 100, zou_tuketa::ITEM_COUNT, 200};
inline constexpr Field FIELDS[] = {EXTRA_LOW, EXTRA_HIGH};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace zou_tuke_kijun

}  // namespace qv
