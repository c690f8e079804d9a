#include "runtime/print_fonts.h"

#include <array>

namespace qv {

namespace {

struct FaceRow {
    std::string_view name;  // without blanks
    std::string_view family;
    bool fixed_pitch;
};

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

int text_cells(std::string_view utf8) {
    int cells = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1F;
        }
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        const bool single_byte = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F);
        cells += single_byte ? 1 : 2;
    }
    return cells;
}

}  // namespace qv
