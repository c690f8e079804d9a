#pragma once
// The list window's print button over the print run: the selection, the confirmation, the run, then
// the list refresh (printed rows shown as done, the window rebuilt from the record files), the run's
// one message, and then what the refresh met, told as a rebuild tells it (a record the run gave up on refused at
// once, without a second wait).
#include "programbase/print_run.h"

#include <string>
#include <string_view>

namespace qv {

class ReportModule;
class RunProblems;
struct RefreshTold;

class ReportPrint {
public:
    // `confirmation`: the text of the box that asks before the run.
    ReportPrint(ReportModule& module, ReportSheet& sheet, std::string_view confirmation,
                ReportPrinterFactory make_printer);
    void BUTTON57_ON();

private:
    void run();
    // What the refresh after the run has to tell once the run has told its own.
    RefreshTold refresh_list(RunProblems& problems);

    ReportModule& m_;
    ReportSheet& sheet_;
    std::string confirmation_;
    ReportPrinterFactory make_printer_;
    bool running_ = false;
};

}  // namespace qv
