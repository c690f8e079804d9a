// A list scan that meets a record another workstation holds: the scan that lets no events run, which
// pauses the window only while it waits, and the telling of a record still held.
#include "programbase/busy_retry.h"
#include "programbase/input_pause.h"
#include "programbase/window_scan.h"

#include <optional>

namespace qv {

ScanResult scan_for_window(Form& window, const std::filesystem::path& data_folder, const ScanSpec& spec,
                           double row_limit) {
    Runtime& rt = window.runtime();
    // Paused only once a wait begins: a scan that reads every record at the first try leaves the window as it is.
    std::optional<InputPause> paused;
    ScanHooks hooks;
    hooks.retry = [&](const std::function<void()>& step) {
        retry_while_busy(rt, step, [&] {
            if (!paused) paused.emplace(window);
        });
    };
    try {
        ScanResult result = scan_visits(data_folder, spec, row_limit, hooks);
        if (paused) paused->end();
        return result;
    } catch (const HeldInScan&) {
        if (paused) paused->end();
        throw;
    }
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
