#include "programbase/window_scan.h"

#include "programbase/input_pause.h"
#include "runtime/runtime.h"

namespace qv {

ScanResult scan_in_window(Form& window, const std::filesystem::path& data_folder, const ScanSpec& spec,
                          double row_limit, ScanStop stop, std::function<void(long k, long total)> show_progress) {
    Runtime& rt = window.runtime();
    // The scan lets the events run at its own pace: what the person did since they last ran is refused too,
    // at the pause's end.
    const InputPause pause(window);
    ScanHooks hooks;
    hooks.let_scan_events_run = [&rt] { rt.do_events_in_scan(); };
    hooks.cancelled = [keys = StopKeys(rt), stop] {
        return stop == ScanStop::EscOrSpace ? keys.esc_or_space() : keys.esc();
    };
    hooks.show_progress = std::move(show_progress);
    return scan_visits(data_folder, spec, row_limit, hooks);
}

}  // namespace qv
