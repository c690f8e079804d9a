#include "programbase/exam_dates.h"

#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"

namespace qv {

bool ExamDates::take(const RecordView& record) {
    const std::string_view date = trim_cp932(record.cp932(data_file::EXAM_DATE));
    const bool counted = visits_ == DateListVisits::Every || stored_val(record.cp932(data_file::CHECKUP_INDEX)) != 0;
    if (date != last_ && counted) {
        last_ = std::string(date);
        dates_.push_back(cp932_to_utf8(date));
    }
    return static_cast<int>(dates_.size()) < kMaxExamDates;
}

void ExamDates::show(Control& combo, EmptyDateList empty) const {
    std::vector<ListItem> entries;
    if (!dates_.empty() || empty == EmptyDateList::BlankEntry || empty == EmptyDateList::TwoBlankEntries)
        entries.push_back({" ", 0, false});
    for (const std::string& d : dates_) entries.push_back({" " + d, 0, false});
    if (dates_.empty() && empty == EmptyDateList::TwoBlankEntries) entries.push_back({" ", 0, false});
    const bool has_entries = !entries.empty();
    if (has_entries) combo.set_items(std::move(entries));
    if (has_entries || empty == EmptyDateList::NoEntryRefused) combo.set_list_index(0);
}

}  // namespace qv
