// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The five searches beside the list: kanji name, birth date, memo text, check-up name and comment.
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "programbase/esc_stop.h"
#include "visit_fields.h"

namespace labedit_test {
namespace {

// Writes a folder of visits, starts a session on it, enters a key or picks a line, and compares
// the record numbers listed, highest first. visits_named keeps the order given, so the name at
// index 0 becomes record 1. A message must be expected before the key is entered, since the search
// runs inside that call. An empty found list in a table stands for a message, an emptied field and
// the return of the ordinary list without deleted visits.
std::vector<Visit> visits_named(const std::vector<std::string>& kanji) {
    std::vector<Visit> out;
    for (const std::string& k : kanji) {
        Visit v;
        v.kanji = k;
        out.push_back(v);
    }
    return out;
}

const std::vector<long> kNone;

std::string trimmed_column(const std::string& row, int k) { return qv::trimmed(column(row, k)); }

TEST(NameSearch, KeyAnywhereInTheWholeKanjiNameWithFullWidthBlanksAsStored) {
    Folder f;
    std::vector<Visit> visits = visits_named({"山田太郎", "山田　太郎", "一二三四五六七八九十", "山田花子", "山田"});
    // Replaces the whole element, so the name is set afterwards. Record 5 then matches 山田 and must
    // still stay out of the results.
    visits[4] = deleted_visit();
    visits[4].kanji = "山田";
    visits[3].kana = "DEL ﾊﾅｺ";  // upper-case DEL marks no deletion
    f.visits(visits);
    // Ten kanji make up the 20 bytes of the first part; this second part goes in after f.visits,
    // which writes the companion files too.
    put(f, qv::tuke_2021::LAYOUT, 3, qv::tuke_2021::KANJI_NAME_2, "百千");
    struct Case { const char* key; std::vector<long> found; };
    // Blanks count as characters of the name: 山田太郎 passes over record 2, whose name has a
    // full-width blank, and the half-width blank in 山田 太郎 matches neither.
    const Case cases[] = {
        {"田", {4, 2, 1}}, {"山田", {4, 2, 1}}, {"山田太郎", {1}}, {"山田 太郎", kNone},
        {"十百", {3}},  // across the 20-byte boundary of the two parts
        {"九十百千", {3}},
    };
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        if (c.found.empty()) s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
        s.d.type_line("EDIT10", c.key);
        if (c.found.empty()) {
            EXPECT_EQ(s.d.text("EDIT10"), "") << "emptied for the next key";
            EXPECT_TRUE(s.d.control("EDIT10").has_focus());
            EXPECT_EQ(s.records(), (std::vector<long>{4, 3, 2, 1})) << "the ordinary list is back";
            continue;
        }
        EXPECT_EQ(s.records(), c.found) << c.key;
        EXPECT_EQ(s.d.text("EDIT10"), c.key);
        if (c.found == std::vector<long>{3}) {
            EXPECT_EQ(column(s.rows()[0], 4), " 一二三四五六七 ") << "14 bytes of the name";
        }
    }
}

TEST(NameSearch, ProgressOnTheWindowAndTheFieldsItLeaves) {
    Folder f;
    f.visits(visits_named({"山田", "鈴木", "山田"}));
    Session s;
    s.start(f);
    s.d.type("EDIT10", "山");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2, 1})) << "no search before Enter";
    s.d.enter("EDIT10");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 1}));
    const qv::Surface& surface = s.d.surface("MAINFORM");
    ASSERT_NE(surface.text_at(450, 40), nullptr);
    EXPECT_EQ(surface.text_at(450, 40)->text, "SEARCH RECORDS ： ");
    // The counter shows visits read over visits in the file, not hits: two were found here, yet it
    // ends at 3/3.
    EXPECT_EQ(surface.text_at(565, 40)->text, " 3/3");
    const qv::DrawOp& bar = surface.ops().back();
    EXPECT_EQ(bar.kind, qv::DrawKind::FilledBox);
    EXPECT_EQ(std::vector<int>({bar.x1, bar.y1, bar.x2, bar.y2}), std::vector<int>({451, 58, 690, 66}));
    EXPECT_FALSE(s.d.control("EDIT10").has_focus()) << "the window holds the focus";
    s.d.control("EDIT10").set_text(" 　");
    s.d.enter("EDIT10");
    EXPECT_TRUE(s.d.control("EDIT3").has_focus()) << "a blank key moves to the kana field";
}

TEST(NameSearch, StopsAt2000VisitsAndEscListsWhatWasFound) {
    Folder f;
    f.visits(visits_named(std::vector<std::string>(2100, "山田")));
    {
        Session s;
        s.start(f);
        s.d.type_line("EDIT10", "山田");
        const auto records = s.records();
        ASSERT_EQ(records.size(), 2000u);
        EXPECT_EQ(records.front(), 2100);
        // The search reads downwards from record 2100, so 2000 hits end at 2100 - 2000 + 1 = 101,
        // and the 100 lowest records stay unread.
        EXPECT_EQ(records.back(), 101);
        EXPECT_EQ(s.d.surface("MAINFORM").text_at(565, 40)->text, " 2000/2100");
    }
    Session s;
    s.start(f);
    // Esc arrives the third time the search lets events run. Visits 2100 and 2099 have been found
    // by then and remain as the result.
    s.d.press_esc_at_pending(3);
    s.d.type_line("EDIT10", "山田");
    EXPECT_EQ(s.records(), (std::vector<long>{2100, 2099}));
    const qv::DrawOp* note = s.d.surface("MAINFORM").text_at(750, 40);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, qv::kEscStopText) << "the strip says the search was stopped";
}

TEST(BirthDateSearch, EntriesAsTypedAndStoredDatesInEitherWidth) {
    Folder f;
    f.visits(std::vector<Visit>(6), false);  // no companion files: they read as blank records
    const char* stored[] = {"S50/01/01", "ｓ５０/01/01", "S51/02/03", "H02/03/04", "", "  h02/03/05"};
    for (long r = 1; r <= 6; ++r) put_data(f, r, qv::data_file::BIRTH_DATE, stored[r - 1]);
    struct Case { const char* entry; std::vector<long> found; bool refused; };
    // Width and letter case are ignored, and a partial date is enough: h02/03/0 finds records 4
    // and 6. S50/1/1 is accepted but finds nothing, because no zeros are filled in. The refused
    // entries are longer than nine bytes as typed (S５０／０１ takes 1 + 10 = 11, S50/01/012 takes 10)
    // or begin with something other than a half-width letter.
    const Case cases[] = {
        {"s50/01/01", {2, 1}, false}, {"S５０／０", {2, 1}, false}, {"S", {3, 2, 1}, false},
        {"S5", {3, 2, 1}, false},     {"H", {6, 4}, false},            {"S50/1/1", kNone, false},
        {"S５０／０１", kNone, true}, {"S50/01/012", kNone, true},  {"1975/1/1", kNone, true},
        {"Ｓ50", kNone, true},          {"h02/03/0", {6, 4}, false},
    };
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        // Refused entries have an empty found list too, so this condition comes first to pick the
        // right message.
        if (c.refused) s.d.expect_message("bad date", "生年月日の表記が不正です。        ");
        else if (c.found.empty()) s.d.expect_message("未登録", "この生年月日は登録されていません。もう一度検索して下さい。");
        s.d.type_line("EDIT11", c.entry);
        if (c.found.empty()) {
            EXPECT_EQ(s.d.text("EDIT11"), "") << c.entry;
            EXPECT_EQ(s.records().size(), 6u) << c.entry;
            continue;
        }
        EXPECT_EQ(s.records(), c.found) << c.entry;
        EXPECT_EQ(s.d.text("EDIT11"), c.entry) << "the entry stays as typed";
    }
}

// Check-ups and comments on lines 1 to 3 of IRAI.DA; visits that chose line 3 in various ways.
void fill_picks(Folder& f) {
    f.master("IRAI.DA", {irai_line("経過観察", "", "一般健診"), irai_line("要精検", "", "特定健診"), irai_line("再検査", "", "人間ドック")});
    std::vector<Visit> visits(7);
    const char* dates[] = {"2024/05/01", "2024/05/01", "2024/05/02", "2024/05/01", "2024/05/01", "2024/05/01", "2024/05/01"};
    for (int i = 0; i < 7; ++i) visits[i].date = dates[i];
    visits[6] = deleted_visit();
    f.visits(visits);
    put_data(f, 1, qv::data_file::CHECKUP_INDEX, "3");
    put_data(f, 2, qv::data_file::CHECKUP_INDEX, " 3");
    put_data(f, 3, qv::data_file::CHECKUP_INDEX, "3");
    put_data(f, 4, qv::data_file::CHECKUP_INDEX, "0");
    put_data(f, 4, qv::data_file::SEL_COMBO9, "3");
    put_data(f, 5, qv::data_file::SEL_COMBO8, "3");
    put_data(f, 5, qv::data_file::SEL_COMBO10, "3");
    put_data(f, 7, qv::data_file::CHECKUP_INDEX, "3");
    put_data(f, 7, qv::data_file::SEL_COMBO11, "3");
}

TEST(PickSearches, CheckUpAndCommentListTheVisitsThatChoseTheLineWithRepeatedDatesBlanked) {
    Folder f;
    fill_picks(f);
    // A date is blanked when the row above it in the result has the same one. Visit 2 shows
    // 2024/05/01 under visit 3's 2024/05/02, and visit 1 repeats it and is blank; visit 5 shows it
    // again as the first row of its own list.
    struct Case { const char* list; std::vector<long> found; std::vector<bool> date_shown; };
    const Case cases[] = {
        {"COMBO18", {3, 2, 1}, {true, true, false}},
        {"COMBO19", {5, 4}, {true, false}},
    };
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        s.d.choose(c.list, 3);
        EXPECT_EQ(s.records(), c.found) << c.list;
        for (std::size_t i = 0; i < c.found.size(); ++i)
            EXPECT_EQ(trimmed_column(s.rows()[i], 6).empty(), !c.date_shown[i]) << c.list << " row " << i + 1;
        EXPECT_EQ(s.d.control(c.list).list_index(), 3);
        EXPECT_EQ(s.d.surface("MAINFORM").find_text("SEARCH RECORDS"), nullptr) << "no progress is drawn";
    }
}

TEST(PickSearches, NothingFoundAndTheBlankEntry) {
    Folder f;
    fill_picks(f);
    Session s;
    s.start(f);
    s.d.expect_message("NO DATA", "この健診受診者は登録されていません。　　　　　");
    s.d.choose("COMBO18", 2);
    EXPECT_EQ(s.records().size(), 6u);
    EXPECT_EQ(s.d.control("COMBO18").list_index(), 0);
    s.d.expect_message("NO DATA", "このコメントは登録されていません。　　　　　");
    s.d.choose("COMBO19", 1);
    EXPECT_EQ(s.d.control("COMBO19").list_index(), 0);
    // Narrows the list to three visits first, so that the six counted below prove the blank entry
    // restored it.
    s.d.choose("COMBO18", 3);
    s.d.choose("COMBO18", 0);
    EXPECT_EQ(s.records().size(), 6u) << "the blank entry brings the ordinary list, without a message";
}

TEST(PickSearches, APickWhileASearchRunsStartsNoSecondSearch) {
    Folder f;
    fill_picks(f);
    Session s;
    s.start(f);
    bool picked = false;
    s.d.platform().clock.set_on_pending([&](int) {
        if (picked) return;
        // Set before the nested pick, so that events run during that pick cannot start another
        // one.
        picked = true;
        s.d.control("COMBO18").user_choose(2);  // would find nothing, and say so
    });
    s.d.choose("COMBO19", 3);
    EXPECT_TRUE(picked);
    EXPECT_EQ(s.records(), (std::vector<long>{5, 4}));
}

TEST(MemoSearch, KeysInEitherWidthAndCaseFindTheJoinedMemoLines) {
    Folder f;
    std::vector<Visit> visits(9);
    visits[6] = deleted_visit();
    f.visits(visits);
    // Memo n belongs to visit n. Visit 1's lines join as ABCDEF, the blank dropped, which is why
    // CD finds it and C D does not. XYZ stands on the sixth line and is not found, while 7 on the
    // third is. Visit 7 with QQQ is deleted.
    memos(f, {{"ABC", " DEF"}, {"ＡＢＣ"}, {"ｶﾞｷﾞ ﾊﾟ"}, {"ガギ"}, {"", "", "7"}, {"", "", "", "", "", "XYZ"}, {"QQQ"},
              {"ａｂｃ"}, {"0"}});
    struct Case { const char* key; std::vector<long> found; };
    // Half-width kana match with their voicing marks joined: ｶﾞｷﾞ and ガギ find the same visits.
    // Hiragana is not turned into katakana, so がぎ finds nothing, and visit 8's full-width small
    // letters are found by none of these keys.
    const Case cases[] = {
        {"abc", {2, 1}}, {"ＡＢＣ", {2, 1}}, {"aBc", {2, 1}}, {"CD", {1}}, {"C D", kNone},
        {"ｶﾞｷﾞ", {4, 3}}, {"ガギ", {4, 3}}, {"ﾊﾟ", {3}}, {"がぎ", kNone},
        {"7", {5}},       {"７", {5}},     {"XYZ", kNone}, {"QQQ", kNone},
    };
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        if (c.found.empty()) s.d.expect_message("未登録", "この検索名は登録されていません。                ");
        s.d.type_line("EDIT12", c.key);
        if (c.found.empty()) {
            EXPECT_EQ(s.d.text("EDIT12"), "") << c.key;
            EXPECT_EQ(s.records().size(), 8u) << c.key;
            continue;
        }
        EXPECT_EQ(s.records(), c.found) << c.key;
    }
}

TEST(MemoSearch, MissingOrShortSind2HoldsNoMemosAndLabeditRuns) {
    Folder f;
    f.visits(std::vector<Visit>(3));
    {
        Session s;
        s.start(f);
        s.d.expect_message("未登録", qv::piece("この検索名"));
        s.d.type_line("EDIT12", "ABC");
        EXPECT_FALSE(s.d.ended());
        EXPECT_FALSE(fs::exists(f.file("SIND2"))) << "the search creates no SIND2";
    }
    // Written after the first session has shown that no SIND2 exists. Visits 2 and 3 lie beyond
    // its end and read as having no memo.
    memos(f, {{"ABC"}});  // one record for three visits
    Session s;
    s.start(f);
    s.d.type_line("EDIT12", "ABC");
    EXPECT_EQ(s.records(), std::vector<long>{1});
}

TEST(MemoSearch, TextWithoutACp932FormIsRefused) {
    Folder f;
    f.visits(std::vector<Visit>(1));
    Session s;
    s.start(f);
    s.d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    s.d.type_line("EDIT12", "\xF0\x9F\x98\x80");  // an emoji
    EXPECT_EQ(s.d.text("EDIT12"), "");
}

}  // namespace
}  // namespace labedit_test
// clang-format on
