// Byte-counted text helpers on mixed full-width, half-width katakana and ASCII text.
#include "common/sjis_text.h"

#include <gtest/gtest.h>

#include "common/cp932.h"
#include "common/runtime_error.h"

namespace qv {
namespace {

TEST(SjisText, WidthCountsCp932Bytes) {
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},       {"ABC 12", 6},    {"ｶﾞｽ", 3}, {"検査", 4},
        {"①Ⅰ～－", 8}, {"山田ﾀﾛｳ A", 9}, {"\\~", 2}, {"¥", 1},  // stored as the 0x5C byte
        {"𠮷😀é", 6},   {"\xE3\x81", 2},  {"　", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(sjis_width(c.text), c.width) << c.text;
}

// "山田ﾀﾛｳ A" is 山(1-2) 田(3-4) ﾀ(5) ﾛ(6) ｳ(7) blank(8) A(9).
TEST(SjisText, LeftMidRightKeepWholeCharacters) {
    const std::string text = "山田ﾀﾛｳ A";
    const struct {
        std::string got;
        const char* expected;
    } cases[] = {
        {sjis_left(text, 0), ""},
        {sjis_left(text, 1), ""},    // would split 山
        {sjis_left(text, 3), "山"},  // would split 田
        {sjis_left(text, 5), "山田ﾀ"},
        {sjis_left(text, 99), "山田ﾀﾛｳ A"},
        {sjis_mid(text, 1), "山田ﾀﾛｳ A"},
        {sjis_mid(text, 2), "田ﾀﾛｳ A"},  // starts inside 山
        {sjis_mid(text, 3, 2), "田"},
        {sjis_mid(text, 3, 3), "田ﾀ"},
        {sjis_mid(text, 2, 2), ""},  // inside 山 and 田 both
        {sjis_mid(text, 5, 0), ""},
        {sjis_mid(text, 9, 5), "A"},
        {sjis_mid(text, 10), ""},
        {sjis_right(text, 2), " A"},
        {sjis_right(text, 6), "ﾀﾛｳ A"},
        {sjis_right(text, 8), "田ﾀﾛｳ A"},  // would split 山
        {sjis_right(text, 20), "山田ﾀﾛｳ A"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // The rest after a left cut is the text from the character the cut left out.
    EXPECT_EQ(text.substr(sjis_left(text, 3).size()), "田ﾀﾛｳ A");
}

TEST(SjisText, CutPadAndRightAlignGiveExactWidths) {
    const struct {
        const char* text;
        int width;
        const char* cut;
        const char* pad;
        const char* right;
    } cases[] = {
        {"ABC", 5, "ABC", "ABC  ", "  ABC"},
        {"ABCDEFG", 5, "ABCDE", "ABCDE", "CDEFG"},
        {"検査結果", 5, "検査 ", "検査 ", " 結果"},  // the split character becomes a blank
        {"検査結果", 4, "検査", "検査", "結果"},
        {"ｹﾝｻ検査", 4, "ｹﾝｻ ", "ｹﾝｻ ", "検査"},
        {"ｹﾝｻ検査", 6, "ｹﾝｻ検 ", "ｹﾝｻ検 ", "ﾝｻ検査"},
        {"A検", 2, "A ", "A ", "検"},
        {"検A", 2, "検", "検", " A"},
        {"", 3, "", "   ", "   "},
        {"検", 1, " ", " ", " "},
        {"検", 0, "", "", ""},
        {"　検査　", 8, "　検査　", "　検査　", "　検査　"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sjis_cut(c.text, c.width), c.cut) << c.text << " " << c.width;
        EXPECT_EQ(sjis_pad(c.text, c.width), c.pad) << c.text << " " << c.width;
        EXPECT_EQ(sjis_width(sjis_pad(c.text, c.width)), c.width);
        EXPECT_EQ(right_align(c.text, c.width), c.right) << c.text << " " << c.width;
        EXPECT_EQ(sjis_width(right_align(c.text, c.width)), c.width);
    }
    EXPECT_EQ(right_align("12.5", 10), "      12.5");
}

// Every cut of a mixed text at every byte position: the pieces are whole characters (valid UTF-8 with
// a CP932 form) of the widths promised, and the left and right pieces are the text's own start and end.
TEST(SjisText, NoCutAtAnyPositionSplitsACharacter) {
    const std::string text = "山ﾀA①　ｶﾞ検X～";
    const int width = sjis_width(text);
    ASSERT_EQ(width, 15);
    for (int n = 0; n <= width + 1; ++n) {
        SCOPED_TRACE(n);
        const std::string left = sjis_left(text, n), right = sjis_right(text, n);
        for (const std::string& piece : {left, right, sjis_cut(text, n), sjis_pad(text, n), right_align(text, n)})
            EXPECT_TRUE(has_cp932_form(piece)) << piece;
        EXPECT_TRUE(text.starts_with(left));
        EXPECT_TRUE(text.ends_with(right));
        EXPECT_GE(sjis_width(left), std::min(n, width) - 1);
        EXPECT_LE(sjis_width(left), n);
        EXPECT_GE(sjis_width(right), std::min(n, width) - 1);
        EXPECT_LE(sjis_width(right), n);
        EXPECT_EQ(sjis_width(sjis_cut(text, n)), std::min(n, width));
        EXPECT_EQ(sjis_width(sjis_pad(text, n)), n);
        EXPECT_EQ(sjis_width(right_align(text, n)), n);
        for (int start = 1; start <= width + 1; ++start) {
            const std::string mid = sjis_mid(text, start, n);
            EXPECT_TRUE(has_cp932_form(mid) && text.find(mid) != std::string::npos) << start << " " << mid;
            EXPECT_LE(sjis_width(mid), n);
        }
    }
}

TEST(SjisText, NegativeCountsAreIllegalCalls) {
    for (auto call : {+[] { sjis_left("A", -1); }, +[] { sjis_mid("A", 0); }, +[] { sjis_right("A", -1); },
                      +[] { sjis_pad("A", -2); }, +[] { sjis_find("A", "A", 0); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code(), err::illegal_call);
        }
    }
}

TEST(SjisText, TrimmedRemovesHalfAndFullWidthBlanksAtBothEnds) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},         {"   ", ""},        {"　 　", ""}, {" 　山田　太郎 　", "山田　太郎"},
        {"ABC  ", "ABC"}, {"\tA\t", "\tA\t"},  // only blanks
        {"ｱ ", "ｱ"},
    };
    for (const auto& c : cases) EXPECT_EQ(trimmed(c.text), c.expected) << c.text;
}

TEST(SjisText, RightTrimmedKeepsTheLeadingBlanks) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""}, {" 　 ", ""}, {"  所見 　 ", "  所見"}, {"　所見　 　", "　所見"}, {"A　B", "A　B"}, {"A\t", "A\t"},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::right_trimmed(c.text), c.expected) << c.text;
    EXPECT_EQ(qv::trimmed_setting(" \tprint\t \r"), "print") << "our own settings files trim tabs and CR";
    EXPECT_EQ(qv::trimmed_setting("　print"), "　print");
}

TEST(SjisText, HalfWidthConversion) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ＡＢＣａｂｃ０１２３", "ABCabc0123"},
        {"Ｓ４５／０１／０２", "S45/01/02"},
        {"　！”＃＄％＆’（）＊＋，－．／：；＜＝＞？＠［￥］＾＿｀｛｜｝￣", " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
        {"ヤマダ　タロウ", "ﾔﾏﾀﾞ ﾀﾛｳ"},
        {"ガギグゲゴザジズゼゾダヂヅデドバビブベボ", "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ"},
        {"パピプペポ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
        {"。「」、・ヲァィゥェォャュョッー゛゜", "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰﾞﾟ"},
        {"ヴヵヶヮヰヱ", "ヴヵヶヮヰヱ"},  // no half-width form
        {"やまだ山田～①", "やまだ山田～①"},
        {"ｶﾞ abc 123", "ｶﾞ abc 123"},
        {"〜", "～"},  // typed wave dash: kept as stored
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_half_width(c.text), c.expected) << c.text;
        EXPECT_LE(sjis_width(to_half_width(c.text)), sjis_width(c.text));
    }
}

TEST(SjisText, FullWidthConversion) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"abc XYZ 09", "ａｂｃ　ＸＹＺ　０９"},
        {" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", "　！”＃＄％＆’（）＊＋，－．／：；＜＝＞？＠［￥］＾＿｀｛｜｝￣"},
        {"ｶﾞｷﾞﾊﾟﾎﾟﾎﾞ", "ガギパポボ"},
        {"ｳﾞｱﾞﾞﾟ", "ウ゛ア゛゛゜"},  // marks that join nothing stand alone
        {"ｶﾟﾊ", "カ゜ハ"},
        {"｡｢｣､･ｦｯｰ", "。「」、・ヲッー"},
        {"山田ヤマダ", "山田ヤマダ"},
        {"A\tB", "Ａ□Ｂ"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_full_width(c.text), c.expected) << c.text;
    EXPECT_EQ(ascii_upper("abcＡｂｃz"), "ABCＡｂｃZ");
}

// The search keys of the scans: half-width katakana and full-width katakana find each other
// once both are put through the same conversion.
TEST(SjisText, ConversionsMakeKeysComparable) {
    EXPECT_TRUE(sjis_contains(to_half_width("ヤマダ　ガクト"), to_half_width("ﾔﾏﾀﾞ ｶﾞｸ")));
    EXPECT_EQ(to_full_width(ascii_upper(to_half_width("ａｂｃ"))), "ＡＢＣ");
    EXPECT_FALSE(sjis_contains(to_half_width("ヤマダ"), to_half_width("やまだ")));
}

TEST(SjisText, FindMatchesWholeCharactersOnly) {
    const struct {
        const char* text;
        const char* key;
        int from;
        int position;
    } cases[] = {
        {"山田太郎", "太郎", 1, 5},
        {"山田太郎", "田太", 1, 3},
        {"ABC山田", "C山", 1, 3},
        {"ｱｲｳ 山", "ｳ", 1, 3},
        {"山田", "山田太", 1, 0},
        {"アア", "A", 1, 0},    // 83 41 83 41 holds the byte 41 only inside characters
        {"アア", "Aア", 1, 0},  // 41 83 41 lies across the two characters
        {"ー", "[", 1, 0},      // 81 5B: the trail byte is "["
        {"ソ", "\\", 1, 0},     // 83 5C: the trail byte is the backslash
        {"ABAB", "AB", 2, 3},
        {"山AB山AB", "AB", 2, 3},  // from inside 山: the search starts at the next
                                   // character
        {"山AB山AB", "AB", 4, 7},
        {"あい", "\x81\x82", 1, 0},  // bytes from inside あ
        {"あい", "\xE3\x81", 1, 0},  // a key that ends inside あ
        {"AB", "", 1, 1},
        {"AB", "", 3, 3},
        {"AB", "", 4, 0},
        {"", "A", 1, 0},
        {"～", "〜", 1, 1},  // a typed wave dash finds the stored one
        {"5\\", "¥", 1, 2},  // both are the byte 5C
    };
    for (const auto& c : cases)
        EXPECT_EQ(sjis_find(c.text, c.key, c.from), c.position) << c.text << " / " << c.key << " @" << c.from;
    EXPECT_TRUE(sjis_contains("検査結果", "結果"));
    EXPECT_FALSE(sjis_contains("検査結果", "結果値"));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(DisplayText, ControlCharactersStoredInANameShowAsBlanks) {
    const std::string stored = std::string("ﾔﾏﾀﾞ\r\nﾀﾛｳ\x1b[2J山田") + '\0' + "\x7f";
    const std::string shown = display_text(stored);
    EXPECT_EQ(shown, "ﾔﾏﾀﾞ  ﾀﾛｳ [2J山田  ");
    EXPECT_EQ(sjis_width(shown), sjis_width(stored)) << "the row keeps its columns";
}

}  // namespace
}  // namespace qv
