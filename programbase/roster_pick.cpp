#include "programbase/roster_pick.h"

#include "common/clipboard_messages.h"
#include "runtime/runtime.h"

namespace qv {

std::optional<std::string> pick_from_roster(Runtime& rt) {
    Clipboard& clipboard = rt.clipboard();
    clipboard.clear();
    rt.programs().start(std::string(roster_pick::PICKER_PROGRAM), true, ShowMode::NoActivate);
    // rosterpick has ended: what it left is read once more, and nothing there means nothing chosen
    // (waiting on would never end).
    std::optional<std::string> reply;
    if (clipboard.has_text()) reply = clipboard.text();
    std::optional<std::string> chosen;
    if (!roster_pick::is_waiting(reply)) chosen = roster_pick::chosen_id_text(*reply);
    clipboard.clear();
    return chosen;
}

}  // namespace qv
