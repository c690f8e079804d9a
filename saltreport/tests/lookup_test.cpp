// The searches and lookups of the salt list: the date choice, the kana and typed-date searches, the ID
// box and the roster pick through a stand-in rosterpick.
#include "salt_fixture.h"

namespace saltreport_test {
namespace {

// Visits 1..4: 1 and 3 on 2024/05/01 with salt, 2 on 2024/05/01 without, 4 on 2024/05/02 with salt.
void dated(const Folder& f) {
    Visit kana = salt_on("2024/05/01");
    kana.kana = "ｽｽﾞｷ ﾊﾅｺ";
    f.visits({salt_on("2024/05/01"), qv::testsupport::visit_on("2024/05/01"), kana, salt_on("2024/05/02")});
}

TEST(Searches, DateChoiceAndTypedDateListSaltVisitsOfTheDate) {
    Folder f;
    dated(f);
    Session s;
    s.start(f);
    EXPECT_EQ(s.d.rows("COMBO1"), (std::vector<std::string>{" ", " 2024/05/02", " 2024/05/01"}));
    EXPECT_FALSE(s.d.control("LIST1").font().underline) << "until a search underlines it";
    s.d.choose("COMBO1", 2);
    EXPECT_EQ(s.records(), (std::vector<long>{3, 1}));
    EXPECT_TRUE(s.d.control("LIST1").font().underline);
    EXPECT_EQ(bytes_of(s.rows()[1], 37, 46), "          ");
    s.d.type_line("EDIT5", "2024/05/02");
    EXPECT_EQ(s.records(), std::vector<long>{4});
    s.d.click("BUTTON16");
    EXPECT_TRUE(s.d.control("LIST1").font().underline) << "and keeps it";
}

TEST(Searches, TypedDateOfTheWrongLengthBeepsAndBringsTheListBack) {
    Folder f;
    dated(f);
    Session s;
    s.start(f);
    for (const char* typed : {"2024/5/1", "2024/05/1", "２０２４/０５/０１"}) {
        const int beeps = s.d.beeps();
        s.d.type_line("EDIT5", typed);
        EXPECT_EQ(s.d.beeps(), beeps + 1) << typed;
        EXPECT_EQ(s.d.text("EDIT5"), "");
        EXPECT_EQ(s.rows().size(), 3u);
    }
    EXPECT_TRUE(s.d.sounds().empty()) << "the default beep, never CP.WAV";
    s.d.expect_message("NOT EXIST DATA",
                       "この日付の推定塩分摂取量測定実施者は検索できませんでした。\r\nもう一度検索して下さい。");
    s.d.type_line("EDIT5", "2023/01/01");
    EXPECT_EQ(s.rows().size(), 3u);
}

TEST(Searches, KanaNameTypedHalfOrFullWidthOrInHiraganaFindsSaltVisitsOnly) {
    Folder f;
    dated(f);
    Session s;
    s.start(f);
    // Hiragana too: the box's half-width katakana mode takes it as that mode would have typed it.
    for (const char* typed : {"ｽｽﾞｷ", "スズキ　ハナコ", "ｷ ﾊ", "すずき　はなこ"}) {
        s.d.control("EDIT3").set_text("");
        s.d.type_line("EDIT3", typed);
        EXPECT_EQ(s.records(), std::vector<long>{3}) << typed;
    }
    s.d.control("EDIT3").set_text("");
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    EXPECT_EQ(s.records(), (std::vector<long>{4, 1})) << "visit 2 has no salt value";
}

// Examinee 21's head record 5 chains "12, 0, 57": the lookup stops at the 0 and lists visit 12 alone;
// examinee 7 has visits without salt only; IDs up to 30 are issued.
void examinees(const Folder& f) {
    std::vector<Visit> visits(57, qv::testsupport::visit_on("2024/01/01"));
    visits[4].chain = {12, 0, 57};
    visits[11] = salt_on("2024/03/12");
    visits[56] = salt_on("2024/04/26");
    visits[2].chain = {1, 2};
    f.visits(visits);
    qv::testsupport::write_index(f.labfiles(), 30, {{21, 5}, {7, 3}});
}

TEST(Lookups, IdBoxListsTheChainUpToItsFirstZero) {
    Folder f;
    examinees(f);
    Session s;
    s.start(f);
    s.d.type_line("EDIT316", " 0021 ");
    EXPECT_EQ(s.records(), std::vector<long>{12});
    EXPECT_EQ(s.d.text("EDIT316"), "");
}

TEST(Lookups, IdBoxRefusesWhatNamesNoExamineeWithABeep) {
    Folder f;
    examinees(f);
    Session s;
    s.start(f);
    // The first typed digit already empties the list; a refused ID leaves it empty.
    s.d.control("EDIT3").set_text("ﾔﾏﾀﾞ");
    s.d.type("EDIT316", "2");
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.d.text("EDIT3"), "");
    s.d.control("EDIT316").set_text("");
    int beeps = 0;
    // 8 is issued but the examinee index names no head record for it.
    for (const char* typed : {"-1", "0", "1.5", "31", "abc", "8"}) {
        s.d.click("BUTTON16");
        s.d.type_line("EDIT316", typed);
        EXPECT_EQ(s.d.beeps(), ++beeps) << typed;
        EXPECT_EQ(s.d.text("EDIT316"), "") << typed;
        EXPECT_TRUE(s.rows().empty()) << typed;
        EXPECT_FALSE(s.d.ended()) << typed;
    }
    EXPECT_TRUE(s.d.sounds().empty());
    // An examinee whose visits have no salt value.
    s.d.expect_message("NOT EXIST DATA",
                       "このＩＤの受検者は、塩分摂取量の測定が実施されていません。\r\n\r\n"
                       "または、このＩＤは使用されていません。   ");
    s.d.type_line("EDIT316", "7");
    EXPECT_EQ(s.rows().size(), 2u) << "the full list is back";
    EXPECT_TRUE(s.d.control("EDIT316").has_focus());
}

TEST(Lookups, RosterPickReplies) {
    struct Case {
        const char* reply;
        std::vector<long> records;
        int refusals;  // CP.WAV
        bool message;
    };
    const Case cases[] = {
        {"321021", {12}, 0, false}, {"  321 21  ", {12}, 0, false}, {"321-1", {}, 1, false},
        {"3210", {}, 1, false},     {"3211.5", {}, 1, false},       {"32131", {}, 1, false},
        {"3218", {}, 1, false},     {"ZZZ21", {}, 0, false},        {"3217", {}, 0, true},
    };
    for (const Case& c : cases) {
        Folder f;
        examinees(f);
        Session s;
        s.d.install_program("rosterpick", [&] {
            EXPECT_FALSE(s.d.form("MAINFORM").visible());
            s.d.platform().clipboard.set_text(c.reply);
        });
        s.start(f);
        if (c.message) s.d.expect_message("NOT EXIST DATA", "この受検者は、塩分摂取量の測定が実施されていません。");
        s.d.click("BUTTON17");
        if (!c.message) {
            EXPECT_EQ(s.records(), c.records) << c.reply << ": a pick without visits leaves the list empty";
        }
        EXPECT_EQ(static_cast<int>(s.d.sounds().size()), c.refusals) << c.reply;
        EXPECT_EQ(s.d.beeps(), 0) << c.reply;
        EXPECT_TRUE(s.d.form("MAINFORM").visible());
        EXPECT_FALSE(s.d.ended());
    }
}

TEST(Lookups, TheRosterPickReadsTheDatabaseFolder) {
    Folder f;
    qv::testsupport::write_index(f.labfiles(), 0, {});
    Folder db;
    examinees(db);
    Session s;
    s.d.install_program("rosterpick", [&] { s.d.platform().clipboard.set_text("32121"); });
    s.d.expect_message("NOT EXIST DATA", qv::piece("推定塩分摂取量"));
    s.start(f);
    std::filesystem::remove_all(f.labfiles());
    s.d.expect_message("ファイルディスクリプタ・エラー", qv::piece("データベース・ファイル"));
    s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("DATA"));
    s.d.expect_open_file("ＤＢ用ファイルの選択", (db.labfiles() / "DATA").string());
    s.d.click("BUTTON16");
    s.d.click("BUTTON17");
    EXPECT_EQ(s.records(), std::vector<long>{12});
}

}  // namespace
}  // namespace saltreport_test
