#pragma once
// The A4 comprehensive clinical test report: what the print run prints of one visit.
#include "programbase/report_module.h"
#include "programbase/report_print.h"

#include <array>
#include <span>
#include <string>

namespace qv::reportone {

// One report column: the visit printed (column 1) or its previous visit (column 2).
struct A4Column {
    long record = 0;                                                          // 0: no visit fills the column
    std::array<std::string, 101> DATA_VALUES, TUKETA_VALUES, TUKETA2_VALUES;  // slots 1..100
    std::string COLUMN_AGE, COLUMN_EXAM_DATE, COLUMN_CHART_ID, COLUMN_MEAL_TIMING;
    std::array<std::string, 201> COLUMN_RETEST_MARK;  // marks 1..200
    std::string COLUMN_HEIGHT, COLUMN_WEIGHT, COLUMN_BMI, COLUMN_ECG_GRADE, COLUMN_URINE_SG;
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
enum class RowKind { Numeric, Qualitative, DateStarred, AgeRange, SexLines, NoReference, AgeBandLines };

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
    const char* unit_text = "";   // the unit of a row without a reference range
    const char* older_name = "";  // the age-band row's name from age 45
};

class A4Sheet : public ReportSheet {
public:
    explicit A4Sheet(ReportModule& module) : m_(module) {}

    std::string confirmation() const override;
    DocumentSetup document() const override;
    const Layout& mark_layout() const override;
    const Field& mark_field() const override;
    void begin_run(FileProblems& problems) override;
    VisitPrinted print_visit(Printer& printer, long record, FileProblems& problems) override;

    // The run's output time, "YYYY/MM/DD HH:MM".
    const std::string& output_time() const { return OUTPUT_TIME; }

private:
    bool prepare(long record, A4Visit& v, std::vector<long>& chain, FileProblems& problems);
    void complete_fib4(long record, const Record& data, FileProblems& problems);
    void load(const std::vector<long>& chain, A4Visit& v, FileProblems& problems);
    void load_column(long record, const Record& data, A4Column& c, FileProblems& problems);
    void PRINT_PAGE_HEADER(Printer& p, A4Visit& v);
    void biochemistry(Printer& p, A4Visit& v);
    void ROW_ADVANCE(Printer& p, A4Visit& v);
    void print_rows(Printer& p, A4Visit& v, std::span<const A4Row> rows);
    void print_row(Printer& p, A4Visit& v, const A4Row& row);

    ReportModule& m_;
    std::string OUTPUT_TIME, FACILITY_NAME;
};

}  // namespace qv::reportone
