#pragma once
// The four visit columns of the data-entry forms: column 4 the visit being entered, columns 1 to 3 its
// three earlier visits, oldest first, as the visit chain of its DATA record gives them; and how a column
// is read from the visit files DATA, TUKETA and TUKETA_2. Index 0 of every array is unused, so that a
// column, an item or a text number indexes it directly.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/split_text.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int kVisitColumns = 4;
inline constexpr int kVisitItems = 300;

// One text per visit column.
using PerVisit = std::array<std::string, kVisitColumns + 1>;
// The DATA record numbers of the columns: "0" for a column without a visit, all empty for no visit.
using ColumnRecords = std::array<std::string, kVisitColumns + 1>;

struct VisitColumns {
    // RESULTS[column][item]: a value right-aligned in 10, or empty. A sediment line is held whole in its
    // first item, leading blanks kept, and its second item is left empty: the line is one text that the
    // files cut by bytes (split_text.h).
    std::array<std::array<std::string, kVisitItems + 1>, kVisitColumns + 1> RESULTS;

    // The whole names, their two stored parts joined.
    PerVisit VISIT_NAME_KANJI, VISIT_NAME_KANA;
    PerVisit VISIT_SEX, VISIT_BIRTH_DATE, VISIT_AGE, VISIT_EXAM_DATE;
    PerVisit VISIT_HEIGHT, VISIT_WEIGHT, VISIT_BMI, VISIT_URINE_SG, VISIT_ECG_GRADE, VISIT_REMARKS;
    // VISIT_CHOICE[k][column]: the list position chosen in COMBOk, k = 4 to 15.
    std::array<PerVisit, 16> VISIT_CHOICE;
    // VISIT_CRYSTAL[k] k = 1..5, VISIT_SALT[k] k = 1..2, VISIT_GRAM[k] k = 1..3.
    std::array<PerVisit, 6> VISIT_CRYSTAL;
    std::array<PerVisit, 3> VISIT_SALT;
    std::array<PerVisit, 4> VISIT_GRAM;
    PerVisit COLUMN_PATIENT_ID, COLUMN_EXAM_DATE;
};

// Which field of a visit record feeds which per-visit array: the one table that the loading reads and
// the registration writes back, so that a field is never loaded from one place and stored to another.
struct VisitField {
    const Field* field;
    PerVisit VisitColumns::*column;
};

// The header fields of DATA, trimmed both ways (the names, the option-list codes and REMARKS go apart).
inline constexpr VisitField kDataHeader[] = {
    {&data_file::SEX, &VisitColumns::VISIT_SEX},
    {&data_file::BIRTH_DATE, &VisitColumns::VISIT_BIRTH_DATE},
    {&data_file::AGE, &VisitColumns::VISIT_AGE},
    {&data_file::EXAM_DATE, &VisitColumns::VISIT_EXAM_DATE},
    {&data_file::HEIGHT, &VisitColumns::VISIT_HEIGHT},
    {&data_file::WEIGHT, &VisitColumns::VISIT_WEIGHT},
    {&data_file::BMI, &VisitColumns::VISIT_BMI},
    {&data_file::URINE_SG, &VisitColumns::VISIT_URINE_SG},
    {&data_file::ECG_GRADE, &VisitColumns::VISIT_ECG_GRADE},
};

// The names, each one text stored over DATA and TUKE_2021.
struct VisitName {
    const SplitText* text;
    PerVisit VisitColumns::*column;
};
inline constexpr VisitName kVisitNames[] = {
    {&split_texts::KANJI_NAME, &VisitColumns::VISIT_NAME_KANJI},
    {&split_texts::KANA_NAME, &VisitColumns::VISIT_NAME_KANA},
};

// TEXT_1 to TEXT_5 of TUKETA (file 1: the urine crystal texts) and of TUKETA_2 (file 2: the two urine
// salts texts, then the three Gram stain texts).
inline PerVisit& companion_text(VisitColumns& v, int file, int text) {
    const auto k = static_cast<std::size_t>(text);
    if (file == 1) return v.VISIT_CRYSTAL[k];
    return text <= 2 ? v.VISIT_SALT[k] : v.VISIT_GRAM[k - 2];
}

// Opens a visit file for reading only: a missing file is no records, never a new empty file. A file
// missing under its exact name is found under another case of it (data folders copied from Windows).
std::optional<RecordFile> open_visit_file(const std::filesystem::path& path, std::size_t length);

// Reads record n into `into`; a record that cannot be read (past the end, cut short, missing file, a
// number below 1) leaves it blank and gives false. A record held by another program (error 75) passes
// to the caller's retry.
bool read_or_blank(std::optional<RecordFile>& file, long n, Record& into);

// A stored record number: the whole number of the text when it names a record of the file, else 0.
long record_of(std::string_view text, std::size_t count);

// The columns of a chain's visits (oldest first): the last four, a short chain's visits in the right-hand
// columns behind "0"s, and all empty for no visit.
ColumnRecords chain_columns(const std::vector<std::string>& visits);

// What a blank result field of a loaded visit becomes: no value, or ten blanks (a value that is blank).
enum class BlankItem { Empty, TenBlanks };

// Column c from the visit's DATA record and its TUKETA (t1), TUKETA_2 (t2) and TUKE_2021 (t3) records:
// the result items, the header fields with the whole names, the option-list codes and the companion
// texts. A stray analyser key read alone in a result or in URINE_SG is no value.
void load_visit_column(VisitColumns& v, int c, const Record& data, const Record& t1, const Record& t2, const Record& t3,
                       BlankItem blank = BlankItem::Empty);

}  // namespace qv
