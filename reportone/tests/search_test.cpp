// The kana and date searches, with their progress, Esc and the pause of the other controls.
#include "common/settings_files.h"
#include "reportone_fixture.h"

namespace reportone_test {
namespace {

// Drives the kana search in EDIT3 and the date search in EDIT5 through a scripted session,
// comparing the list, boxes, messages and focus with what is expected. A test writes its visits to
// a Folder, starts a Session on it and types into the boxes; record numbers follow the order of
// the visits, and results come back newest first. Messages have to be announced with
// expect_message before the input that raises them. The visits built here give records 1 to 5, of
// which record 3 holds the searched name only in kana2 and record 4 is deleted, so a full list has
// four rows.
std::vector<Visit> kana_visits() {
    Visit long_name = visit_on("2024/05/03", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ");
    long_name.kana2 = "ﾔﾏﾀﾞ";
    Visit deleted = qv::testsupport::deleted_visit();
    return {visit_on("2024/05/01"), visit_on("2024/05/02", "ｽｽﾞｷ ﾊﾅｺ"), long_name, deleted, visit_on("2024/05/04")};
}

TEST(Search, KanaInBothWidthsOverTheContinuation) {
    // The full-width and the half-width key must give the same hits. Record 3 matches through
    // kana2 alone, and the deleted record 4 is left out of the hits though the counter still
    // reaches 5/5.
    for (const char* key : {"ヤマダ", "ﾔﾏﾀﾞ"}) {
        Folder f;
        f.visits(kana_visits());
        Session s;
        s.start(f);
        s.d.type_line("EDIT3", key);
        EXPECT_EQ(s.records(), (std::vector<long>{5, 3, 1})) << key;
        EXPECT_EQ(s.d.text("EDIT3"), "ﾔﾏﾀﾞ") << "the committed key stays in its box, as the half-width mode typed it";
        EXPECT_NE(s.d.surface("MAINFORM").find_text(" 5/5"), nullptr) << "the counter shows the visits examined";
    }
}

TEST(Search, KanaContinuationIsReadBesideTheDatabaseAndNeverCreated) {
    Folder f;
    f.visits(kana_visits());
    // Without this file record 3 loses the part of its name that holds the key, so the hits shrink
    // from 5, 3, 1 to 5, 1. The search has to go on without the file.
    std::filesystem::remove(f.file("TUKE_2021"));
    Session s;
    s.start(f);
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    EXPECT_EQ(s.records(), (std::vector<long>{5, 1}));
    EXPECT_FALSE(std::filesystem::exists(f.file("TUKE_2021")));
}

TEST(Search, KanaNotFoundSaysSoAndShowsTheFullList) {
    Folder f;
    f.visits(kana_visits());
    Session s;
    s.start(f);
    s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
    s.d.type_line("EDIT3", "ﾀﾅｶ");
    EXPECT_EQ(s.rows().size(), 4u);
    EXPECT_EQ(s.d.text("EDIT3"), "");
}

TEST(Search, EmptyKanaKeyMovesOnAndTextWithoutCp932IsRefused) {
    Folder f;
    f.visits(kana_visits());
    Session s;
    s.start(f);
    // Blanks alone count as an empty key: no search runs, the focus goes on to EDIT5 and the four
    // rows stay.
    s.d.type_line("EDIT3", "  ");
    EXPECT_TRUE(s.d.control("EDIT5").has_focus());
    EXPECT_EQ(s.rows().size(), 4u);
    s.d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    s.d.type_line("EDIT3", "😀");
    EXPECT_EQ(s.d.text("EDIT3"), "");
}

TEST(Search, EscStopsTheScanAndOtherControlsTakeNoInputMeanwhile) {
    Folder f;
    f.visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/03"), visit_on("2024/05/04")});
    Session s;
    s.start(f);
    bool paused = true;
    s.d.platform().clock.set_on_pending([&](int) {
        // The flag is and-ed with its former value, so a single pending call that finds a control
        // enabled leaves it false to the end.
        paused = paused && !s.d.control("BUTTON16").enabled() && !s.d.control("LIST1").enabled() &&
                 !s.d.form("MAINFORM").menu_enabled("KENSUU");
    });
    // All four visits match and the scan runs from record 4 down, so Esc at the third pending call
    // leaves records 4 and 3 in the list.
    s.d.press_esc_at_pending(3);
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    s.d.hold_esc(false);
    EXPECT_TRUE(paused);
    EXPECT_EQ(s.records(), (std::vector<long>{4, 3})) << "the rows found before Esc";
    EXPECT_TRUE(s.d.control("BUTTON16").enabled());
    EXPECT_TRUE(s.d.form("MAINFORM").menu_enabled("KENSUU"));
}

TEST(Search, DateRefusalsAndNotFound) {
    Folder f;
    f.visits(kana_visits());
    Session s;
    s.start(f);
    s.d.type("EDIT5", "2");
    EXPECT_TRUE(s.rows().empty()) << "a keystroke empties the list";
    s.d.enter("EDIT5");
    EXPECT_EQ(s.d.beeps(), 1) << "a key that is not 10 bytes";
    EXPECT_EQ(s.d.text("EDIT5"), "");
    EXPECT_EQ(s.rows().size(), 4u);
    // Eight characters, but 14 bytes in CP932: six full-width digits of two bytes and two slashes.
    s.d.type_line("EDIT5", "２０２４/５/１");
    EXPECT_EQ(s.d.beeps(), 2) << "full-width digits are not 10 bytes either";
    s.d.expect_message("未登録", "この日付は登録されていません。もう一度検索して下さい。");
    // This key has the required 10 bytes, so it passes the length check and is searched; the
    // message comes from finding no visit.
    s.d.type_line("EDIT5", "2023/01/01");
    EXPECT_EQ(s.rows().size(), 4u);
    s.d.type_line("EDIT5", "");
    EXPECT_TRUE(s.d.control("EDIT316").has_focus());
}

TEST(Search, DateFindsItsVisits) {
    Folder f;
    f.visits({visit_on("2024/05/01"), visit_on("2024/05/02"), visit_on("2024/05/01")});
    Session s;
    s.start(f);
    s.d.type_line("EDIT5", "2024/05/01");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 1}));
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "          ");
}

TEST(Search, EnteringABoxEmptiesTheOthers) {
    Folder f;
    f.visits(kana_visits());
    Session s;
    s.start(f);
    s.d.type("EDIT3", "ﾔﾏ");
    s.d.focus("EDIT316");
    EXPECT_EQ(s.d.text("EDIT3"), "");
    EXPECT_EQ(s.d.form("MAINFORM").ime_mode(), qv::ImeMode::Off);
    s.d.focus("EDIT3");
    EXPECT_EQ(s.d.form("MAINFORM").ime_mode(), qv::ImeMode::HalfKatakana);
}

TEST(Search, SelectAllAndNone) {
    Folder f;
    f.visits(std::vector<Visit>(12, Visit{}));
    Session s;
    s.start(f);
    s.d.click("BUTTON58");
    EXPECT_EQ(s.d.control("LIST1").selected_rows().size(), 12u);
    // Scrolls away from the top first, so that the index 0 checked below can only come from
    // BUTTON59.
    s.d.control("LIST1").set_top_index(8);
    s.d.click("BUTTON59");
    EXPECT_TRUE(s.d.control("LIST1").selected_rows().empty());
    EXPECT_EQ(s.d.control("LIST1").top_index(), 0);
}

}  // namespace
}  // namespace reportone_test
