#pragma once
// The list window's print button over the print run: the selection, the confirmation, the run, then
// the list refresh (printed rows shown as done, the window rebuilt from the record files), the run's
// one message, and then a record the refresh found held, told as a rebuild's (one the run gave up on refused at
// once, without a second wait).
#include "common/held_reads.h"
#include "programbase/print_run.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class ReportModule;
class RunProblems;

class ReportPrint {
public:
    // `confirmation`: the text of the box that asks before the run.
    ReportPrint(ReportModule& module, ReportSheet& sheet, std::string_view confirmation,
                ReportPrinterFactory make_printer);
    void BUTTON57_ON();

private:
    void run();
    // A record held past the retry after the run: none, or the held record to tell.
    std::optional<HeldInScan> refresh_list(RunProblems& problems);

    ReportModule& m_;
    ReportSheet& sheet_;
    std::string confirmation_;
    ReportPrinterFactory make_printer_;
    bool running_ = false;
};

}  // namespace qv
