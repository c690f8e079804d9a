#include "common/sjis_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "common/cp932.h"
#include "common/runtime_error.h"

namespace qv {
namespace {

constexpr std::string_view kFullBlank = "　";

// The full-width forms of 0x20-0x7E, and the full-width katakana and signs of 0xA1-0xDF, in code
// order: the two halves of the width conversions.
constexpr std::string_view kFullAscii =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ"
    "ＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
constexpr std::string_view kFullKana =
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    "マミムメモヤユヨラリルレロワン゛゜";
constexpr std::string_view kVoiced = "ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr std::string_view kSemiVoiced = "パピプペポ";
constexpr char32_t kHalfVoicedMark = 0xFF9E;      // ﾞ
constexpr char32_t kHalfSemiVoicedMark = 0xFF9F;  // ﾟ
constexpr std::string_view kNoCharacter = "□";    // what the full-width conversion gives a control byte

// One character of a UTF-8 text: where it is, and its CP932 width. A byte that is no UTF-8 stands
// for one '?' byte, as the encoder writes it.
struct Char {
    char32_t c;
    std::size_t pos;
    std::size_t len;
    int width;
};

class Chars {
public:
    explicit Chars(std::string_view s) : s_(s) {}
    bool next(Char& ch) {
        if (pos_ >= s_.size()) return false;
        ch.pos = pos_;
        ch.c = next_utf8(s_, pos_);
        ch.len = pos_ - ch.pos;
        ch.width = ch.c == kBadUtf8 ? 1 : sjis_char_width(ch.c);
        return true;
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

std::u32string code_points(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) out += next_utf8(utf8, pos);
    return out;
}

void require(bool ok, const char* what) {
    if (!ok) throw RuntimeError(err::illegal_call, what);
}

// Keeps a character as the CP932 form would hold it; bytes that are no UTF-8 stay as they are.
void append_kept(std::string& out, std::string_view s, const Char& ch) {
    if (ch.c == kBadUtf8) out += s.substr(ch.pos, ch.len);
    else append_utf8(out, cp932_canonical(ch.c));
}

// The text with every character as CP932 stores it; `s` itself when nothing changes.
std::string_view canonical(std::string_view s, std::string& buffer) {
    Chars chars(s);
    Char ch;
    while (chars.next(ch)) {
        if (ch.c < 0x80 || ch.c == kBadUtf8 || cp932_canonical(ch.c) == ch.c) continue;
        buffer.assign(s.substr(0, ch.pos));
        append_utf8(buffer, cp932_canonical(ch.c));
        while (chars.next(ch)) append_kept(buffer, s, ch);
        return buffer;
    }
    return s;
}

const std::unordered_map<char32_t, std::string>& half_width_forms() {
    static const auto table = [] {
        std::unordered_map<char32_t, std::string> t;
        const std::u32string ascii = code_points(kFullAscii);
        for (std::size_t i = 0; i < ascii.size(); ++i)
            t[ascii[i]] = cp932_to_utf8(std::string(1, static_cast<char>(0x20 + i)));
        const std::u32string kana = code_points(kFullKana);
        for (std::size_t i = 0; i < kana.size(); ++i) {
            std::string half;
            append_utf8(half, 0xFF61 + static_cast<char32_t>(i));
            t[kana[i]] = half;
        }
        // A voiced kana follows its plain one in the character set, a semi-voiced one comes two after.
        for (char32_t c : code_points(kVoiced)) {
            t[c] = t.at(c - 1);
            append_utf8(t[c], kHalfVoicedMark);
        }
        for (char32_t c : code_points(kSemiVoiced)) {
            t[c] = t.at(c - 2);
            append_utf8(t[c], kHalfSemiVoicedMark);
        }
        return t;
    }();
    return table;
}

}  // namespace

int sjis_char_width(char32_t c) {
    if (c < 0x80) return 1;
    const int code = cp932_code(c);
    return code >= 0 && code < 0x100 ? 1 : 2;
}

int sjis_width(std::string_view utf8) {
    int width = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++width;
            ++pos;
            continue;
        }
        const char32_t c = next_utf8(utf8, pos);
        width += c == kBadUtf8 ? 1 : sjis_char_width(c);
    }
    return width;
}

std::string sjis_left(std::string_view utf8, int n) {
    require(n >= 0, "left: negative length");
    return sjis_mid(utf8, 1, n);
}

std::string first_characters(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < utf8.size(); ++k) {
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(utf8.substr(0, i));
}

std::string sjis_mid(std::string_view utf8, int start, int length) {
    require(start >= 1, "mid: start before the first byte");
    const int first = start - 1;
    const long last = length < 0 ? -1 : static_cast<long>(first) + length;  // one past the range
    // Half-width text (dates, codes, numbers): a byte is a character.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const auto size = static_cast<long>(utf8.size());
        const long end = last < 0 ? size : std::min(last, size);
        if (first >= end) return {};
        return std::string(utf8.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
    }
    std::size_t from = utf8.size();
    std::size_t to = utf8.size();
    int at = 0;
    Chars chars(utf8);
    Char ch;
    while (chars.next(ch)) {
        if (last >= 0 && at + ch.width > last) {
            to = ch.pos;
            break;
        }
        if (at >= first && from == utf8.size()) from = ch.pos;
        at += ch.width;
    }
    if (from >= to) return {};
    return std::string(utf8.substr(from, to - from));
}

std::string sjis_right(std::string_view utf8, int n) {
    require(n >= 0, "right: negative length");
    const int width = sjis_width(utf8);
    return n >= width ? std::string(utf8) : sjis_mid(utf8, width - n + 1);
}

std::string sjis_cut(std::string_view utf8, int width) {
    require(width >= 0, "cut: negative width");
    int at = 0;
    Chars chars(utf8);
    Char ch;
    while (chars.next(ch)) {
        if (at + ch.width > width) {
            std::string out(utf8.substr(0, ch.pos));
            out.append(static_cast<std::size_t>(width - at), ' ');
            return out;
        }
        at += ch.width;
    }
    return std::string(utf8);
}

std::string sjis_pad(std::string_view utf8, int width) {
    std::string out;
    append_sjis_pad(out, utf8, width);
    return out;
}

void append_sjis_pad(std::string& out, std::string_view utf8, int width) {
    require(width >= 0, "pad: negative width");
    int at = 0;
    Chars chars(utf8);
    Char ch;
    std::size_t end = utf8.size();
    while (chars.next(ch)) {
        if (at + ch.width > width) {
            end = ch.pos;
            break;
        }
        at += ch.width;
    }
    out.append(utf8.substr(0, end));
    out.append(static_cast<std::size_t>(width - at), ' ');
}

std::string right_align(std::string_view utf8, int width) {
    require(width >= 0, "right_align: negative width");
    const int total = sjis_width(utf8);
    if (total <= width) {
        std::string out;
        out.reserve(static_cast<std::size_t>(width - total) + utf8.size());
        out.append(static_cast<std::size_t>(width - total), ' ').append(utf8);
        return out;
    }
    const int first = total - width;
    int at = 0;
    Chars chars(utf8);
    Char ch;
    while (chars.next(ch)) {
        if (at >= first)
            return std::string(static_cast<std::size_t>(at - first), ' ') + std::string(utf8.substr(ch.pos));
        at += ch.width;
    }
    return std::string(static_cast<std::size_t>(width), ' ');
}

std::string display_text(std::string_view utf8) {
    std::string out(utf8);
    make_displayable(out);
    return out;
}

void make_displayable(std::string& utf8) {
    // Eight bytes at a time: a word without a byte below 0x20 and without 0x7F is passed over whole.
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    std::size_t at = 0;
    for (; at + 8 <= utf8.size(); at += 8) {
        std::uint64_t w;
        std::memcpy(&w, utf8.data() + at, 8);
        const std::uint64_t below_blank = (w - ones * 0x20) & ~w;
        const std::uint64_t del = w ^ (ones * 0x7F);
        if (((below_blank | ((del - ones) & ~del)) & highs) != 0) break;
    }
    for (; at < utf8.size(); ++at) {
        const auto u = static_cast<unsigned char>(utf8[at]);
        if (u < 0x20 || u == 0x7F) utf8[at] = ' ';
    }
}

std::string trimmed(std::string_view utf8) { return std::string(trimmed_view(utf8)); }

namespace {

std::string_view without_trailing_blanks(std::string_view utf8) {
    for (;;) {
        if (utf8.ends_with(' ')) utf8.remove_suffix(1);
        else if (utf8.ends_with(kFullBlank)) utf8.remove_suffix(kFullBlank.size());
        else return utf8;
    }
}

}  // namespace

std::string_view trimmed_view(std::string_view utf8) {
    for (;;) {
        if (utf8.starts_with(' ')) utf8.remove_prefix(1);
        else if (utf8.starts_with(kFullBlank)) utf8.remove_prefix(kFullBlank.size());
        else break;
    }
    return without_trailing_blanks(utf8);
}

std::string right_trimmed(std::string_view utf8) { return std::string(without_trailing_blanks(utf8)); }

std::string trimmed_setting(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string to_half_width(std::string_view utf8) {
    const auto& forms = half_width_forms();
    std::string out;
    out.reserve(utf8.size());
    Chars chars(utf8);
    Char ch;
    while (chars.next(ch)) {
        if (ch.c < 0x80) {
            out += static_cast<char>(ch.c);
            continue;
        }
        const auto found = ch.c == kBadUtf8 ? forms.end() : forms.find(cp932_canonical(ch.c));
        if (found != forms.end()) out += found->second;
        else append_kept(out, utf8, ch);
    }
    return out;
}

std::string to_full_width(std::string_view utf8) {
    static const std::u32string ascii = code_points(kFullAscii);
    static const std::u32string kana = code_points(kFullKana);
    std::vector<Char> all;
    Chars chars(utf8);
    for (Char ch; chars.next(ch);) all.push_back(ch);
    std::string out;
    out.reserve(utf8.size() * 3);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Char& ch = all[i];
        const int code = ch.c == kBadUtf8 ? -1 : cp932_code(ch.c);
        if (code >= 0x100 || (code < 0 && ch.c != kBadUtf8)) {
            append_kept(out, utf8, ch);  // double-byte, or no CP932 form at all
        } else if (code >= 0x20 && code <= 0x7E) {
            append_utf8(out, ascii[code - 0x20]);
        } else if (code == 0x7F) {
            out += kFullBlank;
        } else if (code >= 0xA1 && code <= 0xDF) {
            // ｶ-ﾄ and ﾊ-ﾎ take the voiced mark, ﾊ-ﾎ the semi-voiced one: joined into one kana, which
            // follows the plain one in the character set (ガ after カ, バ and パ after ハ).
            const char32_t next = i + 1 < all.size() ? all[i + 1].c : 0;
            const bool ha_row = code >= 0xCA && code <= 0xCE;
            const bool voiced = next == kHalfVoicedMark && ((code >= 0xB6 && code <= 0xC4) || ha_row);
            const bool semi_voiced = next == kHalfSemiVoicedMark && ha_row;
            append_utf8(out, kana[code - 0xA1] + (voiced ? 1 : semi_voiced ? 2 : 0));
            if (voiced || semi_voiced) ++i;
        } else {
            out += kNoCharacter;  // control characters and bytes that are no character
        }
    }
    return out;
}

std::string ascii_upper(std::string_view utf8) {
    std::string out(utf8);
    for (char& b : out)
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    return out;
}

int sjis_find(std::string_view text, std::string_view key, int from) {
    require(from >= 1, "find: start before the first byte");
    std::string text_buffer;
    std::string key_buffer;
    text = canonical(text, text_buffer);
    key = canonical(key, key_buffer);
    // Walk the characters to the match, so that a match must start and end on character bounds.
    Chars chars(text);
    Char ch{};
    int at = 0;  // CP932 bytes before the character at `ch`
    bool have = chars.next(ch);
    while (have && at < from - 1) {
        at += ch.width;
        have = chars.next(ch);
    }
    if (key.empty()) return at == from - 1 ? from : 0;
    while (have) {
        const std::size_t found = text.find(key, ch.pos);
        if (found == std::string_view::npos) return 0;
        while (have && ch.pos < found) {
            at += ch.width;
            have = chars.next(ch);
        }
        if (!have) return 0;
        if (ch.pos > found) continue;  // the match starts inside a character
        // It must end on a character bound too (a key cut inside a character).
        Chars matched(text.substr(found));
        Char m;
        std::size_t end = 0;
        while (end < key.size() && matched.next(m)) end = m.pos + m.len;
        if (end == key.size()) return at + 1;
        at += ch.width;
        have = chars.next(ch);
    }
    return 0;
}

bool cp932_contains(std::string_view text, std::string_view key) {
    if (key.empty()) return true;
    std::size_t pos = 0;  // a character bound of text
    for (;;) {
        const std::size_t found = text.find(key, pos);
        if (found == std::string_view::npos) return false;
        while (pos < found) pos += cp932_char_length(text, pos);
        // The key's own characters end where it ends, so a match that starts on a bound ends on one.
        if (pos == found) return true;
    }
}

}  // namespace qv
