#include "programbase/roster_pick.h"

#include "common/clipboard_messages.h"
#include "runtime/program_start.h"
#include "runtime/runtime.h"

namespace qv {

std::optional<std::string> pick_from_roster(Runtime& rt, std::string_view picker) {
    Clipboard& clipboard = rt.clipboard();
    clipboard.clear();
    // A roster program that is not installed is named in a message, and nothing is chosen.
    if (!start_program(rt, std::string(picker), true, ShowMode::NoActivate)) return std::nullopt;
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
