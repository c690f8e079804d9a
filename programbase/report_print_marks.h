#pragma once
// What every report sheet prints for a qualitative grade and an ECG finding code.
#include "common/result_marks.h"
#include "programbase/report_module.h"

#include <string>

namespace qv {

// The finding text of an ECG code from the ECG master: its first 14 bytes, never cut inside a
// character; 8 blanks for code 0 or a code the master does not hold.
std::string ecg_text(const ReportState& state, double code);

}  // namespace qv
