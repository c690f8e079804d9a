#pragma once
// What the report sheets read of a visit before they draw it, once for the A4 report, the B4 sheet and
// the salt intake report: the clinic's added items and the blood-picture option of a run, the examinee
// that heads a visit, a visit's blank FIB-4 index completed, and a report column loaded from the visit's
// records.
#include "programbase/print_run.h"
#include "programbase/report_rows.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace qv {

class ReportModule;

// The clinic's added items 1..7 as a run reads them: names and limits, blank when their files are.
struct AddedItemTexts {
    std::array<std::string, 8> name, low, high;
    AddedItems items() const { return {name, low, high}; }
};

// The added items from the database folder and the ZERO_INS option into the program's state, each file read as
// read_run_table reads it.
AddedItemTexts read_run_settings(ReportModule& module, VisitReader& reader, RunProblems& problems);

// A name of the IRAI.DA lists by its stored index, trimmed; an index outside the list names nothing.
std::string request_name(const RequestNames& names, std::string_view index);

// A companion record of a visit: a missing file or record leaves it blank, and the file is named.
const Record& named_record(VisitRecords& records, const Layout& layout, long record, RunProblems& problems,
                           Found* found = nullptr);

// The examinee that heads a printed visit, from its DATA record: the fields as stored, and the names
// joined with their second parts beside DATA.
struct VisitHeader {
    std::string PATIENT_ID, SEX, BIRTH_DATE, REQUESTER_INDEX, CHECKUP_INDEX, KANJI_NAME, KANA_NAME;
};
// A missing TUKE_2021 (or a record past its end) is named, and leaves each name its first part.
VisitHeader read_visit_header(VisitRecords& records, long record, const Record& data, RunProblems& problems);

// The requester's name, followed by the check-up name cut to 22 bytes in brackets when the visit has one.
std::string requester_text(const ReportState& state, const VisitHeader& header);

// A blank FIB-4 index of the visit is computed and stored as its one field into the record as it is on
// disk at the write; the visit then reads the record as written.
void complete_fib4(VisitRecords& records, long record, const Record& data, RunProblems& problems);

// The column of visit `record`: its results, facts, re-test marks, comment lines and texts, and the
// added items of its blood-picture file, named by the record number itself.
void load_report_column(VisitRecords& records, long record, const Record& data, ReportColumn& c, RunProblems& problems);

}  // namespace qv
