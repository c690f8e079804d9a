#pragma once
// The files that the check-up sheets (the workplace, specific and comprehensive sheets) read beside the
// visit files, and the rules they share over them: which check-ups a sheet program prints, the row
// switches, the default texts, and the examination date in the era form that the sheets print.
#include "common/layout.h"
#include "common/layouts_sheet.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// ---- The course file of a check-up, named after the check-up -----------------------------------------
// Record 1 holds the flags of the course's 45 items; a flag whose value is below 1 leaves the item out.
namespace checkup_course {
inline constexpr std::size_t RECORD_LENGTH = 1000;
inline constexpr std::size_t ITEMS = 45;
inline constexpr Field ITEM_FLAG{"ITEM_FLAG", 3, 3, ITEMS, 3};
inline constexpr Field FIELDS[] = {ITEM_FLAG};
inline constexpr Layout LAYOUT{"COURSE", RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace checkup_course

// Which check-up numbers a rule takes before it asks the choices: those from 1 up, or every one but 0.
enum class CheckupNumber { AboveZero, NotZero };

// The check-ups that a sheet program prints: six positions of its check-up lists as stored (entry 0
// unused, trimmed), position k naming the IRAI.DA line of the k-th non-blank check-up name; or every
// check-up, for a program without a file of choices. The list, the multiple-printing dialog and the
// print run all decide with `chosen`.
class CheckupChoices {
public:
    using Positions = std::array<std::string, checkup_choice::CHOICES + 1>;

    CheckupChoices() = default;
    // `name_lines`: entry k (from 1) is the IRAI.DA line of the k-th non-blank name; entry 0 unused.
    CheckupChoices(const Positions& positions, std::vector<long> name_lines);
    static CheckupChoices every_checkup();
    // The name lines of IRAI.DA's check-up names (names[0] on line 1): entry k the line of the k-th name
    // that is not blank.
    static std::vector<long> name_lines_of(const std::vector<std::string>& names);

    const Positions& positions() const { return positions_; }
    const std::vector<long>& name_lines() const { return name_lines_; }
    // The same lines with other stored positions.
    CheckupChoices with_positions(const Positions& positions) const;

    // A visit's check-up number belongs to the chosen check-ups: it is one the rule takes, and a stored
    // position, a whole number from 1 to the last name, names its line (a program without choices takes
    // every number the rule takes).
    bool chosen(double checkup, CheckupNumber numbers = CheckupNumber::AboveZero) const;

private:
    Positions positions_;
    std::vector<long> name_lines_;
    std::vector<long> lines_;  // the lines the positions name
    bool every_ = false;
};

// ---- Examination dates as the sheets print them ---------------------------------------------------
// The stored date "YYYY/MM/DD" as the number YYYYMMDD made of its characters 1-4, 6-7 and 9-10; 0, no
// date, when it is blank or when that number is not a whole number from 1 to 99991231 ("1E+400",
// "9E+99", "2024/1E/+9").
long sheet_date8(std::string_view exam_date);

// How the year within the era is written: " 6" (the workplace sheet) or "6".
enum class EraYear { LeadingBlank, Digits };

// The examination date in the era form that the sheets print, in its two halves, "令和 6年" and
// "04月15日": the era by the common boundaries over the date's number, the year within it from
// characters 1-4, the month and day as stored (a date of another form is converted all the same). Both
// halves are empty where sheet_date8 finds no date.
struct SheetEraDate {
    std::string era_year;
    std::string month_day;
    bool empty() const { return era_year.empty(); }
    std::string whole() const { return era_year + month_day; }
};
SheetEraDate sheet_era_date_halves(std::string_view exam_date, EraYear form);
// The halves joined, "令和 6年04月15日"; empty where there is no date.
std::string sheet_era_date(std::string_view exam_date, EraYear form);

// The judgement letter of a stored judgement code: "ａ", "ｂ", "ｃ", "－", "＊", "ｄ" for 1 to 6, two blanks
// for any other value (a blank, 0, 7, 1.5).
std::string judgement_letter(std::string_view code);

// The smoking period: the stored text, or, when it is blank and both years are above 0, the later year
// less the earlier rounded down ("25", "-25").
std::string smoking_period(std::string_view stored, std::string_view started, std::string_view stopped);

}  // namespace qv
