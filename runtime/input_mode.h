#pragma once
// What a window's input mode makes of the text a person commits. On Linux the mode is only a hint to
// the input method, which may hand over hiragana where the window asks for half-width katakana; the
// runtime turns that text into what the mode itself would have produced, so that every field of every
// program gets the same text whatever input method a desktop runs.
#include "runtime/form.h"

#include <string>
#include <string_view>

namespace qv {

// Half-width katakana mode: hiragana and full-width katakana become half-width katakana, a voiced or
// semi-voiced kana its base followed by "ﾞ" or "ﾟ" (が → ｶﾞ, ぱ → ﾊﾟ, ゔ and ヴ → ｳﾞ), "ー" → "ｰ", the
// full-width ASCII characters and blank become ASCII. Kana without a half-width form (ゎ, ゐ, ゑ, ゕ, ゖ)
// become full-width katakana, as such a mode enters them; every other character stays as typed.
std::string half_katakana_input(std::string_view utf8);

// The text as a window in `mode` takes it: converted in half-width katakana mode, as typed otherwise.
std::string typed_in_mode(ImeMode mode, std::string_view utf8);

}  // namespace qv
