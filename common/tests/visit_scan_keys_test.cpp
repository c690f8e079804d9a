// The searches' tests of a visit look at the stored bytes first: they must give what the whole rule
// gives (the name joined, converted where stored in full-width kana; the memo lines joined, upper-cased
// and widened) for every kind of stored text, and never pass over a visit that the whole rule takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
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

// --- A seeded sweep: the same cases on every run, so that a failure shows again -----------------------
// QV_SWEEP_SEED=n sweeps other cases for one run (n in place of the seed below); a failure names it.

constexpr std::uint32_t kDefaultSeed = 20261218;

std::uint32_t sweep_seed() {
    static const std::uint32_t seed = [] {
        const char* given = std::getenv("QV_SWEEP_SEED");
        if (!given || !*given) return kDefaultSeed;
        char* end = nullptr;
        const unsigned long n = std::strtoul(given, &end, 10);
        if (*end != '\0' || n > std::numeric_limits<std::uint32_t>::max()) {
            ADD_FAILURE() << "QV_SWEEP_SEED=" << given << " is no seed (a whole number below 2^32)";
            return kDefaultSeed;
        }
        return static_cast<std::uint32_t>(n);
    }();
    return seed;
}

// Stored text of every kind a name or memo line holds.
class StoredText {
public:
    explicit StoredText(std::uint32_t seed) : rng_(seed) {}

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    // A field of `width` bytes: characters of every kind (of single bytes only, as most kana names are
    // stored), the last one cut where the field ends, blanks after a shorter text.
    enum class Kinds { Every, SingleBytes };
    std::string field(std::size_t width, Kinds kinds = Kinds::Every) {
        std::string s;
        const std::size_t length = pick(width + 1);
        while (s.size() < length) s += kinds == Kinds::Every ? character() : single_byte_character();
        s.resize(width, ' ');
        return s;
    }

    // Characters of `text` from a character's start (any character where the text is empty).
    std::string key_within(std::string_view text) {
        if (text.empty()) return character();
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < text.size(); i += cp932_char_length(text, i)) starts.push_back(i);
        const std::size_t from = starts[pick(starts.size())];
        std::size_t to = from;
        for (std::size_t n = 1 + pick(4); n > 0 && to < text.size(); --n) to += cp932_char_length(text, to);
        return std::string(text.substr(from, to - from));
    }

private:
    static std::string bytes(unsigned a) { return std::string(1, static_cast<char>(a)); }
    static std::string bytes(unsigned a, unsigned b) { return bytes(a) + bytes(b); }
    unsigned trail() {
        const auto t = static_cast<unsigned>(0x40 + pick(0xBC));
        return t >= 0x7F ? t + 1 : t;  // 0x40-0xFC but 0x7F
    }
    std::string single_byte_character() {
        switch (pick(4)) {
        case 0: return " ";
        case 1: return bytes(static_cast<unsigned>(0x21 + pick(0x5E)));  // ASCII, either case
        case 2: return bytes(static_cast<unsigned>(0xB6 + pick(0x1A)), 0xDE);
        default: return bytes(static_cast<unsigned>(0xA1 + pick(0x3F)));
        }
    }
    std::string character() {
        static constexpr unsigned kDuplicateLeads[] = {0x87, 0xED, 0xEE, 0xFA, 0xFB, 0xFC};
        switch (pick(9)) {
        case 0: return pick(4) == 0 ? bytes(0x81, 0x40) : " ";                 // blanks, half and full width
        case 1: return bytes(static_cast<unsigned>(0xA1 + pick(0x3F)));        // half-width kana
        case 2: return bytes(static_cast<unsigned>(0xB6 + pick(0x1A)), 0xDE);  // a kana and its voiced mark
        case 3: return bytes(static_cast<unsigned>(0x21 + pick(0x5E)));        // ASCII, either case
        case 4: {                                                              // full-width katakana
            const auto t = static_cast<unsigned>(0x40 + pick(0x56));
            return bytes(0x83, t >= 0x7F ? t + 1 : t);
        }
        case 5: {  // kanji and symbols
            const auto lead = static_cast<unsigned>(0x81 + pick(0x1F + 0x0B));
            return bytes(lead <= 0x9F ? lead : lead - 0xA0 + 0xE0, trail());
        }
        case 6: return bytes(kDuplicateLeads[pick(std::size(kDuplicateLeads))], trail());  // held twice
        case 7: return bytes(static_cast<unsigned>(0x81 + pick(0x1F)), 0x40 + pick(2) * 0x20);
        default: return bytes(static_cast<unsigned>(pick(256)));  // any byte: a control, a lone lead, a free code
        }
    }

    std::mt19937 rng_;
};

std::string hex(std::string_view bytes) {
    std::ostringstream out;
    for (unsigned char b : bytes) out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(b) << ' ';
    return out.str();
}

// What NameKeyStart::look tells, byte by byte.
NameKeyStart::Look look_bytewise(std::string_view key, std::string_view bytes) {
    NameKeyStart::Look found;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        found.non_single = found.non_single || (b >= 0x80 && (b < 0xA1 || b > 0xDF));
        found.start = found.start || (!key.empty() && bytes[i] == key[0] &&
                                      (key.size() < 2 || (i + 1 < bytes.size() && bytes[i + 1] == key[1])));
    }
    return found;
}

TEST(NameKeys, TheEightByteLookSeesEveryByteValueAtEveryPosition) {
    // Lengths below a word, of one word, and of several overlapping words (the name fields hold 20 and 10).
    SCOPED_TRACE("QV_SWEEP_SEED=" + std::to_string(sweep_seed()));
    std::mt19937 rng(sweep_seed());
    for (std::size_t length = 1; length <= 24; ++length) {
        std::string bytes(length, ' ');
        for (char& b : bytes) b = static_cast<char>(0x21 + rng() % 0x5E);  // ASCII: single-byte, no key's
        for (std::size_t at = 0; at < length; ++at) {
            for (int value = 0; value < 256; ++value) {
                std::string stored = bytes;
                stored[at] = static_cast<char>(value);
                const char next = at + 1 < length ? stored[at + 1] : 'x';
                const char other = static_cast<char>(value ^ 0x01);
                for (const std::string& key : {std::string(1, stored[at]), std::string{stored[at], next},
                                               std::string{other, next}, std::string{stored[at], other}}) {
                    const NameKeyStart::Look quick = NameKeyStart(key).look(stored);
                    const NameKeyStart::Look bytewise = look_bytewise(key, stored);
                    ASSERT_EQ(quick.start, bytewise.start) << "key " << hex(key) << "in " << hex(stored);
                    ASSERT_EQ(quick.non_single, bytewise.non_single) << hex(stored);
                }
            }
        }
    }
}

TEST(NameKeys, ASeededSweepOfStoredNamesFindsWhatTheWholeNameFinds) {
    SCOPED_TRACE("QV_SWEEP_SEED=" + std::to_string(sweep_seed()));
    StoredText stored(sweep_seed());
    std::string whole;
    for (int i = 0; i < 40000; ++i) {
        const bool kana = i % 2 == 0;
        const Field& head = kana ? data_file::KANA_NAME_1 : data_file::KANJI_NAME_1;
        const Field& tail = kana ? tuke_2021::KANA_NAME_2 : tuke_2021::KANJI_NAME_2;
        // Half the kana names of single bytes, with now and then a part of every kind.
        auto kinds = [&] {
            return kana && stored.pick(8) != 0 && i % 4 == 0 ? StoredText::Kinds::SingleBytes
                                                             : StoredText::Kinds::Every;
        };
        const std::string head_bytes = stored.field(head.width, kinds());
        const std::string tail_bytes = stored.field(tail.width, kinds());
        const StoredName name(head, tail, head_bytes, tail_bytes, true);
        const std::string_view text = kana ? kana_text(name.view(), whole) : kanji_text(name.view(), whole);
        // Mostly a key the name holds, else one of another name's.
        const std::string key =
            stored.key_within(stored.pick(4) == 0 ? stored.field(head.width, kinds()) : std::string(text));
        const bool found = cp932_contains(text, key);
        const bool quick = kana ? KanaNameTest(key)(name.view()) : KanjiNameTest(key)(name.view());
        ASSERT_EQ(quick, found) << (kana ? "kana " : "kanji ") << "key " << hex(key) << "head "
                                << hex(name.data.view().cp932(head)) << "tail " << hex(name.tuke.view().cp932(tail));
    }
}

TEST(NameKeys, ASeededSweepOfMemoLinesNeverMissesAConvertedKey) {
    SCOPED_TRACE("QV_SWEEP_SEED=" + std::to_string(sweep_seed()));
    StoredText stored(sweep_seed() + 1);
    // Narrow lines, so that many characters are cut where a line ends.
    constexpr std::size_t kLines = 5, kWidth = 8;
    auto lines = [&] {
        std::vector<std::string> parts;
        for (std::size_t k = 0; k < kLines; ++k) parts.push_back(stored.field(kWidth));
        return parts;
    };
    auto holds = [](const std::vector<std::string>& parts, const std::string& key) {
        std::string joined;
        for (const std::string& p : parts) joined += trim_cp932(p);
        return !joined.empty() && cp932_contains(widened(joined), key);
    };
    for (int k = 0; k < 300; ++k) {
        // A key that the first lines hold, as the search converts it.
        const std::vector<std::string> first = lines();
        std::string joined;
        for (const std::string& p : first) joined += trim_cp932(p);
        const std::string key = stored.key_within(widened(joined));
        const ConvertedKeyProbe probe(key, widened);
        for (int t = 0; t < 20; ++t) {
            const std::vector<std::string> parts = t == 0 ? first : lines();
            if (!holds(parts, key)) continue;
            bool may = false;
            for (const std::string& p : parts) may = may || probe.may_hold(p);
            std::string shown;
            for (const std::string& p : parts) shown += hex(p) + "| ";
            ASSERT_TRUE(may) << "key " << hex(key) << "in " << shown;
        }
    }
}

TEST(NameKeys, AConvertedKeyIsFoundInEveryTwoBytesThatMakeIt) {
    // Every two stored bytes, within one line and cut between two lines, against keys whose first
    // character comes from several stored forms: letters and digits of either width and case, a kana
    // from its half-width form and voiced mark, the characters the character set holds twice.
    std::vector<ConvertedKeyProbe> probes;
    std::vector<std::string> keys;
    for (const char* typed : {"A", "z", "7", "ガ", "ﾊﾟ", "≒", "Ⅰ", "￢", "∵", "～", "採血"}) {
        keys.push_back(to_cp932(trimmed(to_full_width(ascii_upper(to_half_width(typed))))));
        probes.emplace_back(keys.back(), widened);
    }
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string one{static_cast<char>(a), static_cast<char>(b)};
            const std::vector<std::vector<std::string>> layouts = {{one}, {one.substr(0, 1), one.substr(1)}};
            for (const auto& parts : layouts) {
                std::string joined;
                for (const std::string& p : parts) joined += trim_cp932(p);
                if (joined.empty()) continue;
                const std::string text = widened(joined);
                for (std::size_t k = 0; k < keys.size(); ++k) {
                    if (!cp932_contains(text, keys[k])) continue;
                    bool may = false;
                    for (const std::string& p : parts) may = may || probes[k].may_hold(p);
                    ASSERT_TRUE(may) << "key " << hex(keys[k]) << "in " << hex(one) << "over " << parts.size();
                }
            }
        }
    }
}

TEST(NameKeys, AConvertedKeyBeginningWithAFullWidthBlankIsNotMissed) {
    // A key in the compared form, untrimmed: "　Ｂ". A control byte widens into the full-width blank, which
    // the conversion keeps only where text follows it, in the same line or the next.
    const std::string key = "\x81\x40\x82\x61";
    const std::vector<std::string> cases[] = {
        {"A\x7F", "B"}, {std::string("A\x7F") + "B"}, {"A B"}, {"A", "\x7F", "B"}};
    const ConvertedKeyProbe probe(key, widened);
    for (const std::vector<std::string>& parts : cases) {
        std::string joined, shown;
        for (const std::string& p : parts) {
            joined += trim_cp932(p);
            shown += hex(p) + "| ";
        }
        ASSERT_TRUE(cp932_contains(widened(joined), key)) << shown;
        bool may = false;
        for (const std::string& p : parts) may = may || probe.may_hold(p);
        EXPECT_TRUE(may) << "a text holding the key said not to hold it: " << shown;
    }
}

}  // namespace
}  // namespace qv
