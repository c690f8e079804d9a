/*
 * Counts and locates UTF-8 characters by skipping continuation bytes (10xxxxxx), without checking
 * that the text is well formed.
 */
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
            // In "aあb", index 2 gives byte 4, since あ fills bytes 1 to 3.
            if (seen == index) return i;
            ++seen;
        }
    }
    return text.size();
}

}  // namespace qv
