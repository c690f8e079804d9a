/*
 * Finds the font for a requested face by comparing its name, stripped of blanks, with a small
 * table, and falls back on fixed-pitch IPAGothic when no row matches.
 */
#include "runtime/print_fonts.h"

#include <array>

namespace qv {

namespace {

struct FaceRow {
    std::string_view name;  // without blanks
    std::string_view family;
    bool fixed_pitch;
};

// Names are compared byte for byte with the stripped key, so a row whose name held a blank would
// never match. The IPA families are listed too, so asking for one by its own name keeps it.
constexpr std::array<FaceRow, 8> kFaces{{
    {"ＭＳ明朝", "IPAMincho", true},
    {"ＭＳゴシック", "IPAGothic", true},
    {"ＭＳＰ明朝", "IPAPMincho", false},
    {"ＭＳＰゴシック", "IPAPGothic", false},
    {"IPAMincho", "IPAMincho", true},
    {"IPAGothic", "IPAGothic", true},
    {"IPAPMincho", "IPAPMincho", false},
    {"IPAPGothic", "IPAPGothic", false},
}};

std::string without_blanks(std::string_view text) {
    static constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.substr(i, 3) == kFullWidthBlank) {
            // The full-width blank takes three bytes in UTF-8, so all three are skipped together;
            // other text is copied byte by byte.
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

FontFace font_face(std::string_view face) {
    const std::string key = without_blanks(face);
    for (const auto& row : kFaces) {
        if (row.name == key) {
            return FontFace{std::string(row.family), row.fixed_pitch};
        }
    }
    return FontFace{"IPAGothic", true};
}

}  // namespace qv
