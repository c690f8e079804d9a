#pragma once
#include <string>

namespace qv {

// The two faces of the suite's windows and pages, and the proportional Gothic of a few controls.
inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// A control's or a surface's font. The size is the form runtime's size unit: on a form surface it is
// the character height in dots, on a control too (the Qt front draws both in dots).
struct Font {
    std::string face = kGothic;
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace qv
