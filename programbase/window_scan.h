#pragma once
// A window's scan: the one way a list window runs a scan that lets its events run. Meanwhile the window
// takes no input but its stop keys (InputPause), its events run at the scan's pace, and a stop key pressed
// since the scan began stops it.
#include "common/visit_scan.h"

#include <filesystem>
#include <functional>

namespace qv {

class Form;

// The keys that stop a window's scan.
enum class ScanStop { Esc, EscOrSpace };

// Runs `spec` over the visit files of `data_folder` for `window` (scan_visits), its progress shown through
// `show_progress` where the scan shows any.
ScanResult scan_in_window(Form& window, const std::filesystem::path& data_folder, const ScanSpec& spec,
                          double row_limit, ScanStop stop, std::function<void(long k, long total)> show_progress = {});

}  // namespace qv
