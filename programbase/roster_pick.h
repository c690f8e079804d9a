#pragma once
// The hand-over to the roster program: the user picks an examinee there, and the program reads the
// chosen number from the suite's clipboard once the roster program has ended.
#include "common/clipboard_messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Runtime;

// Clears the clipboard, runs the picker (rosterpick) and waits for it to end, then reads its reply once: the chosen
// examinee number text, or nothing (no choice, no reply, or no roster program installed, which a
// message names). The clipboard is left empty.
std::optional<std::string> pick_from_roster(Runtime& rt, std::string_view picker = roster_pick::PICKER_PROGRAM);

}  // namespace qv
