#include "runtime/text_metrics.h"

namespace qv {

namespace {
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int utf8_length(std::string_view text) {
    int n = 0;
    for (unsigned char c : text) n += is_continuation(c) ? 0 : 1;
    return n;
}

std::size_t utf8_offset(std::string_view text, int index) {
    if (index <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_continuation(static_cast<unsigned char>(text[i]))) {
            if (seen == index) return i;
            ++seen;
        }
    }
    return text.size();
}

int cell_width(std::string_view text) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = c;
        if (len > 1 && i + len <= text.size()) {
            cp = c & (0xFF >> (len + 1));
            for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        cells += (cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F)) ? 1 : 2;
        i += len;
    }
    return cells;
}

}  // namespace qv
