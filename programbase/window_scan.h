#pragma once
// A window's scan: the one way a list window runs a scan that lets its events run. Meanwhile the window
// takes no input but its stop keys (InputPause), its events run at the scan's pace, and a stop key pressed
// since the scan began stops it. A record that another workstation holds is read again by the busy retry;
// one still held after it ends the scan with HeldInScan once the window's pause has ended, and the program's
// error handler tells it (told_held_in_scan): the program goes on, its list as it was.
#include "common/runtime_error.h"
#include "common/visit_scan.h"

#include <filesystem>
#include <functional>

namespace qv {

class Form;
class Runtime;

// The keys that stop a window's scan.
enum class ScanStop { Esc, EscOrSpace };

// Runs `spec` over the visit files of `data_folder` for `window` (scan_visits), its progress shown through
// `show_progress` where the scan shows any.
ScanResult scan_in_window(Form& window, const std::filesystem::path& data_folder, const ScanSpec& spec,
                          double row_limit, ScanStop stop, std::function<void(long k, long total)> show_progress = {});

// Runs `spec` for `window` where the scan lets no events run: the window is paused only while the scan waits
// for a held record.
ScanResult scan_for_window(Form& window, const std::filesystem::path& data_folder, const ScanSpec& spec,
                           double row_limit);

// Runs reads of the data folder's files for `window` (an ID look-up over the index files), handing them the
// busy retry that a scan for the window takes: the window is paused only while it waits for a held record,
// and one still held (HeldInScan) passes on after the pause has ended.
void reads_for_window(Form& window, const std::function<void(const BusyRetry&)>& reads);

// Where `error` is a scan's held record (HeldInScan), tells ＢＵＳＹ naming its file, every window's pointer
// the arrow again, and gives true: the program goes on.
bool told_held_in_scan(Runtime& rt, const RuntimeError& error);

}  // namespace qv
