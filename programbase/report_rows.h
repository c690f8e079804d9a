#pragma once
// The result rows of the report sheets, apart from where a sheet puts them: a row table says what a row
// prints (its kind, item, reference range and marks), the row rules turn a row and a visit's two
// columns into printer-free cells (name, reference text, unit, value and flag, re-test text), and a
// sheet's placement (report_row_placement.h) puts the cells on its page.
#include "programbase/report_module.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv {

// One report column: the visit printed (column 1) or its previous visit (column 2).
struct ReportColumn {
    long record = 0;                                                          // 0: no visit fills the column
    std::array<std::string, 101> DATA_VALUES, TUKETA_VALUES, TUKETA2_VALUES;  // slots 1..100
    std::string COLUMN_AGE, COLUMN_EXAM_DATE, COLUMN_CHART_ID, COLUMN_MEAL_TIMING;
    std::array<std::string, 201> COLUMN_RETEST_MARK;  // marks 1..200
    std::string COLUMN_HEIGHT, COLUMN_WEIGHT, COLUMN_BMI, COLUMN_ECG_GRADE, COLUMN_URINE_SG;
    std::array<std::string, 8> COLUMN_EXTRA;                           // added items 1..7, from the WBCC file
    std::array<std::string, 26> COLUMN_COMMENTS_A, COLUMN_COMMENTS_B;  // comment lines 1..25 of TUKETA, TUKETA_2
    // Urine crystal and salt names and Gram stain names, as stored.
    std::string COLUMN_CRYSTAL_1, COLUMN_CRYSTAL_2, COLUMN_CRYSTAL_3, COLUMN_CRYSTAL_4, COLUMN_CRYSTAL_5;
    std::string COLUMN_SALT_1, COLUMN_SALT_2, COLUMN_GRAM_1, COLUMN_GRAM_2, COLUMN_GRAM_3;
};

// The ways a result row prints.
enum class RowKind {
    Numeric,
    Qualitative,
    DateStarred,
    AgeRange,
    SexLines,
    NoReference,
    AgeBandLines,
    LowOnly,            // the reference cell shows the lower limit only
    FlagReference,      // the reference cell beside a flag only; a range whose limits are equal flags nothing
    UsableRange,        // reference and flag only where the examinee's own limits differ
    Measure,            // no reference and no flag, a fixed unit
    TextValue,          // a stored text beside a fixed reference text, no flag
    QualitativeToPlus,  // a mark row whose normal range reaches (＋): flagged below (±) and above (＋)
    PlainMark,          // a mark without reference or flag
    Count,              // the untrimmed count and its unit, as stored
    Crystal,            // a name and the mark of its grade, no flag
    Salt,               // a name and the mark of a present grade, nothing after it
    StainMark,          // a name (from a code table or a text) and the flagged mark of its grade
    Parasite,           // a finding and the mark of its grade
    ParasiteStarred,    // the same, flagged by the finding
    CodeText,           // the text that a code names in a code table, at the wide value place
    CodeValue,          // the same in a value cell
    EcgFinding,         // the finding text of an ECG code
    EcgJudgement,       // the judgement letter of an ECG grade
    BloodCount,         // M and F lines of the range by the printed visit's age: the row's range under 13,
                        // the next under 16, the one after it from 16; flags by each column's age for a
                        // man, by the adult range for a woman or girl
    Picture,            // white-cell picture: numeric, no re-test text, an uncounted value left out
    PictureUnranged,    // as Picture, with no reference and no flag
    PictureAtypical,    // as Picture, with the fixed range 0.0 to 0.0 and "H" above 0
    AddedItem,          // the clinic's added item `item` (1-7), its name, limits and values of the run
    HcvRna,             // a text result against "検出せず"
    CodedSentence,      // a code printed as the sentence of the row's code list
    Abo,                // blood-group letters of the row's code list, then " 型"
    Rh,                 // the grade mark with no reference and no flag
    UnflaggedMark,      // a mark beside the fixed reference, never flagged
};

// A stored result and what a coded row prints for it.
struct CodedText {
    const char* code;
    const char* text;
    const char* flag = " ";
};

// The blood group by its stored letters, as typed in either width and case.
inline constexpr CodedText kBloodGroups[] = {
    {"a", "Ａ"},    {"A", "Ａ"},    {"ａ", "Ａ"},     {"Ａ", "Ａ"},     {"b", "Ｂ"},  {"B", "Ｂ"},
    {"ｂ", "Ｂ"},   {"Ｂ", "Ｂ"},   {"o", "Ｏ"},      {"O", "Ｏ"},      {"ｏ", "Ｏ"}, {"Ｏ", "Ｏ"},
    {"ab", "ＡＢ"}, {"AB", "ＡＢ"}, {"ａｂ", "ＡＢ"}, {"ＡＢ", "ＡＢ"},
};

// How a section pads a value cell's value: the biochemistry rows right-align it in its 7 bytes, the
// later sections put six blanks before it, so that an empty value leaves six. A narrow cell is the
// value so padded and its flag after one blank, with no blanks before it.
enum class ValuePad { Full, SixBlanks, Narrow };

// Which white-cell picture values the ZERO_INS option leaves out: those written from "0.0" that carry
// no flag, or every value of 0 whatever its flag.
enum class ZeroRule { UnflaggedTenths, AnyZero };

// The mark of a row whose re-test text is always two blanks.
inline constexpr int kBlankRetest = -1;

// One row of a section table: its name, its item (1-300), its reference range (and, for the
// age-range row, the range from age 60), the range whose unit prints, and its re-test mark (0 none)
// with a second mark that sets the same text.
struct ResultRow {
    const char* name;
    int item;
    int range;
    int unit_range;
    RowKind kind = RowKind::Numeric;
    int mark = 0;
    int range_from_60 = 0;
    int mark2 = 0;
    const char* unit_text = "";                 // the unit of a row without a reference range
    const char* older_name = "";                // the age-band row's name from age 45
    std::string ReportColumn::*fact = nullptr;  // a field of the visit that stands in for the item
    // The row's second item: a count's unit, a parasite's grade, the code of a stain's name, the time
    // text of a glucose profile row.
    int second_item = 0;
    std::string ReportColumn::*name_field = nullptr;                            // crystal, salt and Gram stain names
    const ReportTable<ReportState::REF_ENTRIES> ReportState::*codes = nullptr;  // code texts and stain names
    const char* reference_text = "(－)";  // the fixed reference of mark and text rows
    double name_points = 10;
    double name_dy = 0;
    bool retest_needs_value = false;            // " A" only beside a value
    const char* suffix = "";                    // after a code text
    int unit_x = 0;                             // a unit placed here whatever its first character; 0 by the rule
    std::span<const CodedText> code_list = {};  // a coded sentence's or blood group's list
};

// The value of item 1-300 in a column, and a row's value: its item's, or that of the visit field that
// stands in for the item.
const std::string& value_of(const ReportColumn& c, int item);
const std::string& value_of(const ReportColumn& c, const ResultRow& row);
bool present(const ReportColumn& c, int item);

// The clinic's added items 1..7: names and limits, read once a run.
struct AddedItems {
    const std::array<std::string, 8>& name;
    const std::array<std::string, 8>& low;
    const std::array<std::string, 8>& high;
};

// The reference text of a range: its male lower limit right-aligned in `low_bytes`, " ～ " and its male
// upper limit, none from 9999 up.
std::string reference_text(const ReportState& st, int range, int low_bytes);

// Where a cell goes: the sheet's placement gives each slot its place, size and ink.
enum class CellSlot {
    Name,             // the row's name, in the row's size and offset
    Reference,        // the reference text on the row's line
    RaisedReference,  // the same a little higher, beside a raised value
    UpperReference,   // the first of two small reference lines
    LowerReference,   // the second
    Unit,             // the master's unit, placed further left when it begins with "μ"
    TwoLineUnit,      // the master's unit beside two reference lines, by the same rule
    RowUnit,          // a row's own unit text, or the master's unit at the row's own place
    PlainUnit,        // a row's own unit where the row has no reference, in the row size
    Value,            // a column's value and flag
    RaisedValue,      // a column's stored text and flag, a little higher
    Wide,             // a column's name or count at the wide place
    Sentence,         // a column's coded sentence, small
    Time,             // a column's time text before its value
    LateReference,    // the reference text again, printed once a column's value is flagged
    Retest,           // the re-test text, right after the column's value
};

struct RowCell {
    CellSlot slot;
    int column = 0;  // 1 or 2 for a column's cell
    std::string text;
    bool micro = false;  // a unit that begins with "μ"
    double points = 0;   // the name's size; 0: the slot's
    double dy = 0;       // the name's offset
    double x = 0;        // a row's own unit place; 0: the slot's
};

// What a row prints for a visit, in the order the cells are drawn.
struct RowCells {
    std::vector<RowCell> cells;
    bool alp_starred = false;  // a value measured by the former ALP method was starred
};

// The row rules of the report sheets over one visit: the program's masters and options, the run's
// added items, the visit's sex and its two columns.
class ResultRowRules {
public:
    ResultRowRules(const ReportState& state, AddedItems added, const std::string& sex, const ReportColumn& now,
                   const ReportColumn& before, ZeroRule zero_rule = ZeroRule::UnflaggedTenths)
        : st_(state), added_(added), sex_(sex), columns_{&now, &before}, zero_rule_(zero_rule) {}

    // A row prints when either column has its value (a code row: a code from 1; an added item: a name
    // that the clinic gave it and a value).
    bool present(const ResultRow& row) const;
    RowCells cells(const ResultRow& row, ValuePad pad) const;

private:
    const ReportColumn& column(int n) const { return *columns_[static_cast<std::size_t>(n - 1)]; }
    const std::string& limit(const ReportTable<ReportState::REF_ENTRIES>& table, int range) const;
    int band_range(const ResultRow& row, const ReportColumn& c) const;
    bool usable_limits(int range) const;
    void fixed_cells(const ResultRow& row, RowCells& out) const;
    void column_cells(const ResultRow& row, int column, ValuePad pad, RowCells& out) const;
    std::optional<int> judging_range(const ResultRow& row, const ReportColumn& c) const;
    std::string range_flag(int range, double x) const;
    std::string column_flag(const ResultRow& row, const ReportColumn& c, const std::string& value, double x,
                            RowCells& out) const;
    std::optional<std::string> wide_text(const ResultRow& row, const ReportColumn& c, double x,
                                         const std::string& flag) const;
    std::optional<std::string> shown_value(const ResultRow& row, const std::string& value, double x) const;
    bool left_out(const ResultRow& row, const std::string& shown, double x, const std::string& flag) const;
    std::string retest_text(const ResultRow& row, const ReportColumn& c, const std::string& shown) const;

    const ReportState& st_;
    AddedItems added_;
    const std::string& sex_;
    std::array<const ReportColumn*, 2> columns_;
    ZeroRule zero_rule_;
};

}  // namespace qv
