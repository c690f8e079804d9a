#pragma once
// CP932 (Shift-JIS with the Microsoft and NEC extensions) <-> UTF-8, table driven.
// Text is UTF-8 in memory and CP932 on disk; conversion happens at the file boundary only.
#include <string>
#include <string_view>

namespace qv {

// Decodes CP932 bytes. Never fails: a byte sequence that is no CP932 character decodes to '?', so a
// damaged record still shows its readable fields.
std::string cp932_to_utf8(std::string_view cp932);

// Encodes UTF-8 text. Returns false (and leaves `out` unspecified) when a character has no CP932
// form or the input is not valid UTF-8.
bool utf8_to_cp932(std::string_view utf8, std::string& out);

// Encodes UTF-8 text whose CP932 form is known to exist (fixed texts, checked input);
// a character without one becomes '?'.
std::string to_cp932(std::string_view utf8);

// True when every character of the UTF-8 text has a CP932 form.
bool has_cp932_form(std::string_view utf8);

}  // namespace qv
