#pragma once
// The hand-over to the roster program: the user picks an examinee there, and the program reads the
// chosen number from the suite's clipboard once the roster program has ended.
#include <optional>
#include <string>

namespace qv {

class Runtime;

// Clears the clipboard, runs rosterpick and waits for it to end, then reads its reply once: the chosen
// examinee number text, or nothing (no choice, or no reply). The clipboard is left empty.
std::optional<std::string> pick_from_roster(Runtime& rt);

}  // namespace qv
