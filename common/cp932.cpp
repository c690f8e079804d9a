// The converter runs on every field of every record read, so decoding copies runs of ASCII eight
// bytes at a time and looks everything else up in the generated tables.
#include "common/cp932.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "common/cp932_table.h"

namespace qv {
namespace {

using cp932_table::kDouble;
using cp932_table::kSingle;
using cp932_table::lead_row;

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Writes the UTF-8 form of a BMP code point, or '?' for 0 (a code that is no character).
inline char* put_char(char* o, std::uint32_t c) {
    if (c == 0) {
        *o++ = '?';
    } else if (c < 0x80) {
        *o++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *o++ = static_cast<char>(0xC0 | (c >> 6));
        *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *o++ = static_cast<char>(0xE0 | (c >> 12));
        *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return o;
}

// Decodes n bytes into o, which has room for 3 * n bytes (no CP932 byte gives more than three
// UTF-8 bytes); returns the end of the output.
char* decode(const unsigned char* p, std::size_t n, char* o) {
    const unsigned char* const end = p + n;
    while (p < end) {
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (word & kHighBits) break;
            std::memcpy(o, p, 8);
            p += 8;
            o += 8;
        }
        if (p == end) break;
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = static_cast<char>(b);
            ++p;
            continue;
        }
        const int row = lead_row(b);
        if (row < 0) {
            o = put_char(o, kSingle[b - 0x80]);
            ++p;
            continue;
        }
        const int trail = p + 1 < end ? p[1] : -1;
        if (trail < cp932_table::kTrailFirst || trail > cp932_table::kTrailLast) {
            // No trail byte: the lead alone is bad, and what follows is read on its own.
            *o++ = '?';
            ++p;
            continue;
        }
        // A well-formed pair that names no character is one bad character, not two.
        o = put_char(o, kDouble[row][trail - cp932_table::kTrailFirst]);
        p += 2;
    }
    return o;
}

// Scratch output of the decoder: grown, never zero-filled, one per thread.
char* scratch(std::size_t size) {
    thread_local std::unique_ptr<char[]> buffer;
    thread_local std::size_t capacity = 0;
    if (size > capacity) {
        capacity = size < 4096 ? 4096 : size + size / 2;
        buffer.reset(new char[capacity]);
    }
    return buffer.get();
}

enum class OnMissing { fail, question_mark };

bool encode(std::string_view in, std::string& out, OnMissing missing) {
    out.resize(in.size());  // every UTF-8 character has at least as many bytes as its CP932 form
    char* o = out.data();
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    std::size_t pos = 0;
    while (pos < in.size()) {
        while (in.size() - pos >= 8) {
            std::uint64_t word;
            std::memcpy(&word, s + pos, 8);
            if (word & kHighBits) break;
            std::memcpy(o, s + pos, 8);
            pos += 8;
            o += 8;
        }
        if (pos == in.size()) break;
        const char32_t c = next_utf8(in, pos);
        const int code = c == kBadUtf8 ? -1 : cp932_code(c);
        if (code < 0) {
            if (missing == OnMissing::fail) return false;
            *o++ = '?';
        } else if (code < 0x100) {
            *o++ = static_cast<char>(code);
        } else {
            *o++ = static_cast<char>(code >> 8);
            *o++ = static_cast<char>(code & 0xFF);
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return true;
}

}  // namespace

void cp932_to_utf8(std::string_view cp932, std::string& out) {
    char local[768];  // fields: no thread-local look-up
    char* buf = cp932.size() <= sizeof local / 3 ? local : scratch(cp932.size() * 3);
    const char* end = decode(reinterpret_cast<const unsigned char*>(cp932.data()), cp932.size(), buf);
    out.assign(buf, static_cast<std::size_t>(end - buf));
}

std::string cp932_to_utf8(std::string_view cp932) {
    std::string out;
    cp932_to_utf8(cp932, out);
    return out;
}

bool utf8_to_cp932(std::string_view utf8, std::string& out) { return encode(utf8, out, OnMissing::fail); }

std::string to_cp932(std::string_view utf8) {
    std::string out;
    encode(utf8, out, OnMissing::question_mark);
    return out;
}

bool has_cp932_form(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = next_utf8(utf8, pos);
        if (c == kBadUtf8 || cp932_code(c) < 0) return false;
    }
    return true;
}

char32_t next_utf8(std::string_view utf8, std::size_t& pos) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    const unsigned char b = s[pos];
    if (b < 0x80) {
        ++pos;
        return b;
    }
    // Three bytes, the form of nearly every Japanese character: read at once.
    if ((b & 0xF0) == 0xE0 && n - pos > 2) {
        const unsigned char t1 = s[pos + 1], t2 = s[pos + 2];
        const char32_t c = (char32_t{b & 0x0Fu} << 12) | (char32_t{t1 & 0x3Fu} << 6) | (t2 & 0x3Fu);
        if ((t1 & 0xC0) == 0x80 && (t2 & 0xC0) == 0x80 && c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
            pos += 3;
            return c;
        }
    }
    int extra;
    char32_t c;
    char32_t min;
    if ((b & 0xE0) == 0xC0) {
        extra = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, c = b & 0x07, min = 0x10000;
    } else {
        ++pos;
        return kBadUtf8;
    }
    if (n - pos <= static_cast<std::size_t>(extra)) {
        ++pos;
        return kBadUtf8;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char t = s[pos + i];
        if ((t & 0xC0) != 0x80) {
            ++pos;
            return kBadUtf8;
        }
        c = (c << 6) | (t & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kBadUtf8;
    }
    pos += 1 + extra;
    return c;
}

int cp932_code(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c > 0xFFFF) return -1;
    const std::uint8_t page = cp932_table::kEncodePage[c >> 8];
    if (page == 0) return -1;
    const std::uint16_t code = cp932_table::kEncode[page][c & 0xFF];
    return code ? code : -1;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t cp932_char(int code) {
    if (code < 0) return kBadUtf8;
    if (code < 0x80) return static_cast<char32_t>(code);
    if (code < 0x100) {
        const std::uint16_t c = kSingle[code - 0x80];
        return c ? c : kBadUtf8;
    }
    const int row = lead_row(static_cast<unsigned char>(code >> 8));
    const int trail = code & 0xFF;
    if (row < 0 || trail < cp932_table::kTrailFirst || trail > cp932_table::kTrailLast) return kBadUtf8;
    const std::uint16_t c = kDouble[row][trail - cp932_table::kTrailFirst];
    return c ? c : kBadUtf8;
}

char32_t cp932_canonical(char32_t c) {
    if (c < 0x80) return c;
    const int code = cp932_code(c);
    return code < 0 ? c : cp932_char(code);
}

}  // namespace qv
