#pragma once
// Lock records: the first 20 bytes of record 1 of a lock file in the data folder, "CHECH" while the
// owning program runs, blank (or an empty file) when free. The programs that run for one user at a
// time check them in at start-up; the menu blanks every lock of the suite on request.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/layout.h"
#include "common/settings_files.h"

namespace qv {

namespace lock_record {
// Lock files are opened without a record length.
inline constexpr std::size_t RECORD_LENGTH = DEFAULT_RECORD_LENGTH;
inline constexpr Field LOCK_FIELD{"LOCK_FIELD", 0, 20};
inline constexpr Field FIELDS[] = {LOCK_FIELD};
inline constexpr Layout LAYOUT{"LOCK", RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());

inline constexpr std::string_view HELD_MARK = "CHECH";

// Record 1 as a program writes it: the lock field (held, as the program marks it, or blank), zero bytes
// after it.
std::string record(bool held, std::string_view held_text = HELD_MARK);
// Free when the file is empty or the field holds only half-width and full-width blanks; any other
// content, not only "CHECH", means held. `file_bytes` is the file's content (or its first record).
bool is_free(std::string_view file_bytes);

struct TakeResult {
    bool taken = false;  // the lock was free and is now written held by this program
    std::string found;   // the lock field as found, trimmed ("" when free)
};
// Checks the lock file at `path` and takes it in one step, under an exclusive lock on record 1, so that
// two programs starting at the same instant cannot both get in. A held lock is left as it is. The file
// must exist (RuntimeError as for an open; 75 while another program is taking it).
TakeResult take(const std::filesystem::path& path, std::string_view held_text = HELD_MARK);
}  // namespace lock_record

// The lock files of the programs of this system.
namespace lock_files {
inline constexpr std::string_view LABEDIT = "LBQ_CHE";
inline constexpr std::string_view SHEETGEN = "PSLOCK";
inline constexpr std::string_view SHEETSPEC = "PSLOCK_4";
inline constexpr std::string_view SHEETWORK = "PSLOCK_5";
}  // namespace lock_files

// Where a lock file that the menu releases lies: the data folder, or the folder that the pointer
// file DATA_B or DATA_C of the program folder names.
enum class LockPlace { DataFolder, DataBFolder, DataCFolder };

struct SuiteLock {
    std::string_view name;
    LockPlace place;
    // Written even when the file is missing or empty (a missing one is then created).
    bool written_when_empty;
};

// Every lock of the suite, in the order the menu's lock release blanks them.
inline constexpr SuiteLock RELEASE_LOCKS[] = {
    {"CHEC", LockPlace::DataFolder, false},
    {lock_files::LABEDIT, LockPlace::DataFolder, false},
    {lock_files::SHEETGEN, LockPlace::DataFolder, false},
    {"NEB_CHE", LockPlace::DataFolder, false},
    {"PSLOCK_2", LockPlace::DataFolder, false},
    {"PSLOCK_3", LockPlace::DataFolder, false},
    {lock_files::SHEETSPEC, LockPlace::DataFolder, false},
    {lock_files::SHEETWORK, LockPlace::DataFolder, false},
    {"MEMOC", LockPlace::DataFolder, false},
    {"HAKK_CHE", LockPlace::DataFolder, false},
    {"HAKK_CHE", LockPlace::DataBFolder, true},
    {"N_CHIN_CHE", LockPlace::DataFolder, false},
    {"N_CHIN_CHE", LockPlace::DataCFolder, true},
    {"SYUUKEI_CHE", LockPlace::DataFolder, false},
    {"MURVEN_CHE", LockPlace::DataFolder, false},
    {"TALPIN_CHE", LockPlace::DataFolder, false},
    {"resulttable_CHE", LockPlace::DataFolder, false},
    {"KENSAKU_1", LockPlace::DataFolder, false},
};

}  // namespace qv
