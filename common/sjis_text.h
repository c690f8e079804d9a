#pragma once
// Byte-counted text helpers. Texts are UTF-8 in memory, but every width, cut and position the
// programs use counts bytes of the CP932 form: a half-width character (ASCII, half-width katakana)
// is one byte, every other character two (also one with no CP932 form, which takes a full-width
// cell on screen). Cuts never split a character. Positions are 1-based, as the programs count them.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// CP932 bytes of one character (1 or 2).
int sjis_char_width(char32_t c);

// CP932 bytes of the text.
int sjis_width(std::string_view utf8);

// The characters that lie wholly within the first n bytes. A character that the byte n would cut
// is left out, so the result can be one byte short of n; the rest of the text is
// utf8.substr(sjis_left(utf8, n).size()).
std::string sjis_left(std::string_view utf8, int n);

// The first n characters, a double-byte character counting as one.
std::string first_characters(std::string_view utf8, std::size_t n);

// The characters that lie wholly within bytes start .. start + length - 1 (start 1-based; a
// negative length: to the end). A character cut at either end is left out.
std::string sjis_mid(std::string_view utf8, int start, int length = -1);

// The characters that lie wholly within the last n bytes.
std::string sjis_right(std::string_view utf8, int n);

// Cut to at most `width` bytes. When the cut would split a double-byte character, a blank takes its
// place, so a longer text gives exactly `width` bytes. A text that fits is returned unchanged.
std::string sjis_cut(std::string_view utf8, int width);

// Exactly `width` bytes: blank-padded on the right, or cut as sjis_cut.
std::string sjis_pad(std::string_view utf8, int width);
// The same, appended to `out`.
void append_sjis_pad(std::string& out, std::string_view utf8, int width);

// Exactly `width` bytes, right-aligned: blanks before the text, or, when it is longer, its last
// `width` bytes (a blank in place of a double-byte character the cut would split).
std::string right_align(std::string_view utf8, int width);

// Leading and trailing half-width (" ") and full-width ("　") blanks removed.
std::string trimmed(std::string_view utf8);
// The same, as a view into the text.
std::string_view trimmed_view(std::string_view utf8);
// Trailing half-width and full-width blanks removed, leading ones kept.
std::string right_trimmed(std::string_view utf8);
// A key or value of our own settings files (print.conf), which editors on Linux write: half-width
// blanks, tabs and carriage returns removed at both ends.
std::string trimmed_setting(std::string_view text);

// Stored text made fit to show in one row: every control character (NUL, CR, LF, ESC, DEL, ...) becomes
// a blank, so that a list row keeps its columns and its one line.
std::string display_text(std::string_view utf8);
// The same in place.
void make_displayable(std::string& utf8);

// Full-width forms of the printable ASCII characters (the full-width blank included) become ASCII,
// full-width katakana and the signs 。「」、・ー゛゜ become half-width katakana, a voiced or
// semi-voiced katakana its half-width base followed by "ﾞ" or "ﾟ". Every other character stays
// (kanji, hiragana, ヴ, ヵ, ヶ, ヮ, ヰ, ヱ). Never longer in bytes than the text.
std::string to_half_width(std::string_view utf8);

// The reverse for every single-byte character: printable ASCII (and DEL) to its full-width form,
// half-width katakana to full-width, "ﾞ"/"ﾟ" after a kana that takes them joined into one voiced or
// semi-voiced katakana (else "゛"/"゜"), any other single byte to "□". Double-byte characters stay.
std::string to_full_width(std::string_view utf8);

// The letters a-z upper-cased; every other character (full-width letters too) kept.
std::string ascii_upper(std::string_view utf8);

// 1-based byte position of the first occurrence of key in text at or after byte `from`, comparing
// whole characters (a key never matches across two characters, as a byte search of CP932 could) and
// characters as CP932 stores them ("〜" finds "～"); 0 when there is none. An empty key is found at
// `from` while `from` lies within the text or just after it.
int sjis_find(std::string_view text, std::string_view key, int from = 1);

inline bool sjis_contains(std::string_view text, std::string_view key) { return sjis_find(text, key) != 0; }

// On CP932 bytes, as a record holds them: true when key occurs in text starting and ending on
// character bounds (a key never matches the trail byte of one character and the lead of the next).
// An empty key is always found. For scans that test a field of every record without decoding it.
bool cp932_contains(std::string_view text, std::string_view key);

}  // namespace qv
