#include "common/layout.h"

#include "common/runtime_error.h"
#include "testsupport/code_of.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr Field fields[] = {
    {"ID", 0, 10},          {"NAME", 10, 20},       {"SHORT", 30, 5},
    {"ITEM", 40, 7, 3, 14}, {"LINK", 47, 7, 3, 14}, {"TAIL", 96, 4},  // ends the record: no eight-byte load past it
};
constexpr Layout layout{"TEST", 100, fields};
static_assert(layout.valid());
static_assert(!Layout{"BAD", 80, fields}.valid());  // ITEM(3)/LINK(3) end at 89

using testsupport::code_of;

TEST(LayoutTest, SetCutsAtACharacterBoundaryAndPadsWithBlanks) {
    struct Case {
        const char* field;
        const char* text;
        const char* stored;
        const char* got;
    };
    const Case cases[] = {
        {"NAME", "山田太郎", "山田太郎            ", "山田太郎"},
        {"NAME", "ﾔﾏﾀﾞ ﾀﾛｳ", "ﾔﾏﾀﾞ ﾀﾛｳ            ", "ﾔﾏﾀﾞ ﾀﾛｳ"},
        {"NAME", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"NAME", "一二三四五六七八九十", "一二三四五六七八九十", "一二三四五六七八九十"},  // exactly 20 bytes
        {"SHORT", "山田太", "山田 ", "山田"},  // the split 太 becomes a blank
        {"SHORT", "ｱｲ山田", "ｱｲ山 ", "ｱｲ山"},
        {"SHORT", "ab山田", "ab山 ", "ab山"},
        {"SHORT", "abcd山", "abcd ", "abcd"},
        {"SHORT", "abc山", "abc山", "abc山"},
        {"SHORT", "", "     ", ""},
        {"NAME", "\u3000 abc \u3000", "\u3000 abc \u3000           ", "abc"},  // trimmed of both blanks
        {"NAME", "①Ⅰ～－", "①Ⅰ～－            ", "①Ⅰ～－"},
        {"SHORT", "\u3000ab", "\u3000ab ", "ab"},
        {"SHORT", " a b", " a b ", "a b"},
        {"TAIL", " ab", " ab ", "ab"},
        {"TAIL", "ｱ\u3000", "ｱ\u3000 ", "ｱ"},
        {"TAIL", "", "    ", ""},
    };
    for (const auto& c : cases) {
        Record r(layout);
        r.set(c.field, c.text);
        EXPECT_EQ(r.raw(c.field), c.stored) << c.text;
        EXPECT_EQ(r.get(c.field), c.got) << c.text;
    }
}

TEST(LayoutTest, SetChangesOnlyItsOwnBytes) {
    std::string bytes(100, 'x');
    Record r(layout, bytes);
    r.set("ITEM", "12.5", 2);
    std::string expected = bytes;
    expected.replace(54, 7, "12.5   ");
    EXPECT_EQ(r.bytes(), expected);
    EXPECT_EQ(r.get("ITEM", 2), "12.5");
    EXPECT_EQ(r.get("LINK", 1), "xxxxxxx");
    std::string scratch;
    const std::string_view ascii = r.view().text(layout.field("ITEM"), 2, scratch);
    EXPECT_EQ(ascii, "12.5");
    EXPECT_EQ(ascii.data(), r.bytes().data() + 54) << "ASCII is viewed in place";

    EXPECT_EQ(code_of([&] { r.set("ITEM", "1", 4); }), err::out_of_range);
    EXPECT_EQ(code_of([&] { (void)r.get("ITEM", 0); }), err::out_of_range);
    EXPECT_EQ(code_of([&] { (void)r.get("NOPE"); }), err::illegal_call);
    // Text with no CP932 form is refused and leaves the record as it was.
    EXPECT_EQ(code_of([&] { r.set("NAME", "\U0001F600"); }), err::illegal_call);
    EXPECT_EQ(r.bytes(), expected);
}

TEST(LayoutTest, BlankRecordHasBlankFieldsAndZeroGaps) {
    const Record r(layout);
    ASSERT_EQ(r.bytes().size(), 100u);
    EXPECT_EQ(r.bytes().substr(0, 35), std::string(35, ' '));
    EXPECT_EQ(r.bytes().substr(35, 5), std::string(5, '\0'));
    EXPECT_EQ(r.bytes().substr(40, 42), std::string(42, ' '));
    EXPECT_EQ(r.bytes().substr(82, 14), std::string(14, '\0'));
    EXPECT_EQ(r.bytes().substr(96), "    ");
}

TEST(LayoutTest, TrimKeepsAFullWidthCharacterWhoseSecondByteLooksLikeABlank) {
    // "ａ" is 0x82 0x81; followed by "@" (0x40) the bytes 0x81 0x40 end the text without being a blank.
    Record r(layout, std::string("\x82\x81@") + std::string(97, ' '));
    EXPECT_EQ(r.get("ID"), "ａ@");
    EXPECT_EQ(trim_cp932("\x81\x40 a\x81\x40 \x81\x40"), "a");
    EXPECT_EQ(trim_cp932("  "), "");
}

// A name cut at a byte count by the other suite's writers ends in half a character: it reads without it,
// while its bytes stay as stored for a reader that joins the name's two parts.
TEST(LayoutTest, AFieldEndingInHalfACharacterReadsWithoutIt) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"\x8e\x52\x93\x63\x91", "山田"},  // 山田 and the first byte of 太
        {"\x8e\x52\x93\x63 \x91", "山田"},
        {"\x8e\x52\x93\x63", "山田"},      // 田 ends in 0x63: a whole character
        {"AB\x8e\x52\x91\x91", "AB山荘"},  // 0x91 0x91 is one character
        {"\xB1\xB2", "ｱｲ"},                // half-width katakana lead nothing
    };
    for (const Case& c : cases) {
        Record r(layout, c.bytes + std::string(100 - c.bytes.size(), ' '));
        EXPECT_EQ(r.get("ID"), c.text);
        EXPECT_EQ(r.view().cp932(layout.field("ID")).substr(0, c.bytes.size()), c.bytes);
        std::string scratch;
        EXPECT_EQ(r.view().text(layout.field("ID"), 1, scratch), c.text);
    }
}

}  // namespace
}  // namespace qv
