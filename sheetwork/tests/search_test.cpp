// The kana and date searches of sheetwork's list.
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

// Searches the main list by kana in EDIT3 and by date in EDIT5, and checks the rows, the messages
// and where text and focus end up. Visits get their record numbers from their place in the folder,
// starting at 1, and hits come newest first, so the expected record lists run downwards.
// Session::enter empties a box before typing, because a search starts only with Enter and takes
// the whole text of the box.
Visit named(std::string kana, std::string date = "2024/05/01", std::string checkup = "1") {
    Visit v = visit(std::move(date), std::move(checkup));
    v.kana = std::move(kana);
    return v;
}

TEST(Search, KanaTypedFullWidthFindsHalfWidthNamesOfTheChosenCheckups) {
    Folder f;
    // Record 2 has the name but check-up 2, which is not chosen, and record 3 has another name, so
    // 4 and 1 remain.
    f.workplace({named("ﾔﾏﾀﾞ ﾀﾛｳ"), named("ﾔﾏﾀﾞ ｼﾞﾛｳ", "2024/05/01", "2"), named("ﾀﾅｶ ﾊﾅｺ"), named("ﾔﾏﾀﾞ ﾀﾛｳ")});
    Session s;
    s.start(f);
    s.d.type("EDIT3", "ﾔﾏ");
    EXPECT_EQ(s.rows().size(), 3u) << "no search before Enter";
    s.enter("EDIT3", "ヤマダ");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 1}));
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "2024/05/01") << "a search shows every date";
    EXPECT_EQ(s.state().PERSON_LIST_MODE, 0);
    EXPECT_EQ(s.hand_over(), (HandOver{"workpicker", "321123"})) << "a search's rows go through the picker";
}

TEST(Search, KanaWithoutHitsSaysSoOnceOrTwice) {
    Folder f;
    f.workplace({named("ﾔﾏﾀﾞ ﾀﾛｳ")});
    {
        Session s;
        s.start(f);
        s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
        s.enter("EDIT3", "ｻﾄｳ");
        EXPECT_EQ(s.rows().size(), 1u) << "the full list again";
        EXPECT_EQ(s.d.text("EDIT3"), "ｻﾄｳ");
    }
    // Check-up 2 has no visits, so the start already reports an empty list, and the search then
    // raises four boxes in this order. This time the box is emptied, whereas above it kept its
    // text.
    f.choose({"2"});
    Session s;
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.start(f);
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.enter("EDIT3", "ﾔﾏ");
    EXPECT_EQ(s.d.text("EDIT3"), "");
    EXPECT_TRUE(s.d.control("EDIT3").has_focus());
}

TEST(Search, DateOfNineAndTenBytes) {
    Folder f;
    f.workplace({visit("2024/05/01"), visit("2024/05/02"), visit("2024/05/01", "2"), visit("2024/05/01")});
    Session s;
    s.start(f);
    s.d.expect_message("BAD DATE", "日付の入力形式に誤りがあります。  ");
    // Nine bytes, because the month has one digit: refused as a format error, with the list left
    // as it was.
    s.enter("EDIT5", "2024/5/01");
    EXPECT_EQ(s.d.text("EDIT5"), "");
    EXPECT_EQ(s.rows().size(), 3u);
    s.enter("EDIT5", " 2024/05/01 ");
    EXPECT_EQ(s.d.text("EDIT5"), "2024/05/01");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 1}));
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "2024/05/01");
    s.d.expect_message("未登録",
                       "指定した健診受診者がいないか、この日付は登録されていません。\r\nもう一度検索して下さい。");
    // Ten bytes long, so it passes as a date and is looked up, but it matches no visit. The
    // message is therefore the one for an unregistered date.
    s.enter("EDIT5", "2024-05-01");
    EXPECT_EQ(s.d.text("EDIT5"), "");
    EXPECT_EQ(s.rows().size(), 3u);
    s.enter("EDIT5", "");
    EXPECT_TRUE(s.d.control("EDIT316").has_focus());
}

TEST(Search, DateSearchStopsAfterTheListCount) {
    Folder f;
    // The older date takes records 1 to 20 and the searched one 21 to 100. With a count of 50 the
    // search lists 100 down to 50, which is 51 rows.
    std::vector<Visit> v(20, visit("2024/04/30"));
    for (int i = 0; i < 80; ++i) v.push_back(visit("2024/05/01"));
    f.workplace(v);
    f.setting(qv::settings::KENSUU_JIG, "50");
    Session s;
    s.start(f);
    s.enter("EDIT5", "2024/05/01");
    EXPECT_EQ(s.rows().size(), 51u);
    EXPECT_EQ(s.records().back(), 50);
}

TEST(Search, EscStopsTheKanaSearchWithTheRowsSoFar) {
    Folder f;
    std::vector<Visit> v(40, named("ﾔﾏﾀﾞ ﾀﾛｳ"));
    f.workplace(v);
    Session s;
    s.start(f);
    // Queued before the search, which runs within enter().
    s.d.press_esc_at_pending(5);
    s.enter("EDIT3", "ﾔﾏﾀﾞ");
    EXPECT_GT(s.rows().size(), 0u);
    EXPECT_LT(s.rows().size(), 40u);
}

}  // namespace
}  // namespace sheetwork_test
