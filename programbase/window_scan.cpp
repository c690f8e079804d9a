#include "programbase/window_scan.h"

#include "programbase/busy_retry.h"
#include "runtime/runtime.h"

namespace qv {

namespace {

// Runs the scan under the window's pause. A record still held ends the scan only after the pause has ended
// with its delivery: what the person pressed meanwhile is refused, and the record is told over a window that
// takes input again.
ScanResult scan_paused(Form& window, BusyPause from, const std::filesystem::path& data_folder, const ScanSpec& spec,
                       double row_limit, ScanHooks hooks) {
    ScanResult result;
    BusyAction::run({&window}, from, [&](BusyAction& action) {
        hooks.retry = action.retry_hook();
        result = scan_visits(data_folder, spec, row_limit, hooks);
    });
    return result;
}

}  // namespace

ScanResult scan_in_window(Form& window, const std::filesystem::path& data_folder, const ScanSpec& spec,
                          double row_limit, ScanStop stop, std::function<void(long k, long total)> show_progress) {
    Runtime& rt = window.runtime();
    // The scan lets the events run at its own pace: what the person did since they last ran is refused too,
    // at the pause's end.
    ScanHooks hooks;
    hooks.let_scan_events_run = [&rt] { rt.do_events_in_scan(); };
    hooks.cancelled = [keys = StopKeys(rt), stop] {
        return stop == ScanStop::EscOrSpace ? keys.esc_or_space() : keys.esc();
    };
    hooks.show_progress = std::move(show_progress);
    return scan_paused(window, BusyPause::FromStart, data_folder, spec, row_limit, std::move(hooks));
}

ScanResult scan_for_window(Form& window, const std::filesystem::path& data_folder, const ScanSpec& spec,
                           double row_limit) {
    // A scan that reads every record at the first try leaves the window as it is.
    return scan_paused(window, BusyPause::AtFirstWait, data_folder, spec, row_limit, {});
}

void reads_for_window(Form& window, const std::function<void(const BusyRetry&)>& reads) {
    BusyAction::run({&window}, [&](BusyAction& action) { reads(action.retry_hook()); });
}

bool told_held_in_scan(Runtime& rt, const RuntimeError& error) {
    const auto* held = dynamic_cast<const HeldInScan*>(&error);
    if (!held) return false;
    // The work has ended: no window shows the busy pointer over the message or after it.
    for (Form* form : rt.open_forms()) form->set_pointer(Pointer::Arrow);
    const std::string file[] = {held->file().filename().string()};
    tell_network_busy(rt, file);
    return true;
}

}  // namespace qv
