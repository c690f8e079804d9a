#pragma once
// CP932 (Shift-JIS with the Microsoft and NEC extensions) <-> UTF-8, table driven.
// Text is UTF-8 in memory and CP932 on disk; conversion happens at the file boundary only.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Decodes CP932 bytes. Never fails: a byte sequence that is no CP932 character decodes to '?', so a
// damaged record still shows its readable fields.
std::string cp932_to_utf8(std::string_view cp932);

// The same into `out` (its contents replaced), reusing its storage: for scans that decode a field of
// every record.
void cp932_to_utf8(std::string_view cp932, std::string& out);

// Encodes UTF-8 text. Returns false (and leaves `out` unspecified) when a character has no CP932
// form or the input is not valid UTF-8.
bool utf8_to_cp932(std::string_view utf8, std::string& out);

// Encodes UTF-8 text whose CP932 form is known to exist (fixed texts, checked input);
// a character without one becomes '?'.
std::string to_cp932(std::string_view utf8);

// True when every character of the UTF-8 text has a CP932 form.
bool has_cp932_form(std::string_view utf8);

// --- One character at a time, for the byte-counted text helpers ---

inline constexpr char32_t kBadUtf8 = 0xFFFFFFFF;

// Reads the UTF-8 character at utf8[pos] and moves pos past it. A byte that starts no valid UTF-8
// sequence (stray continuation, overlong form, surrogate, truncated sequence) gives kBadUtf8 and
// moves pos by one byte. pos must be below utf8.size().
char32_t next_utf8(std::string_view utf8, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t c);

// The CP932 code of a character: below 0x100 a single byte, otherwise lead * 256 + trail;
// -1 when it has none.
int cp932_code(char32_t c);

// The character of a CP932 code (as cp932_code gives it); kBadUtf8 when the code names none.
char32_t cp932_char(int code);

// The character as CP932 stores it: a character that iconv stores under the code of another
// (U+301C as "～", U+00A5 as "\\") becomes that other; characters without a CP932 form stay.
char32_t cp932_canonical(char32_t c);

// On CP932 bytes: true for a byte that starts a double-byte character.
constexpr bool is_cp932_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// On CP932 bytes: the length of the character at bytes[at] (2 for a lead byte with a byte after it).
constexpr std::size_t cp932_char_length(std::string_view bytes, std::size_t at) {
    return is_cp932_lead(static_cast<unsigned char>(bytes[at])) && at + 1 < bytes.size() ? 2 : 1;
}

}  // namespace qv
