// The tables of this file are laid out by hand, a row a line.
// clang-format off
#pragma once
// The text masters of the data folder (and of the report programs' database folder): their names, the
// number and meaning of the values on a line, and the reading rules that every program shares. The
// files are written by maintenance programs of the suite; line k is entry k, index 0 never used.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_master.h"

namespace qv {

struct MasterFormat {
    std::string_view name;
    std::size_t value_count;
    std::size_t max_lines;  // the readers' tables end here: one line more is an index error (9)
};

// Value k (1-based) of a line read with its format's value count.
inline const std::string& value(const MasterLine& line, std::size_t k) { return line.at(k - 1); }

// Reference ranges and units, line k = reference range number k; also the option lists of the
// data-entry form (value 6 is the area name of roster area code k).
namespace kijun_da {
inline constexpr MasterFormat FORMAT{"KIJUN.DA", 17, 300};
enum Value : std::size_t {
    KIJUN_V1 = 1, LOW_MALE, HIGH_MALE, LOW_FEMALE, HIGH_FEMALE, AREA_NAME, KIJUN_V7, KIJUN_V8, KIJUN_V9,
    KIJUN_V10, KIJUN_V11, KIJUN_V12, KIJUN_V13, KIJUN_V14, KIJUN_V15, KIJUN_V16, KIJUN_V17,
};
inline constexpr Value UNIT = KIJUN_V7;
}  // namespace kijun_da

// Requesting sources, check-up names, comment lines and the code lists of the result grid; a visit
// stores the line number of its requesting source and check-up name.
namespace irai_da {
inline constexpr MasterFormat FORMAT{"IRAI.DA", 11, 300};
enum Value : std::size_t {
    IRAI_LIST1 = 1, REQUESTER_NAME, CHECKUP_NAME, CRYSTAL_TEXT, STAIN_CODE_TEXT, SALT_TEXT, IRAI_LIST7,
    MATERIAL_TEXT, GRAM_STAIN_TEXT, STOOL_STATE_TEXT, STOOL_COLOUR_TEXT,
};
}  // namespace irai_da

// The urine-sediment pick list: values 1 to 3 are its three groups, each up to its first blank entry.
namespace c_kei_da {
inline constexpr MasterFormat FORMAT{"C_KEI.da", 11, 500};
inline constexpr std::size_t GROUPS = 3;
}  // namespace c_kei_da

// ECG finding codes and texts, long and short forms.
namespace ekg {
inline constexpr MasterFormat EKG_LONG{"EKG_LONG", 2, 900};
inline constexpr MasterFormat EKG_SHORT{"EKG_SHORT", 2, 900};
enum Value : std::size_t { ECG_CODE = 1, ECG_TEXT };
}  // namespace ekg

struct EcgEntry {
    std::string code;  // as read; the look-ups compare it with the stored code written as a number
    std::string text;
};
// The entries before the first line whose code is blank once trimmed.
std::vector<EcgEntry> ecg_entries(const std::vector<MasterLine>& lines);

// The comment master: the whole line is the comment, no quoting. Blank lines are not entries.
namespace kome_da {
inline constexpr std::string_view FILE_NAME = "KOME.DA";
inline constexpr std::size_t MAX_LINES = 2000;
// A line added through the comment window is at most this many bytes.
inline constexpr std::size_t ADDED_LINE_BYTES = 36;
// The refusal of a line added to a full master.
inline constexpr std::string_view FULL_TEXT = "コメントマスタには2000行までしか登録できません。\r\n不要な行を削除してから登録して下さい。";
inline constexpr std::string_view FULL_TITLE = "MASTER FULL";
}  // namespace kome_da
// The comments of the file's lines: the non-blank lines, trimmed, in order.
std::vector<std::string> comment_entries(const std::vector<std::string>& lines);
// The position in `lines` of the n-th non-blank line (n from 1): entry n of the comment master.
std::optional<std::size_t> comment_line_index(const std::vector<std::string>& lines, std::size_t n);
// Every line of the file, blank ones included, read whole; none when the file is missing.
std::vector<std::string> read_comment_file(const std::filesystem::path& path);
// Appends one comment line unless the file already holds kome_da::MAX_LINES lines (false then). A
// missing file is created.
bool append_comment(const std::filesystem::path& path, std::string_view comment);
// Rewrites the file with these lines, all of them, replacing it at once (a failure leaves the old file
// whole). Entry n of the master is replaced by `text`, or removed when `text` is nullopt; the other
// lines, blank ones included, keep their places.
void rewrite_comment(const std::filesystem::path& path, std::vector<std::string> lines, std::size_t n,
                     const std::optional<std::string>& text);

// Name lists: the report programs' doctors and examiners (in their database folder) and the sheet
// programs' judging doctors (in the data folder). Each line is the entry number, a comma and the name,
// without quotes; a line with a blank number is no entry. After the last entry is deleted the file
// is the single line ",".
namespace names_list {
inline constexpr std::string_view TANTOUI_SYA = "TANTOUI_SYA";
inline constexpr std::string_view KENSASYA = "KENSASYA";
inline constexpr std::string_view HAN_ISI = "HAN_ISI";
inline constexpr std::size_t CAPACITY = 5000;
}  // namespace names_list
// The names of the entries, in order (a name as read; readers trim it where they show it).
std::vector<std::string> names_from_lines(const std::vector<MasterLine>& lines);
// The file's lines for these names: "1,name", "2,name", ...; the single line "," for no name.
std::vector<std::string> names_list_lines(const std::vector<std::string>& names);

// Reads a master with its format's value count (missing values empty, extra ones dropped). The readers
// bound their tables by max_lines themselves, since some stop early (the ECG masters at a blank code).
// A missing file raises RuntimeError (53).
std::vector<MasterLine> read_master(const std::filesystem::path& path, const MasterFormat& format);
// The lines of a master in `folder` that its table holds (line k = entry k; a longer file keeps those that
// fit); none when the file is missing.
std::vector<MasterLine> master_lines(const std::filesystem::path& folder, const MasterFormat& format);

}  // namespace qv
// clang-format on
