// The converter against glibc iconv's "CP932", over every code and every BMP code point.
#include "common/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <random>
#include <string>

namespace qv {
namespace {

// One iconv conversion of a whole text; nullopt when iconv refuses it.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    }
    ~Iconv() { iconv_close(cd_); }
    std::optional<std::string> operator()(std::string_view in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(in.size() * 4 + 8, '\0');
        char* ip = const_cast<char*>(in.data());
        size_t il = in.size();
        char* op = out.data();
        size_t ol = out.size();
        if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return std::nullopt;
        out.resize(out.size() - ol);
        return out;
    }

private:
    iconv_t cd_;
};

std::string utf8_of(char32_t c) {
    std::string s;
    append_utf8(s, c);
    return s;
}

std::string hex(std::string_view s) {
    std::string out;
    char buf[4];
    for (unsigned char b : s) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        out += buf;
    }
    return out;
}

// Every single byte and every lead/trail pair decodes as iconv decodes it, or to one '?' where iconv
// has no character; and every decoded character encodes back to the code iconv encodes it to.
TEST(Cp932, EveryCodeDecodesAndEncodesAsIconv) {
    Iconv iconv_decode("UTF-8", "CP932");
    Iconv iconv_encode("CP932", "UTF-8");
    std::vector<std::string> codes;
    for (int b = 0; b < 0x100; ++b) codes.push_back(std::string(1, static_cast<char>(b)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
    int characters = 0;
    for (const std::string& code : codes) {
        const std::optional<std::string> expected = iconv_decode(code);
        const std::string decoded = cp932_to_utf8(code);
        if (!expected) {
            // A lone lead byte is caught by the single-byte loop; trail bytes outside 0x40-0xFC are
            // not in the pair loop, so a refused code is always one bad character here.
            EXPECT_EQ(decoded, "?") << hex(code);
            continue;
        }
        ++characters;
        ASSERT_EQ(decoded, *expected) << hex(code);
        std::string encoded;
        ASSERT_TRUE(utf8_to_cp932(decoded, encoded)) << hex(code);
        EXPECT_EQ(encoded, iconv_encode(decoded).value()) << hex(code);
        EXPECT_EQ(cp932_to_utf8(encoded), decoded) << hex(code);
    }
    EXPECT_GT(characters, 7000);  // the JIS rows, the NEC and IBM extensions, the user area
}

// Every code point encodes as iconv encodes it, or is refused where iconv refuses it; the tag
// characters, which iconv drops without a trace, are refused.
TEST(Cp932, EveryCodePointEncodesAsIconv) {
    Iconv iconv_encode("CP932", "UTF-8");
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        if (c > 0xFFFF && (c & 0xFFF) != 0 && !(c >= 0xE0000 && c <= 0xE007F)) continue;  // sample the planes
        const std::string text = utf8_of(c);
        std::optional<std::string> expected = iconv_encode(text);
        if (c >= 0xE0000 && c <= 0xE007F) expected.reset();
        std::string encoded;
        const bool ok = utf8_to_cp932(text, encoded);
        ASSERT_EQ(ok, expected.has_value()) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(has_cp932_form(text), ok);
        if (!ok) {
            EXPECT_EQ(to_cp932(text), "?");
            continue;
        }
        EXPECT_EQ(encoded, *expected) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(utf8_of(cp932_canonical(c)), cp932_to_utf8(encoded)) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(cp932_code(c), encoded.size() == 1 ? static_cast<unsigned char>(encoded[0])
                                                     : static_cast<unsigned char>(encoded[0]) * 256 +
                                                           static_cast<unsigned char>(encoded[1]));
    }
}

// The characters the system prints and stores, with the codes the other suite writes for them.
TEST(Cp932, KnownCharacters) {
    const struct {
        const char* utf8;
        const char* cp932;
    } cases[] = {
        {"①⑳", "\x87\x40\x87\x53"},
        {"ⅠⅩ", "\x87\x54\x87\x5D"},
        {"～", "\x81\x60"},
        {"－", "\x81\x7C"},
        {"ｱｶﾞﾟ", "\xB1\xB6\xDE\xDF"},
        {"\\~", "\x5C\x7E"},
        {"検査　結果", "\x8C\x9F\x8D\xB8\x81\x40\x8C\x8B\x89\xCA"},
        {"ⅰ", "\xFA\x40"},   // IBM extension, also at EEEF in the NEC-selected rows
        {"￢", "\x81\xCA"},  // also at EEF9 and FA54
        {"∵", "\x81\xE6"},   // also at 879A and FA5B
    };
    for (const auto& c : cases) {
        std::string encoded;
        ASSERT_TRUE(utf8_to_cp932(c.utf8, encoded)) << c.utf8;
        EXPECT_EQ(hex(encoded), hex(c.cp932)) << c.utf8;
        EXPECT_EQ(cp932_to_utf8(c.cp932), c.utf8);
    }
    // Forms an input method may give that iconv stores as the same codes.
    EXPECT_EQ(to_cp932("〜"), "\x81\x60");
    EXPECT_EQ(cp932_to_utf8("\xEE\xEF\xFA\x40"), "ⅰⅰ");
}

TEST(Cp932, BadBytesDecodeToQuestionMarks) {
    const struct {
        const char* cp932;
        const char* utf8;
    } cases[] = {
        {"\x80", "?"},
        {"\xA0", "?"},
        {"\xFD\xFE\xFF", "???"},
        {"AB\x81", "AB?"},    // lead byte at the end of the field
        {"\x81 X", "? X"},    // lead byte before a byte that is no trail
        {"\x85\x40Z", "?Z"},  // a well-formed pair that is no character
        {"ABCDEFG\x82\xA0HIJKLMNOPQ", "ABCDEFGあHIJKLMNOPQ"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp932_to_utf8(c.cp932), c.utf8) << hex(c.cp932);
}

TEST(Cp932, RefusesTextWithoutCp932Form) {
    const char* cases[] = {
        "𠮷野家", "😀",        "é",    "한",                                            // characters CP932 lacks
        "A\xC3",  "\xC0\xAF", "\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81",  // bad UTF-8
    };
    for (const char* text : cases) {
        std::string out;
        EXPECT_FALSE(utf8_to_cp932(text, out)) << hex(text);
        EXPECT_FALSE(has_cp932_form(text)) << hex(text);
    }
    EXPECT_EQ(to_cp932("A😀B"), "A?B");
    EXPECT_EQ(to_cp932("A\xE3\x81"), "A??");
}

// Mixed texts of every length, so that the eight-byte ASCII runs start and stop at every offset.
TEST(Cp932, MixedTextsOfEveryLengthMatchIconv) {
    Iconv iconv_decode("UTF-8", "CP932");
    const std::string fragments[] = {"A", " ", "\x82\xA0", "\xB1", "\x87\x40", "\x81\x40", "0123456789"};
    std::mt19937 random(42);
    std::string reused;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 24);
        for (int i = 0; i < count; ++i) text += fragments[random() % std::size(fragments)];
        const std::string expected = iconv_decode(text).value();
        cp932_to_utf8(text, reused);
        ASSERT_EQ(reused, expected) << hex(text);
        std::string encoded;
        ASSERT_TRUE(utf8_to_cp932(expected, encoded));
        ASSERT_EQ(encoded, text);
    }
}

}  // namespace
}  // namespace qv
