#pragma once
// The A4 comprehensive clinical test report: what the print run prints of one visit.
#include "programbase/print_run.h"
#include "programbase/report_module.h"
#include "programbase/report_rows.h"
#include "programbase/report_visit.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::reportone {

// The report's columns and rows are the report sheets' own (programbase/report_rows.h).
using A4Column = ReportColumn;
using A4Row = ResultRow;

// The state of one visit's report.
struct A4Visit {
    VisitHeader header;
    std::array<A4Column, 3> columns;  // 1 and 2
    int PAGE_NUMBER = 0;
    int PAGE_ROW = 0;
    std::string ALP_NOTE_FLAG;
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
    long shown_visit() const override { return visit_.columns[1].record; }
    std::vector<MarkWrite> draw(Printer& printer) override;

    // The run's output time, "YYYY/MM/DD HH:MM".
    const std::string& output_time() const { return OUTPUT_TIME; }

private:
    void prepare(VisitRecords& records, long record, RunProblems& problems);
    void load_chain(VisitRecords& records, const std::vector<long>& chain, RunProblems& problems);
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
    AddedItemTexts added_;  // read once a run
};

// A section's presence test: a value of any of these items in either column.
struct ItemRun {
    int first, last;
};
bool any_present(const A4Visit& v, std::span<const ItemRun> runs);

}  // namespace qv::reportone
