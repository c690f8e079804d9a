#pragma once
// What the report sheets do alike while they load a visit for printing: read a companion record that
// may be missing, naming its file, and complete a blank FIB-4 index of the printed visit.
#include "common/visit_reader.h"
#include "programbase/print_run.h"

namespace qv {

// A companion record of a visit: a missing file or record leaves it blank, and the file is named.
const Record& named_record(VisitRecords& records, const Layout& layout, long record, RunProblems& problems,
                           Found* found = nullptr);

// A blank FIB-4 index of the visit's TUKETA_2 record is computed from its DATA record (`data`) and
// stored as its one field into the record as it is on disk at the write; the visit then reads the
// record as written. Nothing when the index cannot be computed or the slot holds any text.
void complete_fib4(VisitRecords& records, long record, const Record& data, RunProblems& problems);

}  // namespace qv
