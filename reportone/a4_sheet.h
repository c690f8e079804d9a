#pragma once
// The A4 comprehensive clinical test report: what the print run prints of one visit.
#include "programbase/print_run.h"
#include "programbase/report_module.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::reportone {

// One report column: the visit printed (column 1) or its previous visit (column 2).
struct A4Column {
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

// The state of one visit's report.
struct A4Visit {
    std::string HEADER_SEX, HEADER_REQUESTER_INDEX, HEADER_CHECKUP_INDEX, HEADER_PATIENT_ID, HEADER_BIRTH_DATE;
    std::string HEADER_KANJI_NAME, HEADER_KANA_NAME;
    std::array<A4Column, 3> columns;  // 1 and 2
    int PAGE_NUMBER = 0;
    int PAGE_ROW = 0;
    std::string SEX_CODE;
    std::string ALP_NOTE_FLAG;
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
};

// A stored result and what a coded row prints for it.
struct CodedText {
    const char* code;
    const char* text;
    const char* flag = " ";
};

// How a section pads a value cell's value: the biochemistry rows right-align it in its 7 bytes, the
// later sections put six blanks before it, so that an empty value leaves six.
enum class ValuePad { Full, SixBlanks };

// The mark of a row whose re-test text is always two blanks.
inline constexpr int kBlankRetest = -1;

// One row of a section table: its name, its item (1-300), its reference range (and, for the
// age-range row, the range from age 60), the range whose unit prints, and its re-test mark (0 none)
// with a second mark that sets the same text.
struct A4Row {
    const char* name;
    int item;
    int range;
    int unit_range;
    RowKind kind = RowKind::Numeric;
    int mark = 0;
    int range_from_60 = 0;
    int mark2 = 0;
    const char* unit_text = "";             // the unit of a row without a reference range
    const char* older_name = "";            // the age-band row's name from age 45
    std::string A4Column::*fact = nullptr;  // a field of the visit that stands in for the item
    // The row's second item: a count's unit, a parasite's grade, the code of a stain's name, the time
    // text of a glucose profile row.
    int second_item = 0;
    std::string A4Column::*name_field = nullptr;                                // crystal, salt and Gram stain names
    const ReportTable<ReportState::REF_ENTRIES> ReportState::*codes = nullptr;  // code texts and stain names
    const char* reference_text = "(－)";  // the fixed reference of mark and text rows
    double name_points = 10;
    double name_dy = 0;
    bool retest_needs_value = false;            // " A" only beside a value
    const char* suffix = "";                    // after a code text
    int unit_x = 0;                             // a unit placed here whatever its first character; 0 by the rule
    std::span<const CodedText> code_list = {};  // a coded sentence's or blood group's list
};

// A block of comment lines: which lines of which file, their labels, and the words that leave a line out.
struct A4CommentBlock {
    std::array<std::string, 26> A4Column::*lines;
    std::span<const int> numbers;  // comment lines in print order; label k for the k-th
    const char* label;             // followed by "(k)"
    std::span<const char* const> excluded;
    bool other_findings = false;  // the other sediment findings of IRAI.DA leave a line out too
};

class A4Sheet : public ReportSheet {
public:
    explicit A4Sheet(ReportModule& module) : m_(module) {}

    // The text of the box that asks before a run.
    static constexpr std::string_view kConfirmation =
        "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";

    DocumentSetup document() const override;
    void begin_run(VisitReader& reader, RunProblems& problems) override;
    void load(VisitReader& reader, long record, RunProblems& problems) override;
    std::vector<MarkWrite> draw(Printer& printer) override;

    // The run's output time, "YYYY/MM/DD HH:MM".
    const std::string& output_time() const { return OUTPUT_TIME; }

private:
    void prepare(VisitRecords& records, long record, RunProblems& problems);
    void complete_fib4(VisitRecords& records, long record, const Record& data, RunProblems& problems);
    void load_chain(VisitRecords& records, const std::vector<long>& chain, RunProblems& problems);
    void load_column(VisitRecords& records, long record, const Record& data, A4Column& c, RunProblems& problems);
    void PRINT_PAGE_HEADER(Printer& p, A4Visit& v);
    void biochemistry(Printer& p, A4Visit& v);
    void blood_sections(Printer& p, A4Visit& v);
    void ROW_ADVANCE(Printer& p, A4Visit& v);
    void print_rows(Printer& p, A4Visit& v, std::span<const A4Row> rows, ValuePad pad = ValuePad::Full);
    void print_row(Printer& p, A4Visit& v, const A4Row& row, ValuePad pad = ValuePad::Full);
    bool row_present(const A4Visit& v, const A4Row& row) const;
    void print_heading(Printer& p, A4Visit& v, const char* heading);
    void print_comments(Printer& p, A4Visit& v, const A4CommentBlock& block);
    void biochemistry_end(Printer& p, A4Visit& v);
    void gtt_and_physiology(Printer& p, A4Visit& v);
    void glucose_profile(Printer& p, A4Visit& v);
    void urine_and_general(Printer& p, A4Visit& v);

    ReportModule& m_;
    A4Visit visit_;  // the visit loaded last
    std::string OUTPUT_TIME, FACILITY_NAME;
    std::array<std::string, 8> EXTRA_NAME, EXTRA_LOW, EXTRA_HIGH;  // added items 1..7, read once a run
};

// The value of item 1-300 in a column, and a row's value: its item's, or that of the visit field that
// stands in for the item.
const std::string& value_of(const A4Column& c, int item);
const std::string& value_of(const A4Column& c, const A4Row& row);
bool present(const A4Column& c, int item);

// A section's presence test: a value of any of these items in either column.
struct ItemRun {
    int first, last;
};
bool any_present(const A4Visit& v, std::span<const ItemRun> runs);

}  // namespace qv::reportone
