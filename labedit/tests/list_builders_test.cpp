// The date choice, the visit-kind filters, the kana-name and date searches, and a list action raised inside a
// running scan.
#include "entry_fixture.h"

#include <functional>
#include <optional>
#include <utility>

namespace labedit_test {
namespace {

// Sets the kana name and the date and leaves the other fields as Visit declares them. The default
// date matters to the date searches below: visits made without a date all match 2024/05/10.
Visit named(std::string kana, std::string date = "2024/05/10") {
    Visit v;
    v.kana = std::move(kana);
    v.date = std::move(date);
    return v;
}

// Records are numbered from 1 in the order given to f.visits, and lists run from the newest down.
// Records 1, 3 and 4 carry 2024/05/09, but 4 is deleted, so the choice gives 3, 1. The date stands
// on the first row; the next one has 12 blanks there, the width of the date with a blank on either
// side.
TEST(DateChoice, ListsOnlyThatDaysVisitsWithTheDateOnTheFirstRow) {
    Folder f;
    Visit deleted = deleted_visit();
    deleted.date = "2024/05/09";
    f.visits({named("A", "2024/05/09"), named("B", "2024/05/10"), named("C", "2024/05/09"), deleted});
    Session s;
    s.start(f);
    s.d.type("EDIT10", "x");
    s.d.choose("COMBO1", " 2024/05/09");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 1}));
    EXPECT_EQ(column(s.rows()[0], 6), " 2024/05/09 ");
    EXPECT_EQ(column(s.rows()[1], 6), std::string(12, ' '));
    EXPECT_EQ(s.d.text("EDIT10"), "") << "entering the date list empties the other searches";
    s.d.choose("COMBO1", 0);
    EXPECT_EQ(s.records(), (std::vector<long>{4 - 1, 2, 1})) << "the blank choice brings the ordinary list";
}

// Counting undeleted visits down from the match at record 6 gives 6, 4, 3, 2, 1: the deleted
// record 5 takes no place, and record 1 is the fifth. It has the wanted date but lies beyond the
// window that a setting of 2 gives.
TEST(DateChoice, ScanWindowCountsUndeletedVisitsFromTheNewestMatch) {
    Folder f;
    std::vector<Visit> visits;
    visits.push_back(named("old", "2024/05/01"));  // record 1: too far below the newest match
    for (int i = 0; i < 3; ++i) visits.push_back(named("x", "2024/05/02"));
    visits.push_back(deleted_visit());
    visits.push_back(named("new", "2024/05/01"));  // record 6
    f.visits(visits);
    f.setting(qv::settings::LABEDIT_KENSUU, "2");
    Session s;
    s.start(f);
    s.d.choose("COMBO1", " 2024/05/01");
    EXPECT_EQ(s.records(), std::vector<long>{6});
    s.d.type_line("EDIT5", "2024/05/01");
    EXPECT_EQ(s.records(), std::vector<long>{6}) << "the date search has the same window";
}

// The scan runs inside choose(), so the Esc and the message to expect are both set before it. Esc
// is down from the first pending call, which stops the scan before record 1, the one match, and
// the search then counts as having found nothing.
TEST(DateChoice, EscBeforeTheFirstMatchGivesNoDataAndTheOrdinaryList) {
    Folder f;
    f.visits({named("A", "2024/05/09"), named("B", "2024/05/10")});
    Session s;
    s.start(f);
    s.d.press_esc_at_pending(1);
    s.d.expect_message("NO DATA", "指定した日付の健診受診者はいません。   ");
    s.d.choose("COMBO1", " 2024/05/09");
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1}));
}

// The requester filters go by single characters of the requester's name in the master. Requester 4
// is 入来, so record 4 is listed by BUTTON76 for its 入 and by BUTTON75 for its 来; record 3, ○○医院, is
// listed by BUTTON76 for its 院. BUTTON74 goes by the check-up number instead: 1 and 2 count,
// blank, 0 and -1 do not, and record 7, whose requester is named 健診, stays out.
TEST(Filters, RequesterCharactersAndCheckUpNames) {
    Folder f;
    f.master("IRAI.DA", {irai_line("", "入院"), irai_line("", "外来"), irai_line("", "○○医院"), irai_line("", "入来"),
                         irai_line("", "健診")});
    std::vector<Visit> visits(8);
    // "9E+99": an index no master entry has, however large, is no match (and no error).
    const char* requesters[] = {"1", "2", "3", "4", "9E+99", "1", "5", "1"};
    const char* checkups[] = {"", "1", "", "", "2", "0", "-1", "3"};
    for (int i = 0; i < 8; ++i) {
        visits[i].requester = requesters[i];
        visits[i].checkup = checkups[i];
        visits[i].date = "2024/05/10";
    }
    visits[5].kana = "";          // a blank kana name is never listed
    visits[7] = deleted_visit();  // nor a deleted visit
    // Set again because the assignment above replaced the whole visit. Requester 1 is 入院, a name
    // BUTTON76 looks for, yet the record must not be listed.
    visits[7].requester = "1";
    f.visits(visits);
    struct Case {
        const char* button;
        std::vector<long> records;
    };
    const Case cases[] = {{"BUTTON76", {4, 3, 1}}, {"BUTTON75", {4, 2}}, {"BUTTON74", {5, 2}}};
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        s.d.click(c.button);
        EXPECT_EQ(s.records(), c.records) << c.button;
        for (const std::string& row : s.rows()) EXPECT_EQ(column(row, 6), " 2024/05/10 ") << "every row shows its date";
        EXPECT_NE(s.d.surface("MAINFORM").find_text("SERCH RECORDS ： "), nullptr);
        EXPECT_NE(s.d.surface("MAINFORM").text_at(565, 40), nullptr);
        // The progress counts records read, not visits found, so the deleted and the nameless one
        // are included.
        EXPECT_EQ(s.d.surface("MAINFORM").text_at(565, 40)->text, " 8/8");
    }
}

// Neither visit is given a requester, so 外来 matches nothing. Once the message is answered the list
// holds both visits again instead of staying empty.
TEST(Filters, NothingFoundShowsTheMembersMessageThenTheOrdinaryList) {
    Folder f;
    f.visits({Visit{}, Visit{}});
    Session s;
    s.start(f);
    s.d.expect_message(
        "未登録",
        "外来データはありません。もう一度検索して下さい。\r\n(または、リスト表示件数を増加して再度検索して下さい)");
    s.d.click("BUTTON75");
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1}));
}

// All five visits match, so the setting alone decides the length, and the rows kept are the newest
// three.
TEST(Filters, ListCountBoundsTheRows) {
    Folder f;
    std::vector<Visit> visits(5);
    for (auto& v : visits) v.checkup = "1";
    f.visits(visits);
    f.setting(qv::settings::LABEDIT_KENSUU, "3");
    Session s;
    s.start(f);
    s.d.click("BUTTON74");
    EXPECT_EQ(s.records(), (std::vector<long>{5, 4, 3}));
}

// Esc ends the scan but keeps its finds. Records 4 and 3 are taken before the third pending call;
// at that call record 2 has already been counted, hence 3/4, but it is not listed although it
// matches.
TEST(Filters, EscListsWhatWasFoundSoFar) {
    Folder f;
    std::vector<Visit> visits(4);
    for (auto& v : visits) v.checkup = "1";
    f.visits(visits);
    Session s;
    s.start(f);
    s.d.press_esc_at_pending(3);  // held from the third record on
    s.d.click("BUTTON74");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 3}));
    ASSERT_NE(s.d.surface("MAINFORM").text_at(565, 40), nullptr);
    EXPECT_EQ(s.d.surface("MAINFORM").text_at(565, 40)->text, " 3/4");
}

// Key and names are compared in half-width form, so either key finds records 1 and 4. Record 2,
// ｺﾔﾏﾀﾞ, shows that the key may stand inside the name and not just at its start.
TEST(KanaSearch, HalfWidthKeyFindsHalfAndFullWidthNames) {
    Folder f;
    f.visits({named("ﾔﾏﾀﾞ ﾀﾛｳ"), named("ｺﾔﾏﾀﾞ ﾊﾅｺ"), named("ｽｽﾞｷ"), named("ヤマダ　ジロウ")});
    for (const char* key : {"ﾔﾏﾀﾞ", "ヤマダ"}) {
        Session s;
        s.start(f);
        s.d.type_line("EDIT3", key);
        EXPECT_EQ(s.records(), (std::vector<long>{4, 2, 1})) << key;
        EXPECT_EQ(s.d.text("EDIT3"), "ﾔﾏﾀﾞ") << "the field keeps the key, as the half-width mode typed it";
        EXPECT_EQ(s.d.text("EDIT316"), "");
    }
}

// The field turns やまだ into ﾔﾏﾀﾞ as it is typed, which is why a hiragana key finds a name stored in
// half-width katakana.
TEST(KanaSearch, HiraganaIsTypedAsTheHalfWidthModeMakesIt) {
    Folder f;
    f.visits({named("ﾔﾏﾀﾞ ﾀﾛｳ"), named("ｽｽﾞｷ")});
    Session s;
    s.start(f);
    s.d.type_line("EDIT3", "やまだ");
    EXPECT_EQ(s.d.text("EDIT3"), "ﾔﾏﾀﾞ");
    EXPECT_EQ(s.records(), std::vector<long>{1});
    // A name nobody has: the message, and the field is emptied for the next key.
    s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
    s.d.type("EDIT3", "");
    s.d.type_line("EDIT3", "さとう");
    EXPECT_EQ(s.d.text("EDIT3"), "");
}

// The two parts of a name are searched as one. The first part of record 1 is 20 half-width
// characters ending in ﾄ and its second part starts with ﾅﾆ, so ﾄﾅﾆ occurs only across the join.
// In record 2 the first part ends in コ, so the key does not occur.
TEST(KanaSearch, KeySpanningBothPartsOfTheName) {
    Folder f;
    Visit full_first = named("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ");
    full_first.kana2 = "ﾅﾆﾇ";
    Visit short_first = named("アイウエオカキクケコ");  // 20 bytes stored, 10 once half-width
    short_first.kana2 = "ﾅﾆﾇ";
    f.visits({full_first, short_first});
    Session s;
    s.start(f);
    s.d.type_line("EDIT3", "ﾄﾅﾆ");
    EXPECT_EQ(s.records(), std::vector<long>{1});
}

// Enter is what starts a search. On a field that holds just blanks it counts as Enter on an empty
// one: the list stays and the focus moves on to EDIT316.
TEST(KanaSearch, TypingWithoutEnterAndEnterOnAnEmptyField) {
    Folder f;
    f.visits({named("ﾔﾏﾀﾞ"), named("ｽｽﾞｷ")});
    Session s;
    s.start(f);
    s.d.type("EDIT3", "ｽｽﾞｷ");
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1})) << "typing alone searches nothing";
    s.d.type("EDIT3", "");
    s.d.control("EDIT3").set_text("  ");
    s.d.enter("EDIT3");
    EXPECT_EQ(s.d.active_form().focused()->name(), "EDIT316");
    EXPECT_EQ(s.records(), (std::vector<long>{2, 1}));
}

TEST(KanaSearch, EscListsWhatWasFoundSoFar) {
    Folder f;
    f.visits({named("ﾔﾏﾀﾞ 1"), named("ﾔﾏﾀﾞ 2"), named("ﾔﾏﾀﾞ 3"), named("ﾔﾏﾀﾞ 4")});
    Session s;
    s.start(f);
    // The field is entered before Esc is set, so nothing done on entering it can use up one of the
    // counted pending calls.
    s.d.focus("EDIT3");
    s.d.press_esc_at_pending(3);  // held from the third record on
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 3}));
}

// One character without a CP932 form refuses the whole key: the field is emptied, the valid ﾔﾏ
// with it, CP.WAV is played and the list stays as it was.
TEST(KanaSearch, TextWithoutACp932FormIsRefused) {
    Folder f;
    f.visits({named("ﾔﾏﾀﾞ")});
    Session s;
    s.start(f);
    s.d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    s.d.type_line("EDIT3", "ﾔﾏ😀");
    EXPECT_EQ(s.d.text("EDIT3"), "");
    EXPECT_EQ(s.d.sounds(), std::vector<std::string>{"CP.WAV"});
    EXPECT_EQ(s.records(), std::vector<long>{1});
}

// The length is counted in CP932 bytes, and a date has 10. 2023/4/1 has 8; the full-width date has
// 10 characters but 20 bytes, so counting characters would let it through.
TEST(DateSearch, KeyOfTheWrongLengthIsRefused) {
    for (const char* key : {"2023/4/1", "２０２３／０４／０１"}) {
        Folder f;
        f.visits({Visit{}});
        Session s;
        s.start(f);
        s.d.expect_message("bad date", "日付の設定が不正です。        ");
        s.d.type_line("EDIT5", key);
        EXPECT_EQ(s.d.text("EDIT5"), "");
        EXPECT_TRUE(s.d.sounds().empty()) << "no sound with this message";
    }
}

// Dates are compared as text: 2023-04-01 finds records 3 and 1 but not record 2, which has the
// same day written with slashes. Unlike the date choice, this search puts the date on each row.
TEST(DateSearch, FindsTheDateAsStoredAndShowsItOnEveryRow) {
    Folder f;
    f.visits({named("A", "2023-04-01"), named("B", "2023/04/01"), named("C", "2023-04-01")});
    Session s;
    s.start(f);
    s.d.type_line("EDIT5", "2023-04-01");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 1}));
    for (const std::string& row : s.rows()) EXPECT_EQ(column(row, 6), " 2023-04-01 ");
    EXPECT_NE(s.d.surface("MAINFORM").text_at(450, 38), nullptr);
    s.d.control("EDIT5").set_text("");  // the user clears the field
    s.d.expect_message("未登録", "この日付は登録されていません。もう一度検索して下さい。");
    s.d.type_line("EDIT5", "2099/01/01");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
}

// The four visits share the default date of named(), so each one read before Esc is a match. After
// a stop with finds the key stays in the field.
TEST(DateSearch, EscListsWhatWasFoundSoFar) {
    Folder f;
    f.visits({named("A"), named("B"), named("C"), named("D")});
    Session s;
    s.start(f);
    s.d.focus("EDIT5");
    s.d.press_esc_at_pending(3);  // held from the third record on
    s.d.type_line("EDIT5", "2024/05/10");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 3}));
    EXPECT_EQ(s.d.text("EDIT5"), "2024/05/10");
    ASSERT_NE(s.d.surface("MAINFORM").text_at(565, 40), nullptr);
    EXPECT_EQ(s.d.surface("MAINFORM").text_at(565, 40)->text, " 3/4") << "the count stays at the record reached";
}

// Records 3 and 2 are of another date, and Esc at the third pending call comes before record 1 is
// tested. With no find yet the search ends as a failed one, with an emptied field and the ordinary
// list, although the date does exist.
TEST(DateSearch, EscBeforeTheFirstMatchGivesTheMessageAndTheOrdinaryList) {
    Folder f;
    f.visits({named("A", "2024/05/09"), named("B"), named("C")});
    Session s;
    s.start(f);
    s.d.focus("EDIT5");
    s.d.press_esc_at_pending(3);  // the two newest visits are of another date
    s.d.expect_message("未登録", "この日付は登録されていません。もう一度検索して下さい。");
    s.d.type_line("EDIT5", "2024/05/09");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
    EXPECT_EQ(s.d.text("EDIT5"), "");
}

// Entering a field empties the text of the others but leaves the rows they found: record 2 from
// the kana search stays listed through each later change of field. The input mode follows the
// field entered.
TEST(SearchFocus, EnteringAFieldResetsTheOtherSearchesButKeepsTheList) {
    Folder f;
    f.visits({named("ﾔﾏﾀﾞ"), named("ｽｽﾞｷ")});
    Session s;
    s.start(f);
    s.d.type_line("EDIT3", "ｽｽﾞｷ");
    s.d.type("EDIT12", "memo");
    s.d.focus("EDIT5");
    EXPECT_EQ(s.d.text("EDIT3"), "");
    EXPECT_EQ(s.d.text("EDIT12"), "");
    EXPECT_EQ(s.records(), std::vector<long>{2});
    EXPECT_EQ(s.d.form("MAINFORM").ime_mode(), qv::ImeMode::Off);
    s.d.focus("EDIT3");
    EXPECT_EQ(s.d.form("MAINFORM").ime_mode(), qv::ImeMode::HalfKatakana);
    s.d.type("EDIT3", "ｽｽﾞｷ");
    s.d.type("EDIT10", "y");
    s.d.focus("EDIT316");
    EXPECT_EQ(s.d.text("EDIT3"), "");
    EXPECT_EQ(s.d.text("EDIT10"), "");
    EXPECT_EQ(s.d.form("MAINFORM").ime_mode(), qv::ImeMode::Off);
    EXPECT_EQ(s.records(), std::vector<long>{2}) << "the ID field keeps the list too";
}

// A person's line typed into a search box, as the front gives it: the keys, then Enter. False: the box took none.
bool typed_line(Session& s, const std::string& box, const std::string& text) {
    qv::Control& c = s.d.control(box);
    // The && keeps Enter from being pressed in a box that refused the text.
    return c.user_type(text) && c.user_press_enter();
}

// What the list window shows a person once a search has ended.
struct WindowShown {
    std::vector<long> records;
    std::vector<std::string> texts;  // of every control, in resource order
    std::vector<int> values;         // of every control (the paper radios)
    std::vector<std::string> open_forms;
    std::pair<int, int> size;  // of the window
    std::size_t dialogs = 0;
    std::size_t started = 0;
    bool ended = false;
    friend bool operator==(const WindowShown&, const WindowShown&) = default;
    friend void PrintTo(const WindowShown& w, std::ostream* out) {
        *out << "records " << ::testing::PrintToString(w.records) << ", texts " << ::testing::PrintToString(w.texts)
             << ", values " << ::testing::PrintToString(w.values) << ", open " << ::testing::PrintToString(w.open_forms)
             << ", size " << ::testing::PrintToString(w.size) << ", " << w.dialogs << " dialogs, " << w.started
             << " started" << (w.ended ? ", ended" : "");
    }
};

// Takes the snapshot by which two sessions are compared. The counts and the ended flag are filled
// in any case; rows, texts and size are read only while the program still runs.
WindowShown shown(Session& s) {
    // Filled by position: five empty members, then dialogs, started and ended. A change in the
    // member order has to be made here too.
    WindowShown w{{}, {}, {}, {}, {}, s.d.dialogs_shown().size(), s.d.started().size(), s.d.ended()};
    if (w.ended) return w;
    w.records = s.records();
    w.size = {s.d.form("MAINFORM").width(), s.d.form("MAINFORM").height()};
    for (const auto& c : s.d.form("MAINFORM").controls()) {
        w.texts.push_back(c->text());
        w.values.push_back(c->value());
    }
    for (const qv::Form* form : s.d.rt().open_forms()) w.open_forms.push_back(form->name());
    return w;
}

// Whatever a person does on the list window while a scan lets its events run (a kanji-name search that finds
// nobody), but Esc, the window takes none of it: no click, key, double-click or resize runs then or once the scan
// has ended, and the window ends as the search alone leaves it. Alone, the same action is taken (and the
// searches and filters list their visits).
TEST(ListActions, AnActionRaisedDuringAScanIsNotRun) {
    // A folder of its own for every session, as an action that is run may write into it.
    const auto fill = [](Folder& f) {
        f.master("IRAI.DA", {irai_line("経過観察", "入院", "一般健診"), irai_line("要精検", "外来", "特定健診")});
        std::vector<Visit> visits = {named("ｲﾉｳｴ", "2024/05/01"), named("ｶﾄｳ", "2024/05/02"),
                                     named("ｻﾄｳ", "2024/05/03"), named("ｽｽﾞｷ", "2024/05/04")};
        // The visits differ so that each listing case has one known answer: record 1 has requester
        // 入院, record 2 外来, and record 3 the first check-up name.
        visits[0].requester = "1";
        visits[0].chain = {1};
        visits[1].requester = "2";
        visits[2].checkup = "1";
        f.visits(visits);
        f.index(30, {{21, 1}});
    };
    struct Case {
        const char* action;
        std::function<bool(Session&)> act;       // the user call: true when the window took it
        // Holds a value for the cases that list visits; these are first run without a scan, to
        // prove that the action works there.
        std::optional<std::vector<long>> lists;  // alone
    };
    const auto click = [](const char* control) {
        return [control](Session& s) { return s.d.control(control).user_click(); };
    };
    const auto line = [](const char* box, const char* text) {
        return [box, text](Session& s) { return typed_line(s, box, text); };
    };
    // In the combos row 0 is the blank entry. COMBO1 has the dates newest first, so its row 2 is
    // 2024/05/03, record 3.
    const auto pick = [](const char* combo, int row) {
        return [combo, row](Session& s) { return s.d.control(combo).user_choose(row); };
    };
    const Case cases[] = {
        {"kana search", line("EDIT3", "ｲﾉｳｴ"), {{1}}},
        {"date search", line("EDIT5", "2024/05/02"), {{2}}},
        {"date choice", pick("COMBO1", 2), {{3}}},
        {"健診", click("BUTTON74"), {{3}}},
        {"外来", click("BUTTON75"), {{2}}},
        {"入院", click("BUTTON76"), {{1}}},
        {"ID search", line("EDIT316", "21"), {{1}}},
        {"roster pick",
         [](Session& s) {
             s.d.install_program("rosterpick", [&s] { s.d.platform().clipboard.set_text("321000021"); });
             return s.d.control("BUTTON17").user_click();
         },
         {{1}}},
        {"kanji search", line("EDIT10", "無名"), {}},
        {"birth-date search", line("EDIT11", "S50/01/01"), {}},
        {"memo search", line("EDIT12", "memo"), {}},
        {"check-up pick", pick("COMBO18", 1), {{3}}},
        {"comment pick", pick("COMBO19", 1), {}},
        {"RESET", click("BUTTON57"), {}},
        {"COMMENT MASTA", click("BUTTON3"), {}},
        {"終了", click("BUTTON56"), {}},
        {"B4 paper", click("RADIO5"), {}},
        {"A4 paper", click("RADIO6"), {}},
        {"list count", [](Session& s) { return s.d.form("MAINFORM").user_choose_menu("KENSUU"); }, {}},
        {"row click", pick("LIST1", 0), {}},
        {"row double-click", [](Session& s) { return s.d.control("LIST1").user_double_click_row(0); }, {}},
        {"window click", [](Session& s) { return s.d.form("MAINFORM").user_click(300, 20); }, {}},
        {"close box", [](Session& s) { return s.d.form("MAINFORM").user_close(); }, {}},
        {"Tab", [](Session& s) { return s.d.form("MAINFORM").user_tab(); }, {}},
        {"resize", [](Session& s) { return s.d.form("MAINFORM").user_resize(1200, 1000); }, {}},
    };
    const auto search_nobody = [](
                                   Session& s, std::function<void()> when_told = [] {}) {
        s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
        s.d.meanwhile(std::move(when_told));
        s.d.type_line("EDIT10", "無名");
    };
    Folder baseline_folder;
    fill(baseline_folder);
    Session baseline;
    baseline.start(baseline_folder);
    const std::vector<long> ordinary = baseline.records();
    search_nobody(baseline);
    const WindowShown after_search = shown(baseline);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (c.lists) {
            Folder f;
            fill(f);
            Session alone;
            alone.start(f);
            EXPECT_TRUE(c.act(alone));
            EXPECT_EQ(alone.records(), *c.lists) << "alone";
        }
        Folder f;
        fill(f);
        Session s;
        s.start(f);
        bool raised = false;
        // Empty until the action has been raised, so a case that was not run cannot pass for one
        // that was refused.
        std::optional<bool> taken;
        std::vector<long> rows_then;
        s.d.platform().clock.set_on_pending([&](int) {
            if (raised) return;
            // Set before the action: should the action start a scan of its own, the handler would
            // be entered again and would raise it once more.
            raised = true;
            rows_then = s.records();  // the search leaves the list as it is until it has ended
            taken = c.act(s);
        });
        std::vector<long> when_told;
        search_nobody(s, [&] { when_told = s.records(); });
        s.d.platform().clock.set_on_pending({});
        ASSERT_TRUE(raised);
        EXPECT_EQ(rows_then, ordinary) << "the list had its rows to click";
        EXPECT_EQ(taken, false);
        EXPECT_EQ(when_told, ordinary) << "nothing listed inside the scan";
        // Covers what the rows alone would miss, such as a form opened, a program started or a
        // search text emptied.
        EXPECT_EQ(shown(s), after_search);
    }
}

// A double-click on a row while a kana-name search for a name nobody holds runs: no entry form opens inside
// the search, the search tells its one message, and the program goes on with its window.
TEST(ListActions, ADoubleClickDuringASearchThatFindsNobodyOpensNothing) {
    EntryFolder f;
    std::vector<Visit> visits = {named("ｲﾉｳｴ"), named("ｶﾄｳ"), named("ｻﾄｳ")};
    for (long k = 1; k <= 3; ++k) visits[k - 1].chain = {k};
    f.entry_visits(visits);
    Session s;
    s.start(f);
    bool clicked = false;
    s.d.platform().clock.set_on_pending([&](int call) {
        // Waits for the second pending call, so that the scan is under way, and lets the
        // double-click happen once.
        if (clicked || call < 2) return;
        clicked = true;
        s.d.control("LIST1").user_double_click_row(0);
    });
    s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
    s.d.type_line("EDIT3", "ﾝﾝﾝﾝ");
    s.d.platform().clock.set_on_pending({});
    EXPECT_TRUE(clicked);
    EXPECT_EQ(s.d.rt().find_form("FORM4"), nullptr) << "no entry form";
    EXPECT_EQ(s.d.dialogs_shown().size(), 1u) << "no error";
    EXPECT_FALSE(s.d.ended());
    EXPECT_TRUE(s.d.started().empty()) << "nothing starts the menu";
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
    s.d.double_click_row("LIST1", 0);
    EXPECT_NE(s.d.rt().find_form("FORM4"), nullptr) << "once the search has ended, the row opens";
}

}  // namespace
}  // namespace labedit_test
