// Texts stored cut by bytes into a head field and a tail field: written as the other suite cuts them
// (inside a double-byte character where the count falls there) and read back whole.
#include <gtest/gtest.h>

#include <string>

#include "common/cp932.h"
#include "common/runtime_error.h"
#include "common/split_text.h"
#include "testsupport/code_of.h"

namespace qv {
namespace {

using split_texts::KANA_NAME;
using split_texts::KANJI_NAME;

std::string padded(std::string bytes, std::size_t width) {
    bytes.resize(width, ' ');
    return bytes;
}

const SplitText& sediment(int head_item) {
    const SplitText* line = split_texts::sediment_line_of(head_item);
    EXPECT_NE(line, nullptr) << head_item;
    return *line;
}

// Every pair, with odd and even counts of half-width characters before the cut: the cut falls inside a
// character or between two, and the text comes back whole either way.
TEST(SplitText, CutAsTheOtherSuiteCutsAndJoinedWhole) {
    struct Case {
        const SplitText* text;
        std::string whole;
        bool cut_inside;  // the head ends in the first byte of a character
    };
    const Case cases[] = {
        {&KANJI_NAME, "長谷川 美智子乃介衛門", true},
        {&KANJI_NAME, "ﾃ山田花子太郎次郎三郎", true},
        {&KANJI_NAME, "山田花子太郎次郎三郎良子", false},
        {&KANJI_NAME, "AB山田花子太郎次郎三郎良", false},
        {&KANJI_NAME, "マクドナルド ジェニファー", true},
        {&KANJI_NAME, "山田", false},
        {&KANA_NAME, "ﾔﾏﾀﾞ 花子花子花子花子花子", true},
        {&KANA_NAME, "ﾔﾏﾀﾞ ﾊﾅｺ花子花子花子花子", false},
        {&KANA_NAME, "ﾏｸﾄﾞﾅﾙﾄﾞ ｼﾞｪﾆﾌｧｰ ｴﾘｻﾞﾍﾞｽ", false},
        {&sediment(63), "多数／毎視野", true},
        {&sediment(64), "1-4/毎視野", true},
        {&sediment(65), "少数／毎視野", true},
        {&sediment(70), "1-4 /毎視野", false},
        {&sediment(71), "5-9", false},
        {&sediment(141), "ごく少数／毎視野", false},
        {&sediment(141), "1少数／毎視野", true},
        {&sediment(142), "多数あり／全視野", false},
        {&sediment(142), "ｱ多数あり／全視野", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whole);
        const std::string bytes = to_cp932(c.whole);
        const std::size_t head_width = c.text->head.field->width;
        const SplitBytes parts = cut_split(*c.text, c.whole);
        // The head is the text's first bytes as they fall; the tail the rest.
        EXPECT_EQ(parts.head, padded(bytes.substr(0, head_width), head_width));
        EXPECT_EQ(parts.tail,
                  padded(bytes.size() > head_width ? bytes.substr(head_width) : "", c.text->tail.field->width));
        EXPECT_EQ(head_cp932(parts.head).size() < trim_cp932(parts.head).size(), c.cut_inside);
        EXPECT_EQ(joined_text(*c.text, parts.head, parts.tail), c.whole);

        // Through the records: each part lands in its own file's record, the other bytes untouched.
        Record head(*c.text->head.layout), tail(*c.text->tail.layout);
        const std::string head_before = head.bytes(), tail_before = tail.bytes();
        put_split(*c.text, parts, head);
        put_split(*c.text, parts, tail);
        EXPECT_EQ(read_split(*c.text, head.view(), tail.view()), c.whole);
        const std::size_t at = c.text->head.field->offset_of(c.text->head.index);
        EXPECT_EQ(head.bytes().substr(0, at), head_before.substr(0, at));
        EXPECT_EQ(head.bytes().substr(at + head_width), head_before.substr(at + head_width));
        EXPECT_EQ(tail.bytes().size(), tail_before.size());
    }
}

// The blanks of a stored name: the head's blanks count, the tail is trimmed, the whole is trimmed.
TEST(SplitText, NameReadAsEveryReaderJoinsIt) {
    struct Case {
        std::string head, tail, name;
    };
    const std::string nine = to_cp932("あいうえおかきくけ");  // 18 bytes
    const std::string ko = to_cp932("こ");
    const Case cases[] = {
        {padded(to_cp932("山田"), 20), padded("", 10), "山田"},
        {padded(to_cp932("　山田 太郎　"), 20), padded("", 10), "山田 太郎"},
        // A short head and a tail: "the 8 bytes, 12 blanks and the 3 bytes".
        {padded(to_cp932("ﾔﾏﾀﾞ ﾀﾛｳ"), 20), padded("ABC", 10), "ﾔﾏﾀﾞ ﾀﾛｳ" + std::string(12, ' ') + "ABC"},
        {nine + ko, padded(to_cp932("さ"), 10), "あいうえおかきくけこさ"},
        // A nine-character family name and its full-width separator fill the head: the blank stays one.
        {nine + to_cp932("　"), padded(to_cp932("さし"), 10), "あいうえおかきくけ　さし"},
        {"A" + nine + ko.substr(0, 1), padded(ko.substr(1) + to_cp932("さ"), 10), "Aあいうえおかきくけこさ"},
        // A tail stored with blanks before it.
        {nine + ko, padded("  " + to_cp932("さ"), 10), "あいうえおかきくけこさ"},
        // A name past 30 bytes keeps what its 30 bytes hold whole; the half character at the end is dropped.
        {nine + ko, to_cp932("さしすせ") + ko.substr(0, 1) + " ", "あいうえおかきくけこさしすせ"},
    };
    for (const Case& c : cases) EXPECT_EQ(joined_text(KANJI_NAME, c.head, c.tail), c.name);
}

// A name is trimmed before it is cut, its tail trimmed, and a name past 30 bytes loses its end at byte 30,
// inside a character if that is where the count falls.
TEST(SplitText, NameWrittenTrimmedAndCutAtItsWidths) {
    const SplitBytes blanks = cut_split(KANJI_NAME, "  山田 太郎  ");
    EXPECT_EQ(blanks.head, padded(to_cp932("山田 太郎"), 20));
    EXPECT_EQ(blanks.tail, padded("", 10));
    const SplitBytes blank_at_21 = cut_split(KANA_NAME, "ABCDEFGHIJKLMNOPQRST UV");
    EXPECT_EQ(blank_at_21.head, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(blank_at_21.tail, padded("UV", 10));
    const std::string long_name = to_cp932("あいうえおかきくけこさしすせそ");  // 30 bytes
    const SplitBytes long_cut = cut_split(KANJI_NAME, "A" + cp932_to_utf8(long_name));
    EXPECT_EQ(long_cut.head, "A" + long_name.substr(0, 19));
    EXPECT_EQ(long_cut.tail, long_name.substr(19, 10));
    EXPECT_TRUE(is_cp932_lead(static_cast<unsigned char>(long_cut.tail.back())));
    EXPECT_EQ(cut_cp932("A" + cp932_to_utf8(long_name), 30), "A" + long_name.substr(0, 29));
    EXPECT_EQ(cut_cp932("山田", 30), padded(to_cp932("山田"), 30));
    EXPECT_EQ(testsupport::code_of([] { cut_split(KANJI_NAME, "山田\U0001F600"); }), err::illegal_call);
}

// A sediment line is stored as it stands: blanks before it and inside it stay where they are.
TEST(SplitText, SedimentLineKeepsItsBlanks) {
    const SplitText& line = sediment(66);
    for (const std::string whole : {"  1-4", "1-4    /HPF", "1234567 89", "多数／   毎視野"}) {
        const SplitBytes parts = cut_split(line, whole);
        EXPECT_EQ(parts.head + parts.tail, padded(to_cp932(whole), 17)) << whole;
        EXPECT_EQ(joined_text(line, parts.head, parts.tail), whole);
    }
    EXPECT_EQ(joined_text(line, padded("", 7), padded("", 10)), "");
    EXPECT_EQ(split_texts::sediment_line_of(272), split_texts::sediment_line_of(63));
    EXPECT_EQ(split_texts::sediment_line_of(281)->head_item, 141);
    for (int item : {62, 72, 140, 143, 271, 283}) EXPECT_EQ(split_texts::sediment_line_of(item), nullptr) << item;
    // Each line's parts are the fields of its two result items.
    ASSERT_EQ(split_texts::sediment_lines().size(), 11u);
    for (const SplitText& l : split_texts::sediment_lines()) {
        for (const auto& [part, item] : {std::pair{l.head, l.head_item}, std::pair{l.tail, l.tail_item}}) {
            const ItemPlace p = item_place(item);
            EXPECT_EQ(part.layout, p.layout) << item;
            EXPECT_EQ(part.field->offset_of(part.index), p.field->offset_of(p.index)) << item;
        }
    }
}

// A head shown alone (a list row) reads without the half character that its cut left.
TEST(SplitText, HeadAloneWithoutAHalfCharacter) {
    const std::string head = cut_split(KANJI_NAME, "長谷川 美智子乃介衛門").head;
    EXPECT_EQ(cp932_to_utf8(head_cp932(head)), "長谷川 美智子乃介衛");
    EXPECT_EQ(head_cp932(padded("ABC", 20)), "ABC");
}

}  // namespace
}  // namespace qv
