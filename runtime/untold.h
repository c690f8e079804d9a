#pragma once
// A failure that no one can be told of any more (the desktop session is ending, or the road ends the program
// whatever it answers) is written to the program's standard error, one line naming what failed, as the fatal
// report is: nothing fails without a word.
#include <exception>
#include <string>
#include <string_view>

namespace qv {

// The failure as a report names it: "(code) what" for the runtime's errors, the text of any other.
std::string failure_report(const std::exception& error);

// One line on standard error, the program's name before it.
void report_untold(std::string_view line);

}  // namespace qv
