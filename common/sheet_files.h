#pragma once
// The files that the check-up sheets (the workplace, specific and comprehensive sheets) read beside the
// visit files, and the rules they share over them: which check-ups a sheet program prints, the row
// switches, the default texts, and the examination date in the era form that the sheets print.
#include "common/layout.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// ---- SIND: the layout of SIND2 and two more judgement codes -------------------------------------
namespace sind {
inline constexpr std::string_view FILE_NAME = "SIND";
inline constexpr std::size_t RECORD_LENGTH = 2000;
inline constexpr Field STATUS_TEXT{"STATUS_TEXT", 35, 30, 9, 35};
inline constexpr Field STATUS_CODE{"STATUS_CODE", 65, 5, 9, 35};
inline constexpr Field NOTE_A{"NOTE_A", 530, 60, 7, 180};
inline constexpr Field NOTE_B{"NOTE_B", 590, 60, 7, 180};
inline constexpr Field MEMO_LINE{"MEMO_LINE", 650, 60, 7, 180};
inline constexpr Field SIND_CODE_1{"SIND_CODE_1", 1790, 5};
inline constexpr Field SIND_CODE_2{"SIND_CODE_2", 1795, 5};
inline constexpr Field FIELDS[] = {STATUS_TEXT, STATUS_CODE, NOTE_A, NOTE_B, MEMO_LINE, SIND_CODE_1, SIND_CODE_2};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
// STATUS_CODE(1): the ECG judgement; STATUS_CODE(4): the chest examination's.
inline constexpr std::size_t ECG_JUDGEMENT = 1;
inline constexpr std::size_t CHEST_JUDGEMENT = 4;
}  // namespace sind

// ---- The chosen check-ups of a sheet program: six 10-byte fields of record 1 --------------------
namespace checkup_choice {
inline constexpr std::string_view KENSIN_JIG = "KENSIN_JIG";  // the workplace sheet's
inline constexpr std::string_view KENSIN_TOK = "KENSIN_TOK";  // the specific sheet's
inline constexpr std::size_t RECORD_LENGTH = 256;
inline constexpr std::size_t CHOICES = 6;
inline constexpr Field CHECKUP_CHOICE{"CHECKUP_CHOICE", 0, 10, CHOICES, 10};
inline constexpr Field FIELDS[] = {CHECKUP_CHOICE};
inline constexpr Layout LAYOUT{KENSIN_JIG, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace checkup_choice

// The six chosen check-up numbers (entry 0 unused), trimmed as read.
struct CheckupChoices {
    std::array<std::string, checkup_choice::CHOICES + 1> choice;
    bool every = false;  // a program that prints every check-up and has no file of choices
    // A check-up belongs to the sheet program when one choice is above 0 and equals it.
    bool chosen(double checkup) const;
};

// ---- TOKU_CK_2: the workplace sheet's row switches, 45 fields of 3 bytes from byte 3 ------------
namespace toku_ck_2 {
inline constexpr std::string_view FILE_NAME = "TOKU_CK_2";
inline constexpr std::size_t RECORD_LENGTH = 1000;
inline constexpr std::size_t SWITCHES = 45;
inline constexpr Field ROW_SWITCH{"ROW_SWITCH", 3, 3, SWITCHES, 3};
inline constexpr Field FIELDS[] = {ROW_SWITCH};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace toku_ck_2

// ---- DANTAIMEI_5: the workplace sheet's default texts ------------------------------------------
namespace dantaimei_5 {
inline constexpr std::string_view FILE_NAME = "DANTAIMEI_5";
inline constexpr std::size_t RECORD_LENGTH = 2000;
inline constexpr Field DEFAULT_GROUP_NAME{"DEFAULT_GROUP_NAME", 0, 100};
inline constexpr Field DEFAULT_TITLE{"DEFAULT_TITLE", 100, 100};
inline constexpr Field DEFAULT_DOCTOR_NAME{"DEFAULT_DOCTOR_NAME", 200, 100};
inline constexpr Field DEFAULT_INSTITUTION{"DEFAULT_INSTITUTION", 300, 300};
inline constexpr Field DEFAULT_ADDRESS{"DEFAULT_ADDRESS", 600, 300};
inline constexpr Field DEFAULT_GROUP_SHORT{"DEFAULT_GROUP_SHORT", 1500, 300};
inline constexpr Field FIELDS[] = {DEFAULT_GROUP_NAME,  DEFAULT_TITLE,   DEFAULT_DOCTOR_NAME,
                                   DEFAULT_INSTITUTION, DEFAULT_ADDRESS, DEFAULT_GROUP_SHORT};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace dantaimei_5

// ---- Examination dates as the sheets print them ---------------------------------------------------
// The stored date "YYYY/MM/DD" as the number YYYYMMDD, read by character positions; 0 when blank.
long sheet_date8(std::string_view exam_date);

// How the year within the era is written: " 6" (the workplace sheet) or "6".
enum class EraYear { LeadingBlank, Digits };

// "令和 6年04月15日": the era by the common boundaries, taken by character positions of the stored
// date as the sheets do (a date of another form is converted all the same); empty for a blank date.
std::string sheet_era_date(std::string_view exam_date, EraYear form);

// The judgement letter of a stored judgement code: "ａ", "ｂ", "ｃ", "－", "＊", "ｄ" for 1 to 6, two blanks
// for any other value (a blank, 0, 7, 1.5).
std::string judgement_letter(std::string_view code);

// The smoking period: the stored text, or, when it is blank and both years are above 0, the later year
// less the earlier rounded down ("25", "-25").
std::string smoking_period(std::string_view stored, std::string_view started, std::string_view stopped);

}  // namespace qv
