// The lookup of one examinee: the ID box and the roster pick with a stand-in rosterpick.
#include "common/layouts_visit.h"
#include "reportone_fixture.h"

namespace reportone_test {
namespace {

// Examinee 123's head record 2 chains visits 2, 4 and 3; examinee 124's visits are all deleted;
// 40 is issued without a head record; the last issued ID is 500.
void examinees(const Folder& f) {
    // The chain 2, 4, 3 is deliberately not in record order, so a list sorted by record number can
    // be told from one that follows the chain.
    Visit head = visit_on("2024/05/02");
    head.chain = {2, 4, 3};
    Visit gone = qv::testsupport::deleted_visit();
    gone.chain = {5};
    // Records 5 and 6 are both deleted: 124's head record 6 chains record 5, so that examinee has
    // an index entry but nothing to list.
    f.visits({visit_on("2024/05/01"), head, visit_on("2024/05/03"), visit_on("2024/05/03"), gone, gone});
    qv::testsupport::write_index(f.labfiles(), 500, {{123, 2}, {124, 6}});
}

// Leading zeros do not matter: 123 and 00123 find the same head record. The chain order also
// decides which date is blanked: record 3 comes after record 4, and both are of 05/03.
TEST(Lookup, IdBoxListsTheChainInOrder) {
    for (const char* key : {"123", "00123"}) {
        Folder f;
        examinees(f);
        Session s;
        s.start(f);
        s.d.type_line("EDIT316", key);
        EXPECT_EQ(s.records(), (std::vector<long>{2, 4, 3})) << key;
        EXPECT_EQ(bytes_of(s.rows()[2], 37, 46), "          ") << "same date as the row above";
        EXPECT_EQ(s.d.text("EDIT316"), "");
        // The top index counts from 0, so 2 is the third and last row.
        EXPECT_EQ(s.d.control("LIST1").top_index(), 2) << "scrolled to the last row";
        EXPECT_EQ(s.state().LIST_PREPARED, 0);
        s.d.click("BUTTON16");
        // Six records less the two deleted ones; the lookup does not outlast a rebuild.
        EXPECT_EQ(s.rows().size(), 6u - 2u) << "the next rebuild lists the newest visits again";
    }
}

TEST(Lookup, IdBoxRefusals) {
    Folder f;
    examinees(f);
    Session s;
    s.start(f);
    s.d.type("EDIT316", "123");
    EXPECT_EQ(s.rows().size(), 4u) << "no lookup without Enter";
    s.d.control("EDIT316").set_text("");
    // Enter in an empty box is no refusal: it moves the focus on to EDIT3 without a beep, so the
    // count below starts at 0.
    s.d.type_line("EDIT316", "");
    EXPECT_TRUE(s.d.control("EDIT3").has_focus());
    int beeps = 0;
    // 501 is one above the last issued ID of 500; the others are not positive whole numbers. The
    // count runs on through the loop, so each key must add exactly one beep.
    for (const char* key : {"501", "-5", "abc", "12.5"}) {
        s.d.type_line("EDIT316", key);
        EXPECT_EQ(s.d.beeps(), ++beeps) << key;
        EXPECT_EQ(s.d.text("EDIT316"), "");
    }
    // The ID box refuses with a beep alone, whereas a refused roster pick plays a sound.
    EXPECT_TRUE(s.d.sounds().empty());
    EXPECT_EQ(s.rows().size(), 4u);
}

// These IDs lie within the issued range, so they pass the check that refuses 501 and fail later,
// at the record or its chain. They end in a message instead of a beep, and the list shown before
// stays.
TEST(Lookup, IdWithoutVisitsSaysNoPatient) {
    // 124: every visit deleted; 40: no head record; 480: its RECO record lies beyond the file.
    for (const char* key : {"124", "40", "480"}) {
        Folder f;
        examinees(f);
        Session s;
        s.start(f);
        s.d.expect_message("NO PATIENT", "このＩＤは使用されていません。　　　　　");
        s.d.type_line("EDIT316", key);
        EXPECT_EQ(s.rows().size(), 4u) << key;
        EXPECT_TRUE(s.d.control("EDIT316").has_focus());
    }
}

TEST(Lookup, CompanionFilesShorterThanDataReadAsBlank) {
    Folder f;
    examinees(f);
    // DATA still has six records while both companion files have none, so reading any record from
    // them goes past their end. The visits must still be listed, with blanks in the plan column at
    // bytes 80 to 88.
    f.write_bytes("TUKETA", "");
    f.write_bytes("TUKETA_2", "");
    Session s;
    s.start(f);
    s.d.type_line("EDIT316", "123");
    EXPECT_EQ(s.rows().size(), 3u);
    EXPECT_EQ(bytes_of(s.rows()[0], 80, 88), "         ");
}

struct PickCase {
    const char* reply;  // nullptr: rosterpick leaves nothing
    std::vector<long> records;
    bool refused;
};

TEST(Lookup, RosterPickReplies) {
    // A reply counts as a pick only when it begins with 321, and the rest is read as the ID, with
    // leading zeros allowed. ZZZ lacks the prefix and is passed over silently. 321 alone, 321 12x
    // and 321501, which is above the last issued ID, are refused with one sound.
    const PickCase cases[] = {
        {"3210000123", {2, 4, 3}, false},   {"321123", {2, 4, 3}, false},    {"ZZZ", {6 - 0, 4, 3, 2}, false},
        {nullptr, {6 - 0, 4, 3, 2}, false}, {"321", {6 - 0, 4, 3, 2}, true}, {"321 12x", {6 - 0, 4, 3, 2}, true},
        {"321501", {6 - 0, 4, 3, 2}, true},
    };
    for (const PickCase& c : cases) {
        Folder f;
        examinees(f);
        Session s;
        // The callback runs in place of the program and leaves its reply on the clipboard, the way
        // the caller receives the pick.
        s.d.install_program("rosterpick", [&] {
            EXPECT_FALSE(s.d.form("MAINFORM").visible()) << "hidden while rosterpick runs";
            if (c.reply) s.d.platform().clipboard.set_text(c.reply);
        });
        s.start(f);
        s.d.type("EDIT3", "ﾔﾏ");
        s.d.click("BUTTON17");
        std::vector<long> expected = c.records;
        // In a case with four records just the number of entries matters: the comparison is with
        // 4, 3, 2, 1, the undeleted visits newest first, which is the list without a lookup.
        if (expected.size() == 4) expected = {4, 3, 2, 1};
        EXPECT_EQ(s.records(), expected) << (c.reply ? c.reply : "(nothing)");
        EXPECT_TRUE(s.d.form("MAINFORM").visible());
        // The reply is taken off the clipboard whether or not it was accepted.
        EXPECT_EQ(s.d.clipboard(), "");
        EXPECT_EQ(s.d.text("EDIT3"), "");
        EXPECT_EQ(s.d.sounds().size(), c.refused ? 1u : 0u);
    }
}

TEST(Lookup, RosterPickNotInstalledSaysSoAndShowsTheWindow) {
    Folder f;
    examinees(f);
    Session s;
    s.start(f);
    s.d.expect_message("エラー", "rosterpick はインストールされていません。");
    s.d.click("BUTTON17");
    // The pick hides the window before the start, so a failed start has to bring it back or the
    // user is left without one.
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_FALSE(s.d.ended());
}

TEST(Lookup, BothWaysReadTheDatabaseFolder) {
    // The database folder chosen after a file error holds examinee 123; the data folder has nobody.
    Folder f;
    // With 0 as the last issued ID and no entries, this folder cannot answer a lookup of 123, so
    // finding the chain proves that the other index was read.
    qv::testsupport::write_index(f.labfiles(), 0, {});
    qv::testsupport::ScratchFolder other{"qv-db"};
    Folder db;
    examinees(db);
    Session s;
    s.d.install_program("rosterpick", [&] { s.d.platform().clipboard.set_text("321123"); });
    s.start(f);
    // Removing the folder after the start makes the next rebuild fail, which leads to the two
    // messages and the file choice.
    std::filesystem::remove_all(f.labfiles());
    s.d.expect_message("ファイルディスクリプタ・エラー", qv::piece("データベース・ファイル"));
    s.d.expect_message("ＤＢ用ファイル（ＤＡＴＡ）の選択", qv::piece("DATA"));
    s.d.expect_open_file("ＤＢ用ファイルの選択", (db.labfiles() / "DATA").string());
    s.d.click("BUTTON16");
    s.d.click("BUTTON17");
    EXPECT_EQ(s.records(), (std::vector<long>{2, 4, 3}));
    s.d.type_line("EDIT316", "123");
    EXPECT_EQ(s.records(), (std::vector<long>{2, 4, 3}));
}

}  // namespace
}  // namespace reportone_test
