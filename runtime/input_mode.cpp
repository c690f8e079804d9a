#include "runtime/input_mode.h"

#include "common/cp932.h"
#include "common/sjis_text.h"

namespace qv {

namespace {

constexpr char32_t kFirstHiragana = U'ぁ';
constexpr char32_t kLastHiragana = U'ゖ';
constexpr char32_t kHiraganaToKatakana = U'ァ' - U'ぁ';

}  // namespace

std::string half_katakana_input(std::string_view utf8) {
    // Hiragana to full-width katakana first; the half-width forms are then the common ones.
    std::string katakana;
    katakana.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        char32_t c = next_utf8(utf8, pos);
        if (c >= kFirstHiragana && c <= kLastHiragana) c += kHiraganaToKatakana;
        if (c == U'ヴ') {
            katakana += "ウ゛";  // no single half-width form: its base and the voiced mark
        } else if (c >= kFirstHiragana + kHiraganaToKatakana && c <= kLastHiragana + kHiraganaToKatakana) {
            append_utf8(katakana, c);
        } else {
            katakana.append(utf8.substr(start, pos - start));  // kept byte for byte
        }
    }
    return to_half_width(katakana);
}

std::string typed_in_mode(ImeMode mode, std::string_view utf8) {
    if (mode == ImeMode::HalfKatakana) return half_katakana_input(utf8);
    return std::string(utf8);
}

}  // namespace qv
