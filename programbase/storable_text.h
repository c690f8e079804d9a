#pragma once
// A typed text that the suite's files cannot hold (a character without a CP932 form) is refused with
// one message everywhere.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Control;
class Runtime;

// The key of a box once Enter has put a line break into it: the text without its first line break,
// trimmed, which the box then shows; nothing while the user is still typing.
std::optional<std::string> entered_key(Control& box);

// True when the text can be stored; else the user is told why not, and false.
bool storable_or_told(Runtime& rt, std::string_view text);

}  // namespace qv
