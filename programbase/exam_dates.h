#pragma once
// The date list of a list window (COMBO1): the examination dates of the visits from the newest down,
// gathered by the rebuild's own pass over DATA, each run of one date once, at most 151 dates, after a
// blank first entry. The windows differ in the visits whose dates they take and in what a list without
// dates holds; both are named here.
#include "common/layout.h"
#include "common/visit_scan.h"
#include "runtime/control.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

// The visits whose dates the list takes: every undeleted visit, or those of a numbered check-up
// (CHECKUP_INDEX other than 0).
enum class DateListVisits { Every, NumberedCheckups };
// What the list holds when no visit gave a date: the blank entry alone, chosen; that entry twice,
// the first chosen; nothing; or nothing, and the choice of its first entry is refused as an error.
enum class EmptyDateList { BlankEntry, TwoBlankEntries, NoEntry, NoEntryRefused };

inline constexpr int kMaxExamDates = 151;

class ExamDates {
public:
    explicit ExamDates(DateListVisits visits);
    // For a scan's `also_each_undeleted`: takes the record's date when it starts a new run, and says
    // whether the list wants more.
    bool take(const RecordView& record);
    std::function<bool(const RecordView&)> taker() {
        return [this](const RecordView& record) { return take(record); };
    }
    const std::vector<std::string>& dates() const { return choices_.dates(); }

    // Puts the dates into the list, each after a blank, below the blank entry, and chooses that entry.
    void show(Control& combo, EmptyDateList empty) const;

private:
    ExamDateChoices choices_;
};

}  // namespace qv
