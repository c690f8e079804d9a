// Text a person commits into a field is taken as the window's input mode makes it.
#include "runtime/input_mode.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* typed;
    const char* taken;
};

// What a half-width katakana field takes for what the input method hands over.
constexpr Case kHalfKatakana[] = {
    {"やまだ", "ﾔﾏﾀﾞ"},  // hiragana, voiced mark split
    {"ヤマダ", "ﾔﾏﾀﾞ"},  // full-width katakana
    {"ﾔﾏﾀﾞ", "ﾔﾏﾀﾞ"},    // already half-width
    {"が", "ｶﾞ"},
    {"ぱ", "ﾊﾟ"},
    {"ぴょん", "ﾋﾟｮﾝ"},  // small kana
    {"きっぷ", "ｷｯﾌﾟ"},
    {"ゔ", "ｳﾞ"},
    {"ヴ", "ｳﾞ"},
    {"ー", "ｰ"},
    {"を", "ｦ"},
    {"。「」、・", "｡｢｣､･"},
    {"ＡＢｃ１２", "ABc12"},  // full-width ASCII
    {"やま　だ", "ﾔﾏ ﾀﾞ"},    // full-width blank
    {"abc 12", "abc 12"},
    {"山田", "山田"},  // kanji stay
    {"ゐゑ", "ヰヱ"},  // no half-width form: full-width katakana
    {"", ""},
};

TEST(InputMode, HalfKatakanaConversionTable) {
    for (const auto& c : kHalfKatakana)
        EXPECT_EQ(qv::half_katakana_input(c.typed), c.taken) << "typed \"" << c.typed << "\"";
}

TEST(InputMode, OnlyHalfKatakanaModeConverts) {
    for (auto mode : {qv::ImeMode::NoControl, qv::ImeMode::Off, qv::ImeMode::Hiragana})
        EXPECT_EQ(qv::typed_in_mode(mode, "やまだＡ"), "やまだＡ");
    EXPECT_EQ(qv::typed_in_mode(qv::ImeMode::HalfKatakana, "やまだＡ"), "ﾔﾏﾀﾞA");
}

struct TypingInMode : ::testing::Test {
    qv::TestDriver d;
    sample::Module* m = nullptr;
    void SetUp() override {
        m = &d.start<sample::Module>();
        m->log.clear();
    }
    qv::Control& edit2() { return d.control("EDIT2"); }
};

TEST_F(TypingInMode, TypingIntoAHalfKatakanaFieldConvertsEachKey) {
    d.rt().main_form().set_ime_mode(qv::ImeMode::HalfKatakana);
    d.type("EDIT2", "やまだ");
    EXPECT_EQ(d.text("EDIT2"), "ﾔﾏﾀﾞ");
    // One _CHANGE per character the field received, as the mode's keys arrive one by one.
    EXPECT_EQ(std::count(m->log.begin(), m->log.end(), "EDIT2_CHANGE"), 4);
}

TEST_F(TypingInMode, AHiraganaFieldKeepsWhatWasTyped) {
    d.rt().main_form().set_ime_mode(qv::ImeMode::Hiragana);
    d.type("EDIT2", "やまだ");
    EXPECT_EQ(d.text("EDIT2"), "やまだ");
}

TEST_F(TypingInMode, DigitFieldTakesFullWidthDigitsAsTheModeEntersThem) {
    d.rt().main_form().set_ime_mode(qv::ImeMode::HalfKatakana);
    d.type("EDIT4", "１２あ3");
    EXPECT_EQ(d.text("EDIT4"), "123");
}

TEST_F(TypingInMode, AFrontsEditConvertsOnlyWhatWasInsertedAndKeepsTheCaretAfterIt) {
    qv::Control& edit = edit2();
    edit.set_text("ヤマ|ﾀ");  // a program's text stays as the program set it
    d.rt().main_form().set_ime_mode(qv::ImeMode::HalfKatakana);
    edit.user_focus();
    ASSERT_TRUE(edit.user_edit("ヤマがぱ|ﾀ", 4));
    EXPECT_EQ(edit.text(), "ヤマｶﾞﾊﾟ|ﾀ");
    EXPECT_EQ(edit.sel_start(), 6);  // right after ｶﾞﾊﾟ, before "|ﾀ"
    ASSERT_TRUE(edit.user_edit("ヤマｶﾞﾊﾟ|ﾀだ", 9));
    EXPECT_EQ(edit.text(), "ヤマｶﾞﾊﾟ|ﾀﾀﾞ");
    EXPECT_EQ(edit.sel_start(), 10);
}

TEST_F(TypingInMode, AFrontsEditInAHiraganaFieldIsTakenAsItIs) {
    d.rt().main_form().set_ime_mode(qv::ImeMode::Hiragana);
    edit2().user_focus();
    ASSERT_TRUE(edit2().user_edit("やまだ", 3));
    EXPECT_EQ(d.text("EDIT2"), "やまだ");
}

}  // namespace
