#pragma once
// A typed text that the suite's files cannot hold (a character without a CP932 form) is refused with
// one message everywhere.
#include <string_view>

namespace qv {

class Runtime;

// True when the text can be stored; else the user is told why not, and false.
bool storable_or_told(Runtime& rt, std::string_view text);

}  // namespace qv
