/*
 * Collects examination dates from the records a scan passes to take, then fills a combo box with
 * them; show lists only what was taken before it.
 */
#include "programbase/exam_dates.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"

namespace qv {

namespace {

bool numbered_checkup(const RecordView& record) { return stored_val(record.cp932(data_file::CHECKUP_INDEX)) != 0; }

}  // namespace

ExamDates::ExamDates(DateListVisits visits)
    : choices_(static_cast<std::size_t>(kMaxExamDates),
               visits == DateListVisits::NumberedCheckups ? &numbered_checkup : nullptr) {}

bool ExamDates::take(const RecordView& record) { return choices_.take(record); }

void ExamDates::show(Control& combo, EmptyDateList empty) const {
    std::vector<ListItem> entries;
    if (!dates().empty() || empty == EmptyDateList::BlankEntry || empty == EmptyDateList::TwoBlankEntries)
        entries.push_back({" ", 0, false});
    for (const std::string& d : dates()) entries.push_back({" " + d, 0, false});
    // With no dates, BlankEntry gives one blank and TwoBlankEntries two.
    if (dates().empty() && empty == EmptyDateList::TwoBlankEntries) entries.push_back({" ", 0, false});
    const bool has_entries = !entries.empty();
    if (has_entries) combo.set_items(std::move(entries));
    // Without entries set_items is not called, and only NoEntryRefused still chooses entry 0.
    if (has_entries || empty == EmptyDateList::NoEntryRefused) combo.set_list_index(0);
}

}  // namespace qv
