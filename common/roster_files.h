#pragma once
// The memo board file SIND2, the report-status files TOKU and TOKU_2 (record n of each belongs to visit
// n of DATA), and the kana roster text files that the roster windows list.
#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout.h"
#include "common/text_master.h"

namespace qv {

// ---- SIND2: 2000 bytes a visit ------------------------------------------------------------------
namespace sind2 {
inline constexpr std::string_view FILE_NAME = "SIND2";
inline constexpr std::size_t RECORD_LENGTH = 2000;
inline constexpr Field STATUS_TEXT{"STATUS_TEXT", 35, 30, 9, 35};
inline constexpr Field STATUS_CODE{"STATUS_CODE", 65, 5, 9, 35};
inline constexpr Field NOTE_A{"NOTE_A", 530, 60, 7, 180};
inline constexpr Field NOTE_B{"NOTE_B", 590, 60, 7, 180};
inline constexpr Field MEMO_LINE{"MEMO_LINE", 650, 60, 7, 180};
inline constexpr Field FIELDS[] = {STATUS_TEXT, STATUS_CODE, NOTE_A, NOTE_B, MEMO_LINE};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());

// The memo board's lines are MEMO_LINE(1) to (5).
inline constexpr std::size_t MEMO_LINES = 5;
inline constexpr std::size_t MEMO_LINE_BYTES = 60;
// MEMO_LINE(7): "1" once sheetgen printed the judgement-input sheet.
inline constexpr std::size_t JUDGEMENT_INPUT_PRINTED = 7;
// NOTE_B(7): which sheet program reported the visit.
inline constexpr std::size_t REPORT_MARK = 7;
inline constexpr std::string_view REPORTED_BY_SHEETGEN = "1";
inline constexpr std::string_view REPORTED_BY_SHEETWORK = "2";
inline constexpr std::string_view REPORTED_BY_SHEETSPEC = "3";
}  // namespace sind2

// ---- TOKU and TOKU_2: one shape, 2040 bytes -----------------------------------------------------
namespace toku {
inline constexpr std::string_view FILE_NAME = "TOKU";
inline constexpr std::string_view FILE_NAME_2 = "TOKU_2";
inline constexpr std::size_t RECORD_LENGTH = 2040;
inline constexpr Field TOKU_FLAG{"TOKU_FLAG", 0, 4, 100, 4};
inline constexpr Field TOKU_TEXT20{"TOKU_TEXT20", 400, 20, 20, 20};
inline constexpr Field TOKU_TEXT60{"TOKU_TEXT60", 800, 60, 20, 60};
inline constexpr Field FIELDS[] = {TOKU_FLAG, TOKU_TEXT20, TOKU_TEXT60};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
inline constexpr Layout LAYOUT_2{FILE_NAME_2, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());

// TOKU: past-history states (1 under treatment ... 4 untreated) and the no-symptoms mark.
inline constexpr std::size_t NO_SYMPTOMS_MARK = 26;
// TOKU_2, by element of TOKU_FLAG, TOKU_TEXT20 and TOKU_TEXT60.
inline constexpr std::size_t OPINION_DOCTOR_NO = 43;
inline constexpr std::size_t JUDGING_DOCTOR_NO = 44;
inline constexpr std::size_t PRINTABLE_MARK = 45;
inline constexpr std::size_t REPORTED_MARK = 46;
inline constexpr std::size_t PERSONAL_NUMBER = 7;
inline constexpr std::size_t DEPARTMENT = 8;
inline constexpr std::array<std::size_t, 8> WORK_OPINION_LINE = {1, 2, 3, 4, 5, 6, 16, 17};
inline constexpr std::array<std::size_t, 9> DOCTOR_JUDGEMENT_LINE = {7, 8, 9, 10, 11, 12, 13, 14, 15};
inline constexpr std::size_t TOP_LINE_TEXT = 18;
inline constexpr std::size_t GROUP_NAME = 19;
inline constexpr std::size_t ADDRESS = 20;
}  // namespace toku

// ---- Kana roster files --------------------------------------------------------------------------
namespace roster {
// Every examinee.
inline constexpr std::string_view Z_ZENT = "Z_ZENT";
// One file per kana row, in kana order: あ か さ た な は ま や ら わ.
inline constexpr std::array<std::string_view, 10> ROW_FILES = {
    "Z_AAGY", "Z_BKGY", "Z_CSGY", "Z_DTGY", "Z_ENGY", "Z_FHGY", "Z_GMGY", "Z_HYGY", "Z_IRGY", "Z_JWGY",
};
// The file of the kana row whose half-width katakana starts a kana name (voiced and small kana count as
// their plain kana); an empty name when the first character is no kana.
std::string_view row_file(std::string_view kana_name);

// Six values a line.
inline constexpr std::size_t VALUE_COUNT = 6;
enum Value : std::size_t {
    ROSTER_ID = 1,
    ROSTER_KANJI_NAME,
    ROSTER_KANA_NAME,
    ROSTER_SEX,
    ROSTER_BIRTH_DATE,
    ROSTER_AREA_CODE,
};
// Readers stop at the first line whose ID is blank, or after this many lines.
inline constexpr std::size_t MAX_LINES = 200000;
// Widths of the roster list row's columns, in bytes.
inline constexpr std::size_t KANA_COLUMN = 16;
inline constexpr std::size_t ID_COLUMN = 8;

// The lines of a roster file, six values each, up to the first line whose ID is blank once trimmed
// and at most MAX_LINES. A missing file raises RuntimeError (53).
std::vector<MasterLine> read_lines(const std::filesystem::path& path);

// The row that every roster window lists for a line: kana name (16 bytes), ID (8), kanji name (20), a
// blank, 男 or 女, six blanks, birth date (13), two blanks and the area name (12), each value cut to its
// width but not filled up, then 17 blanks. `area_names` holds the area names of KIJUN.DA by line, from
// line 1; an area code outside it shows no name.
std::string list_row(const MasterLine& line, std::span<const std::string> area_names);

// A roster list row with the ID of its line beside it: a reader takes the ID from here, never from the
// row's bytes, which name another examinee when the kana name does not fill its 16 bytes.
struct Row {
    std::string text;
    std::string id;  // ROSTER_ID, trimmed
};
// The rows of a roster file in file order (a sorted list orders them by text), read as read_lines does.
std::vector<Row> read_rows(const std::filesystem::path& path, std::span<const std::string> area_names);

// The roster is built once Z_ZENT exists in the roster folder.
bool built(const std::filesystem::path& folder);
}  // namespace roster

}  // namespace qv
