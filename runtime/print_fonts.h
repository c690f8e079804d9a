#pragma once
// Faces the reports ask for and the fonts that print them.
//
// The reports line columns up by padding texts to Shift-JIS byte counts, so the fixed-pitch faces
// map to the IPA fonts, in which a half-width character is exactly half a full-width one.
#include <string>
#include <string_view>

namespace qv {

struct FontFace {
    std::string family;  // the installed font family
    bool fixed_pitch;    // true: a character is as wide as its Shift-JIS bytes (half an em a byte)
};

// "ＭＳ 明朝" -> IPAMincho, "ＭＳ ゴシック" -> IPAGothic, "ＭＳ Ｐ明朝" -> IPAPMincho,
// "ＭＳ Ｐゴシック" -> IPAPGothic; blanks in the name do not matter. Any other face prints in
// IPAGothic, as a printer substitutes a font it does not have.
FontFace font_face(std::string_view face);

}  // namespace qv
