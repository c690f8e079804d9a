// The searches' tests of a visit look at the stored bytes first: they must give what the whole rule
// gives (the name joined, converted where stored in full-width kana; the memo lines joined, upper-cased
// and widened) for every kind of stored text, and never pass over a visit that the whole rule takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/sjis_text.h"
#include "common/visit_scan.h"

namespace qv {
namespace {

// A visit whose name parts are stored as given (UTF-8, or raw CP932 bytes when `raw`).
struct StoredName {
    Record data{data_file::LAYOUT};
    Record tuke{tuke_2021::LAYOUT};
    StoredName(const Field& head, const Field& tail, const std::string& h, const std::string& t, bool raw) {
        if (raw) {
            data.set_cp932(head, h);
            tuke.set_cp932(tail, t);
        } else {
            data.set(head, h);
            tuke.set(tail, t);
        }
    }
    VisitView view() const { return {data.view(), tuke.view(), std::nullopt}; }
};

TEST(NameKeys, TheStoredBytesTestGivesWhatTheWholeNameGives) {
    struct Case {
        const char* head;
        const char* tail;
        const char* key;  // as the search compares it (half-width for the kana name)
        bool found;
        bool raw = false;
    };
    // Keys within the head, within the tail, across the join of a full head; names stored in full-width
    // kana; leading blanks; a key beginning with a blank.
    const Case kana[] = {
        {"ﾔﾏﾀﾞ ﾊﾅｺ", "", "ﾔﾏﾀﾞ ﾊﾅｺ", true},
        {"ﾔﾏﾀﾞ ﾊﾅｺ", "", "ﾊﾅｺ", true},
        {"ﾔﾏﾀﾞ ﾀﾛｳ", "", "ﾔﾏﾀﾞ ﾊﾅｺ", false},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ", "ﾅﾆﾇ", "ﾄﾅﾆ", true},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ", "ﾅﾆﾇ", "ﾆﾇ", true},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃ ", "ﾅﾆﾇ", "ﾃﾅ", false},
        {"ヤマダ　ハナコ", "", "ﾔﾏﾀﾞ ﾊﾅｺ", true},
        {"アイウエオカキクケコ", "ﾅﾆﾇ", "ｺﾅ", true},  // 20 bytes stored, 10 once half-width
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃ", "ヌ", "ﾃﾇ", false},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ", "ヌ", "ﾄﾇ", true},
        {"   ﾔﾏﾀﾞ", "", "ﾔﾏﾀﾞ", true},
        {"ﾔﾏﾀﾞ", "", " ﾔﾏﾀﾞ", false},
        {"ﾔﾏﾀﾞ ﾊﾅｺ", "", "ﾀﾞ ﾊ", true},
    };
    for (const Case& c : kana) {
        const StoredName name(data_file::KANA_NAME_1, tuke_2021::KANA_NAME_2, c.head, c.tail, c.raw);
        const std::string key = to_cp932(c.key);
        std::string whole;
        EXPECT_EQ(cp932_contains(kana_text(name.view(), whole), key), c.found)
            << c.head << "|" << c.tail << " " << c.key;
        EXPECT_EQ(KanaNameTest(key)(name.view()), c.found) << c.head << "|" << c.tail << " " << c.key;
    }
    // The kanji head cut by bytes inside a character, its second byte beginning the tail.
    const std::string ten = to_cp932("十");
    const std::string cut_head = "A" + to_cp932("一二三四五六七八九") + ten[0];
    const std::string cut_tail = ten.substr(1) + to_cp932("百");
    const Case kanji[] = {
        {"山田　花子", "", "山田　花子", true},
        {"山田　花子", "", "山田 花子", false},
        {"一二三四五六七八九十", "百千", "十百", true},
        {"一二三四五六七八九十", "百千", "九十百千", true},
        {"一二三四五六七八九", "百千", "九百", false},
        {cut_head.c_str(), cut_tail.c_str(), "十百", true, true},
        {cut_head.c_str(), cut_tail.c_str(), "九十", true, true},
        {"ａ山田", "", "ａ山", true},
    };
    for (const Case& c : kanji) {
        const StoredName name(data_file::KANJI_NAME_1, tuke_2021::KANJI_NAME_2, c.head, c.tail, c.raw);
        const std::string key = to_cp932(c.key);
        std::string whole;
        EXPECT_EQ(cp932_contains(kanji_text(name.view(), whole), key), c.found) << c.key;
        EXPECT_EQ(KanjiNameTest(key)(name.view()), c.found) << c.key;
    }
}

// The memo search's conversion: the joined lines upper-cased and widened.
std::string widened(std::string_view cp932) {
    return to_cp932(trimmed(to_full_width(ascii_upper(cp932_to_utf8(cp932)))));
}

TEST(NameKeys, AConvertedKeyIsNeverMissedInTheStoredParts) {
    struct Case {
        std::vector<std::string> parts;  // CP932 as stored
        const char* key;                 // as typed
        bool found;
    };
    const std::string yo = to_cp932("予");  // cut between two parts
    const Case cases[] = {
        {{to_cp932("次回、空腹で採血予定")}, "採血", true},
        {{to_cp932("次回、空腹で採血予定")}, "再検査", false},
        {{"ecg: ok", ""}, "ECG", true},
        {{"ecg: ok"}, "ｅｃｇ", true},
        {{to_cp932("ＥＣＧ")}, "ecg", true},
        {{to_cp932("ｶﾞｷﾞ ﾊﾟ")}, "ガギ", true},
        {{to_cp932("ｶﾞｷﾞ ﾊﾟ")}, "ﾊﾟ", true},
        {{to_cp932("ガギ")}, "ｶﾞｷﾞ", true},
        {{to_cp932("ｶ"), to_cp932("ﾞ")}, "ガ", true},
        {{"AB", "CD"}, "BC", true},
        {{"AB", "  CD"}, "BC", true},
        {{to_cp932("採血") + yo[0], yo.substr(1)}, "予", true},
        {{"", "   ", to_cp932("　")}, "A", false},
        {{"7"}, "７", true},
        {{"XYZ"}, "ABC", false},
        {{"\x87\x90"}, "≒", true},  // the vendor's row of a character the standard rows hold too
    };
    for (const Case& c : cases) {
        const std::string key = to_cp932(trimmed(to_full_width(ascii_upper(to_half_width(c.key)))));
        std::string joined;
        for (const std::string& p : c.parts) joined += trim_cp932(p);
        const bool whole = !joined.empty() && cp932_contains(widened(joined), key);
        EXPECT_EQ(whole, c.found) << c.key;
        const ConvertedKeyProbe probe(key, widened);
        bool may = false;
        for (const std::string& p : c.parts) may = may || probe.may_hold(p);
        EXPECT_TRUE(may || !whole) << c.key;
        EXPECT_FALSE(may && joined.empty()) << c.key;
    }
}

}  // namespace
}  // namespace qv
