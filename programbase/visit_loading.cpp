#include "programbase/visit_loading.h"

#include "common/derived_results.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"

namespace qv {

// Reads a visit's companion records for printing and fills in a blank FIB-4 index. A record that
// is not found puts its file's path among the problems, and the outcome goes to a caller that asks
// for it. complete_fib4 stops on that outcome, so it computes and writes only for a record that
// was read.
const Record& named_record(VisitRecords& records, const Layout& layout, long record, RunProblems& problems,
                           Found* found) {
    Found f = Found::Record;
    const Record& r = records.record(layout, record, &f);
    if (f != Found::Record) problems.add(records.reader().path(layout.name));
    if (found) *found = f;
    return r;
}

void complete_fib4(VisitRecords& records, long record, const Record& data, RunProblems& problems) {
    Found found = Found::Record;
    const Record& stored = named_record(records, tuketa_2::LAYOUT, record, problems, &found);
    if (found != Found::Record) return;
    static constexpr Field kFib4Slot = companion::slot("FIB4", derived_item::kFib4 - 200);
    const std::string current = stored.get(kFib4Slot);
    if (!current.empty() || stored_val(current) > 0) return;
    VisitInputs in;
    in.age = data.get(data_file::AGE);
    in.ast = data.get(data_file::ITEM_VALUE, 1);
    in.alt = data.get(data_file::ITEM_VALUE, 2);
    in.platelets = data.get(data_file::ITEM_VALUE, 37);
    const DerivedItem fib4_index = fib4(in);
    if (!fib4_index.computed()) return;
    Record written(tuketa_2::LAYOUT);
    // The test sees the slot as it is at the write, so a value stored there meanwhile is kept.
    if (records.reader().write(
            {&tuketa_2::LAYOUT, &kFib4Slot, 1, fib4_index.text, record},
            [](std::string_view now) { return now.empty(); }, &written))
        records.replace(record, std::move(written));
}

}  // namespace qv
